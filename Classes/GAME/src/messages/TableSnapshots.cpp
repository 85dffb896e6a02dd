/*
 * Decodes the head and seat records that make up the table snapshots. Four-seat records read a
 * short fixed part and then SeatTiles, whose runs are as long as their counts say. Two-player
 * records have a fixed length, so their arrays are read whole and the counts are checked
 * afterwards.
 */
#include "GAME/messages/TableSnapshots.h"

#include "ClientCore/net/SocketInputStream.h"
#include "GAME/messages/TableReading.h"

namespace {

constexpr std::uint16_t kLookonId = 34;
constexpr std::uint16_t kReconnectId = 41;

// Unused bytes of the two-player records.
constexpr unsigned kHeadSkipAfterBanker = 1;  // byte 14
// With both gaps the head comes to 1 + 4 + 4 + 1 + 4 + 1 + 1 + 4 = 20 bytes.
constexpr unsigned kHeadSkipAtEnd = 4;        // bytes 16-19
constexpr unsigned kSeatSkipAfterFaceUp = 2;  // bytes 5-6
constexpr unsigned kSeatSkipAfterDouble = 4;  // bytes 8-11

}  // namespace

bool SeatTiles::read(SocketInputStream& in, unsigned discardCapacity, std::uint16_t messageId) {
  if (!tableread::readCount(in, meldCount, kMelds, messageId, "meld") || !tableread::readMelds(in, melds, meldCount)) {
    return false;
  }
  if (!tableread::readCount(in, handCount, kHand, messageId, "hand") || !tableread::readBytes(in, hand, handCount)) {
    return false;
  }
  if (!tableread::readCount(in, discardCount, discardCapacity, messageId, "discard")) {
    return false;
  }
  return tableread::readBytes(in, discards, discardCount);
}

bool LookonSeat::read(SocketInputStream& in) {
  in.ReadInt(chrId);
  in.ReadByte(piao);
  in.ReadByte(startHuFlags);
  in.ReadByte(faceUp);
  return in.ok() && tiles.read(in, kDiscards, kLookonId);
}

// The face-up byte comes before the start flags here, the reverse of LookonSeat, so the two
// readers are not interchangeable.
bool ReconnectSeat::read(SocketInputStream& in) {
  in.ReadInt(chrId);
  in.ReadByte(piao);
  in.ReadByte(faceUp);
  in.ReadByte(startHuFlags);
  return in.ok() && tiles.read(in, kDiscards, kReconnectId);
}

bool TwoPlayerTableHead::read(SocketInputStream& in) {
  in.ReadByte(tableState);
  in.ReadInt(curChrId);
  in.ReadInt(lastOutChrId);
  in.ReadByte(lastOutCard);
  in.ReadInt(bankerChrId);
  in.Skip(kHeadSkipAfterBanker);
  in.ReadByte(remainCards);
  in.Skip(kHeadSkipAtEnd);
  return in.ok();
}

bool TwoPlayerSeat::read(SocketInputStream& in, std::uint16_t messageId) {
  in.ReadInt(chrId);
  in.ReadByte(faceUp);
  in.Skip(kSeatSkipAfterFaceUp);
  in.ReadByte(doubleCount);
  in.Skip(kSeatSkipAfterDouble);
  in.ReadByte(handCount);
  // The full array is read whatever the count says; this keeps the record at 66 bytes and the next
  // seat at its proper start.
  tableread::readBytes(in, hand, kHand);
  in.ReadByte(meldCount);
  tableread::readMelds(in, melds, kMelds);
  in.ReadByte(discardCount);
  tableread::readBytes(in, discards, kDiscards);
  if (!in.ok()) {
    return false;
  }
  return tableread::checkCount(in, handCount, kHand, messageId, "hand") &&
         tableread::checkCount(in, meldCount, kMelds, messageId, "meld") &&
         tableread::checkCount(in, discardCount, kDiscards, messageId, "discard");
}
