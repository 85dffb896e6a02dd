/*
 * Holds the six buttons of the table's menu and turns their clicks into table hooks or a packet.
 * Setup, shop, bag and emotion just call their hook, while auto-play and return to room also go
 * through hideUnlessKept, which follows the layout's "isCheckedHide". onGameStateChanged decides
 * when auto-play can be pressed and resets the value it sends. Visibility changes go through
 * setVisible, which also reports them to setNeedCloseControl.
 */
#include "GAME/tablewin/WTableControlPanel.h"

#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "Platform/core/Log.h"
#include "VKControls/widgets/VButton.h"

using platform::Point;
using platform::Ref;

WTableControlPanel* WTableControlPanel::create() { return platform::createAutoreleased<WTableControlPanel>(); }

WTableControlPanel::WTableControlPanel() = default;

WTableControlPanel::~WTableControlPanel() = default;

bool WTableControlPanel::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pBtnSetup = Ref<VButton>(VButton::create(this, &WTableControlPanel::onBtnSetupClick));
  m_pBtnAutoOutCard = Ref<VButton>(VButton::create(this, &WTableControlPanel::onBtnAutoOutCardClick));
  m_pBtnEmotion = Ref<VButton>(VButton::create(this, &WTableControlPanel::onBtnEmotionClick));
  m_pBtnShop = Ref<VButton>(VButton::create(this, &WTableControlPanel::onBtnShopClick));
  m_pBtnBag = Ref<VButton>(VButton::create(this, &WTableControlPanel::onBtnBagClick));
  m_pBtnReturnRoom = Ref<VButton>(VButton::create(this, &WTableControlPanel::onBtnReturnRoomClick));
  for (VButton* button : {m_pBtnSetup.get(), m_pBtnAutoOutCard.get(), m_pBtnEmotion.get(), m_pBtnShop.get(),
                          m_pBtnBag.get(), m_pBtnReturnRoom.get()}) {
    addChild(button);
  }
  // The tag is the value the auto-play request carries, so it is set here before a game state
  // arrives.
  m_pBtnAutoOutCard->setTag(kAutoPlayTag);
  // The table's menu button opens the panel.
  VControl::setVisible(false);
  return true;
}

void WTableControlPanel::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    platform::Log::write("WTableControlPanel: the layout has no \"%s\" section", key != nullptr ? key : "");
    return;
  }
  m_pBtnSetup->readFromPlist(section, "btnSetup");
  m_pBtnAutoOutCard->readFromPlist(section, "btnAutoOutCard");
  m_pBtnEmotion->readFromPlist(section, "btnEmotion");
  m_pBtnShop->readFromPlist(section, "btnShop");
  m_pBtnBag->readFromPlist(section, "btnBag");
  m_pBtnReturnRoom->readFromPlist(section, "btnReturnRoom");
  // Only the value 1 keeps the panel open after a choice.
  m_bCheckedHide = section->integer("isCheckedHide") == 1;
}

void WTableControlPanel::hideUnlessKept() {
  if (!m_bCheckedHide) {
    setVisible(false);
  }
}

void WTableControlPanel::onBtnSetupClick(VControl*, Point) { table::openSetup(); }

void WTableControlPanel::onBtnShopClick(VControl*, Point) { table::openShop(); }

void WTableControlPanel::onBtnBagClick(VControl*, Point) { table::openBag(); }

void WTableControlPanel::onBtnEmotionClick(VControl*, Point) { table::openEmotion(); }

void WTableControlPanel::onBtnAutoOutCardClick(VControl*, Point) {
  // Holds the panel until the method returns, so its members stay valid through the send and the
  // hide.
  Ref<VControl> keep(this);
  // A tag of 0 is raised to 1 first, so the request does not go out with 0.
  if (m_pBtnAutoOutCard->getTag() == 0) {
    m_pBtnAutoOutCard->setTag(kAutoPlayTag);
  }
  Packets::CSAutoOutCard request;
  request.m_btValue = static_cast<std::uint8_t>(m_pBtnAutoOutCard->getTag());
  NetManager::SendPacket(&request);
  hideUnlessKept();
}

void WTableControlPanel::onBtnReturnRoomClick(VControl*, Point) {
  Ref<VControl> keep(this);
  // Done before the slot machine is asked, so the menu gets out of the way even when the slot
  // machine stays and the player is not asked about leaving.
  hideUnlessKept();
  if (!table::closeMiniTiger()) {
    // The slot machine is in the middle of a game and stays.
    return;
  }
  table::askLeavePlay();
}

void WTableControlPanel::onGameStateChanged(TABLESTATE state) {
  if (state == TABLE_IDLE || state == TABLE_CLOSED) {
    m_pBtnAutoOutCard->setEnabled(false);
    return;
  }
  // States 1 to 6 enable the button, including those without a name in the enum, such as 3. A
  // value below 0 or above 7 matches neither test and leaves the button as it is.
  if (state >= 1 && state <= TABLE_PLAYING) {
    m_pBtnAutoOutCard->setEnabled(true);
    // Undoes a tag set from outside through autoOutCardButton.
    m_pBtnAutoOutCard->setTag(kAutoPlayTag);
  }
}

void WTableControlPanel::setVisible(bool visible) {
  // A repeated call stops here, so setNeedCloseControl is called once for each real change.
  if (visible == isVisible()) {
    return;
  }
  VWindow::setVisible(visible);
  // The flag is the opposite of visibility: showing passes false, hiding passes true.
  VControl::setNeedCloseControl(this, !visible);
}

void WTableControlPanel::onControlNeedClose(VControl* control) {
  Ref<VControl> keep(this);
  // For this panel the hide comes first and already passes true if it was visible. The call below
  // passes true in every case, so a hidden panel and other controls are covered too.
  if (control == this) {
    setVisible(false);
  }
  VControl::setNeedCloseControl(control, true);
}
