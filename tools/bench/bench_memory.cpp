// Peak memory at the table against an empty SDL window in the same process.
// The empty window opens first (on the display, or SDL's dummy video driver
// without one) and its peak resident size is read. Then the client in the
// driver goes from the first start to a four-seat table with auto-play on
// and plays hand after hand against the practice service's bots, its frames
// drawn into that window as the desktop window draws them. The kernel's
// peak starts again on reaching the table and again after hand 100.
//   TableHands  table_over_window_mb: the table's peak over all hands less
//               the empty window's (limit 100 MB); growth_mb: the peak of
//               hands 101 to 1,000 less the resident size after hand 100
//               (limit 2 MB); road_peak_mb: the peak before the table;
//               heap_hand_100_mb, heap_end_mb: the heap in use after hand
//               100 and at the end (glibc only, else 0)
// `--hands=N` plays N hands in place of 1,000, for a shorter look under a
// heap profiler.

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchClient.h"
#include "Platform/core/Log.h"
#include "Platform/render/Renderer.h"
#include "Platform/scene/Director.h"
#include "TableRoad.h"
#include "src/PracticeService.h"
#include "src/Store.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFirstReading = 100;
constexpr int kDefaultHands = 1000;
int handsToPlay = kDefaultHands;
// Each frame moves the manual clock on by half a second: the hand's
// animations and the service's waits are counted on the clock, so a hand
// takes a fifteenth of the frames it takes at 30 a second.
constexpr int kExtraMsPerFrame = 500 - drive::DriveSession::kFrameMs;
// Drawing a frame in the software renderer costs far more than building
// it; the pictures and texts on the table stay the same over many frames,
// so drawing one changed frame in eight still puts each of them on the
// screen and in the renderer's textures.
constexpr int kDrawEvery = 8;
constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr std::int64_t kPlentyOfGold = 1000000000;
constexpr const char* kResetPeak = "5";

// A size line of /proc/self/status ("VmHWM:" the peak resident size so far,
// "VmRSS:" the resident size now), in megabytes.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) {
      return std::strtod(line.c_str() + field.size(), nullptr) / kKilobytesPerMegabyte;
    }
  }
  return 0;
}

double peakMegabytes() { return statusMegabytes("VmHWM:"); }

// From here on the peak is the table's: the kernel starts it again at the
// resident size of now.
void resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << kResetPeak << std::flush;
}
double residentMegabytes() { return statusMegabytes("VmRSS:"); }

// The heap's blocks in use, free space inside the heap not counted.
double heapMegabytes() {
#if defined(__GLIBC__)
  return static_cast<double>(mallinfo2().uordblks) / (kKilobytesPerMegabyte * kKilobytesPerMegabyte);
#else
  return 0;
#endif
}

// The empty window every figure is measured against.
class EmptyWindow {
 public:
  EmptyWindow() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      return;
    }
    window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    if (window_ != nullptr) {
      target_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (target_ != nullptr) {
      SDL_RenderClear(target_);
      SDL_RenderPresent(target_);
    }
  }
  ~EmptyWindow() {
    if (target_ != nullptr) {
      SDL_DestroyRenderer(target_);
    }
    if (window_ != nullptr) {
      SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  EmptyWindow(const EmptyWindow&) = delete;
  EmptyWindow& operator=(const EmptyWindow&) = delete;

  SDL_Renderer* target() const { return target_; }
  const char* driver() const { return SDL_GetCurrentVideoDriver(); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
};

const char* programPath = nullptr;

// A thousand hands at the room's rate would empty a newcomer's purse; the
// service's only account gets enough for all of them.
void fundEveryAccount(drive::DriveSession& session) {
  practice::Statement fund = session.service()->store().prepare("UPDATE accounts SET gold = ?");
  fund.bind(1, kPlentyOfGold);
  fund.run();
}

void TableHands(benchmark::State& state) {
  for (auto _ : state) {
    EmptyWindow window;
    if (window.target() == nullptr) {
      state.SkipWithError("no SDL window");
      return;
    }
    double empty = peakMegabytes();
    BenchClient client;
    drive::DriveSession* session = client.start("memory", programPath);
    if (session == nullptr) {
      state.SkipWithError("the client did not start");
      return;
    }
    platform::Renderer renderer(window.target());
    platform::Director& director = platform::Director::shared();
    int drawn = 0;
    int changed = 0;
    TableRoad road(*session, [&] {
      if (director.lastFrameChanged() && ++changed % kDrawEvery == 0) {
        renderer.render(director.lastFrame(), director.designSize());
        SDL_RenderPresent(window.target());
        ++drawn;
      }
    });
    std::string failed;
    if (!road.toLobby(failed) || !road.toTable(failed)) {
      state.SkipWithError(("the road stopped at " + failed).c_str());
      return;
    }
    double onTheRoad = peakMegabytes();
    resetPeak();
    fundEveryAccount(*session);
    road.setExtraMsPerFrame(kExtraMsPerFrame);
    double firstHundred = 0;
    double residentAtHundred = 0;
    double heapAtHundred = 0;
    auto started = std::chrono::steady_clock::now();
    for (int hand = 1; hand <= handsToPlay; ++hand) {
      if (!road.untilSettlement() || (hand < handsToPlay && !road.nextHand())) {
        state.SkipWithError(("hand " + std::to_string(hand) + " did not end in a settlement").c_str());
        return;
      }
      if (hand == kFirstReading) {
        firstHundred = peakMegabytes();
        residentAtHundred = residentMegabytes();
        heapAtHundred = heapMegabytes();
        resetPeak();
      }
      if (hand % kFirstReading == 0) {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "bench_memory: hand %d, peak %.1f MB, resident %.1f MB, heap in use %.1f MB, %.0f s\n",
                     hand, peakMegabytes(), residentMegabytes(), heapMegabytes(), seconds);
      }
    }
    double afterHundred = peakMegabytes();
    state.counters["empty_window_mb"] = empty;
    state.counters["road_peak_mb"] = onTheRoad;
    state.counters["peak_first_100_mb"] = firstHundred;
    state.counters["resident_hand_100_mb"] = residentAtHundred;
    state.counters["peak_after_100_mb"] = afterHundred;
    state.counters["resident_end_mb"] = residentMegabytes();
    state.counters["heap_hand_100_mb"] = heapAtHundred;
    state.counters["heap_end_mb"] = heapMegabytes();
    state.counters["table_over_window_mb"] = std::max(firstHundred, afterHundred) - empty;
    state.counters["growth_mb"] = afterHundred - residentAtHundred;
    state.counters["hands"] = handsToPlay;
    state.counters["frames_drawn"] = drawn;
    state.SetLabel(window.driver());
  }
}
// The one option of our own, left over once the benchmark library has
// taken its flags.
void readHands(int argc, char** argv) {
  const std::string flag = "--hands=";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind(flag, 0) != 0) {
      continue;
    }
    int hands = std::atoi(arg.c_str() + flag.size());
    if (hands > 0) {
      handsToPlay = hands;
    } else {
      std::fprintf(stderr, "bench_memory: %s is not a number of hands; playing %d\n", arg.c_str(), handsToPlay);
    }
  }
}

BENCHMARK(TableHands)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  platform::Log::setSink([](std::string_view) {});
  programPath = argv[0];
  benchmark::Initialize(&argc, argv);
  readHands(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
