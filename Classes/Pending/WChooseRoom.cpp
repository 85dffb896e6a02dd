/*
 * Builds the room-type chooser in steps: init makes the parts, readFromPlist lays them out, and
 * show ticks the tabs. The parts exist only after a successful init, so the other two must come
 * later.
 */
#include "Pending/WChooseRoom.h"

#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"

WChooseRoom* WChooseRoom::create() { return platform::createAutoreleased<WChooseRoom>(); }

bool WChooseRoom::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pBack = VWindow::create();
  addChild(m_pBack.get());
  m_pBtnQuickstart = VButton::create();
  m_pBack->addChild(m_pBtnQuickstart.get(), 50);
  // The tabs are held by their references only and are not added as children, unlike the pane and
  // its button.
  m_pCbMatch = VCheckBox::create();
  m_pCbEntertainment = VCheckBox::create();
  return true;
}

void WChooseRoom::readFromPlist(platform::Dictionary* dict, const char* key) {
  // A missing section leaves the whole layout as it was. The base class takes the outer dictionary
  // and key, while the parts are looked up inside the section.
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pBack->readFromPlist(section, "wBack");
  m_pBtnQuickstart->readFromPlist(section, "btnQuickstart");
}

void WChooseRoom::show(RoomIndex index) {
  // ROOMINDEX_MATCH ticks only the match tab and ROOMINDEX_CASINO only the other;
  // ROOMINDEX_ORDINARY (2) clears both.
  m_pCbMatch->setChecked(index == ROOMINDEX_MATCH);
  m_pCbEntertainment->setChecked(index == ROOMINDEX_CASINO);
  setVisible(true);
  // Hiding does not set this back, so it tells a first showing from later ones.
  m_bNeverShown = false;
}
