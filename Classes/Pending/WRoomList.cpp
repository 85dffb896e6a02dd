#include "Pending/WRoomList.h"

#include "Platform/core/Ref.h"

WRoomList* WRoomList::create() { return platform::createAutoreleased<WRoomList>(); }

void WRoomList::setRoomCount(int count, ROOMINFO* rooms) {
  m_vecRooms.clear();
  for (int index = 0; rooms != nullptr && index < count; ++index) {
    m_vecRooms.push_back(rooms[index]);
  }
}

int WRoomList::roomRate(int index) const {
  if (index < 0 || index >= roomCount()) {
    return 0;
  }
  return m_vecRooms[static_cast<std::size_t>(index)].m_nRate;
}
