// Messages of the two-player game alone: the win offer with its doubling.
#include "GAME/flow/TableFlow.h"
#include "GAME/messages/TwoPlayerMessages.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/ScenePlay.h"
#include "Platform/core/Log.h"

namespace {

// Values of m_btSltTag in the solve message; any other tag plays no sound and leaves the player
// unchanged.
enum Decision : unsigned char {
  kPassedTheWin = 0,
  kDoubled = 1,
};

}  // namespace

namespace Packets {

// Shows the offer if the scene exists. The hold ends either way: the two-player ids are registered
// as blocking, so the release must not depend on the scene.
int SCNoticeSltHandle::Execute(SCNoticeSlt* message, Player*) {
  const ERMJNOTICESLT& notice = message->m_notice;
  platform::Log::write("SCNoticeSltHandle total=%d win=%d lost=%d water=%d id=%d reason=%d", notice.m_nTatalTimes,
                       notice.m_nWinScore, notice.m_nLostScore, notice.m_nWaterScore, notice.m_nSltChrId,
                       notice.m_bCanDouble);
  if (ScenePlay* table = flow::scene()) {
    table->showDoubleHint(notice);
  }
  flow::endHold(SCNoticeSlt::kId);
  return EXECUTE_DONE;
}

// Closes the hint whoever decided, then applies the decision to the player named by m_nSltChrId.
// An unknown player or a null scene skips the effects but still reaches endHold.
int SCSltSolveHandle::Execute(SCSltSolve* message, Player*) {
  platform::Log::write("SCSltSolveHandle m_btSltTag=%d m_nTotalTimes=%d m_nSltChrId=%d", message->m_btSltTag,
                       message->m_nTotalTimes, message->m_nSltChrId);
  ScenePlay* table = flow::scene();
  if (table != nullptr) {
    table->hideDoubleHint();
  }
  GamePlayer* player = flow::playerById(message->m_nSltChrId);
  if (player != nullptr && table != nullptr) {
    if (message->m_btSltTag == kPassedTheWin) {
      player->playSound("guohu1_pt", nullptr);
    } else if (message->m_btSltTag == kDoubled) {
      // Raised before the animation call, which gets the new count: a first doubling takes 0 to 1
      // and passes 1.
      ++player->m_btDoubling;
      WMJPlayerFace* face = table->seatFace(player->m_nSeatIndex);
      platform::Point at = face != nullptr ? face->getPosition() + face->m_aniPos : platform::Point{};
      table->StartAnimotion(ScenePlay::kAniDouble, at, player->m_btDoubling);
      player->playSound("jiabei1_pt", nullptr);
      // The total is taken from the message, not worked out from the local doubling count.
      player->setTotalFan(message->m_nTotalTimes);
    }
  }
  flow::endHold(SCSltSolve::kId);
  return EXECUTE_DONE;
}

// Logs both ids and flags and changes nothing at the table, but must still end its hold.
int SCQueDoubleHandle::Execute(SCQueDouble* message, Player*) {
  platform::Log::write("SCQueDoubleHandle %d %d %d %d", message->m_nSltChrId, message->m_btSltActFlag,
                       message->m_nResChrId, message->m_btResActFlag);
  flow::endHold(SCQueDouble::kId);
  return EXECUTE_DONE;
}

int SCTaskDoubleHandle::Execute(SCTaskDouble*, Player*) {
  platform::Log::write("SCTaskDoubleHandle");
  flow::endHold(SCTaskDouble::kId);
  return EXECUTE_DONE;
}

}  // namespace Packets
