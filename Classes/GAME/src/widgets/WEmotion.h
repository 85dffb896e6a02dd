#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/windows/VPopupWnd.h"

namespace platform {
struct HttpResponse;
}

// One quick phrase: a short spoken sound with its text.
struct VOICEEMOTION {
  std::uint16_t m_wID = 0;
  std::uint8_t m_btClass = 0;
  std::uint8_t m_btSex = 0;  // 0 boy, 1 girl
  std::string m_sSound;      // full path of the sound file
  std::string m_sDesc;
  std::int32_t m_nTime = 0;
};

// The quick-phrase panel of the table: phrases grouped by the speaker's sex
// and four classes. Choosing one sends it to the table, where every player
// hears the sender's voice and reads the text in the sender's bubble. Sounds
// the application lacks are fetched once into the writable directory.
class WEmotion : public VPopupWnd {
 public:
  static constexpr int kClasses = 4;
  static constexpr int kSexes = 2;
  static constexpr int kCoolDownMs = 10000;
  static constexpr const char* kPhraseFile = "emotion.plist";

  static WEmotion* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void onChkClassClick(VControl* box, platform::Point at);
  void onItemClick(VControl* item, platform::Point at);
  // The first phrase with the id and class, of either sex; null when none.
  const VOICEEMOTION* getEmotion(unsigned char id, unsigned char emotionClass) const;
  void startDownload();
  void onHttpRequestCompleted(const platform::HttpResponse& response);
  void registeControls();
  void onControlNeedClose(VControl* control) override;

  // Reads the phrase list; the panel's init reads the shipped one.
  void loadPhrases(platform::Dictionary* phrases);

  const std::vector<VOICEEMOTION>& phrases() const { return m_vecEmotions; }
  const std::deque<std::string>& downloadQueue() const { return m_downloads; }
  VListView* getList() const { return m_pList.get(); }
  VCheckBox* getClassBox(int index) const;

 private:
  void readPhrase(platform::Dictionary* item, int sex, int emotionClass);
  std::string soundPathOf(const std::string& sound, int sex);
  void addPhraseItem(const VOICEEMOTION& phrase);
  void startCoolDown();
  void onCoolDownOver(VControl* sprite);
  void armCoolDownTimer(int lifeMs);
  // When the button may take touches again (monotonic milliseconds).
  std::int64_t m_coolDownEndMs = 0;

  platform::Ref<VWindow> m_pBack;
  std::array<platform::Ref<VCheckBox>, kClasses> m_pClassBoxes;
  platform::Ref<VListView> m_pList;
  // The class and sex whose phrases the list holds; none before the first
  // list is built.
  int m_nShownClass = -1;
  int m_nShownSex = -1;
  std::vector<VOICEEMOTION> m_vecEmotions;
  std::deque<std::string> m_downloads;
  std::string m_sDownloadUrl;
  std::string m_sItemBack;
  bool m_bSetItemColor = false;
  platform::Color3B m_itemColor = {255, 252, 233};
  platform::Ref<platform::Dictionary> m_pSection;
};
