// The room records and opening hours the server sends after login.
#include "ClientCore/protocol/RoomMessages.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WRoomList.h"

namespace Packets {

int SCRoomInfoHandle::Execute(SCRoomInfo* message, Player*) {
  // The room list must have its records before enterRoom can tell ordinary rooms from match rooms
  // by their count.
  SceneHall::singleton()->setRoomCount(message->m_nCount, message->m_aRooms);
  return EXECUTE_DONE;
}

int SCRoomTimeHandle::Execute(SCRoomTime* message, Player*) {
  int pairs[SCRoomTime::kMaxRooms][2] = {};
  // Two limits apply: the message's own count and the size of the array. Pairs beyond the count
  // keep the zeros they were created with.
  for (int i = 0; i < message->m_nCount && i < SCRoomTime::kMaxRooms; ++i) {
    pairs[i][0] = message->m_aTimes[i].m_nOpen;
    pairs[i][1] = message->m_aTimes[i].m_nClose;
  }
  SceneHall::singleton()->m_pRoomList->setRoomTime(message->m_nCount, pairs);
  return EXECUTE_DONE;
}

}  // namespace Packets
