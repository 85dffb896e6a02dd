/*
 * Sets up one floor of rooms for each game server, routes the room requests to it and answers
 * questions about who is where. install comes first, since it fills the service pointer and the
 * floors that the other methods read. After a login, greet sends the room list and then the hours.
 * A room id is an index into its floor's rooms, and roomOfSession maps a session to that index.
 */
#include "RoomService.h"

#include <cstdio>
#include <string>

#include "../login/GameLogin.h"
#include "../login/LoginState.h"
#include "../tablenet/TableService.h"

namespace practice {
void RoomService::install(PracticeService& service) {
  service_ = &service;
  tables_ = service.module<TableService>();
  accounts_ = std::make_unique<Accounts>(service.store());
  floors_.clear();
  // Room for both floors is reserved up front so the second push_back does not move the first; bot
  // timers keep references to floors.
  floors_.reserve(2);
  installOn(service.fourSeat());
  installOn(service.twoPlayer());
  if (GameLogin* login = service.module<GameLogin>()) {
    login->onLoggedIn([this](GameServer& server, GameSession& session) { greet(server, session); });
  } else {
    std::fprintf(stderr, "practice rooms: no login module; room lists are not sent\n");
  }
  service.web().get(kOnlinePath, [this](const WebRequest&) {
    WebReply reply;
    reply.contentType = "text/xml; charset=utf-8";
    reply.body = "<online>" + std::to_string(onlineCount()) + "</online>";
    return reply;
  });
  // The service still runs without tables; tables_ stays null and seatQueue checks it before
  // seating.
  if (tables_ == nullptr) {
    std::fprintf(stderr, "practice rooms: no table module; queues never reach a table\n");
  }
}

void RoomService::installOn(GameServer& server) {
  floors_.push_back(Floor{&server, {}, {}});
  for (const PracticeRoom& settings : defaultRooms()) {
    floors_.back().rooms.push_back(Room{settings, {}, {}, std::nullopt});
  }
  // The handlers capture the floor's index and look the floor up on each message, so they hold no
  // pointer into the vector.
  const std::size_t index = floors_.size() - 1;
  server.on(kMsgEnterRoomRequest, [this, index](GameSession& session, const ReceivedFrame& frame) {
    onEnterRoom(floors_[index], session, frame);
  });
  server.on(kMsgFastPlayRequest,
            [this, index](GameSession& session, const ReceivedFrame&) { onFastPlay(floors_[index], session); });
  server.on(kMsgQueueRequest,
            [this, index](GameSession& session, const ReceivedFrame&) { onQueue(floors_[index], session); });
  server.onDisconnect([this, index](GameSession& session) { disconnected(floors_[index], session); });
}

RoomService::Floor* RoomService::floorOf(GameServer& server) {
  for (Floor& floor : floors_) {
    if (floor.server == &server) {
      return &floor;
    }
  }
  return nullptr;
}

void RoomService::setRooms(GameServer& server, std::vector<PracticeRoom> rooms) {
  Floor* floor = floorOf(server);
  if (floor == nullptr) {
    return;
  }
  // Timers are cancelled before the rooms are cleared, because their callbacks index into this
  // vector by room id and could otherwise reach a room that no longer exists.
  for (Room& room : floor->rooms) {
    if (room.botTimer) {
      service_->timers().cancel(*room.botTimer);
    }
  }
  floor->rooms.clear();
  for (PracticeRoom& settings : rooms) {
    floor->rooms.push_back(Room{std::move(settings), {}, {}, std::nullopt});
  }
  // With the map empty, roomOf gives kNoRoom for everyone. No message is sent, so clients are not
  // told.
  floor->roomOfSession.clear();
}

// Returns copies of the settings, so changing the result does not change the rooms; an unknown
// server gives an empty list.
std::vector<PracticeRoom> RoomService::rooms(GameServer& server) {
  std::vector<PracticeRoom> result;
  if (Floor* floor = floorOf(server)) {
    for (const Room& room : floor->rooms) {
      result.push_back(room.settings);
    }
  }
  return result;
}

int RoomService::roomOf(GameServer& server, SessionId session) {
  Floor* floor = floorOf(server);
  if (floor == nullptr) {
    return kNoRoom;
  }
  auto found = floor->roomOfSession.find(session);
  return found == floor->roomOfSession.end() ? kNoRoom : found->second;
}

int RoomService::playersIn(GameServer& server, int roomId) {
  Floor* floor = floorOf(server);
  // Valid ids run from 0 to size - 1; kNoRoom and ids past the end count as an empty room.
  if (floor == nullptr || roomId < 0 || roomId >= static_cast<int>(floor->rooms.size())) {
    return 0;
  }
  return static_cast<int>(floor->rooms[roomId].players.size());
}

int RoomService::queueLength(GameServer& server, int roomId) {
  Floor* floor = floorOf(server);
  if (floor == nullptr || roomId < 0 || roomId >= static_cast<int>(floor->rooms.size())) {
    return 0;
  }
  return static_cast<int>(floor->rooms[roomId].queue.size());
}

int RoomService::onlineCount() {
  int count = 0;
  for (Floor& floor : floors_) {
    floor.server->forEachSession([&count](GameSession& session) {
      // Connections that have not finished logging in are left out of the count.
      const LoginState* login = findLoginState(session);
      if (login != nullptr && login->loggedIn) {
        ++count;
      }
    });
  }
  return count;
}

void RoomService::greet(GameServer& server, GameSession& session) {
  Floor* floor = floorOf(server);
  if (floor == nullptr) {
    return;
  }
  // One snapshot feeds both messages, which keeps the hours lined up with the rooms.
  const std::vector<PracticeRoom> settings = rooms(server);
  // This only logs; the cut to the first rooms is made by the message builders.
  if (settings.size() > kMaxRoomsSent) {
    std::fprintf(stderr, "practice rooms: %zu rooms on %s; the client is sent the first %zu\n", settings.size(),
                 server.name().c_str(), kMaxRoomsSent);
  }
  session.send(kMsgRoomInfo, roomInfoMessage(settings));
  session.send(kMsgRoomTime, roomTimeMessage(settings));
}

}  // namespace practice
