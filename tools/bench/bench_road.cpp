// How long each frame takes to build on a newcomer's road: the first start's
// registration and login, the lobby, a room, a whole hand at the table (on
// auto-play) and its settlement. The client runs in the driver with the
// practice service inside, on its manual clock; each frame's build is the
// director's frame (the scene's visit into a draw list, the web answers and
// the messages it handles), timed in real time.
//   RoadToSettlement  one road; worst_frame_ms is the slowest frame of it
//                     (limit 100 ms), with the slowest of each stage beside

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "BenchClient.h"
#include "Platform/core/Log.h"
#include "TableRoad.h"

namespace {

enum Stage { kLogin, kLobby, kRoom, kHand, kStages };
constexpr std::array<const char*, kStages> kStageNames = {"login_worst_ms", "lobby_worst_ms", "room_worst_ms",
                                                          "hand_worst_ms"};

const char* programPath = nullptr;

// A frame counts for the scene it ended in: a switch builds the new scene.
Stage stageNow() {
  if (TableRoad::in(SceneHall::singleton())) {
    return kLobby;
  }
  if (TableRoad::in(SceneRoom::singleton())) {
    return kRoom;
  }
  if (TableRoad::in(ScenePlay::singleton())) {
    return kHand;
  }
  return kLogin;
}

void RoadToSettlement(benchmark::State& state) {
  for (auto _ : state) {
    BenchClient client;
    drive::DriveSession* session = client.start("road", programPath);
    if (session == nullptr) {
      state.SkipWithError("the client did not start");
      return;
    }
    std::array<double, kStages> worst = {};
    int frames = 0;
    TableRoad road(*session, [&] {
      double& slowest = worst[stageNow()];
      slowest = std::max(slowest, session->lastBuildMs());
      ++frames;
    });
    std::string failed;
    bool reached = road.toLobby(failed) && road.toTable(failed);
    if (reached && !road.untilSettlement()) {
      failed = "the settlement of the hand";
      reached = false;
    }
    if (!reached) {
      state.SkipWithError(("the road stopped at " + failed).c_str());
      return;
    }
    for (int each = 0; each < kStages; ++each) {
      state.counters[kStageNames[each]] = worst[each];
    }
    state.counters["worst_frame_ms"] = *std::max_element(worst.begin(), worst.end());
    state.counters["frames"] = frames;
  }
}
BENCHMARK(RoadToSettlement)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  platform::Log::setSink([](std::string_view) {});
  programPath = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
