// The slot game's and blackjack's server messages: each reaches the window
// it is for, or is dropped with a log line when that window is not there.
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/casino/WBlackJack.h"
#include "Lobby/casino/WMiniTiger.h"
#include "Lobby/casino/WTiger.h"
#include "Platform/core/Log.h"

namespace Packets {

namespace {

constexpr int kDealBlockMs = 10000;
// Shorter than kDealBlockMs: used for the dealer's cards, while the first deal and the player's
// own cards use the longer one.
constexpr int kDealerBlockMs = 1500;
constexpr const char* kClosedText = "本游戏暂未开放。";

// A window that exists but is hidden counts as absent, so the message can pass on to the table's
// slot game or be dropped.
WTiger* shownTiger() {
  CommonLayout* layout = CommonLayout::singleton();
  if (layout == nullptr || !layout->m_pTiger || !layout->m_pTiger->isVisible()) {
    return nullptr;
  }
  return layout->m_pTiger.get();
}

// Looked up only after shownTiger finds nothing, so the layout's window wins when both are
// visible.
WMiniTiger* shownMiniTiger() {
  ScenePlay* table = ScenePlay::singleton();
  if (table == nullptr || table->m_pMiniTiger == nullptr || !table->m_pMiniTiger->isVisible()) {
    return nullptr;
  }
  return table->m_pMiniTiger;
}

// Unlike the slot lookups this ignores visibility: a hidden blackjack window still receives its
// messages and keeps its game state current.
WBlackJack* blackJack() {
  CommonLayout* layout = CommonLayout::singleton();
  return layout != nullptr ? layout->m_pBlackJack.get() : nullptr;
}

void showText(const std::string& text) {
  CommonLayout* layout = CommonLayout::singleton();
  // Without a layout or message box the text is dropped silently.
  if (layout != nullptr && layout->m_pMsgBox) {
    layout->m_pMsgBox->showMsg(text.c_str(), true, false);
  }
}

// The two numbers come from different places: the highest bet is the window's own, passed in by
// the caller, while the gold limit travels in the message. A format that fails gives an empty
// text.
std::string firstCardRefusal(const SCBlackJackFirstCard& message, int maxBet) {
  switch (message.m_btResult) {
    case SCBlackJackFirstCard::kResultClosedNow:
      return "对不起，黑杰克未在开放时间，给你带来不便敬请谅解！";
    case SCBlackJackFirstCard::kResultBetTooHigh:
      return checkedFormatOf("对不起，黑杰克手气押注最高额度为%d，请重新押注！", maxBet).value_or("");
    case SCBlackJackFirstCard::kResultTooLittleLeft:
      return "执行本操作后将导致手气不足以进行游戏，无法操作！";
    case SCBlackJackFirstCard::kResultBelowAmount:
      return checkedFormatOf("本次游戏押注后你账户剩余手气少于%d，不能开始游戏！", message.m_nAmount).value_or("");
    // An unknown result gives no text, and the caller then opens no box.
    default:
      return "";
  }
}

}  // namespace

int SCTigerInitCallHandle::Execute(SCTigerInitCall* message, Player*) {
  // One window at most gets the message, so a set-up answer never reaches both slot games.
  if (WTiger* tiger = shownTiger()) {
    tiger->initTiger(message);
  } else if (WMiniTiger* mini = shownMiniTiger()) {
    mini->initTiger(message);
  } else {
    platform::Log::write("SCTigerInitCall: no slot game window is open; dropped");
  }
  return EXECUTE_DONE;
}

int SCTigerCallHandle::Execute(SCTigerCall* message, Player*) {
  if (WTiger* tiger = shownTiger()) {
    // The pool is refreshed before the result is looked at, so a plain query answer, which matches
    // neither branch below, still updates it.
    tiger->updateLotteryPoolGold(message->m_nJackPot);
    if (message->m_nResult == SCTigerCall::kResultSpin) {
      tiger->startLu(message->m_nHandType, message->m_nPrize1, message->m_nPrize2);
    } else if (message->m_nResult == SCTigerCall::kResultClosed) {
      showText(kClosedText);
    }
  } else if (WMiniTiger* mini = shownMiniTiger()) {
    mini->updateLotteryPoolGold(message->m_nJackPot);
    // The small window gets the whole message and sorts out the result itself; the branches above
    // serve only the large one.
    mini->tigerCall(message);
  } else {
    platform::Log::write("SCTigerCall: no slot game window is open; dropped");
  }
  return EXECUTE_DONE;
}

int SCBlackJackFirstCardHandle::Execute(SCBlackJackFirstCard* message, Player*) {
  WBlackJack* window = blackJack();
  if (window == nullptr) {
    platform::Log::write("SCBlackJackFirstCard: there is no blackjack window; dropped");
    return EXECUTE_DONE;
  }
  if (message->m_btResult == SCBlackJackFirstCard::kResultDealt) {
    window->initFirstCard(message);
  } else {
    // Null tells the window that nothing was dealt. It is still called on a refusal, so the window
    // can react before the reason is shown.
    window->initFirstCard(nullptr);
    std::string text = firstCardRefusal(*message, window->getMaxBet());
    if (!text.empty()) {
      showText(text);
    }
  }
  // Reached after a refusal as well as after a deal, with the same length; only a missing window
  // skips it.
  NetManager::Singleton()->BlockProcess(kDealBlockMs);
  return EXECUTE_DONE;
}

int SCBlackJackNaPaiHandle::Execute(SCBlackJackNaPai* message, Player*) {
  WBlackJack* window = blackJack();
  if (window == nullptr) {
    platform::Log::write("SCBlackJackNaPai: there is no blackjack window; dropped");
    return EXECUTE_DONE;
  }
  NetManager::Singleton()->BlockProcess(kDealBlockMs);
  // The message fields are passed on unchanged; what the card does to the hand is left to the
  // window.
  window->myselfNaPai(message->m_btCard, message->m_btValue, message->m_btReserve);
  return EXECUTE_DONE;
}

int SCBlackJackJQNaPaiHandle::Execute(SCBlackJackJQNaPai* message, Player*) {
  WBlackJack* window = blackJack();
  if (window == nullptr) {
    platform::Log::write("SCBlackJackJQNaPai: there is no blackjack window; dropped");
    return EXECUTE_DONE;
  }
  // The block is set only once the window is known to exist, so a dropped message does not hold up
  // those that follow.
  NetManager::Singleton()->BlockProcess(kDealerBlockMs);
  window->JQNaPai(message->m_btCard, message->m_btValue, message->m_btReveal);
  return EXECUTE_DONE;
}

int SCBlackJackGameOverHandle::Execute(SCBlackJackGameOver* message, Player*) {
  WBlackJack* window = blackJack();
  if (window == nullptr) {
    platform::Log::write("SCBlackJackGameOver: there is no blackjack window; dropped");
    return EXECUTE_DONE;
  }
  // The end of a game calls no BlockProcess, unlike the three card messages.
  window->gameover(message);
  return EXECUTE_DONE;
}

}  // namespace Packets
