// Random taps, drags, keys and typed text over the whole running client.
// The first byte picks the scene to start from, as in the message target;
// the rest is a run of input events, each followed by a frame, against the
// practice service inside the process. The client runs with the channel in
// MAHJONG_FUZZ_CHANNEL, "tv" when unset, so that the D-pad keys walk the
// windows' navigation layouts; "" runs it as the default channel.
//
// The client is started once per process and the scene is reached from
// wherever the last input left it (see support/FuzzClient.h). A request to
// close the program is not heeded: the run goes on.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "support/FuzzClient.h"
#include "support/FuzzInput.h"

namespace {

constexpr int kMostEvents = 40;
constexpr const char* kDefaultChannel = "tv";

fuzzing::FuzzClient* client = nullptr;

desktop::Options channelOptions() {
  desktop::Options options;
  const char* channel = std::getenv("MAHJONG_FUZZ_CHANNEL");
  options.channel = channel != nullptr ? channel : kDefaultChannel;
  return options;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceLogs();
  client = new fuzzing::FuzzClient(channelOptions());
  if (!client->start() || !client->logIn()) {
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  if (!client->reach(fuzzing::sceneOf(data[0]))) {
    return 0;
  }
  FuzzedDataProvider input(data + 1, size - 1);
  for (int event = 0; event < kMostEvents && input.remaining_bytes() > 0; ++event) {
    fuzzing::playOneEvent(client->session(), input);
  }
  return 0;
}
