#pragma once

#include <vector>

#include "ClientCore/protocol/ROOMINFO.h"
#include "VKControls/windows/VWindow.h"

// Stands in for the room list until it is built: a window laid out from its
// section that keeps the room records it was handed.
class WRoomList : public VWindow {
 public:
  static WRoomList* create();
  void setRoomCount(int count, const ROOMINFO* rooms);
  void showRoomList() { ++listBuilds; }
  void enterRoom(int roomId) { enteredRoom = roomId; }
  int getRoomCount() const { return static_cast<int>(m_aRooms.size()); }
  int getRoomRate(int roomId) const;

  std::vector<ROOMINFO> m_aRooms;
  int listBuilds = 0;
  int enteredRoom = -1;
};
