#pragma once

#include <array>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VLabelBMFont;
class VWindow;

// The piao chooser: three stake buttons (1, 2 and 5 times the room's rate)
// that pop up over a dimmed table when the server offers piao. The
// countdown runs from 5 to 0 and does not answer by itself: the table flow
// answers 0 for the player when the time is up.
class WPiao : public VPopupWnd {
 public:
  static constexpr const char* kSection = "Piao";
  static constexpr const char* kNavigateLayout = "WPiao";
  static constexpr int kButtons = 3;
  static constexpr int kStakes[kButtons] = {1, 2, 5};
  static constexpr int kTimerTag = 10;
  static constexpr int kCountdownSeconds = 5;
  static constexpr unsigned kPopMs = 200;

  static WPiao* create();
  WPiao();
  ~WPiao() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void showModal() override;
  // Sends the sender's stake (0 without a sender) and hides the chooser.
  void onBtnPiaoClick(VControl* sender, platform::Point at);
  // The close action (back key, touch outside) answers with no stake.
  void onClose() override;
  void setVisible(bool visible) override;
  void visit() override;
  int countdown() const;

  VButton* stakeButton(int index) const;
  VLabelBMFont* stakeLabel(int index) const;
  VLabelBMFont* timerLabel() const { return m_pLbTimer.get(); }

 private:
  void placeStakeLabel(int index, int rate);

  std::array<platform::Ref<VButton>, kButtons> m_apButtons;
  std::array<platform::Ref<VLabelBMFont>, kButtons> m_apLabels;
  platform::Ref<VLabelBMFont> m_pLbTimer;
  platform::Ref<VWindow> m_pTimeBack;
  unsigned m_nShownAt = 0;
  platform::Point m_ptLayout;
};
