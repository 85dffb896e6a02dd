/*
 * Runs the top-up panel of the game table and decides when it comes up by itself.
 * IsShowNewQuickPayUIAuto compares the player's gold with the room's minimum, counts poor games in
 * a row and opens the offer once the configured count is reached; otherwise it may open the card
 * counter. The goods come from the QuickPayment singleton, with the room index passed as the need.
 * When quick pay is off or finds nothing, the ordinary shop opens instead.
 */
#include "ShopRewards/payment/WGameQuickPay.h"

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "GAME/table/SceneGame.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Log.h"
#include "Platform/render/LabelAtlas.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr int kTwoPlayerGameType = 2;
constexpr int kFenPerYuan = 100;
constexpr int kPoorFactor = 2;
constexpr float kTurnSeconds = 1.0f;
constexpr float kFullTurn = -360.0f;

// Without a room this is 0, which as a need in the by-index goods mode means the first slot.
int currentRoomId() {
  SceneRoom* room = SceneRoom::singleton();
  return room != nullptr ? room->m_nRoomIndex : 0;
}

}  // namespace

WGameQuickPay* WGameQuickPay::create() { return platform::createAutoreleased<WGameQuickPay>(); }

WGameQuickPay* WGameQuickPay::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pGameQuickPay.get() : nullptr;
}

WGameQuickPay::WGameQuickPay() = default;

WGameQuickPay::~WGameQuickPay() = default;

// Without a table the ordinary in-game point is used.
int WGameQuickPay::offerPoint() {
  SceneGame* table = SceneGame::singleton();
  bool twoPlayer = table != nullptr && table->gameType() == kTwoPlayerGameType;
  return twoPlayer ? QuickPayment::kInGameTwoPlayer : QuickPayment::kInGame;
}

bool WGameQuickPay::init() {
  if (!VWindow::init()) {
    return false;
  }
  // The controls must exist before the plist is read, as readFromPlist uses them without a null
  // check.
  buildControls();
  readFromPlist(boxesSection(), kSection);
  // Calls the base class directly, past this class's own setVisible and its work with the scene
  // layer.
  VControl::setVisible(false);
  return true;
}

void WGameQuickPay::buildControls() {
  m_pPicture = VImage::create();
  m_pNewQuickPay = VWindow::create();
  m_pBtnSure = VButton::create(this, &WGameQuickPay::onbtnNewQuickPaySureClick);
  m_pBtnClose = VButton::create(this, &WGameQuickPay::onbtnNewQuickPayCloseClick);
  m_pImgShouqi = VImage::create();
  addChild(m_pPicture.get());
  addChild(m_pNewQuickPay.get());
  m_pNewQuickPay->addChild(m_pImgShouqi.get());
  m_pNewQuickPay->addChild(m_pBtnSure.get());
  m_pNewQuickPay->addChild(m_pBtnClose.get());
}

void WGameQuickPay::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pPicture->readFromPlist(section, "picture");
  m_pNewQuickPay->readFromPlist(section, "wNewQuickPay");
  platform::Dictionary* panel = section->dictionary("wNewQuickPay");
  // A layout without a section of its own for the inner window keeps the button entries one level
  // up.
  if (panel == nullptr) {
    panel = section;
  }
  m_pBtnSure->readFromPlist(panel, "btn_NewQuickPaySure");
  m_pBtnClose->readFromPlist(panel, "btn_NewQuickPayClose");
  m_pImgShouqi->readFromPlist(panel, "img_shouqi");
  // Labels of an earlier reading are taken off first, or a second reading would leave two sets of
  // digits on the panel.
  if (m_pLaNum) {
    m_pLaNum->removeFromParent();
  }
  if (m_pLaDesc) {
    m_pLaDesc->removeFromParent();
  }
  m_pLaNum = makeDigits(panel, "pos");
  m_pLaDesc = makeDigits(panel, "la_NewQuickPayDespos");
}

// Both labels share the font entry la_NewQuickPayNum and differ in position: "pos" is read from
// that entry, another key from the panel. A position that does not parse puts the label at the
// origin. Without the entry the result is null, so the label members can be null.
platform::LabelAtlas* WGameQuickPay::makeDigits(platform::Dictionary* panel, const char* posKey) {
  platform::Dictionary* digits = panel->dictionary("la_NewQuickPayNum");
  if (digits == nullptr) {
    return nullptr;
  }
  std::string charMap = digits->string("lAtlPic");
  platform::LabelAtlas* label =
      platform::LabelAtlas::create("0", charMap, digits->integer("length"), digits->integer("hight"), '0');
  if (label == nullptr) {
    return nullptr;
  }
  std::string at = std::string(posKey) == "pos" ? digits->string("pos") : panel->string(posKey);
  label->setPosition(platform::parsePoint(at).value_or(platform::Point{}));
  m_pNewQuickPay->addChild(label);
  return label;
}

void WGameQuickPay::setVisible(bool visible) {
  if (visible == isVisible()) {
    return;
  }
  VUIManager* layer = currentSceneControlLayer();
  // The panel belongs to CommonLayout and not to one scene, so it joins the current scene's layer
  // when shown; the hasControl test keeps it from being added twice.
  if (visible && layer != nullptr && !layer->hasControl(this)) {
    layer->addControl(this);
  }
  VWindow::setVisible(visible);
}

void WGameQuickPay::visit() {
  if (isVisible()) {
    VWindow::visit();
  }
}

void WGameQuickPay::setColor(platform::Color3B color) {
  // The dimming of windows under a modal one does not reach this panel
  // while it is the modal window itself.
  if (VControl::getModalWindow() == this) {
    return;
  }
  VWindow::setColor(color);
}

void WGameQuickPay::noteGtimes() {
  QuickPayment* quickPay = QuickPayment::singleton();
  m_nOfferGtimes = quickPay->getPayGtimesFromQuickPayPoint(offerPoint());
  m_nCardCounterGtimes = quickPay->getPayGtimesFromQuickPayPoint(kCardCounterPoint);
}

void WGameQuickPay::onbtnOpenNewQuickPayClick() {
  m_nGamePlayNum = 0;
  PAYSHOPITEM* goods = nullptr;
  // A true result guarantees that goods is set, so it is read below without a null check.
  if (!UIConfig::useQuickPay || !QuickPayment::singleton()->selQuickPayGoods(offerPoint(), currentRoomId(), &goods)) {
    CommonLayout::singleton()->onBtnShopClick(nullptr, {});
    return;
  }
  // The price is held in fen and divided as whole numbers: 600 gives 6, and 650 gives 6 as well.
  std::optional<std::string> text = checkedFormatOf(kOfferText, goods->m_nPrice / kFenPerYuan, goods->m_sName);
  WQuickPayMsgBox* box = WQuickPayMsgBox::shared();
  if (box != nullptr && text) {
    box->showOffer("", *text, goods->m_sPic);
  }
  setVisible(!isVisible());
  m_nOfferGtimes = QuickPayment::singleton()->getPayGtimesFromQuickPayPoint(offerPoint());
}

void WGameQuickPay::onbtnNewQuickPaySureClick(VControl*, Point) {
  QuickPayment* quickPay = QuickPayment::singleton();
  // The choice is made anew, because another offer may have replaced the one stored in the shared
  // QuickPayment since the panel opened.
  if (quickPay->selQuickPayGoods(offerPoint(), currentRoomId())) {
    quickPay->doQuickPay();
  }
  setVisible(false);
  m_nGamePlayNum = 0;
}

void WGameQuickPay::onbtnNewQuickPayCloseClick(VControl*, Point) {
  setVisible(false);
  m_nGamePlayNum = 0;
}

// Each call counts as one game, so it should run once per game; scheduleQuickPayCheck queues it
// after a table opens.
void WGameQuickPay::IsShowNewQuickPayUIAuto() {
  if (VControl::AllowNavigate) {
    return;
  }
  noteGtimes();
  if (!UIConfig::useQuickPay) {
    return;
  }
  Player* myself = PlayerManager::Singleton()->Myself();
  SceneHall* hall = SceneHall::singleton();
  int minimum = hall != nullptr && hall->roomList() != nullptr ? hall->roomList()->getRoomMingold(currentRoomId()) : 0;
  long long gold = myself != nullptr ? myself->m_User.m_nGold : 0;
  // With a minimum of 1000, 1999 gold counts as poor, and 2000 starts the count again. Widening to
  // long long before doubling keeps a large minimum from overflowing. Without a room list the
  // minimum is 0, and a balance of 0 or more is not poor.
  if (gold < static_cast<long long>(minimum) * kPoorFactor) {
    ++m_nGamePlayNum;
  } else {
    m_nGamePlayNum = 0;
  }
  // A gtimes of 3 opens the offer on the third poor game in a row; 0 turns the automatic offer
  // off.
  if (m_nOfferGtimes >= 1 && m_nGamePlayNum >= m_nOfferGtimes) {
    onbtnOpenNewQuickPayClick();
    // The click handler toggles the panel and would hide one that is already open, so it is shown
    // explicitly afterwards.
    setVisible(true);
    m_nGamePlayNum = 0;
    return;
  }
  if (ScenePlay::m_nShowCardsNumDevice > 0) {
    return;
  }
  // Reached only when no offer was opened and m_nShowCardsNumDevice is not above 0; this count
  // does not depend on the player's gold.
  ++m_nCardsNumDevicePlayNum;
  if (m_nCardCounterGtimes >= 1 && m_nCardsNumDevicePlayNum >= m_nCardCounterGtimes) {
    ScenePlay* table = ScenePlay::singleton();
    if (table != nullptr) {
      table->onbtnRecordCardClick(nullptr, {});
    }
  }
}

void WGameQuickPay::imgActionRepeat(platform::Node* node) {
  if (node != nullptr) {
    node->runAction(platform::RepeatForever::create(platform::RotateBy::create(kTurnSeconds, kFullTurn)));
  }
}
