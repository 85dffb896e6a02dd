/*
 * Builds the bodies of the table messages, field by field in the order of the wire. Each encoder
 * fills a new WireWriter and returns it, keeping no state between calls, so message ids and
 * sending are left to the caller. Lists go through the helpers at the top, which cut them to a
 * limit and write the count after the cut; some areas have a fixed size and are filled up with
 * zeros, others end with their last entry. Where the two games lay out a message differently, the
 * encoder takes the game and picks the form. Reordering or resizing a write shifts what follows it
 * in the body.
 */
#include "TableMessages.h"

#include <algorithm>

namespace practice::tableWire {
namespace {

constexpr std::size_t kAccountField = 41;
constexpr std::size_t kEmotionTextField = 44;
constexpr std::size_t kResultNameWidth = 42;
constexpr std::size_t kMaxResultItems = 20;
// Fixed areas of the two-player records.
constexpr std::size_t kTwoPlayerMeldBytes = 12;
// At three bytes a group this area holds 14 groups, and the 12 bytes of the meld area hold four.
constexpr std::size_t kTwoPlayerGroupBytes = 42;
constexpr std::size_t kSnapshotHandTiles = 14;
constexpr std::size_t kSnapshotMelds = 4;
constexpr std::size_t kSnapshotDiscards = 25;
// One less than the discards of a reconnect, which uses kSnapshotDiscards for four seats as well.
constexpr std::size_t kFourSeatLookonDiscards = 24;

// The count byte is taken after the cut, so it matches the entries that follow. Five melds with a
// limit of 4 give the count 4 and 12 bytes; the fifth is dropped without notice.
void writeMelds(WireWriter& out, const std::vector<EATCARD>& melds, std::size_t limit) {
  std::size_t count = std::min(melds.size(), limit);
  out.u8(static_cast<std::uint8_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    out.u8(melds[i].m_btKind).u8(melds[i].m_btFirst).u8(melds[i].m_btSecond);
  }
}

void writeTiles(WireWriter& out, const std::vector<std::uint8_t>& tiles, std::size_t limit) {
  std::size_t count = std::min(tiles.size(), limit);
  out.u8(static_cast<std::uint8_t>(count));
  out.bytes(tiles.data(), count);
}

// A counted list in a fixed area: the count byte comes first, the area is
// always `width` bytes.
void writeFixedTiles(WireWriter& out, const std::vector<std::uint8_t>& tiles, std::size_t width) {
  // Three tiles in a width of 14 give the count 3, the three tiles and 11 zeros, 15 bytes in
  // total.
  std::size_t count = std::min(tiles.size(), width);
  out.u8(static_cast<std::uint8_t>(count));
  out.bytes(tiles.data(), count);
  out.zeros(width - count);
}

// The width counts melds, not bytes, hence the factor 3 in the padding: one meld in a width of 4
// takes 1 + 3 + 9 = 13 bytes.
void writeFixedMelds(WireWriter& out, const std::vector<EATCARD>& melds, std::size_t width) {
  std::size_t count = std::min(melds.size(), width);
  out.u8(static_cast<std::uint8_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    out.u8(melds[i].m_btKind).u8(melds[i].m_btFirst).u8(melds[i].m_btSecond);
  }
  out.zeros(3 * (width - count));
}

// Twenty bytes, zeros included. The zeros hold places in the layout and must stay for the seats to
// begin at the right offset.
void writeTwoPlayerHeader(WireWriter& out, const TableSnapshot& snapshot) {
  out.u8(snapshot.tableState);
  out.i32(snapshot.currentUserId);
  out.i32(snapshot.lastDiscarderId);
  out.u8(snapshot.lastDiscard);
  out.i32(snapshot.bankerId);
  out.u8(0);
  out.u8(snapshot.wallLeft);
  out.zeros(4);
}

// Each seat takes 66 bytes whatever it holds: 12 of plain fields, then 15 for the tiles, 13 for
// the melds and 26 for the discards. The second seat therefore starts at byte 20 + 66 = 86.
void writeTwoPlayerSeat(WireWriter& out, const SeatSnapshot& seat) {
  out.i32(seat.userId);
  out.u8(seat.faceUp ? 1 : 0);
  out.zeros(2);
  out.u8(seat.doubles);
  out.zeros(4);
  writeFixedTiles(out, seat.tiles, kSnapshotHandTiles);
  writeFixedMelds(out, seat.melds, kSnapshotMelds);
  writeFixedTiles(out, seat.discards, kSnapshotDiscards);
}

// Serves both spectators and returning players of the two-player game. The number of seats is not
// written, and neither are the snapshot's piao, start-hand and bonus pool fields.
WireWriter twoPlayerSnapshot(const TableSnapshot& snapshot) {
  WireWriter out;
  writeTwoPlayerHeader(out, snapshot);
  for (const SeatSnapshot& seat : snapshot.seats) {
    writeTwoPlayerSeat(out, seat);
  }
  return out;
}

}  // namespace

WireWriter userOffline(const std::string& account) {
  WireWriter out;
  out.str(account, kAccountField).u8(0);
  return out;
}

WireWriter leaveTable(std::uint16_t table, std::uint16_t seat, std::int32_t userId) {
  WireWriter out;
  out.u16(table).u16(seat).i32(userId);
  return out;
}

WireWriter playerStart(std::uint8_t readyMask) {
  WireWriter out;
  out.u8(readyMask);
  return out;
}

WireWriter startGame(std::int32_t bankerId) {
  WireWriter out;
  out.i32(bankerId);
  return out;
}

WireWriter outCard(std::int32_t userId, std::uint8_t tile) {
  WireWriter out;
  out.i32(userId).u8(tile);
  return out;
}

WireWriter turn(std::int32_t userId, std::uint8_t value) {
  WireWriter out;
  out.i32(userId).u8(value);
  return out;
}

WireWriter showCards(std::int32_t userId, bool won, const std::vector<std::uint8_t>& tiles,
                     const std::vector<EATCARD>& melds) {
  constexpr std::size_t kMaxTiles = 14;
  constexpr std::size_t kMaxMelds = 5;
  WireWriter out;
  // The flag is reversed on the wire: 0 marks the winner and 1 the others.
  out.i32(userId).u8(won ? 0 : 1);
  writeTiles(out, tiles, kMaxTiles);
  writeMelds(out, melds, kMaxMelds);
  return out;
}

WireWriter tableState(std::int32_t table, std::uint16_t state) {
  WireWriter out;
  // The table number takes 32 bits here but 16 in leaveTable, so the two writes are not
  // interchangeable.
  out.i32(table).u16(state);
  return out;
}

WireWriter voiceEmotion(std::uint16_t word, std::int32_t userId) {
  WireWriter out;
  out.u16(word).i32(userId).str("", kEmotionTextField);
  return out;
}

WireWriter returnTable(std::int32_t userId) {
  WireWriter out;
  out.i32(userId);
  return out;
}

WireWriter autoOutCard(std::uint8_t state) {
  WireWriter out;
  out.u8(state);
  return out;
}

WireWriter callPoint(std::int32_t userId, std::uint8_t firstDie, std::uint8_t secondDie) {
  WireWriter out;
  // Both dice share one byte, the first in the high four bits: 3 and 5 become 0x35.
  out.i32(userId).u8(static_cast<std::uint8_t>(firstDie << 4 | secondDie));
  return out;
}

WireWriter deal(const std::vector<std::uint8_t>& tiles) {
  constexpr std::size_t kMaxDealt = 14;
  WireWriter out;
  writeTiles(out, tiles, kMaxDealt);
  return out;
}

WireWriter questEat(std::uint8_t flag) {
  WireWriter out;
  // Carries the claim bits of the game at hand; afterPiao also uses it with kThrowDice alone to
  // prompt the banker.
  out.u8(flag);
  return out;
}

WireWriter getCard(std::int32_t userId, std::uint8_t tile, bool replacement) {
  WireWriter out;
  // The replacement flag is byte 5 of the body, where holdMsOf reads it to choose between 500 and
  // 300 ms. Moving it would change the hold as well.
  out.i32(userId).u8(tile).u8(replacement ? 1 : 0);
  return out;
}

WireWriter eat(std::int32_t userId, std::uint8_t kind, const std::vector<std::uint8_t>& tiles) {
  WireWriter out;
  out.i32(userId).u8(kind);
  // No count is written and nothing is cut, so the caller has to pass exactly the tiles that the
  // kind calls for, in wire order.
  out.bytes(tiles.data(), tiles.size());
  return out;
}

WireWriter selectCard(std::uint8_t flag, const std::vector<std::uint8_t>& tiles) {
  WireWriter out;
  out.u8(flag);
  // As in eat, the tiles follow without a count, and only the length of the body tells how many
  // there are.
  out.bytes(tiles.data(), tiles.size());
  return out;
}

WireWriter startHu(std::int32_t userId, std::uint8_t kind, const std::vector<std::uint8_t>& tiles) {
  constexpr std::size_t kMaxShown = 14;
  WireWriter out;
  out.i32(userId).u8(kind);
  writeTiles(out, tiles, kMaxShown);
  return out;
}

WireWriter callEat(std::int32_t userId, std::uint8_t action) {
  WireWriter out;
  out.i32(userId).u8(action);
  return out;
}

WireWriter birdCard(std::uint8_t tile, std::int32_t userId, bool hit) {
  // The tile comes before the user id here, the reverse of outCard and getCard.
  WireWriter out;
  out.u8(tile).i32(userId).u8(hit ? 1 : 0);
  return out;
}

WireWriter callHu(GameType game, std::int32_t winnerId, std::int32_t discarderId, std::uint8_t winFlag,
                  const std::vector<EATCARD>& melds, const std::vector<EATCARD>& groups) {
  constexpr std::size_t kMaxMelds = 4;
  constexpr std::size_t kMaxGroups = 15;
  WireWriter out;
  out.i32(winnerId).i32(discarderId).u8(winFlag);
  // The four-seat form ends each list with its last entry, so the groups start right after the
  // melds actually present.
  if (game == GameType::FourSeat) {
    writeMelds(out, melds, kMaxMelds);
    writeMelds(out, groups, kMaxGroups);
    return out;
  }
  // The two-player form keeps fixed areas whatever the counts say.
  writeFixedMelds(out, melds, kTwoPlayerMeldBytes / 3);
  // Two groups give the count 2, six bytes and 36 zeros. With both areas fixed, this form is 65
  // bytes long for any hand.
  writeFixedMelds(out, groups, kTwoPlayerGroupBytes / 3);
  return out;
}

WireWriter gameOver(const FourSeatResult& result) {
  WireWriter out;
  out.i32(result.rate);
  // A rate of 0 marks a drawn hand and ends the body after four bytes. A result that is to show
  // its rows needs a rate other than 0.
  if (result.rate == 0) {
    return out;
  }
  out.i32(result.bankerId).i32(result.secondId).i32(result.serviceFee);
  // The array always holds four rows, so no count is sent.
  for (const FourSeatResultRow& row : result.rows) {
    out.i32(row.userId);
    out.pasStr(row.name, kResultNameWidth);
    out.u16(row.winWord).u16(row.secondKongWord).u8(row.birds).i16(row.fanWithPiao);
    // The four zeros stand between the experience needed for the next level and the level itself;
    // without them the rest of the row would shift.
    out.i32(row.experience).i32(row.nextLevelExperience).zeros(4).i32(row.level);
    out.i32(row.score).i32(row.gold).zeros(5);
  }
  return out;
}

WireWriter gameOver(const TwoPlayerResult& result) {
  WireWriter out;
  out.u8(result.result).i32(result.winnerId).i32(result.loserId);
  out.i16(result.baseTimes).i16(result.extraTimes).i16(result.multiplier).zeros(9);
  out.i32(result.winAmount).i32(result.loseAmount).zeros(4);
  // The codes sit in a fixed area of 20 bytes: three codes give the count 3, the codes and 17
  // zeros.
  std::size_t count = std::min(result.itemCodes.size(), kMaxResultItems);
  out.u8(static_cast<std::uint8_t>(count));
  out.bytes(result.itemCodes.data(), count);
  out.zeros(kMaxResultItems - count);
  out.zeros(20);
  return out;
}

WireWriter lookonData(GameType game, const TableSnapshot& snapshot) {
  if (game == GameType::TwoPlayer) {
    return twoPlayerSnapshot(snapshot);
  }
  WireWriter out;
  // Not the order of reconnect: the table state follows the two ids here, and the last discard,
  // the piao switch and the bonus pool are absent.
  out.i32(snapshot.currentUserId).i32(snapshot.lastDiscarderId).u8(snapshot.tableState);
  out.i32(snapshot.bankerId).u8(0).u8(0).u8(snapshot.wallLeft);
  for (const SeatSnapshot& seat : snapshot.seats) {
    out.i32(seat.userId).u8(seat.piao).u8(seat.startHandFlags).u8(seat.faceUp ? 1 : 0);
    writeMelds(out, seat.melds, kSnapshotMelds);
    // Tiles are written as they come. Hiding them from the receiver has to happen while the
    // snapshot is filled.
    writeTiles(out, seat.tiles, kSnapshotHandTiles);
    writeTiles(out, seat.discards, kFourSeatLookonDiscards);
  }
  return out;
}

WireWriter reconnect(GameType game, const TableSnapshot& snapshot) {
  if (game == GameType::TwoPlayer) {
    return twoPlayerSnapshot(snapshot);
  }
  WireWriter out;
  out.u8(snapshot.piaoOn ? 1 : 0).u8(snapshot.tableState).i32(snapshot.currentUserId);
  out.i32(snapshot.lastDiscarderId).u8(snapshot.lastDiscard).i32(snapshot.bankerId);
  out.u8(0).u8(snapshot.wallLeft).u8(0);
  out.i32(snapshot.bonusPool);
  for (const SeatSnapshot& seat : snapshot.seats) {
    // Here faceUp comes before the start-hand flags, while lookonData writes them the other way
    // round, so the two seat loops cannot simply be merged.
    out.i32(seat.userId).u8(seat.piao).u8(seat.faceUp ? 1 : 0).u8(seat.startHandFlags);
    writeMelds(out, seat.melds, kSnapshotMelds);
    writeTiles(out, seat.tiles, kSnapshotHandTiles);
    writeTiles(out, seat.discards, kSnapshotDiscards);
  }
  return out;
}

WireWriter jsWinning(std::int32_t amount, std::uint8_t kind) {
  WireWriter out;
  out.i32(amount).u8(kind);
  return out;
}

WireWriter giftList(const std::vector<GiftItem>& gifts) {
  constexpr std::size_t kIconField = 64;
  constexpr std::size_t kNameField = 66;
  constexpr std::size_t kMaxGifts = 255;
  // The count has to fit one byte. Without the cap, a list of 256 gifts would announce 0.
  const std::size_t count = std::min(gifts.size(), kMaxGifts);
  WireWriter out;
  out.u8(static_cast<std::uint8_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const GiftItem& gift = gifts[i];
    out.str(gift.iconKey, kIconField).str(gift.name, kNameField).u8(gift.hidden ? 1 : 0);
    out.i32(gift.price).i32(gift.charm);
  }
  return out;
}

WireWriter sendGift(std::int32_t senderId, std::int32_t receiverId, const GiftItem& gift, std::int32_t senderGold) {
  constexpr std::size_t kIconField = 64;
  // The name field is shorter than the 66 of the gift list, though the icon field is the same.
  constexpr std::size_t kNameField = 36;
  WireWriter out;
  out.i32(senderId).i32(receiverId).str(gift.iconKey, kIconField).str(gift.name, kNameField).i32(senderGold);
  return out;
}

WireWriter jackPot(std::uint32_t amount, std::uint8_t largestBet, std::uint8_t currentBet) {
  WireWriter out;
  out.u32(amount).u8(largestBet).u8(currentBet);
  return out;
}

WireWriter jcData(std::int32_t amount) {
  WireWriter out;
  out.i32(amount);
  return out;
}

WireWriter piao(std::int32_t userId, std::uint8_t stake) {
  WireWriter out;
  out.i32(userId).u8(stake);
  return out;
}

WireWriter canPiaoSwitch(bool on) {
  WireWriter out;
  // The first byte tells the two forms of this message apart: 0 for the switch sent by startHand,
  // 1 for the stakes sent by afterPiao.
  out.u8(0).u8(on ? 1 : 0);
  return out;
}

WireWriter canPiaoStakes(const std::array<std::int32_t, 4>& stakes) {
  WireWriter out;
  out.u8(1);
  // Four stakes in seat order, 17 bytes with the leading tag. A seat that staked nothing still
  // takes its place as 0.
  for (std::int32_t stake : stakes) {
    out.i32(stake);
  }
  return out;
}

WireWriter noticeSlt(const DoubleNotice& notice) {
  WireWriter out;
  out.i32(notice.totalTimes).i32(notice.winScore).i32(notice.lostScore).i32(notice.waterScore);
  // canDouble goes out as a code and not as a yes or no: 1 allows doubling, 2 says that the limit
  // is reached.
  out.i32(notice.askedId).u8(notice.canDouble);
  return out;
}

WireWriter sltSolve(std::uint8_t tag, std::int16_t totalTimes, std::int32_t userId) {
  WireWriter out;
  // The total is 16 bits wide here, against 32 in noticeSlt.
  out.u8(tag).i16(totalTimes).i32(userId);
  return out;
}

}  // namespace practice::tableWire
