#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "../Wire.h"
#include "PracticeRoom.h"

namespace practice {

enum RoomMessageId : std::uint16_t {
  kMsgRoomInfo = 6,
  kMsgEnterRoomRequest = 7,
  kMsgEnterRoomResult = 8,
  kMsgRoomPlayerCount = 11,
  kMsgSay = 22,
  kMsgQueueRequest = 23,
  kMsgQueueState = 24,
  kMsgQueueLength = 25,
  kMsgEnterForMatchRequest = 195,
  kMsgFastPlayRequest = 312,
  kMsgRoomTime = 372,
};

// Results of entering a room, as the client tells them apart.
enum class EnterRoomResult : std::uint8_t {
  entered = 0,
  roomFull = 2,
  tooLittleGold = 3,
  tooMuchGold = 50,
  noRoom = 100,
};

// The room id the client sends to leave for the lobby, and the one the
// reply carries to send it there.
constexpr std::uint16_t kLeaveRoomWire = 0xFFFF;
constexpr int kNoRoom = -1;

// Kinds of the say message the client shows in its marquee.
enum class SayKind : std::uint8_t { roomHint = 13, marquee = 14 };

// The client keeps at most this many rooms and hours.
constexpr std::size_t kMaxRoomsSent = 20;

WireWriter roomInfoMessage(const std::vector<PracticeRoom>& rooms);
WireWriter roomTimeMessage(const std::vector<PracticeRoom>& rooms);
WireWriter enterRoomRefusal(EnterRoomResult result);
// Entered `roomId` (kNoRoom: back in the lobby), with the room's flags.
WireWriter enterRoomSuccess(int roomId, std::uint16_t flags);
WireWriter roomPlayerCountMessage(int roomId, std::int32_t count);
WireWriter queueStateMessage(bool queued);
WireWriter queueLengthMessage(std::int32_t length);
WireWriter sayMessage(SayKind kind, std::string_view text);

}  // namespace practice
