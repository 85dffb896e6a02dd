// Stand-ins until the lobby, room and table handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/RoomMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCRoomInfoHandle::Execute(SCRoomInfo*, Player*) {
  platform::Log::write("SCRoomInfo received; not handled yet");
  return EXECUTE_DONE;
}

int SCEnterRoomHandle::Execute(SCEnterRoom*, Player*) {
  platform::Log::write("SCEnterRoom received; not handled yet");
  return EXECUTE_DONE;
}

int SCEnterTableHandle::Execute(SCEnterTable*, Player*) {
  platform::Log::write("SCEnterTable received; not handled yet");
  return EXECUTE_DONE;
}

int SCLeaveTableHandle::Execute(SCLeaveTable*, Player*) {
  platform::Log::write("SCLeaveTable received; not handled yet");
  return EXECUTE_DONE;
}

int SCPlayerStartHandle::Execute(SCPlayerStart*, Player*) {
  platform::Log::write("SCPlayerStart received; not handled yet");
  return EXECUTE_DONE;
}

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

int SCTurnHandle::Execute(SCTurn*, Player*) {
  platform::Log::write("SCTurn received; not handled yet");
  return EXECUTE_DONE;
}

int SCTableStateHandle::Execute(SCTableState*, Player*) {
  platform::Log::write("SCTableState received; not handled yet");
  return EXECUTE_DONE;
}

int SCReturnTableHandle::Execute(SCReturnTable*, Player*) {
  platform::Log::write("SCReturnTable received; not handled yet");
  return EXECUTE_DONE;
}

int SCAutoOutCardHandle::Execute(SCAutoOutCard*, Player*) {
  platform::Log::write("SCAutoOutCard received; not handled yet");
  return EXECUTE_DONE;
}

int SCChangeTableHandle::Execute(SCChangeTable*, Player*) {
  platform::Log::write("SCChangeTable received; not handled yet");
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

int SCChangeNewTableHandle::Execute(SCChangeNewTable*, Player*) {
  platform::Log::write("SCChangeNewTable received; not handled yet");
  return EXECUTE_DONE;
}

int SCRoomTimeHandle::Execute(SCRoomTime*, Player*) {
  platform::Log::write("SCRoomTime received; not handled yet");
  return EXECUTE_DONE;
}

int SCAskRoomFeeHandle::Execute(SCAskRoomFee*, Player*) {
  platform::Log::write("SCAskRoomFee received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
