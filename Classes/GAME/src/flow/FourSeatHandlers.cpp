// Messages of the four-seat game alone: start hands and piao stakes.
#include <algorithm>

#include "GAME/flow/TableFlow.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/table/ScenePlay.h"

namespace Packets {

int SCStartHuHandle::Execute(SCStartHu* message, Player*) {
  GamePlayer* player = flow::playerById(message->m_nChrId);
  if (player != nullptr) {
    // The limit is applied before the value goes to startHu, so the count never exceeds the tiles
    // in the array.
    unsigned char count = static_cast<unsigned char>(std::min<int>(message->m_btCount, SCStartHu::kCards));
    player->startHu(message->m_btKind, count, message->m_abtCards);
  } else {
    flow::endHold(SCStartHu::kId);
  }
  return EXECUTE_DONE;
}

int SCCanPiaoHandle::Execute(SCCanPiao* message, Player*) {
  ScenePlay* table = flow::scene();
  if (table != nullptr) {
    // A nonzero flag takes only the stakes and leaves m_bPiao alone; flag 0 takes only the on/off
    // byte and leaves the stakes alone.
    if (message->m_btFlag != 0) {
      // Sixteen bytes: four stakes of four bytes, one per table seat, as sent.
      for (std::size_t seat = 0; seat < table->m_anPiao.size(); ++seat) {
        const std::uint8_t* bytes = message->m_abtPiao + seat * 4;
        // The lowest byte comes first: 44, 1, 0, 0 gives 44 + 256 = 300. The top byte is widened
        // to unsigned before the shift, since a byte of 128 or more would not fit a signed int.
        table->m_anPiao[seat] = static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                                          static_cast<std::uint32_t>(bytes[3]) << 24);
      }
    } else {
      table->m_bPiao = message->m_btPiaoOn != 0;
    }
  }
  flow::endHold(SCCanPiao::kId);
  return EXECUTE_DONE;
}

int SCPiaoHandle::Execute(SCPiao* message, Player*) {
  if (ScenePlay* table = flow::scene()) {
    // Set even when the player is not found.
    table->m_bPiao = true;
  }
  if (GamePlayer* player = flow::playerById(message->m_nChrId)) {
    player->showPiao(message->m_btPiao);
  }
  flow::endHold(SCPiao::kId);
  return EXECUTE_DONE;
}

}  // namespace Packets
