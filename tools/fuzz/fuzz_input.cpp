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
//
// MAHJONG_FUZZ_RECORD=<folder> writes seed inputs instead of fuzzing: for
// each scene a long walk of D-pad keys, taps on the shown controls, a little
// typing and short waits; then the program ends.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/FuzzClient.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeed.h"

namespace {

constexpr int kMostEvents = 64;
constexpr const char* kDefaultChannel = "tv";

fuzzing::FuzzClient* client = nullptr;

desktop::Options channelOptions() {
  desktop::Options options;
  const char* channel = std::getenv("MAHJONG_FUZZ_CHANNEL");
  options.channel = channel != nullptr ? channel : kDefaultChannel;
  return options;
}

// --- recording seeds ---------------------------------------------------------

void recordSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (int scene = 0; scene < static_cast<int>(fuzzing::Scene::kCount); ++scene) {
    std::mt19937 random(static_cast<unsigned>(scene + 1));
    fuzzing::SeedWriter seed;
    for (int event = 0; event < kMostEvents; ++event) {
      fuzzing::writeWalkEvent(seed, random);
    }
    std::string name = std::string("walk_") + fuzzing::sceneName(static_cast<fuzzing::Scene>(scene));
    for (char& each : name) {
      each = each == ' ' || each == '-' ? '_' : each;
    }
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(scene));
    out << seed.bytes();
    std::fprintf(stderr, "record: %s\n", name.c_str());
  }
  std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("MAHJONG_FUZZ_RECORD")) {
    recordSeeds(folder);
  }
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
  int waitLeftMs = fuzzing::kMostWaitPerInputMs;
  for (int event = 0; event < kMostEvents && input.remaining_bytes() > 0; ++event) {
    fuzzing::playOneEvent(client->session(), input, waitLeftMs);
  }
  return 0;
}
