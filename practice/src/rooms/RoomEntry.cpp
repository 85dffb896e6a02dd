// Entering and leaving rooms, quick start and match sign-up: every one of
// them is answered with the enter-room reply.
#include <cstdio>
#include <string_view>

#include "../login/LoginState.h"
#include "RoomService.h"

namespace practice {
namespace {

// The client's recommendation needs one and a half times a room's minimum.
constexpr double kQuickStartMargin = 1.5;
// Sent to a player who enters a room.
constexpr std::string_view kWelcomeMarquee = "欢迎来到练习场，祝您游戏愉快！";

}  // namespace

// Empty for a session that is not logged in or whose account is not found; enter and onFastPlay
// both turn that into a no-room refusal.
std::optional<std::int64_t> RoomService::goldOf(GameSession& session) {
  const LoginState* login = findLoginState(session);
  if (login == nullptr || !login->loggedIn) {
    return std::nullopt;
  }
  std::optional<Account> account = accounts_->byId(login->accountId);
  if (!account) {
    return std::nullopt;
  }
  return account->gold;
}

std::int32_t RoomService::secondOfDay() const {
  const std::int64_t epoch = service_->clock().epochSeconds();
  const std::int64_t day = PracticeRoom::kSecondsPerDay;
  // The second remainder handles a negative time, for which % gives a negative result: -1 becomes
  // 86399.
  return static_cast<std::int32_t>(((epoch % day) + day) % day);
}

// Tests the rules without changing anything, so quick start can try it on one room after another.
// The first rule that fails is the answer: a player short of gold at a full room hears about the
// gold, not the crowd.
EnterRoomResult RoomService::admission(Floor& floor, int roomId, std::int64_t gold, SessionId session) {
  if (roomId < 0 || roomId >= static_cast<int>(floor.rooms.size())) {
    return EnterRoomResult::noRoom;
  }
  const Room& room = floor.rooms[roomId];
  if (!room.settings.openAt(secondOfDay())) {
    // The client has no refusal of its own for closed hours; it shows the
    // hours in the room list, and an unavailable room reads as no room.
    return EnterRoomResult::noRoom;
  }
  // Both limits are inclusive: the default room for 5000 to 500000 admits exactly 5000 and exactly
  // 500000.
  if (gold < room.settings.minGold) {
    return EnterRoomResult::tooLittleGold;
  }
  if (gold > room.settings.maxGold) {
    return EnterRoomResult::tooMuchGold;
  }
  // A player already inside is one of those counted, so asking again for a full room is not
  // refused.
  const bool alreadyIn = room.players.count(session) != 0;
  if (!alreadyIn && static_cast<int>(room.players.size()) >= room.settings.capacity) {
    return EnterRoomResult::roomFull;
  }
  return EnterRoomResult::entered;
}

void RoomService::onEnterRoom(Floor& floor, GameSession& session, const ReceivedFrame& frame) {
  WireReader reader(frame.body.data(), frame.body.size());
  const std::uint16_t wireId = reader.u16();
  if (!reader.ok()) {
    std::fprintf(stderr, "practice rooms: enter-room request of %zu bytes; refused\n", frame.body.size());
    session.send(kMsgEnterRoomResult, enterRoomRefusal(EnterRoomResult::noRoom));
    return;
  }
  if (wireId == kLeaveRoomWire) {
    leave(floor, session);
    return;
  }
  enter(floor, session, wireId);
}

void RoomService::enter(Floor& floor, GameSession& session, int roomId) {
  std::optional<std::int64_t> gold = goldOf(session);
  if (!gold) {
    std::fprintf(stderr, "practice rooms: session %llu asked for room %d before logging in\n",
                 static_cast<unsigned long long>(session.id()), roomId);
    session.send(kMsgEnterRoomResult, enterRoomRefusal(EnterRoomResult::noRoom));
    return;
  }
  // Admission is settled before the old room is touched, so a refused player keeps their place
  // there.
  const EnterRoomResult result = admission(floor, roomId, *gold, session.id());
  if (result != EnterRoomResult::entered) {
    std::fprintf(stderr, "practice rooms: session %llu refused room %d (result %d)\n",
                 static_cast<unsigned long long>(session.id()), roomId, static_cast<int>(result));
    session.send(kMsgEnterRoomResult, enterRoomRefusal(result));
    return;
  }
  const int previous = roomOf(*floor.server, session.id());
  // Asking again for the current room must not go through removeFromRoom, which would also take
  // the player out of that room's queue. On a real move players and roomOfSession change together,
  // because removeFromRoom finds the room through the one and clears the other.
  if (previous != roomId) {
    removeFromRoom(floor, session.id());
    floor.rooms[roomId].players.insert(session.id());
    floor.roomOfSession[session.id()] = roomId;
  }
  session.send(kMsgEnterRoomResult, enterRoomSuccess(roomId, 0));
  announcePlayerCount(floor, roomId);
  session.send(kMsgSay, sayMessage(SayKind::marquee, kWelcomeMarquee));
}

void RoomService::leave(Floor& floor, GameSession& session) {
  removeFromRoom(floor, session.id());
  // A player who was in no room gets the same success reply; removeFromRoom does nothing then.
  session.send(kMsgEnterRoomResult, enterRoomSuccess(kNoRoom, 0));
}

void RoomService::removeFromRoom(Floor& floor, SessionId session) {
  auto found = floor.roomOfSession.find(session);
  if (found == floor.roomOfSession.end()) {
    return;
  }
  // Copied out before the erase, which invalidates found.
  const int roomId = found->second;
  floor.roomOfSession.erase(found);
  Room& room = floor.rooms[roomId];
  room.players.erase(session);
  if (dequeue(room, session)) {
    announceQueue(floor, room);
  }
  // The player is already out, so the new count goes to those who remain.
  announcePlayerCount(floor, roomId);
}

void RoomService::onFastPlay(Floor& floor, GameSession& session) {
  std::optional<std::int64_t> gold = goldOf(session);
  if (!gold) {
    session.send(kMsgEnterRoomResult, enterRoomRefusal(EnterRoomResult::noRoom));
    return;
  }
  // The room the client itself would recommend: the largest minimum the
  // player can afford with a margin; else the first room that admits the
  // player at all.
  int chosen = kNoRoom;
  // Starting at 0 leaves out rooms without a minimum, and the strict comparison keeps the first of
  // equal ones. With the default rooms, 15000 gold just covers a minimum of 10000 and gets room 2,
  // not the evening room 3; 12000 gets room 1, which needs 7500; 6000 fits none and falls to the
  // next loop, which takes room 0.
  std::int32_t bestMinimum = 0;
  for (int id = 0; id < static_cast<int>(floor.rooms.size()); ++id) {
    const std::int32_t minimum = floor.rooms[id].settings.minGold;
    const bool affordable = static_cast<double>(*gold) >= static_cast<double>(minimum) * kQuickStartMargin;
    if (minimum > bestMinimum && affordable && admission(floor, id, *gold, session.id()) == EnterRoomResult::entered) {
      bestMinimum = minimum;
      chosen = id;
    }
  }
  for (int id = 0; chosen == kNoRoom && id < static_cast<int>(floor.rooms.size()); ++id) {
    if (admission(floor, id, *gold, session.id()) == EnterRoomResult::entered) {
      chosen = id;
    }
  }
  if (chosen == kNoRoom) {
    std::fprintf(stderr, "practice rooms: no room admits session %llu for a quick start\n",
                 static_cast<unsigned long long>(session.id()));
    // The first room's refusal says why (too little or too much gold).
    const EnterRoomResult why =
        floor.rooms.empty() ? EnterRoomResult::noRoom : admission(floor, 0, *gold, session.id());
    session.send(kMsgEnterRoomResult, enterRoomRefusal(why));
    return;
  }
  // enter runs admission again and does the moving, so a quick start gives the same reply, count
  // and greeting as a direct request.
  enter(floor, session, chosen);
}

void RoomService::announcePlayerCount(Floor& floor, int roomId) {
  Room& room = floor.rooms[roomId];
  const auto count = static_cast<std::int32_t>(room.players.size());
  for (SessionId id : room.players) {
    if (GameSession* member = floor.server->session(id)) {
      member->send(kMsgRoomPlayerCount, roomPlayerCountMessage(roomId, count));
    }
  }
}

// Like leave but without a reply: the queue and the count are still brought up to date for the
// others.
void RoomService::disconnected(Floor& floor, GameSession& session) { removeFromRoom(floor, session.id()); }

// Goes to the open sessions of the server whether they are in a room or not, one message per text
// in the given order.
void RoomService::announce(GameServer& server, const std::vector<std::string>& texts) {
  server.forEachSession([&texts](GameSession& session) {
    if (!session.open()) {
      return;
    }
    for (const std::string& text : texts) {
      session.send(kMsgSay, sayMessage(SayKind::marquee, text));
    }
  });
}

}  // namespace practice
