// How the match ranking opens with 2,000 players: the ranking message of a
// running match applied in the room scene, then the frames until its list
// is drawn. The room scene runs in the driver on its manual clock, with the
// practice service inside.
//   RankingOpens  applying the message and the frames after it; the counter
//                 worst_frame_ms is the slowest of those frames (limit 100 ms)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "DriveSession.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Options.h"
#include "Platform/core/Log.h"
#include "VKControls/lists/VListView.h"

namespace {

constexpr int kPlayers = 2000;
constexpr std::uint16_t kMatchId = 150;
// Past the list's redraw throttle, in frames of the driver.
constexpr int kFramesAfter = 60;

class Room {
 public:
  explicit Room(const char* argv0) {
    session_ = client_.start("ranking", argv0);
    if (session_ == nullptr) {
      return;
    }
    session_->step(3000);
    CLIENTUSER user = {};
    user.m_nChrId = 1;
    std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", "player0001");
    PlayerManager* players = PlayerManager::Singleton();
    players->m_pMyself = players->newPlayer(&user);
    SceneRoom* room = SceneRoom::singleton();
    room->setSectionName(SceneRoom::kSectionMatch);
    SceneManager::singleton()->changeScene(room);
    room->m_wMatchID = kMatchId;
    room->m_btMatchState = SceneRoom::kMatchRunning;
    session_->step(1000);
    ready_ = SceneManager::singleton()->scene() == room;
  }
  bool ready() const { return ready_; }

  // The slowest frame, in milliseconds, from the message to the drawn list.
  double open(const Packets::SCMatchPlayerList& message) {
    WMatchPlayerList* ranking = WMatchPlayerList::singleton();
    ranking->clearMatchPlayers();
    ranking->setVisible(false);
    session_->step(drive::DriveSession::kFrameMs);
    auto start = std::chrono::steady_clock::now();
    ranking->applyList(message);
    ranking->onCbxOrdListClicked(nullptr, {});
    double worst = 0;
    for (int frame = 0; frame < kFramesAfter; ++frame) {
      session_->frameOnce();
      auto end = std::chrono::steady_clock::now();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(end - start).count());
      start = end;
    }
    rows_ = ranking->playerList()->getCount();
    return worst;
  }
  int rows() const { return rows_; }

 private:
  BenchClient client_;
  drive::DriveSession* session_ = nullptr;
  bool ready_ = false;
  int rows_ = 0;
};

Room* shared = nullptr;

void fillRanking(Packets::SCMatchPlayerList& message, int count) {
  message.m_wMyRank = 1;
  message.m_wEntrants = static_cast<std::uint16_t>(count);
  for (int i = 0; i < count; ++i) {
    MATCHPLAYERORD record{};
    record.m_wRank = static_cast<std::uint16_t>(i + 1);
    std::snprintf(record.m_sNickName, sizeof record.m_sNickName, "player%04d", i + 1);
    record.m_nScore = 100000 - i * 7;
    message.m_Players.push_back(record);
  }
}

void RankingOpens(benchmark::State& state) {
  if (shared == nullptr || !shared->ready()) {
    state.SkipWithError("no room scene");
    return;
  }
  Packets::SCMatchPlayerList message;
  fillRanking(message, kPlayers);
  double worst = 0;
  for (auto _ : state) {
    worst = std::max(worst, shared->open(message));
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["rows"] = shared->rows();
}
BENCHMARK(RankingOpens)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  platform::Log::setSink([](std::string_view) {});
  Room room(argv[0]);
  shared = &room;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  shared = nullptr;
  return 0;
}
