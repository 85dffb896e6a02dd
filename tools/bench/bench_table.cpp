// The cost of building one frame of a full four-seat table: every seat with
// a full hand behind two melds and 24 discards, the seat faces, the turn
// timer and the table line, drawn into a draw list at 1280 x 720. The table
// is a real one of the built-in practice service, dealt and then filled.
//   TableFrame  the table scene's visit into a draw list (limit 0.5 ms)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "BenchClient.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "DriveSession.h"
#include "GAME/flow/TableFlow.h"
#include "GAME/rules/EatCard.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/hall/SceneHall.h"
#include "Options.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"
#include "src/login/Accounts.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace {

constexpr const char* kAccount = "benchplayer";
constexpr const char* kPassword = "pass-word";
constexpr int kSeats = 4;
// Seven tiles in hand and two melds of three make up a hand of 13.
constexpr int kHandTiles = 7;
constexpr int kMelds = 2;
constexpr int kDiscards = 24;
// Both are in the driver's milliseconds: a wait gives up after 30000 / 500 = 60 steps.
constexpr int kWaitMs = 30000;
constexpr int kStepMs = 500;

// Brings a client from its start to a dealt table, then fills the seats. Each stage needs the one
// before it, so the constructor stops at the first that fails and leaves ready_ false, which the
// benchmark checks before it measures.
class Table {
 public:
  explicit Table(const char* argv0) {
    session_ = client_.start("table", argv0);
    if (session_ == nullptr) {
      return;
    }
    if (!logIn()) {
      std::fprintf(stderr, "bench_table: the login did not go through\n");
      return;
    }
    if (!sitDown()) {
      std::fprintf(stderr, "bench_table: no dealt table to measure\n");
      return;
    }
    ready_ = true;
    fillSeats();
  }
  bool ready() const { return ready_; }
  int tilesShown() const { return tilesShown_; }

 private:
  bool logIn() {
    // The store gets the MD5 of the password, while the login window below is given the plain
    // text.
    practice::Accounts(session_->service()->store())
        .create(practice::NewAccount{kAccount, practice::md5Hex(kPassword), "青竹", 1, 0});
    session_->step(3000);
    // The registration window may or may not have come up by now; if it has, its return button is
    // pressed so that the login can go on.
    if (WRegister* registration = WRegister::existing()) {
      registration->onBtnReturnClicked(nullptr, {});
    }
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    // The practice service's port is known only at run time, so every configured server entry and
    // the window's own port are pointed at it before the start button is tapped.
    for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
      entry.port = static_cast<std::int16_t>(session_->service()->fourSeat().port());
    }
    window->m_wPort = session_->service()->fourSeat().port();
    window->setAccountText(kAccount);
    window->setPasswordText(kPassword);
    if (!session_->tapControl("btnStart")) {
      return false;
    }
    // Steps only until the lobby shows, so a quick login does not use up the full wait.
    for (int waited = 0; waited < kWaitMs && !inLobby(); waited += kStepMs) {
      session_->step(kStepMs);
    }
    return inLobby();
  }

  static bool inLobby() { return SceneManager::singleton()->scene() == SceneHall::singleton(); }

  bool sitDown() {
    practice::GameServer& server = session_->service()->fourSeat();
    practice::GameSession* mine = nullptr;
    // Keeps the last session visited; this program logs in one client. With no session at all,
    // mine stays null and sitDown fails.
    server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
    auto* tables = session_->service()->module<practice::TableService>();
    if (mine == nullptr || tables->seatPlayer(server, *mine) < 0) {
      return false;
    }
    for (int waited = 0; waited < kWaitMs; waited += kStepMs) {
      session_->step(kStepMs);
      ScenePlay* table = ScenePlay::singleton();
      // Both conditions matter: the table scene can be up while tiles are still being dealt, and
      // the seats are to be filled only after the deal has ended.
      if (SceneManager::singleton()->scene() == table && table->dealDone()) {
        return true;
      }
    }
    return false;
  }

  // Every seat as late in a long hand: two pungs, seven tiles and 24 discards.
  void fillSeats() {
    for (int seat = 0; seat < kSeats; ++seat) {
      auto* player = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(seat));
      if (player == nullptr) {
        continue;
      }
      std::array<std::uint8_t, kHandTiles> hand = {11, 12, 13, 24, 25, 26, 39};
      std::array<EATCARD, kMelds> melds = {EATCARD{1, 31, 31}, EATCARD{1, 17, 17}};
      std::array<std::uint8_t, kDiscards> discards = {};
      for (int i = 0; i < kDiscards; ++i) {
        // Spreads the discards over three groups of nine. For seat 0, i = 0, 1, 2 gives 11, 28 and
        // 36. The values stay within 11 to 39 and never hit a multiple of ten, since the middle
        // term is at most 8.
        discards[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(11 + (i * 7 + seat) % 9 + 10 * (i % 3));
      }
      flow::applySnapshot(
          player, flow::SnapshotTiles{hand.data(), kHandTiles, melds.data(), kMelds, discards.data(), kDiscards});
    }
    // Draws once after the seats are filled, so that the tile count read from the session's frame
    // belongs to the full table. This also keeps the count out of the timed loop.
    platform::Director::shared().drawFrame(1.0f / 30);
    tilesShown_ = static_cast<int>(session_->frame()["tiles"].size());
  }

  BenchClient client_;
  // Comes from client_ and is null if the start failed; the other methods use it unchecked, so
  // they run only after the constructor's test.
  drive::DriveSession* session_ = nullptr;
  bool ready_ = false;
  int tilesShown_ = 0;
};

// The benchmark is a plain function that takes only its state, so main hands it the table through
// this pointer.
Table* shared = nullptr;

// The clock stands still, so the table does not move on between frames.
void TableFrame(benchmark::State& state) {
  if (shared == nullptr || !shared->ready()) {
    state.SkipWithError("no table");
    return;
  }
  platform::Director& director = platform::Director::shared();
  for (auto _ : state) {
    director.drawFrame(1.0f / 30);
    // Touching the quads keeps the compiler from dropping the drawn result as unused.
    benchmark::DoNotOptimize(director.lastFrame().quads().data());
  }
  state.counters["quads"] = static_cast<double>(director.lastFrame().quads().size());
  state.counters["tiles"] = shared->tilesShown();
}
BENCHMARK(TableFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::Log::setSink([](std::string_view) {});
  // Login and deal happen here, before the benchmarks run, so none of it is timed. The pointer is
  // cleared again before the table goes out of scope.
  Table table(argv[0]);
  shared = &table;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  shared = nullptr;
  return 0;
}
