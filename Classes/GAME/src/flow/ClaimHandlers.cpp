// Claims: the offers to me, the announcements and the melds, and the
// last-tile question.
#include <string>

#include "GAME/flow/TableFlow.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/TurnMessages.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"

namespace {

constexpr int kCallEatHoldMs = 100;
constexpr int kVoiceVariants = 3;

// Values of the action byte in SCCallEat. Two of them stand for different claims depending on the
// game type, which claimSound tells apart.
enum ClaimAction : unsigned char {
  kActionChow = 0,
  kActionPung = 1,
  kActionBuOrKong = 2,
  kActionKongOrTing = 3,
  kActionWin = 4,
};

// The voice of a claim in the table's game type; empty when it has none.
std::string claimSound(unsigned char action, unsigned char gameType, GamePlayer* player) {
  bool four = gameType == table::kGameFourSeat;
  bool two = gameType == table::kGameTwoPlayer;
  switch (action) {
    case kActionChow:
      return "eat";
    case kActionPung:
      return "peng";
    case kActionBuOrKong:
      // An empty text makes the caller play nothing, which is the result for a game type that is
      // neither four-seat nor two-player.
      return four ? "bu" : (two ? "gang" : "");
    case kActionKongOrTing:
      if (two) {
        // Besides choosing a voice, this call changes the player's ting flag, so claimSound must
        // run once per claim and needs a player that is not null.
        player->setTingFlag(true, true);
        return "ting";
      }
      return four ? "gang" : "";
    case kActionWin:
      return "hu";
    default:
      return "";
  }
}

// Null when there is no table scene or the table has no bar. The handlers then drop the offer but
// still end their hold.
WCPGBar* claimBar() {
  ScenePlay* table = flow::scene();
  return table != nullptr ? table->cpgBar() : nullptr;
}

}  // namespace

namespace Packets {

int SCQuestEatHandle::Execute(SCQuestEat* message, Player*) {
  platform::Log::write("SCQuestEatHandle m_btFlag=%d", message->m_btFlag);
  if (WCPGBar* bar = claimBar()) {
    bar->showQuestEatBar(message->m_btFlag);
  }
  // Stands outside the check for the bar, so the hold ends even when the question could not be
  // shown.
  flow::endHold(SCQuestEat::kId);
  return EXECUTE_DONE;
}

int SCSelectCardHandle::Execute(SCSelectCard* message, Player*) {
  platform::Log::write("SCSelectCardHandle m_btFlag=%x", message->m_btFlag);
  if (WCPGBar* bar = claimBar()) {
    // This message carries a single group of tiles, so the second group is passed as flag 0 with
    // no tiles; SCSelectCardNew fills both.
    bar->selectEatCard(message->m_btFlag, message->m_abtCards, 0, nullptr);
  }
  flow::endHold(SCSelectCard::kId);
  return EXECUTE_DONE;
}

int SCSelectCardNewHandle::Execute(SCSelectCardNew* message, Player*) {
  if (WCPGBar* bar = claimBar()) {
    bar->selectEatCard(message->m_btFlag1, message->m_abtCards1, message->m_btFlag2, message->m_abtCards2);
  }
  platform::Log::write("SCSelectCardNewHandle flags %x %x, tiles %d %d %d / %d %d %d", message->m_btFlag1,
                       message->m_btFlag2, message->m_abtCards1[0], message->m_abtCards1[1], message->m_abtCards1[2],
                       message->m_abtCards2[0], message->m_abtCards2[1], message->m_abtCards2[2]);
  flow::endHold(SCSelectCardNew::kId);
  return EXECUTE_DONE;
}

int SCCallEatHandle::Execute(SCCallEat* message, Player*) {
  GamePlayer* player = flow::playerById(message->m_nChrId);
  ScenePlay* table = flow::scene();
  // A negative seat index is shut out because the index picks the seat's face below.
  if (player != nullptr && table != nullptr && player->m_nSeatIndex >= 0) {
    unsigned char type = table->gameType();
    std::string sound = claimSound(message->m_btAction, type, player);
    WMJPlayerFace* face = table->seatFace(player->m_nSeatIndex);
    // The animation is placed at the face's position plus the face's own offset; a seat without a
    // face falls back to a default Point.
    platform::Point at = face != nullptr ? face->getPosition() + face->m_aniPos : platform::Point{};
    table->StartAnimotion(message->m_btAction, at, 0);
    if (!sound.empty()) {
      // Two-player voices take a fixed ending, as in gang1_pt. Other tables add a random number,
      // so a remainder of 1 turns peng into peng2.
      if (type == table::kGameTwoPlayer) {
        sound += "1_pt";
      } else {
        sound += std::to_string(platform::Random::next() % kVoiceVariants + 1);
      }
      player->playSound(sound.c_str(), nullptr);
    }
  }
  // The hold is set for a fixed time whether or not the player and the table were found.
  flow::hold(kCallEatHoldMs);
  return EXECUTE_DONE;
}

int SCEatHandle::Execute(SCEat* message, Player*) {
  GamePlayer* player = flow::playerById(message->m_nChrId);
  if (player != nullptr) {
    // The seat player ends the hold once the meld is shown.
    player->CPG(message->m_btKind, message->m_abtCards);
  } else {
    // With no player there is nobody to show the meld and end the hold afterwards, so it ends
    // here.
    flow::endHold(SCEat::kId);
  }
  return EXECUTE_DONE;
}

int SCQuestHaidiHandle::Execute(SCQuestHaidi*, Player*) {
  if (ScenePlay* table = flow::scene()) {
    table->askHaidi();
  }
  flow::endHold(SCQuestHaidi::kId);
  return EXECUTE_DONE;
}

}  // namespace Packets
