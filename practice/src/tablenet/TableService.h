#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "PracticeTable.h"

namespace practice {

// The practice tables of both game servers: seats logged-in players with
// bots, runs their hands, takes the table requests, brings back players who
// lost the connection and lets others watch.
class TableService : public ServiceModule {
 public:
  void install(PracticeService& service) override;

  // Seats the session's logged-in player at a table of its server (a player
  // already at a table, whose connection was lost, goes back to it). The
  // table number, or -1 when the session is not logged in.
  int seatPlayer(GameServer& server, GameSession& session);
  // The same for a player of a room: seated only with players of that room,
  // at a table that plays for `settings` when a new one is opened.
  int seatPlayer(GameServer& server, GameSession& session, int room, const TableSettings& settings);
  // Lets the session watch a table; false when there is no such table.
  bool watch(GameServer& server, GameSession& session, int tableNumber);

  // Null when there is no such table.
  PracticeTable* table(GameServer& server, int tableNumber);
  // What new tables are played for.
  TableSettings& settings() { return settings_; }
  // The walls of new tables' hands (a stacked wall for tests); empty: shuffled.
  void setWallSource(PracticeTable::WallSource source) { wallSource_ = std::move(source); }
  // How the bots of new tables play a stacked hand; empty: as bots do.
  void setBotScript(PracticeTable::BotScript script) { botScript_ = std::move(script); }

 private:
  struct Floor {
    GameServer* server = nullptr;
    GameType game = GameType::FourSeat;
    std::vector<std::unique_ptr<PracticeTable>> tables;
    std::vector<int> roomOfTable;  // kNoRoom for tables outside the rooms
  };
  static constexpr int kNoRoom = -1;

  void installOn(GameServer& server, GameType game);
  Floor* floorOf(GameServer& server);
  // The table and seat of the session's player; false when not seated.
  bool find(Floor& floor, SessionId session, PracticeTable*& table, int& seat);
  void route(GameServer& server, GameSession& session, const ReceivedFrame& frame);
  void dispatch(PracticeTable& table, int seat, GameSession& session, const ReceivedFrame& frame);
  void disconnected(GameServer& server, GameSession& session);
  PracticeTable& openTable(Floor& floor, int room, const TableSettings& settings);
  std::optional<std::int64_t> storeGoldChange(std::int32_t userId, std::int64_t change);

  PracticeService* service_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
  std::vector<Floor> floors_;
  TableSettings settings_;
  PracticeTable::WallSource wallSource_;
  PracticeTable::BotScript botScript_;
};

}  // namespace practice
