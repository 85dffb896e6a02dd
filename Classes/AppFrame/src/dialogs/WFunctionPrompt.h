#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;
class VRichText;

// The screens whose controls hints point at; the number picks the list of
// hints and the place the hinted control is looked for.
enum SCENETYPE : int {
  SCENE_HOME = 0,
  SCENE_LOGIN = 1,
  SCENE_REGISTER = 2,
  SCENE_HALL = 3,
  SCENE_GAME = 4,
  SCENE_MATCH = 5,
};

// One configured hint.
struct PromptConfig {
  std::string detail;  // rich-text markup
  std::int32_t showCount = 0;
  // -1: never picked at random and never counted.
  std::int32_t maxShowCount = 2;
  std::int32_t tag = 0;
};

// The hint chosen for display.
struct PromptInfo {
  std::int32_t unused = 0;
  std::string detail;
  platform::Point corner;  // lower-left corner of the control, in the world
  platform::Size size;
};

// The feature-hint bubble: it points with an arrow at a control that
// carries a hint tag and shows that hint's text for a few seconds. Each hint
// is shown at most twice a day; the counts are kept in the settings.
class WFunctionPrompt : public VWindow {
 public:
  static constexpr const char* kSection = "wFunctionPrompt";
  static constexpr int kSceneCount = 6;
  static constexpr unsigned kDisplayMs = 3000;
  static constexpr int kDailyLimit = 2;
  static constexpr int kHighestTag = 1499;
  static constexpr int kNeverCounted = -1;
  static constexpr int kRightClickTag = 599;

  static WFunctionPrompt* create();
  WFunctionPrompt();
  ~WFunctionPrompt() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;

  void showPrompt(SCENETYPE scene, int tag);
  void showPromptExcept(SCENETYPE scene, int tag);
  void hidePrompt();
  int curPromptTag() const { return m_nCurTag; }

  // The show counts a stored text gives (records "%03d%d"; tags above 999
  // as "T%04d%d"), a later record of a tag replacing an earlier one.
  static std::array<int, kHighestTag + 1> parseShowCounts(const std::string& text);
  static std::string showCountRecord(int tag, int count);
  // The bubble's width for a detail of that many bytes laid out that wide.
  static float bubbleWidth(std::size_t detailBytes, float textWidth);

  const std::vector<PromptConfig>& prompts(SCENETYPE scene) const { return m_aPrompts[scene]; }
  int showCount(int tag) const;
  const std::string& shownDetail() const { return m_info.detail; }
  VWindow* bubble() const { return m_pBubble.get(); }
  VImage* arrow() const { return m_pArrow.get(); }

 private:
  void readScene(platform::Dictionary* section, const char* name, SCENETYPE scene);
  void addPrompt(SCENETYPE scene, PromptConfig config);
  // Picks one hint of the list: at random for tag -1, else the last with the
  // tag; null when none is to be shown.
  PromptConfig* choose(std::vector<PromptConfig>& list, int tag);
  VControl* findControl(SCENETYPE scene, int tag) const;
  void countShown(std::vector<PromptConfig>& list, const PromptConfig& shown);
  void setPrompt(VControl* control);

  platform::Ref<VWindow> m_pBubble;
  platform::Ref<VImage> m_pArrow;
  platform::Ref<VRichText> m_pDetail;
  std::string m_sBubbleFile;
  std::string m_sArrowUpFile;
  std::string m_sArrowDownFile;
  std::array<std::vector<PromptConfig>, kSceneCount> m_aPrompts;
  unsigned m_dwShownAt = 0;
  int m_nCurTag = 0;
  std::string m_sShowCount;
  bool m_bNewDay = false;
  std::array<int, kHighestTag + 1> m_anCounts{};
  PromptInfo m_info;
};
