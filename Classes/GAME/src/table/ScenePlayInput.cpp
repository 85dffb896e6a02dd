#include <algorithm>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/messages/TableRequests.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WHandselPool.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WCPGBar.h"
#include "GAME/widgets/WEmotion.h"
#include "Lobby/casino/WMiniTiger.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/core/Log.h"
#include "Platform/render/Sprite.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VPopupWnd.h"

namespace {

constexpr float kSlideSeconds = 0.3F;
constexpr platform::Point kFrameIn = {592, 28};
constexpr platform::Point kFrameOut = {1026, 19};
constexpr float kFrameOutFrom = 597;
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 540;
constexpr float kBottomMargin = 10;
constexpr int kFullHand = 13;
constexpr int kTingRange = 30;

GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

void sendClaim(unsigned char tag) {
  Packets::CSRetEat answer;
  answer.m_btTag = tag;
  NetManager::SendPacket(&answer);
}

}  // namespace

void ScenePlay::onBackTouchEnded(VControl*, platform::Point) {
  setHidden(m_pPlayerInfo);
  if (m_bOrdListOpen) {
    slideOrderListOut();
  }
  setHidden(m_pTingPanel);
  if (m_pHandselPool != nullptr) {
    m_pHandselPool->onRulesTouched(nullptr, {});
  }
}

void ScenePlay::onWBackVisit(VControl*) {
  m_pBackWindow->doVisit();
  if (m_eTableState != TABLE_IDLE || !m_pReadyFlag) {
    return;
  }
  for (int seat = 0; seat < getMaxTableSeat(); ++seat) {
    WMJPlayerFace* face = seatFace(seat);
    Player* player = PlayerManager::Singleton()->seat(seat);
    if (face == nullptr || player == nullptr || !player->m_bReady || !face->isVisible()) {
      continue;
    }
    platform::Point at = face->getPosition();
    m_pReadyFlag->setPosition({at.x + face->m_readyFlagPos.x, at.y + face->m_readyFlagPos.y});
    m_pReadyFlag->visit();
  }
}

void ScenePlay::onBtnAutoOutCardClick(VControl*, platform::Point) {
  if (m_pBtnAutoOutCard == nullptr) {
    return;
  }
  Packets::CSAutoOutCard request;
  request.m_btValue = static_cast<std::uint8_t>(m_pBtnAutoOutCard->getTag());
  NetManager::SendPacket(&request);
  m_pBtnAutoOutCard->setTag(m_pBtnAutoOutCard->getTag() == 1 ? 0 : 1);
  m_pBtnAutoOutCard->setCanTouch(false);
}

void ScenePlay::onBtnEmotionClick(VControl*, platform::Point) {
  WEmotion* panel = table::emotionPanel();
  if (panel == nullptr) {
    return;
  }
  // A table built before the panel existed still gets it on its layer.
  if (!controlLayer()->hasControl(panel)) {
    controlLayer()->addControl(panel);
  }
  panel->setVisible(true);
}

void ScenePlay::onbtnOrdListClick(VControl*, platform::Point) { slideOrderListIn(); }

void ScenePlay::slideOrderListIn() {
  if (m_pBtnOrdList != nullptr) {
    m_pBtnOrdList->setCanTouch(false);
  }
  if (m_pOrdListFrame != nullptr) {
    m_pOrdListFrame->stopAllActions();
    m_pOrdListFrame->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kSlideSeconds, kFrameIn),
         platform::CallFunc::create(platform::Callback<void()>(this, &ScenePlay::giveOrderButtonItsTouches))}));
  }
  m_bOrdListOpen = true;
}

void ScenePlay::giveOrderButtonItsTouches() { btnClickCallback(m_pBtnOrdList, nullptr); }

void ScenePlay::slideOrderListOut() {
  if (m_pOrdListFrame == nullptr || m_pOrdListFrame->getPositionX() > kFrameOutFrom) {
    return;
  }
  m_pOrdListFrame->stopAllActions();
  m_pOrdListFrame->runAction(platform::MoveTo::create(kSlideSeconds, kFrameOut));
  m_bOrdListOpen = false;
}

void ScenePlay::onbtnOpenNewQuickPayClick(VControl*, platform::Point) {
  platform::Log::write("the quick-pay offer is not part of this table yet");
}

void ScenePlay::onbtnOpenCtrlPngClick(VControl*, platform::Point) {
  platform::Log::write("操作按钮");
  if (m_pCtrlPanel != nullptr) {
    m_pCtrlPanel->setVisible(!m_pCtrlPanel->isVisible());
  }
}

void ScenePlay::onMenuButtonClick(VControl*, platform::Point) { onKeypadMenuClicked(controlLayer()); }

void ScenePlay::onPlayerFaceClick(VControl* sender, platform::Point) {
  playEffect("mouseenter");
  if (sender == nullptr || m_pPlayerInfo == nullptr) {
    return;
  }
  int seat = sender->getTag();
  auto* player = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(seat));
  if (player == nullptr) {
    return;
  }
  platform::Size box = m_pPlayerInfo->getContentSize();
  platform::Size face = sender->getContentSize();
  platform::Point at = sender->getPosition();
  if (seat == 1) {
    at.x -= box.width;
  } else if (seat == 2) {
    at.y -= box.height;
  } else {
    at.x += face.width;
  }
  if (at.x + box.width > kDesignWidth) {
    at.x -= box.width;
  }
  if (at.y + box.height > kDesignHeight) {
    at.y -= box.height;
  }
  at.y = std::max(at.y, kBottomMargin);
  m_pPlayerInfo->showPlayer(player, at);
}

void ScenePlay::onBtnHuInDoubleHintClick(VControl*, platform::Point) {
  sendClaim(32);
  hideDoubleHint();
}

void ScenePlay::onBtnDoubleInDoubleHintClick(VControl*, platform::Point) {
  sendClaim(16);
  hideDoubleHint();
}

void ScenePlay::onBtnMiniTigerClick(VControl*, platform::Point) {
  if (m_pMiniTiger == nullptr) {
    m_pMiniTiger = WMiniTiger::create();
    if (m_pMiniTiger == nullptr || m_pBackWindow == nullptr) {
      return;
    }
    m_pBackWindow->addChild(m_pMiniTiger);
    m_pMiniTiger->setVisible(false);
  }
  if (m_pMiniTiger->isVisible()) {
    m_pMiniTiger->closeAction();
  } else {
    m_pMiniTiger->setBackPosition(m_ccpMiniTiger);
    m_pMiniTiger->show();
  }
}

void ScenePlay::onTingTouchBegan(VControl*, platform::Point) {
  GamePlayer* me = myself();
  if (me != nullptr && me->tilesInPlay() == kFullHand) {
    showTingCardSprits(true, 0, -1);
  }
  if (m_pTingPanel != nullptr) {
    m_pTingPanel->setVisible(true);
  }
  platform::Log::write("开始---");
}

void ScenePlay::onTingTouchMoved(VControl*, platform::Point) { platform::Log::write("移动---"); }

void ScenePlay::onTingTouchEnded(VControl*, platform::Point) {
  setHidden(m_pTingPanel);
  platform::Log::write("结束---");
}

void ScenePlay::onTingRange(VControl* sender, platform::Point at, bool* inRange) {
  if (sender == nullptr || inRange == nullptr) {
    return;
  }
  platform::Size size = sender->getContentSize();
  *inRange = at.x >= 0 && at.x <= size.width + kTingRange && at.y >= -kTingRange && at.y <= size.height + kTingRange;
}

void ScenePlay::onKeypadBackClicked(VUIManager*) {
  if (m_pBalance != nullptr && m_pBalance->isVisible()) {
    m_pBalance->onBtnReturnClick(nullptr, {});
    return;
  }
  if (m_pTingPanel != nullptr && m_pTingPanel->isVisible()) {
    m_pTingPanel->setVisible(false);
    return;
  }
  if (m_pHandselPool != nullptr && m_pHandselPool->isRulesShown()) {
    m_pHandselPool->onRulesTouched(nullptr, {});
    return;
  }
  if (m_pPiao != nullptr && m_pPiao->isVisible()) {
    m_pPiao->onBtnPiaoClick(nullptr, {});
  } else if (m_bOrdListOpen) {
    slideOrderListOut();
  } else if (m_pCtrlPanel != nullptr) {
    m_pCtrlPanel->onBtnReturnRoomClick(nullptr, {});
  }
}

void ScenePlay::onKeypadMenuClicked(VUIManager*) { onbtnOpenCtrlPngClick(nullptr, {}); }

bool ScenePlay::onWBackNavigate(VControl*, int key) {
  if (!VControl::AllowNavigate) {
    return false;
  }
  if (key == VKEY_BACK) {
    onKeypadBackClicked(controlLayer());
    if (m_pPlayerInfo != nullptr && m_pPlayerInfo->isVisible()) {
      m_pPlayerInfo->setVisible(false);
    }
    return true;
  }
  if (key == VKEY_MENU) {
    onKeypadMenuClicked(controlLayer());
    return true;
  }
  if (m_pCPGBar != nullptr && m_pCPGBar->isVisible() && key == VKEY_BACK) {
    m_pCPGBar->onBtnClickOnTV(5);
    return true;
  }
  return false;
}
