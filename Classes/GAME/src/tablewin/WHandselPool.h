#pragma once

#include <cstdint>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VImage;
class VLabelBMFont;
class VListView;

// The bonus pool panel of the four-seat table: the pool's amount with a
// question button that opens its rules, and an announcement that rises
// over the table each time the pool has grown by another million.
class WHandselPool : public VWindow {
 public:
  static constexpr const char* kSection = "WHandselPool";
  static constexpr int kAnnounceStep = 1000000;
  static constexpr int kAnnounceUnit = 10000;
  static constexpr int kAnnounceZ = 10002;
  static constexpr float kAnnounceRise = 250.0f;

  static WHandselPool* create();
  WHandselPool();
  ~WHandselPool() override;
  bool init() override;
  // Read once; later calls change nothing.
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void setPoolNumFont(const char* font);
  void setPoolMonyNum(const char* text);
  // The panel's state: true shows the pool and arms its announcement,
  // false hides it and disarms it.
  void setHandselPoolState(bool on);
  // Announces the pool when it is armed and has grown by more than a
  // million since the last announcement.
  void ActionForRadioForHandselPool(int value);
  void setVisible(bool visible) override;
  void onBtnQuestionClick(VControl* sender, platform::Point at);
  void onRulesTouched(VControl* sender, platform::Point at);
  void onControlNeedClose(VControl* control) override;
  // Hides the announcement (the end of its animation).
  void SetimgMoneyRadioNumState();

  void setCurrentValue(std::int32_t value) { m_nCurrent = value; }
  std::int32_t currentValue() const { return m_nCurrent; }
  bool isArmed() const { return m_bArmed; }
  bool isRulesShown() const;
  VLabelBMFont* amountLabel() const { return m_pLbAmount.get(); }
  VImage* announcement() const { return m_pImgAnnounce.get(); }
  VLabelBMFont* announcementLabel() const { return m_pLbAnnounce.get(); }

 private:
  void placeAnnouncement();
  void placeAmount(platform::Point at);

  platform::Ref<VImage> m_pImgPool;
  platform::Ref<VButton> m_pBtnQuestion;
  platform::Ref<VLabelBMFont> m_pLbAmount;
  platform::Ref<VImage> m_pImgRules;
  platform::Ref<VListView> m_pRulesList;
  platform::Ref<VImage> m_pImgRulesContent;
  platform::Ref<VImage> m_pImgAnnounce;
  platform::Ref<VLabelBMFont> m_pLbAnnounce;
  platform::Point m_ptAnnounce;
  bool m_bArmed = false;
  std::int32_t m_nLastAnnounced = 0;
  std::int32_t m_nCurrent = 0;
  bool m_bLoaded = false;
};
