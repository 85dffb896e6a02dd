/*
 * Builds the bodies of the room, queue and say messages for the client. Each builder returns a
 * fresh WireWriter holding only the body, and the caller passes the message id beside it when
 * sending. Field order and field widths are the wire format, so moving or resizing one shifts
 * whatever follows it.
 */
#include "RoomMessages.h"

#include <algorithm>

namespace practice {
namespace {

constexpr std::size_t kRoomNameField = 36;
constexpr std::size_t kRoomTextField = 242;
constexpr std::size_t kSayNameField = 41;
constexpr std::size_t kSayTextField = 515;

// Both list messages cap through here, so the count byte matches the entries written: 25 rooms
// give a count of 20 and the first 20 entries.
std::size_t sentCount(const std::vector<PracticeRoom>& rooms) { return std::min(rooms.size(), kMaxRoomsSent); }

void writeRoom(WireWriter& out, int roomId, const PracticeRoom& room) {
  out.i16(static_cast<std::int16_t>(roomId));
  out.u8(0).u8(room.flagPicture);
  out.str(room.name, kRoomNameField);
  out.i32(room.rate);
  out.i32(0).i32(0);
  out.u8(room.hot);
  out.u8(0);
  out.i32(room.minGold);
  out.i32(room.maxGold);
  out.i16(0);
  out.str("", kRoomTextField);
}

}  // namespace

WireWriter roomInfoMessage(const std::vector<PracticeRoom>& rooms) {
  WireWriter out;
  const std::size_t count = sentCount(rooms);
  out.u8(static_cast<std::uint8_t>(count));
  // The room id is the index in the vector, the same number the service uses to look a room up.
  for (std::size_t id = 0; id < count; ++id) {
    writeRoom(out, static_cast<int>(id), rooms[id]);
  }
  return out;
}

WireWriter roomTimeMessage(const std::vector<PracticeRoom>& rooms) {
  WireWriter out;
  const std::size_t count = sentCount(rooms);
  out.u8(static_cast<std::uint8_t>(count));
  // No id is sent with the hours, so entry n belongs to room n of the room list and both messages
  // must come from the same order.
  for (std::size_t id = 0; id < count; ++id) {
    out.i32(rooms[id].opensAt).i32(rooms[id].closesAt);
  }
  return out;
}

WireWriter enterRoomRefusal(EnterRoomResult result) {
  WireWriter out;
  out.u8(static_cast<std::uint8_t>(result));
  return out;
}

WireWriter enterRoomSuccess(int roomId, std::uint16_t flags) {
  // The length counts the table states (none are sent) and the flags.
  constexpr std::uint16_t kFlagsOnly = 2;
  WireWriter out;
  out.u8(static_cast<std::uint8_t>(EnterRoomResult::entered));
  out.i16(static_cast<std::int16_t>(roomId));
  // The lobby reply ends with a zero length and no flags; -1 as an i16 has the same bits as
  // kLeaveRoomWire.
  if (roomId == kNoRoom) {
    out.u16(0);
    return out;
  }
  out.u16(kFlagsOnly);
  out.u16(flags);
  return out;
}

WireWriter roomPlayerCountMessage(int roomId, std::int32_t count) {
  WireWriter out;
  out.u16(static_cast<std::uint16_t>(roomId)).i32(count);
  return out;
}

WireWriter queueStateMessage(bool queued) {
  WireWriter out;
  out.u8(queued ? 1 : 0);
  return out;
}

WireWriter queueLengthMessage(std::int32_t length) {
  WireWriter out;
  out.i32(length);
  return out;
}

WireWriter sayMessage(SayKind kind, std::string_view text) {
  WireWriter out;
  out.str("", kSayNameField);
  out.u8(static_cast<std::uint8_t>(kind));
  out.str("", kSayNameField);
  out.str(text, kSayTextField);
  return out;
}

}  // namespace practice
