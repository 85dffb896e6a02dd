#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ClientCore/protocol/TITLEMATCHINFO.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;
class VListView;
class VUIManager;
class WMatchInfo;

namespace platform {
class KeyframeAnimation;
}

// One item of a match row: where it sits and how its text looks.
struct MATCHITEMSETUP {
  int left = 0;
  platform::Point pos;
  platform::Size size;
  int fontSize = 0;
  platform::Color3B color;
  int align = 0;
  std::string fileName;
  std::string fontName;
};

// How a match row is dressed, read from the list's layout section.
struct MATCHLISTSETUP {
  std::string bar0;  // the default row picture
  std::string bar1;  // row picture per match kind, with one integer placeholder
  MATCHITEMSETUP matchName;
  MATCHITEMSETUP matchState;
  MATCHITEMSETUP btnEnterMatch;
  std::vector<platform::Color3B> nameColors;  // by match kind
};

// The lobby's list of titled matches: one row per match the server
// announces, ordered by state, with a countdown or state text refreshed once
// a second. It also keeps the first prize lines received for each match.
class WMatchList : public VWindow {
 public:
  static constexpr const char* kSection = "matchlist";
  static constexpr unsigned kStateStepMs = 999;
  static constexpr int kStateLabelTag = 3;
  static constexpr std::size_t kReservedMatches = 10;

  using PrizeLines = std::vector<std::string>;

  static WMatchList* create();
  WMatchList();
  ~WMatchList() override;
  bool init() override;

  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  static void loadMatchListItemSetup(platform::Dictionary* dict, const char* key, MATCHITEMSETUP* item);
  void visit() override;
  // Registers the list view under "matchlist" in the layer.
  void registerIn(VUIManager* layer);

  // The whole list: known matches are overwritten, new ones appended.
  void setMatchList(const std::vector<TITLEMATCHINFO>& matches);
  void updateMatchInfo(TITLEMATCHINFO* info);
  // The first record with the id; valid until a match is added or removed.
  TITLEMATCHINFO* getTitleMatchInfo(unsigned short id);
  // Keeps the lines only when the match has none yet; true when kept.
  bool addMatchPrize(unsigned short id, const PrizeLines& lines);
  const PrizeLines* getMatchPrize(unsigned short id) const;

  void showMatchList();
  void updateMatchState();
  void setMatchItem(VImage* row, TITLEMATCHINFO* info);
  void addMatchItem(TITLEMATCHINFO* info, int index);
  void onBtnMatchEnterforClick(VControl* sender, platform::Point at);
  void setRoomFocusWithAniOn(VControl* control);
  void setRoomFocusWithAniOff(VControl* control);
  VListView* getThisLListView() const { return m_pListView.get(); }
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  // The state text of a record at an epoch time, as its row shows it; empty
  // for states whose text is written only when they change.
  static std::string countdownText(const TITLEMATCHINFO& info, std::int64_t epochNow);
  static std::string stateText(const TITLEMATCHINFO& info);

  // Read by the tests and the chooser.
  const std::vector<TITLEMATCHINFO>& matches() const { return m_aMatches; }
  const std::vector<TITLEMATCHINFO*>& displayOrder() const { return m_apShown; }
  const MATCHLISTSETUP& setup() const { return m_setup; }
  bool listChanged() const { return m_bListChanged; }

 private:
  void readSetup(platform::Dictionary* section);
  std::string rowPicture(const TITLEMATCHINFO& info) const;
  VImage* rowPictureOf(int row) const;
  WMatchInfo* matchInfo() const;

  platform::Ref<VListView> m_pListView;
  platform::Ref<platform::KeyframeAnimation> m_pAniRoom;
  bool m_bListChanged = false;
  bool m_bStateChanged = false;
  std::vector<TITLEMATCHINFO> m_aMatches;
  std::vector<TITLEMATCHINFO*> m_apShown;
  std::vector<platform::Ref<VImage>> m_apRows;
  std::map<std::uint16_t, PrizeLines> m_prizes;
  MATCHLISTSETUP m_setup;
  unsigned m_nLastStateStep = 0;
};
