#include "AppFrame/dialogs/CommonLayout.h"

#include <cstdio>

#include "AppFrame/dialogs/PictureRequest.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/WFunctionPrompt.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WMsgBoxInput.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/dialogs/WWaiting.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WJackPot.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/hall/WMsgBanner.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/core/Log.h"
#include "Platform/render/Sprite.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"

// The shared windows of each family, which the layout releases; one block a
// family.
#include "ShopRewards/payment/WPayChannel.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"

// Game shop, exchange, bag, item popup, quick pay and promotion.
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/bag/WGetTheProps.h"
#include "ShopRewards/payment/WGameQuickPay.h"
#include "ShopRewards/payment/WPromotion.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"

// Matches.
#include "Lobby/match/WDiploma.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/match/WRelive.h"

// Casino mini-games.
#include "Lobby/casino/WBlackJack.h"
#include "Lobby/casino/WMiniGameWnd.h"
#include "Lobby/casino/WTiger.h"

// Leaderboards, personal centre, help and feedback.
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/profile/WFeedback.h"
#include "Lobby/profile/WOPInstruction.h"

// Rewards.
#include "ShopRewards/rewards/WBonusMsgBox.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "ShopRewards/rewards/WLottery.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"

// Sharing, the welfare code, activities, notices and the treasure box.
#include "ShopRewards/notice/WActivity.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/share/WShareActivity.h"
#include "ShopRewards/share/WShareNotice.h"
#include "ShopRewards/share/WTreasureBox.h"
#include "ShopRewards/share/WTreasureBoxPlay.h"

namespace {

CommonLayout* g_instance = nullptr;

}  // namespace

CommonLayout* CommonLayout::existing() { return g_instance; }

CommonLayout* CommonLayout::singleton() {
  static bool tried = false;
  if (g_instance != nullptr || tried) {
    return g_instance;
  }
  tried = true;
  // Windows made inside init may already ask for the layout.
  g_instance = new CommonLayout();
  if (!g_instance->init()) {
    platform::Log::write("CommonLayout: the shared windows could not be made");
    g_instance->release();
    g_instance = nullptr;
    return nullptr;
  }
  // One reference stays with the singleton; the pool takes the first.
  g_instance->retain();
  g_instance->autorelease();
  return g_instance;
}

CommonLayout::CommonLayout() = default;

CommonLayout::~CommonLayout() = default;

bool CommonLayout::init() {
  m_pMsgBox = WMsgBox::create();
  readAvatarSet();
  m_pMerchantDlg = WMerchantDlg::create();
  m_pAutoOutCard = WAutoOutCard::create();
  m_pEmotion = WEmotion::create();
  m_pJackPot = WJackPot::create();
  m_pFunctionPrompt = WFunctionPrompt::create();
  m_pHintPoint = platform::Sprite::create(kHintPointFile);
  if (!m_pMsgBox || !m_pMerchantDlg || !m_pFunctionPrompt) {
    return false;
  }
  return initShopWindows() && initGoodsWindows() && initMatchWindows() && initCasinoWindows() && initSocialWindows() &&
         initProfileWindows() && initRewardWindows() && initShareWindows();
}

std::vector<VControl*> CommonLayout::sharedWindows() const {
  std::vector<VControl*> windows;
  listShopWindows(windows);
  listGoodsWindows(windows);
  listMatchWindows(windows);
  listCasinoWindows(windows);
  listSocialWindows(windows);
  listProfileWindows(windows);
  listRewardWindows(windows);
  listShareWindows(windows);
  return windows;
}

void CommonLayout::readAvatarSet() {
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* face = config != nullptr ? config->dictionary("face") : nullptr;
  if (face == nullptr) {
    return;
  }
  m_sFacePath = face->string("path");
  m_nFaceCount = static_cast<int>(face->integer("count"));
}

void CommonLayout::showWaiting(const char* text, bool modal) {
  if (!m_pWaiting) {
    m_pWaiting = WWaiting::create();
    if (!m_pWaiting) {
      return;
    }
  }
  VUIManager* layer = currentSceneControlLayer();
  if (layer != nullptr && !layer->hasControl(m_pWaiting.get())) {
    layer->addControl(m_pWaiting.get());
  }
  m_pWaiting->showMsg(text, modal);
}

void CommonLayout::hideWaiting() {
  if (m_pWaiting) {
    m_pWaiting->setVisible(false);
  }
}

bool CommonLayout::isWaitingShown() const { return m_pWaiting && m_pWaiting->isVisible(); }

void CommonLayout::showPrompt(int sceneType, bool exclude, int tag) {
  // The bubble draws over the running scene's windows.
  VUIManager* layer = currentSceneControlLayer();
  if (layer != nullptr && !layer->hasControl(m_pFunctionPrompt.get())) {
    layer->addControl(m_pFunctionPrompt.get());
  } else if (layer != nullptr) {
    layer->bringToFront(m_pFunctionPrompt.get());
  }
  auto scene = static_cast<SCENETYPE>(sceneType);
  if (exclude) {
    m_pFunctionPrompt->showPromptExcept(scene, tag);
  } else {
    m_pFunctionPrompt->showPrompt(scene, tag);
  }
}

void CommonLayout::hidePrompt(int tag, bool force) {
  if (force || m_pFunctionPrompt->curPromptTag() == tag) {
    m_pFunctionPrompt->hidePrompt();
  }
}

void CommonLayout::onBtnSetupClick(VControl* sender, platform::Point) {
  UIConfig::saveNetBytes();
  if (!m_pSetup) {
    m_pSetup = WSetup::create();
    if (!m_pSetup) {
      return;
    }
  }
  VUIManager* layer = currentSceneControlLayer();
  if (layer != nullptr && !layer->hasControl(m_pSetup.get())) {
    layer->addControl(m_pSetup.get());
    if (UIConfig::keyboard) {
      m_pSetup->registeControls(layer);
    }
  }
  m_pSetup->setVisible(true);
  WBag::singleton()->setVisible(false);
  // The settings window is not opened over a shop.
  if (m_pShopCentre) {
    m_pShopCentre->setVisible(false);
  }
  m_pShop->setVisible(false);
  m_pGameShop->setVisible(false);
  m_pExchange->setVisible(false);
  hideHintOf(sender);
}

void CommonLayout::drawHintPoint(platform::Point pos, float scale) {
  if (!m_pHintPoint) {
    return;
  }
  m_pHintPoint->setPosition(pos);
  m_pHintPoint->setScale(scale);
  m_pHintPoint->visit();
}

void CommonLayout::hideHintOf(VControl* sender) {
  if (UIConfig::functionPrompt && sender != nullptr) {
    hidePrompt(sender->getHintTag(), false);
  }
}

void CommonLayout::updateGoldShow() {
  ++goldShows;
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself == nullptr) {
    return;
  }
  // Only the open scene is rewritten: the lobby and the room scene rewrite
  // their labels themselves when they open, and asking for a scene here
  // would build it.
  GameScene* current = SceneManager::singleton()->scene();
  if (auto* hall = dynamic_cast<SceneHall*>(current)) {
    hall->goldLabel()->setCaption(formatNumW(myself->m_User.m_nGold, kShortGoldFrom, true));
    hall->silverLabel()->setCaption(formatMoney(myself->m_User.m_nSilver, true));
  } else if (auto* room = dynamic_cast<SceneRoom*>(current)) {
    room->moneyLabel()->setCaption(roomMoneyText(*room, *myself));
  }
  updateShopGoldShow(*myself);
  updateGoodsGoldShow();
}

std::string CommonLayout::roomMoneyText(const SceneRoom& room, const Player& myself) const {
  char text[128];
  if (room.isMatchRunning() && (room.m_btMatchFlag & SceneRoom::kMatchFlagPoints) != 0) {
    std::snprintf(text, sizeof text, "积分:%d", myself.m_nMatchScore);
  } else {
    std::string gold = formatMoney(myself.m_User.m_nGold, true);
    std::snprintf(text, sizeof text, "%s:%s", m_asGoldName[0].c_str(), gold.c_str());
  }
  return text;
}

void CommonLayout::updateLoveShow() {
  ++loveShows;
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    updateShopLoveShow(*myself);
  }
  updateGoodsLoveShow();
}
