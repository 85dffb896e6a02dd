// Stand-ins until the lobby, room and table handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/RoomMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

// Does not pass anything to SceneHall::setRoomCount, so this message neither fills the room list
// nor brings up the chooser.
int SCRoomInfoHandle::Execute(SCRoomInfo*, Player*) {
  platform::Log::write("SCRoomInfo received; not handled yet");
  return EXECUTE_DONE;
}

// SceneHall::enteredRoom is not touched here; it changes when SceneHall::enterRoom is called.
int SCEnterRoomHandle::Execute(SCEnterRoom*, Player*) {
  platform::Log::write("SCEnterRoom received; not handled yet");
  return EXECUTE_DONE;
}

// The text goes neither to SceneGame::showChat nor into the log, which gets only the message name.
int SCSayHandle::Execute(SCSay*, Player*) {
  platform::Log::write("SCSay received; not handled yet");
  return EXECUTE_DONE;
}

int SCQueueHandle::Execute(SCQueue*, Player*) {
  platform::Log::write("SCQueue received; not handled yet");
  return EXECUTE_DONE;
}

int SCQueueLenHandle::Execute(SCQueueLen*, Player*) {
  platform::Log::write("SCQueueLen received; not handled yet");
  return EXECUTE_DONE;
}

// The value that table::tableState reports is not changed by this handler.
int SCTableStateHandle::Execute(SCTableState*, Player*) {
  platform::Log::write("SCTableState received; not handled yet");
  return EXECUTE_DONE;
}

int SCQueryInputHandle::Execute(SCQueryInput*, Player*) {
  platform::Log::write("SCQueryInput received; not handled yet");
  return EXECUTE_DONE;
}

int SCRoomNameChangedHandle::Execute(SCRoomNameChanged*, Player*) {
  platform::Log::write("SCRoomNameChanged received; not handled yet");
  return EXECUTE_DONE;
}

// Like the handlers above, this one keeps nothing from the message, so repeated messages have no
// effect beyond their log lines.
int SCRoomTimeHandle::Execute(SCRoomTime*, Player*) {
  platform::Log::write("SCRoomTime received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
