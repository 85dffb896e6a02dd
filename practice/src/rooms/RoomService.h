#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "PracticeRoom.h"
#include "RoomMessages.h"

namespace practice {

class TableService;

// The rooms of both game servers: the room list and its hours after every
// login, entering and leaving rooms with the refusals the client knows,
// quick start, the room queue and its length, and seating the queue at the
// tables. Every request to enter, leave or start quickly is answered with
// the enter-room reply, since the client waits for it without a time limit.
class RoomService : public ServiceModule {
 public:
  // How long a queue waits for more players before bots fill the table.
  static constexpr std::uint64_t kBotWaitMs = 3000;

  void install(PracticeService& service) override;

  // Replaces the rooms of a server; everyone in a room is back in the
  // lobby as far as the service is concerned.
  void setRooms(GameServer& server, std::vector<PracticeRoom> rooms);
  std::vector<PracticeRoom> rooms(GameServer& server);
  // Sends the texts, in order, as marquee messages to every player logged in
  // on the server; the lobby shows them one after another.
  void announce(GameServer& server, const std::vector<std::string>& texts);
  // The room a session is in, or kNoRoom.
  int roomOf(GameServer& server, SessionId session);
  // Players in a room, and those of them queued.
  int playersIn(GameServer& server, int roomId);
  int queueLength(GameServer& server, int roomId);
  // Logged-in players on both servers: the lobby's online count, also
  // served on the web as an XML document at kOnlinePath.
  int onlineCount();
  static constexpr const char* kOnlinePath = "/online";

 private:
  struct Room {
    PracticeRoom settings;
    std::set<SessionId> players;
    std::deque<SessionId> queue;
    std::optional<std::uint64_t> botTimer;
  };
  struct Floor {
    GameServer* server = nullptr;
    std::vector<Room> rooms;
    std::map<SessionId, int> roomOfSession;
  };

  void installOn(GameServer& server);
  Floor* floorOf(GameServer& server);
  void greet(GameServer& server, GameSession& session);

  void onEnterRoom(Floor& floor, GameSession& session, const ReceivedFrame& frame);
  void onFastPlay(Floor& floor, GameSession& session);
  void onQueue(Floor& floor, GameSession& session);
  void disconnected(Floor& floor, GameSession& session);

  std::optional<std::int64_t> goldOf(GameSession& session);
  EnterRoomResult admission(Floor& floor, int roomId, std::int64_t gold, SessionId session);
  void enter(Floor& floor, GameSession& session, int roomId);
  void leave(Floor& floor, GameSession& session);
  // Takes the session out of its room (and queue) without a reply.
  void removeFromRoom(Floor& floor, SessionId session);
  bool dequeue(Room& room, SessionId session);
  void announceQueue(Floor& floor, Room& room);
  void announcePlayerCount(Floor& floor, int roomId);
  void fillTables(Floor& floor, int roomId);
  void armBotTimer(Floor& floor, int roomId);
  void seatQueue(Floor& floor, int roomId, std::size_t count);
  int seatsOf(const Floor& floor) const;
  std::int32_t secondOfDay() const;

  PracticeService* service_ = nullptr;
  TableService* tables_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
  std::vector<Floor> floors_;
};

}  // namespace practice
