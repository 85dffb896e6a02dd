// The whole running client with the game server's side of its connection
// replaced by the input. The first byte picks the scene to start from (the
// login, the lobby, a room, either table, a match room or the casino); the
// rest is cut into well-framed messages, each of a registered id with a body
// of arbitrary bytes, sent in turn with frames stepped between them.
//
// The client is started and logged in once per process. Between inputs it
// is not started again: the chosen scene is reached from wherever the last
// input left it, which costs nothing when it is already there, a scene
// switch for the lobby's scenes, and a new login or a new deal only when a
// message ended the login or the table. While the input is fed the service
// answers what the client asks but runs none of its own timers, so nothing
// arrives but the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ClientCore/net/PacketFactoryManager.h"
#include "src/GameServer.h"
#include "support/FuzzClient.h"

namespace {

constexpr int kMostMessages = 48;
constexpr std::size_t kMostBody = 1024;
constexpr int kMostFramesBetween = 8;
// Frames after the last message, so that handlers waiting on a block or an
// animation run within this input.
constexpr int kSettleFrames = 12;

fuzzing::FuzzClient* client = nullptr;

std::vector<std::uint16_t> registeredIds() {
  std::vector<std::uint16_t> ids;
  PacketFactoryManager* registry = PacketFactoryManager::singleton();
  for (std::uint16_t id = 0; id < PacketFactoryManager::kSlots; ++id) {
    if (registry->hasFactory(id)) {
      ids.push_back(id);
    }
  }
  return ids;
}

void feed(FuzzedDataProvider& input) {
  for (int sent = 0; sent < kMostMessages && input.remaining_bytes() > 0; ++sent) {
    std::vector<std::uint16_t> ids = registeredIds();
    practice::GameSession* mine = client->mySession();
    if (ids.empty() || mine == nullptr || !client->connected()) {
      return;
    }
    std::uint16_t id = ids[input.ConsumeIntegral<std::uint16_t>() % ids.size()];
    int frames = input.ConsumeIntegralInRange<int>(0, kMostFramesBetween);
    std::vector<std::uint8_t> body =
        input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, kMostBody));
    practice::WireWriter writer;
    writer.bytes(body.data(), body.size());
    mine->send(id, writer);
    client->quietFrame();
    for (int frame = 0; frame < frames; ++frame) {
      client->quietFrame();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceLogs();
  client = new fuzzing::FuzzClient();
  if (!client->start() || !client->logIn()) {
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  FuzzedDataProvider input(data + 1, size - 1);
  if (!client->reach(fuzzing::sceneOf(data[0]))) {
    return 0;
  }
  feed(input);
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    client->quietFrame();
  }
  return 0;
}
