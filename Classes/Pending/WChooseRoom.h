#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VCheckBox;

// What the room-type chooser opens on.
enum RoomIndex : int {
  ROOMINDEX_MATCH = 1,
  ROOMINDEX_ORDINARY = 2,
  ROOMINDEX_MOREGAMES = 3,
  ROOMINDEX_CASINO = 4,
  ROOMINDEX_ORDINARY2 = 5,
};

// Stands in for the room-type chooser until it is built: a window with the
// pane the lobby puts its lists into, the quick-start button and the tabs;
// it is shown on an index and hidden.
class WChooseRoom : public VWindow {
 public:
  static WChooseRoom* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void show(RoomIndex index);
  void hide() { setVisible(false); }
  void updateForTheCasino() { m_bCasinoHidden = true; }
  VWindow* getBackWindow() const { return m_pBack.get(); }
  VButton* getQuickstartButton() const { return m_pBtnQuickstart.get(); }
  VCheckBox* getMatchTab() const { return m_pCbMatch.get(); }
  VCheckBox* getEntertainmentTab() const { return m_pCbEntertainment.get(); }
  bool isNeverShown() const { return m_bNeverShown; }

  bool m_bCasinoHidden = false;

 private:
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnQuickstart;
  platform::Ref<VCheckBox> m_pCbMatch;
  platform::Ref<VCheckBox> m_pCbEntertainment;
  bool m_bNeverShown = true;
};
