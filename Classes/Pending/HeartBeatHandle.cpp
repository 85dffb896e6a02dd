// Stands in for the settings' handler of the heartbeat reply until the
// settings are built: it grades the delay; the byte counters are not saved.
#include "ClientCore/net/HeartBeat.h"
#include "ClientCore/net/NetManager.h"

namespace Packets {

int HeartBeatHandle::Execute(HeartBeat*, Player*) {
  NetManager::Singleton()->ServerHeartBeat();
  return EXECUTE_DONE;
}

}  // namespace Packets
