#pragma once

// What the parts of a practice table share: the client's numbers and the
// small rules of the conversation.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "../Wire.h"
#include "../login/ClientUser.h"
#include "TableMessages.h"

namespace practice::tableRules {

// The client's table states.
inline constexpr std::uint8_t kStateIdle = 0;
inline constexpr std::uint8_t kStateStarted = 2;
inline constexpr std::uint8_t kStatePlaying = 6;
// The room's view of a table.
inline constexpr std::uint16_t kRoomTableFree = 0;
inline constexpr std::uint16_t kRoomTablePlaying = 1;

inline constexpr std::int32_t kFirstBotId = 1900000000;
inline constexpr std::int64_t kBotGold = 100000;
// The most gold the user record carries.
inline constexpr std::int64_t kMaxStoredGold = std::numeric_limits<std::int32_t>::max();
inline constexpr int kMaxStepsPerAdvance = 4000;
inline constexpr std::uint64_t kEmotionCoolDownMs = 10000;
inline constexpr int kDieFaces = 6;

// Win flags of the win message.
inline constexpr std::uint8_t kWinOnDiscard = 1;
inline constexpr std::uint8_t kWinSelfDrawnFlag = 2;
inline constexpr std::uint8_t kWinRobbing = 3;

// Meld kinds of the meld message.
inline constexpr std::uint8_t kShowChow = 0;
inline constexpr std::uint8_t kShowPung = 1;
inline constexpr std::uint8_t kShowKong = 2;
inline constexpr std::uint8_t kShowConcealedKong = 3;

// The chow and kong choices of the choice message.
inline constexpr std::uint8_t kFourSeatKongChoice = 0x60;  // single tiles
inline constexpr std::uint8_t kTwoPlayerKongChoice = 0x30;

// The answers to the doubling question.
inline constexpr std::uint8_t kPassedWin = 0;
inline constexpr std::uint8_t kDoubled = 1;
// Why a win may or may not be doubled.
inline constexpr std::uint8_t kMayDouble = 1;
inline constexpr std::uint8_t kDoubleLimitReached = 2;

inline constexpr std::array<std::uint8_t, 4> kPiaoStakes = {0, 1, 2, 5};

// The jackpot switch of the client, and the one bet size of the practice rooms.
inline constexpr std::uint8_t kJackpotAutoBet = 0x85;
inline constexpr std::uint8_t kJackpotLargestBet = 1;

// Start hands of the four-seat game, by the kind the start-hand message names.
enum StartHand : std::uint8_t { kFourOfAKind = 1, kNoTwoFiveEight = 2, kSuitMissing = 3, kTwoTriplets = 4 };

inline bool isTwoFiveEight(std::uint8_t tile) {
  int point = tile % 10;
  return point == 2 || point == 5 || point == 8;
}

// The client's hold of its message queue after each message, at most.
inline std::uint64_t holdMsOf(std::uint16_t id, const std::vector<std::uint8_t>& body) {
  constexpr std::size_t kReplacementByte = 5;
  switch (id) {
    case kMsgCallPoint:
      return 2000;
    case kMsgDeal:
      return 30000;
    case kMsgGetCard:
      return body.size() > kReplacementByte && body[kReplacementByte] != 0 ? 500 : 300;
    case kMsgOutCard:
      return 700;
    case kMsgEat:
      return 500;
    case kMsgStartHu:
      return 3100;
    case kMsgCallEat:
      return 100;
    case kMsgBirdCard:
      return 500;
    case kMsgCallHu:
      return 1000;
    case kMsgJsWinning:
      return 4000;
    case kMsgGameOver:
      return 25000;
    default:
      return 0;
  }
}

// Two players: each doubling adds two fan to the hand and doubles the
// multiplier; the total the loser pays is the fan times the multiplier, as
// the client's settlement shows it.
inline constexpr int kFanPerDoubling = 2;
inline int doublingFan(int doubles) { return kFanPerDoubling * doubles; }
inline int doublingMultiplier(int doubles) { return 1 << doubles; }
inline int twoPlayerTotal(int baseFan, int doubles) {
  return (baseFan + doublingFan(doubles)) * doublingMultiplier(doubles);
}

inline std::vector<std::uint8_t> sortedTiles(std::vector<std::uint8_t> tiles) {
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

// The tiles a chow takes from the hand, for the choice message: each pair of
// neighbours in the list forms one of the offered chows with the discard.
inline std::vector<std::uint8_t> chowCandidates(const std::vector<std::uint8_t>& lows, std::uint8_t discard) {
  std::set<std::uint8_t> own;
  for (std::uint8_t low : lows) {
    for (int t = low; t < low + 3; ++t) {
      if (t != discard) {
        own.insert(static_cast<std::uint8_t>(t));
      }
    }
  }
  return {own.begin(), own.end()};
}

// The client names a chow by its lowest tile that does not come from the
// discard.
inline std::uint8_t chowLowFromChoice(std::uint8_t chosen, std::uint8_t discard) {
  return chosen == discard + 1 ? discard : chosen;
}

inline WireWriter enterTableBody(int table, const ClientUser& user) {
  WireWriter out;
  out.i16(static_cast<std::int16_t>(table));
  writeClientUser(out, user);
  return out;
}

}  // namespace practice::tableRules
