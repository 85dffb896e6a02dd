/*
 * Keeps its own copy of the room records and reads rates from it.
 */
#include "Pending/WRoomList.h"

#include "Platform/core/Ref.h"

WRoomList* WRoomList::create() { return platform::createAutoreleased<WRoomList>(); }

void WRoomList::setRoomCount(int count, const ROOMINFO* rooms) {
  m_aRooms.clear();
  // Null rooms leave the list empty.
  for (int index = 0; rooms != nullptr && index < count; ++index) {
    m_aRooms.push_back(rooms[index]);
  }
}

// The id is an index into the list.
int WRoomList::getRoomRate(int roomId) const {
  if (roomId < 0 || roomId >= getRoomCount()) {
    return 0;
  }
  return m_aRooms[static_cast<std::size_t>(roomId)].m_nRate;
}
