#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;

// Stands in for the room-type chooser until it is built: a window with the
// pane the lobby puts its lists into and the quick-start button; it is shown
// on a tab index and hidden.
class WChooseRoom : public VWindow {
 public:
  static WChooseRoom* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void show(int index);
  void hide() { setVisible(false); }
  void updateForTheCasino() { m_bCasinoHidden = true; }
  VWindow* pane() const { return m_pBack.get(); }
  VButton* quickStartButton() const { return m_pBtnQuickstart.get(); }
  bool isMatchTabChecked() const { return m_nShownIndex == 1; }
  bool isCasinoTabChecked() const { return m_nShownIndex == 4; }

  bool m_bNeverShown = true;
  bool m_bCasinoHidden = false;
  int m_nShownIndex = 0;

 private:
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnQuickstart;
};
