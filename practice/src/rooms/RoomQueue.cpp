// The room queue: joining and leaving it, telling the room its length, and
// seating the queue at tables once it fills one, or with bots after a wait.
#include <algorithm>
#include <cstdio>

#include "../tablenet/TableService.h"
#include "RoomService.h"

namespace practice {
namespace {

constexpr int kFourSeats = 4;
constexpr int kTwoSeats = 2;

}  // namespace

// The seat count follows from which server the floor belongs to, compared by address; a floor that
// isn't the two-player server's counts as four-seat.
int RoomService::seatsOf(const Floor& floor) const {
  return floor.server == &service_->twoPlayer() ? kTwoSeats : kFourSeats;
}

// Returns whether the session was queued, which lets onQueue treat the same request as a toggle.
bool RoomService::dequeue(Room& room, SessionId session) {
  auto found = std::find(room.queue.begin(), room.queue.end(), session);
  if (found == room.queue.end()) {
    return false;
  }
  room.queue.erase(found);
  // When the last waiting player leaves, the timer goes too. Left running, it would cut short the
  // wait of whoever queues next.
  if (room.queue.empty() && room.botTimer) {
    service_->timers().cancel(*room.botTimer);
    room.botTimer.reset();
  }
  return true;
}

void RoomService::onQueue(Floor& floor, GameSession& session) {
  const int roomId = roomOf(*floor.server, session.id());
  if (roomId == kNoRoom) {
    std::fprintf(stderr, "practice rooms: session %llu asked to queue outside a room\n",
                 static_cast<unsigned long long>(session.id()));
    session.send(kMsgQueueState, queueStateMessage(false));
    return;
  }
  Room& room = floor.rooms[roomId];
  // A request from someone already queued means leave, so it is tried before the gold check and
  // works even with too little gold.
  if (dequeue(room, session.id())) {
    session.send(kMsgQueueState, queueStateMessage(false));
    announceQueue(floor, room);
    return;
  }
  // A player whose gold fell below the room's minimum (at a table, say) may
  // still ask; the client's hint tells them to go back.
  std::optional<std::int64_t> gold = goldOf(session);
  if (!gold || *gold < room.settings.minGold) {
    session.send(kMsgQueueState, queueStateMessage(false));
    return;
  }
  // The joined state and the new length go out before fillTables, because that call may seat this
  // player at once and send the opposite state.
  room.queue.push_back(session.id());
  session.send(kMsgQueueState, queueStateMessage(true));
  announceQueue(floor, room);
  fillTables(floor, roomId);
}

void RoomService::announceQueue(Floor& floor, Room& room) {
  const auto length = static_cast<std::int32_t>(room.queue.size());
  for (SessionId id : room.players) {
    if (GameSession* member = floor.server->session(id)) {
      member->send(kMsgQueueLength, queueLengthMessage(length));
    }
  }
}

void RoomService::fillTables(Floor& floor, int roomId) {
  const auto seats = static_cast<std::size_t>(seatsOf(floor));
  // With four seats and nine queued, this seats four, then four, and leaves one for the bot timer.
  // The loop ends because seatQueue pops its entries whether or not seating works.
  while (floor.rooms[roomId].queue.size() >= seats) {
    seatQueue(floor, roomId, seats);
  }
  if (!floor.rooms[roomId].queue.empty()) {
    armBotTimer(floor, roomId);
  }
}

void RoomService::armBotTimer(Floor& floor, int roomId) {
  Room& room = floor.rooms[roomId];
  // A running timer is kept, so later arrivals do not extend the wait of the first.
  if (room.botTimer) {
    return;
  }
  // The callback holds the room's id and looks the room up when it fires, but it holds the floor
  // by reference, so floors_ must not reallocate while a timer is pending.
  room.botTimer = service_->timers().after(kBotWaitMs, [this, &floor, roomId] {
    Room& waiting = floor.rooms[roomId];
    // The timer has already fired, so its id is cleared first; otherwise seatQueue would try to
    // cancel it once the queue is empty.
    waiting.botTimer.reset();
    seatQueue(floor, roomId, waiting.queue.size());
  });
}

void RoomService::seatQueue(Floor& floor, int roomId, std::size_t count) {
  Room& room = floor.rooms[roomId];
  count = std::min(count, room.queue.size());
  for (std::size_t n = 0; n < count; ++n) {
    const SessionId id = room.queue.front();
    room.queue.pop_front();
    GameSession* session = floor.server->session(id);
    // The entry is already popped, so a session that has gone is simply dropped and does not block
    // those behind it.
    if (session == nullptr || tables_ == nullptr) {
      continue;
    }
    session->send(kMsgQueueState, queueStateMessage(false));
    TableSettings settings = tables_->settings();
    // The settings are a local copy: the room's rate replaces the table default for this seating
    // only.
    settings.rate = room.settings.rate;
    const int table = tables_->seatPlayer(*floor.server, *session, roomId, settings);
    if (table < 0) {
      std::fprintf(stderr, "practice rooms: session %llu could not be seated\n", static_cast<unsigned long long>(id));
    }
  }
  if (room.queue.empty() && room.botTimer) {
    service_->timers().cancel(*room.botTimer);
    room.botTimer.reset();
  }
  announceQueue(floor, room);
}

}  // namespace practice
