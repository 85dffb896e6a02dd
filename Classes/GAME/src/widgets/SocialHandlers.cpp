/*
 * Passes the server's phrase, gift and jackpot messages on to the player, the gift window, the
 * table scene or the jackpot panel. Each handler reports EXECUTE_DONE, also when its panel is
 * absent, and the two jackpot handlers finish by unblocking their message id.
 */
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WGameGift.h"
#include "GAME/widgets/WJackPot.h"

// The handlers of the table's phrases, gifts and jackpot.
namespace Packets {

namespace {

constexpr int kIdShift = 8;
constexpr int kClassMask = 0xFF;

}  // namespace

int SCVoiceEmotionHandle::Execute(SCVoiceEmotion* message, Player*) {
  Player* sender = PlayerManager::Singleton()->getPlayer(message->m_nChrId);
  WEmotion* panel = table::emotionPanel();
  // Without the sender or the phrase panel there is nothing to play, and the message still counts
  // as handled.
  if (sender == nullptr || panel == nullptr) {
    return EXECUTE_DONE;
  }
  // One number packs both parts, the id above the low byte and the class in it: 0x0302 gives id 3
  // and class 2.
  auto id = static_cast<unsigned char>(message->m_wEmotion >> kIdShift);
  auto emotionClass = static_cast<unsigned char>(message->m_wEmotion & kClassMask);
  if (const VOICEEMOTION* phrase = panel->getEmotion(id, emotionClass)) {
    // An empty sound name is passed as null, while the phrase's text goes along either way.
    sender->playSound(phrase->m_sSound.empty() ? nullptr : phrase->m_sSound.c_str(), phrase->m_sDesc.c_str());
  }
  return EXECUTE_DONE;
}

int SCGiftListHandle::Execute(SCGiftList* message, Player*) {
  WGameGift::singleton()->setGiftItemVec(message->m_Gifts.data(), static_cast<int>(message->m_Gifts.size()));
  return EXECUTE_DONE;
}

int SCSendGiftHandle::Execute(SCSendGift* message, Player*) {
  table::playGameGiftAni(message->m_sIcon, message->m_nValue1, message->m_nValue2);
  return EXECUTE_DONE;
}

int SCJackPotHandle::Execute(SCJackPot* message, Player*) {
  if (WJackPot* panel = table::jackPotPanel()) {
    panel->setJackPot(message->m_dwJackPot, message->m_btMaxBet, message->m_btBet);
  }
  // Kept outside the panel check, so a missing panel does not leave this id blocked.
  NetManager::Singleton()->UnblockProcess(SCJackPot::kId);
  return EXECUTE_DONE;
}

int SCWinBetHandle::Execute(SCWinBet* message, Player*) {
  if (WJackPot* panel = table::jackPotPanel()) {
    panel->setWinBet(message->m_sNickName, message->m_nRate, message->m_nWin);
  }
  NetManager::Singleton()->UnblockProcess(SCWinBet::kId);
  return EXECUTE_DONE;
}

}  // namespace Packets
