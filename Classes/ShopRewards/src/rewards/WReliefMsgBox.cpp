/*
 * Offers relief gold, a purchase or a share through one shared box with buttons of its own. A call
 * to showMsg stores the callback, sets the buttons and brings the message up; a click then becomes
 * m_nChoice, the box hides, and the stored callback acts on that choice. For the usual box that
 * callback is onReliefMsgClick, which pays, opens the shop or gifts, shares, or sends a claim. The
 * sending methods also record in m_btRequest what the player's last step was.
 */
#include "ShopRewards/rewards/WReliefMsgBox.h"

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "Lobby/hall/SceneHall.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"

namespace {

constexpr int kPlatformVariantWithoutShare = 7;
constexpr const char* kTextKey = "Msg";
constexpr const char* kWithShareText =
    "您当前的手气不足以进入任何一个房间\n您可以获得%d手气救济，向好友分享游戏，就能额外获得%d%s，是否分享？";

// Gives 0 while there is no player object, so showWithShare then treats the player as short under
// a positive threshold.
int myGold() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? myself->m_User.m_nGold : 0;
}

}  // namespace

WReliefMsgBox* WReliefMsgBox::create() { return platform::createAutoreleased<WReliefMsgBox>(); }

WReliefMsgBox* WReliefMsgBox::singleton() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pReliefMsgBox.get() : nullptr;
}

WReliefMsgBox::WReliefMsgBox() = default;

WReliefMsgBox::~WReliefMsgBox() = default;

bool WReliefMsgBox::init() {
  if (!WMsgBox::init()) {
    return false;
  }
  // The box keeps the message box's looks but has buttons of its own.
  setLayoutName(kNavigateLayout);
  // The buttons have to exist before readFromPlistNew, which calls through their pointers without
  // a check.
  buildButtons();
  readFromPlistNew(boxesSection(), kSection);
  // The qualified call runs VControl's own setVisible, not an override, so the box simply starts
  // out hidden.
  VControl::setVisible(false);
  return true;
}

void WReliefMsgBox::buildButtons() {
  // All five buttons report to one handler, which tells them apart by the sender pointer.
  m_pBtnBuy = VButton::create(this, &WReliefMsgBox::onReliefBtnClicked);
  m_pBtnPick = VButton::create(this, &WReliefMsgBox::onReliefBtnClicked);
  m_pBtnDontShare = VButton::create(this, &WReliefMsgBox::onReliefBtnClicked);
  m_pBtnShare = VButton::create(this, &WReliefMsgBox::onReliefBtnClicked);
  m_pBtnNewCancel = VButton::create(this, &WReliefMsgBox::onReliefBtnClicked);
  VWindow* back = mainWindow();
  back->addChild(m_pBtnBuy.get());
  back->addChild(m_pBtnPick.get());
  back->addChild(m_pBtnDontShare.get());
  // Builds that cannot share never show the share button.
  if (!UIConfig::closeShare && UIConfig::verType != kPlatformVariantWithoutShare) {
    // Being left without a parent is also the mark setButtons reads later. The button object
    // itself exists in every build, so code may use its pointer freely.
    back->addChild(m_pBtnShare.get());
  }
  back->addChild(m_pBtnNewCancel.get());
}

void WReliefMsgBox::readFromPlist(platform::Dictionary* dict, const char* key) { WMsgBox::readFromPlist(dict, key); }

void WReliefMsgBox::readFromPlistNew(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  // Without a section the buttons keep the state they were created with, and init still succeeds.
  if (section == nullptr) {
    return;
  }
  m_pBtnBuy->readFromPlist(section, "btnBuy");
  m_pBtnPick->readFromPlist(section, "btnPick");
  m_pBtnDontShare->readFromPlist(section, "btnDontShare");
  m_pBtnShare->readFromPlist(section, "btnShare");
  m_pBtnNewCancel->readFromPlist(section, "btnNewCancel");
  // The relief's offers run to four lines, more than the message box makes
  // room for: the section may lay the text out anew.
  VControl* text = messageText();
  if (text != nullptr && section->dictionary(kTextKey) != nullptr) {
    text->readFromPlist(section, kTextKey);
  }
}

VControl* WReliefMsgBox::messageText() const {
  VWindow* back = mainWindow();
  if (back == nullptr) {
    return nullptr;
  }
  for (const platform::Ref<platform::Node>& child : back->getChildren()) {
    // Children are plain nodes, so those that are not controls give null here and are passed over.
    // The first control with the key wins.
    auto* control = dynamic_cast<VControl*>(child.get());
    if (control != nullptr && control->layoutKey() == kTextKey) {
      return control;
    }
  }
  return nullptr;
}

void WReliefMsgBox::showMsg(const char* text, bool showBuy, bool showPick, bool showNewCancel, VSenderCallback callback,
                            int autoCloseMs, bool quickPay) {
  m_reliefCallback = std::move(callback);
  // Read before the base call below brings the box up; afterwards it could no longer tell a fresh
  // box from one being reused.
  bool shownAlready = isVisible();
  // The buttons are set first, so that the remote's focus, placed when the
  // message comes up, lands on one that is shown.
  setButtons(showBuy, showPick, showNewCancel);
  m_bQuickPay = quickPay;
  // The base gets an empty callback because the answer travels through m_reliefCallback, run by
  // onReliefBtnClicked.
  WMsgBox::showMsg(text, false, false, VSenderCallback{}, autoCloseMs);
  if (shownAlready && VControl::AllowNavigate) {
    // A box that was already up may now show other buttons, so navigation is registered again for
    // the new set.
    registerWithNavigation();
  }
}

void WReliefMsgBox::setButtons(bool showBuy, bool showPick, bool showNewCancel) {
  // Buy and pick exclude the share pair. With showPick alone, pick is shown and both share buttons
  // are hidden; with neither buy nor pick, "don't share" appears, joined by share if armShare was
  // called and the build has the button.
  bool offersChoice = showBuy || showPick;
  m_pBtnBuy->setVisible(showBuy);
  m_pBtnPick->setVisible(showPick);
  m_pBtnDontShare->setVisible(!offersChoice);
  // A build that cannot share never put the share button in the box.
  bool canShare = m_pBtnShare->getParent() != nullptr;
  m_pBtnShare->setVisible(m_bShareOpen && !offersChoice && canShare);
  m_pBtnNewCancel->setVisible(showNewCancel);
}

void WReliefMsgBox::showReliefMsg(const char* text, bool showBuy, bool showPick, bool showNewCancel) {
  showMsg(text, showBuy, showPick, showNewCancel, this, &WReliefMsgBox::onReliefMsgClick);
}

void WReliefMsgBox::registerWithNavigation() {
  VUIManager* layer = currentSceneControlLayer();
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("btnshare", m_pBtnShare.get());
  layer->RegisterControl("btngetrelief", m_pBtnDontShare.get());
  // A box that offers buying or the gift centre shows neither of the two
  // above: without these the remote could not answer it.
  layer->RegisterControl(kBuyName, m_pBtnBuy.get());
  layer->RegisterControl(kPickName, m_pBtnPick.get());
  layer->RegisterControl(kNewCancelName, m_pBtnNewCancel.get());
  layer->useLayout(kNavigateLayout);
  keepFocusShown({m_pBtnDontShare.get(), m_pBtnNewCancel.get(), m_pBtnShare.get(), m_pBtnBuy.get(), m_pBtnPick.get()});
}

void WReliefMsgBox::onReliefBtnClicked(VControl* sender, platform::Point) {
  // Holds a reference until the handler ends, so that neither hiding the box nor the callback can
  // destroy it while members are still being read.
  platform::Ref<VControl> keep(this);
  if (sender == m_pBtnBuy.get()) {
    m_nChoice = kChoiceBuy;
  } else if (sender == m_pBtnPick.get()) {
    m_nChoice = kChoicePick;
  } else if (sender == m_pBtnDontShare.get()) {
    m_nChoice = kChoiceDontShare;
  } else if (sender == m_pBtnShare.get()) {
    m_nChoice = kChoiceShare;
  } else {
    m_nChoice = kChoiceNone;
  }
  // Hidden before the callback runs: a callback that shows the box again would otherwise have its
  // new message hidden straight away.
  setVisible(false);
  // Called through a copy, since the callback may call showMsg, which replaces m_reliefCallback
  // while it is still running.
  VSenderCallback callback = m_reliefCallback;
  if (callback) {
    callback(this);
  }
}

void WReliefMsgBox::sendQuery(Request meaning) {
  // The meaning is stored before the packet leaves, so it is in place for the answer. Without a
  // box the query is still sent.
  if (WReliefMsgBox* box = singleton()) {
    box->m_btRequest = meaning;
  }
  Packets::CSRelief query;
  query.m_btRequest = Packets::CSRelief::kAskState;
  NetManager::SendPacket(&query);
}

void WReliefMsgBox::sendClaim() {
  Packets::CSRelief claim;
  claim.m_btRequest = Packets::CSRelief::kClaim;
  NetManager::SendPacket(&claim);
  if (WReliefMsgBox* box = singleton()) {
    box->m_btRequest = kClaimMade;
  }
}

void WReliefMsgBox::onClaimResultAnswered(VControl*) { CommonLayout::singleton()->doQuickStart(); }

void WReliefMsgBox::onReliefMsgClick(VControl*) {
  // Relies on onReliefBtnClicked having set m_nChoice just before. The cancel button arrives as
  // kChoiceNone and so takes the default branch.
  switch (m_nChoice) {
    case kChoiceBuy:
      // m_bQuickPay belongs to the latest showMsg call, which overwrites it each time.
      if (m_bQuickPay) {
        QuickPayment::singleton()->doQuickPay();
      } else {
        CommonLayout::singleton()->onBtnShopClick(nullptr, platform::Point{});
      }
      break;
    case kChoicePick:
      SceneHall::singleton()->onbtnGiftClick(nullptr, platform::Point{});
      break;
    case kChoiceShare:
      Share::singleton()->setSharePoint(kReliefSharePoint);
      Share::singleton()->showChooseChannel();
      // No claim packet is sent on this path; only the state is set as sendClaim would leave it.
      m_btRequest = kClaimMade;
      break;
    default:
      // Don't share and cancel both claim relief.
      sendClaim();
      break;
  }
}

bool WReliefMsgBox::showWithShare() {
  WReliefMsgBox* box = singleton();
  // Gold equal to the threshold is not short: with a threshold of 1000, 1000 gold shows nothing,
  // while 999 shows the box if m_btLeft is not 0.
  if (box == nullptr || myGold() >= box->m_nThreshold || box->m_btLeft == 0) {
    return false;
  }
  char text[512];
  // The arguments must keep the order of %d, %d, %s in kWithShareText. A longer text is cut to 511
  // bytes and a terminator.
  std::snprintf(text, sizeof text, kWithShareText, box->m_nAmount, box->m_nShareBonus, box->m_sShareUnit.c_str());
  box->showMsg(text, false, !box->m_bShareOpen, false, box, &WReliefMsgBox::onReliefMsgClick);
  return true;
}

void WReliefMsgBox::setButtonCounts(int buy, int pick, int newCancel) {
  m_nButtonBuy = buy;
  m_nButtonPick = pick;
  m_nButtonNewCancel = newCancel;
}

// Only whether a count is above zero matters: counts 2, 0, 1 give setButtons(true, false, true).
// The box's own visibility is not touched.
void WReliefMsgBox::showButton() { setButtons(m_nButtonBuy > 0, m_nButtonPick > 0, m_nButtonNewCancel > 0); }
