// The heartbeat reply grades the connection and saves the traffic totals.
#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/HeartBeat.h"
#include "ClientCore/net/NetManager.h"

namespace Packets {

int HeartBeatHandle::Execute(HeartBeat*, Player*) {
  NetManager::Singleton()->ServerHeartBeat();
  UIConfig::saveNetBytes();
  return EXECUTE_DONE;
}

}  // namespace Packets
