/*
 * Checks that table messages decode correctly from hand-written bytes, and that a body cut short
 * at any point is refused. layouts() builds a list of LayoutCase entries, each pairing a body with
 * the table context it is read under and a check of the decoded fields. Both tests walk that list:
 * they set the context through enter(), make a new message, push the bytes through wire::Feed and
 * judge the ReadOutcome. The context lives outside the messages and some bodies parse differently
 * under it, so it must be in place before a read, and TearDown puts it back to fixed values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GAME/messages/EndMessages.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/messages/TurnMessages.h"
#include "GAME/messages/TwoPlayerMessages.h"
#include "GAME/messages/WireBytes.h"
#include "GAME/table/TableGameType.h"
#include "Platform/core/Log.h"

namespace {

using namespace Packets;
using wire::Bytes;
using wire::cat;
using wire::i16;
using wire::i32;
using wire::repeat;

// Game types handed to table::setGameType. SCGameOver and SCLookonData must also report the type
// they were read under, so these values are compared with m_btGameType as well.
constexpr unsigned char kFour = 0;
constexpr unsigned char kNone = 1;
constexpr unsigned char kTwo = 2;
// Login game ids handed to table::setLoginGameId. SCReconnect is expected in its four-seat form
// under kFourSeatServer and in its two-player form under kOtherServer.
constexpr int kFourSeatServer = 4;
constexpr int kOtherServer = 3;

// One body written from the wire layout, the context it is read under, and
// what the fields must hold afterwards.
struct LayoutCase {
  std::string name;
  unsigned char gameType;
  // Matters to the SCReconnect cases, where it decides the form; the other cases keep the default
  // from layout().
  int serverGameId;
  // Makes a new message on every call, because the truncation test needs an untouched one for each
  // cut of the same body. The caller owns the result and hands it back through release().
  std::function<Packet*()> make;
  Bytes body;
  // Takes the base type so that cases for different message classes fit in one vector; layout()
  // supplies the cast back.
  std::function<void(Packet&)> check;
};

// Wraps a check typed for M into the untyped LayoutCase. M appears in no deducible argument when
// the check is a lambda, so callers name it explicitly, as in layout<SCWait>(...).
template <class M>
LayoutCase layout(std::string name, unsigned char type, Bytes body, std::function<void(const M&)> check,
                  int serverGameId = kFourSeatServer) {
  // The static_cast holds because make and check are built here from the same M. Pairing the make
  // of one case with the check of another would break it.
  return {std::move(name), type,
          serverGameId,    [] { return new M(); },
          std::move(body), [check](Packet& p) { check(static_cast<const M&>(p)); }};
}

// A four-seat game-over seat record: 83 bytes. The name area is always 42
// bytes, whatever its length byte says.
Bytes resultSeat(std::int32_t id, std::uint16_t huFlag, std::int16_t fan, std::int32_t score,
                 std::uint8_t nameLength = 2) {
  // Sizes in order: 4 for the id, 1 + 2 + 40 for the length byte and name area, 2 + 2 + 1 + 2 for
  // the flags, bird count and fan, 8 for the two experience values, 4 filler, 12 for level, score
  // and gold, 5 filler, which gives 83. The 0xEE filler stands where no field is checked, so a
  // reader that is off by a few bytes picks up an obviously wrong value.
  return cat({i32(id),
              {nameLength, 'A', 'B'},
              repeat(40, 'C'),
              i16(static_cast<std::int16_t>(huFlag)),
              i16(0x0C00),
              {1},
              i16(fan),
              i32(1200),
              i32(2000),
              repeat(4, 0xEE),
              i32(7),
              i32(score),
              i32(50000 + score),
              repeat(5, 0xEE)});
}

// A two-player 66-byte seat record with two hand tiles, one meld and one
// discard.
Bytes twoPlayerSeat(std::int32_t id) {
  // Runs keep their full width whatever their counts say: the hand is 2 + 12 = 14 bytes, the melds
  // 3 + 9 = 12 bytes (four of three bytes) and the discards 1 + 24 = 25 bytes. A reader that
  // stopped at the count would take the next count from the padding.
  return cat({i32(id),
              {1},
              {0xEE, 0xEE},
              {3},
              repeat(4, 0xEE),
              {2},
              {21, 22},
              repeat(12, 0),
              {1},
              {1, 7, 7},
              repeat(9, 0),
              {1},
              {9},
              repeat(24, 0)});
}

// Twenty bytes: table state, current player, last discarder, last discard, banker, one filler,
// remaining tiles, four filler. Ids 501 and 502 are the ones the callers give to the two seat
// records that follow, so a complete two-player body is 20 + 2 * 66 = 152 bytes.
Bytes twoPlayerHead() { return cat({{6}, i32(501), i32(502), {23}, i32(503), {0xEE}, {40}, repeat(4, 0xEE)}); }

// Builds the whole list anew for each caller. Every case carries its own context, so the order of
// the cases has no effect on the results, and a new message form needs just one more entry here to
// be covered by both tests.
std::vector<LayoutCase> layouts() {
  std::vector<LayoutCase> cases;
  // Integers are little-endian: E9 03 00 00 is 0x03E9, which is 1001.
  cases.push_back(layout<SCStartGame>("start game", kFour, {0xE9, 0x03, 0, 0},
                                      [](const SCStartGame& m) { EXPECT_EQ(m.m_nBankerChrId, 1001); }));
  // Four different id bytes pin down the byte order, which a small id such as 7 would do less
  // plainly.
  cases.push_back(layout<SCOutCard>("discard", kFour, {0x01, 0x02, 0x03, 0x04, 25}, [](const SCOutCard& m) {
    EXPECT_EQ(m.m_nChrId, 0x04030201);
    EXPECT_EQ(m.m_btCard, 25);
  }));
  // Counts come before their runs: id 7, one byte that is not checked, count 2 with tiles 3 and 5,
  // then count 1 with the meld {1, 9, 9}.
  cases.push_back(
      layout<SCShowCards>("shown hand", kFour, {7, 0, 0, 0, 0, 2, 3, 5, 1, 1, 9, 9}, [](const SCShowCards& m) {
        EXPECT_EQ(m.m_nChrId, 7);
        EXPECT_EQ(m.m_btCardCount, 2);
        EXPECT_EQ(m.m_abtCards[1], 5);
        EXPECT_EQ(m.m_btEatCount, 1);
        EXPECT_EQ(m.m_aEatCards[0].m_btKind, 1);
        EXPECT_EQ(m.m_aEatCards[0].m_btSecond, 9);
      }));
  // A rate of zero ends the body after four bytes. The reader must not go on to the other header
  // fields or the seat records, since none follow.
  cases.push_back(layout<SCGameOver>("drawn four-seat hand", kFour, {0, 0, 0, 0}, [](const SCGameOver& m) {
    EXPECT_EQ(m.m_btGameType, kFour);
    EXPECT_EQ(m.m_result.m_nRate, 0);
  }));
  // A rate other than zero brings the full form: a 16-byte header and four seat records, 16 + 4 *
  // 83 = 348 bytes.
  cases.push_back(layout<SCGameOver>(
      "four-seat result", kFour,
      cat({i32(2), i32(11), i32(12), i32(5), resultSeat(100, 0x8001, 8, 300), resultSeat(101, 0, -8, -100, 200),
           resultSeat(102, 0, -8, -100), resultSeat(103, 0, -8, -100)}),
      [](const SCGameOver& m) {
        const GAMERESULT& r = m.m_result;
        EXPECT_EQ(r.m_nRate, 2);
        EXPECT_EQ(r.m_nBankerChrId, 11);
        EXPECT_EQ(r.m_nSecondChrId, 12);
        EXPECT_EQ(r.m_nServiceFee, 5);
        EXPECT_EQ(r.m_aSeats[0].m_nChrId, 100);
        EXPECT_STREQ(r.m_aSeats[0].m_sName, "AB");
        // The top bit is set on purpose: the flag has to come back as the unsigned 0x8001 and not
        // as a negative number.
        EXPECT_EQ(r.m_aSeats[0].m_wHuFlag, 0x8001);
        EXPECT_EQ(r.m_aSeats[0].m_wHuFlag2, 0x0C00);
        EXPECT_EQ(r.m_aSeats[0].m_btBirdCount, 1);
        EXPECT_EQ(r.m_aSeats[0].m_nFan, 8);
        EXPECT_EQ(r.m_aSeats[0].m_nExp, 1200);
        EXPECT_EQ(r.m_aSeats[0].m_nNextExp, 2000);
        EXPECT_EQ(r.m_aSeats[0].m_nLevel, 7);
        EXPECT_EQ(r.m_aSeats[0].m_nScore, 300);
        // resultSeat writes gold as 50000 + score, so 300 gives 50300 here and -100 gives 49900
        // for the last seat. Checking the last seat shows that all four records were stepped over
        // at the right width.
        EXPECT_EQ(r.m_aSeats[0].m_nGold, 50300);
        // A length byte past the name area reads the area only.
        EXPECT_EQ(std::string(r.m_aSeats[1].m_sName), "AB" + std::string(40, 'C'));
        EXPECT_EQ(r.m_aSeats[1].m_nScore, -100);
        EXPECT_EQ(r.m_aSeats[3].m_nChrId, 103);
        EXPECT_EQ(r.m_aSeats[3].m_nFan, -8);
        EXPECT_EQ(r.m_aSeats[3].m_nGold, 49900);
      }));
  // Item codes and item values are two separate runs of 20 bytes, 2 used and 18 zero. The first
  // value, 2, is found only if the reader skips the unused codes first; the body is 77 bytes in
  // all.
  cases.push_back(layout<SCGameOver>("two-player result", kTwo,
                                     cat({{1},
                                          i32(21),
                                          i32(22),
                                          i16(3),
                                          i16(2),
                                          i16(2),
                                          repeat(9, 0xEE),
                                          i32(500),
                                          i32(480),
                                          repeat(4, 0xEE),
                                          {2},
                                          {3, 5},
                                          repeat(18, 0),
                                          {2, 4},
                                          repeat(18, 0)}),
                                     [](const SCGameOver& m) {
                                       const ERMJGAMERESULT& r = m.m_ermjResult;
                                       EXPECT_EQ(m.m_btGameType, kTwo);
                                       EXPECT_EQ(r.m_btResult, 1);
                                       EXPECT_EQ(r.m_nWinChrId, 21);
                                       EXPECT_EQ(r.m_nLostChrId, 22);
                                       EXPECT_EQ(r.m_nBaseTimes, 3);
                                       EXPECT_EQ(r.m_nExtraTimes, 2);
                                       EXPECT_EQ(r.m_nMultiple, 2);
                                       EXPECT_EQ(r.m_nWinScore, 500);
                                       EXPECT_EQ(r.m_nLostScore, 480);
                                       EXPECT_EQ(r.m_btItemCount, 2);
                                       EXPECT_EQ(r.m_abtItemCode[1], 5);
                                       EXPECT_EQ(r.m_abtItemValue[0], 2);
                                       EXPECT_EQ(r.m_abtItemValue[1], 4);
                                     }));
  // Unlike the two-player records, these seats have variable length: each run holds exactly as
  // many entries as its count. Seat 0 takes 17 bytes and an empty seat 10, so a miscounted run in
  // seat 0 would shift the id 34 checked for the last seat.
  cases.push_back(layout<SCLookonData>("four-seat spectator snapshot", kFour,
                                       cat({i32(31),
                                            i32(0),
                                            {6},
                                            i32(32),
                                            {0, 0},
                                            {55},
                                            // seat 0: piao 2, start flags 4, face up, one meld, two tiles, one discard
                                            i32(31),
                                            {2, 4, 1},
                                            {1},
                                            {0, 1, 2},
                                            {2},
                                            {5, 6},
                                            {1},
                                            {19},
                                            // seats 1 to 3: empty runs
                                            i32(32),
                                            {0, 0, 0, 0, 0, 0},
                                            i32(33),
                                            {0, 0, 0, 0, 0, 0},
                                            i32(34),
                                            {0, 0, 0, 0, 0, 0}}),
                                       [](const SCLookonData& m) {
                                         EXPECT_EQ(m.m_nCurChrId, 31);
                                         EXPECT_EQ(m.m_btTableState, 6);
                                         EXPECT_EQ(m.m_nBankerChrId, 32);
                                         EXPECT_EQ(m.m_btRemainCards, 55);
                                         const LookonSeat& s = m.m_aSeats[0];
                                         EXPECT_EQ(s.piao, 2);
                                         // In this message the start flags come before the face-up
                                         // byte; SCReconnect has them the other way round. The
                                         // values 4 and 1 differ so that a swap shows.
                                         EXPECT_EQ(s.startHuFlags, 4);
                                         EXPECT_EQ(s.faceUp, 1);
                                         EXPECT_EQ(s.tiles.meldCount, 1);
                                         EXPECT_EQ(s.tiles.melds[0].m_btSecond, 2);
                                         EXPECT_EQ(s.tiles.handCount, 2);
                                         EXPECT_EQ(s.tiles.hand[1], 6);
                                         EXPECT_EQ(s.tiles.discardCount, 1);
                                         EXPECT_EQ(s.tiles.discards[0], 19);
                                         EXPECT_EQ(m.m_aSeats[3].chrId, 34);
                                       }));
  cases.push_back(layout<SCLookonData>("two-player spectator snapshot", kTwo,
                                       cat({twoPlayerHead(), twoPlayerSeat(501), twoPlayerSeat(502)}),
                                       [](const SCLookonData& m) {
                                         EXPECT_EQ(m.m_head.tableState, 6);
                                         EXPECT_EQ(m.m_head.bankerChrId, 503);
                                         EXPECT_EQ(m.m_btSeatCount, 2);
                                         EXPECT_EQ(m.m_aTwoPlayerSeats[1].chrId, 502);
                                       }));
  // With no table the message takes nothing from the stream and still has to report success.
  cases.push_back(layout<SCLookonData>("spectator snapshot without a table", kNone, {},
                                       [](const SCLookonData& m) { EXPECT_EQ(m.m_btGameType, kNone); }));
  // The smallest four-seat form: a 22-byte header, then four seats of an id and six zero bytes, 22
  // + 4 * 10 = 62 bytes. Zero counts must consume no tiles.
  cases.push_back(layout<SCReconnect>("four-seat reconnection, all counts zero", kFour,
                                      cat({{1, 2},
                                           i32(41),
                                           i32(42),
                                           {13},
                                           i32(43),
                                           {0xEE},
                                           {60},
                                           {0xEE},
                                           i32(9000),
                                           i32(41),
                                           repeat(6, 0),
                                           i32(42),
                                           repeat(6, 0),
                                           i32(43),
                                           repeat(6, 0),
                                           i32(44),
                                           repeat(6, 0)}),
                                      [](const SCReconnect& m) {
                                        EXPECT_TRUE(m.m_bFourSeat);
                                        EXPECT_EQ(m.m_btPiaoFlag, 1);
                                        EXPECT_EQ(m.m_btTableState, 2);
                                        EXPECT_EQ(m.m_nCurChrId, 41);
                                        EXPECT_EQ(m.m_nLastOutChrId, 42);
                                        EXPECT_EQ(m.m_btLastOutCard, 13);
                                        EXPECT_EQ(m.m_nBankerChrId, 43);
                                        EXPECT_EQ(m.m_btRemainCards, 60);
                                        EXPECT_EQ(m.m_nPoolAmount, 9000);
                                        EXPECT_EQ(m.m_aSeats[3].chrId, 44);
                                      }));
  // Read under kTwo with the default four-seat server id, so the two settings disagree and the
  // test can tell which one the reader follows.
  cases.push_back(
      layout<SCReconnect>("four-seat reconnection with tiles", kTwo,
                          cat({{0, 6},
                               i32(41),
                               i32(42),
                               {13},
                               i32(43),
                               {0xEE},
                               {60},
                               {0xEE},
                               i32(0),
                               // seat 0: piao 1, face up, start flags 8, one meld, three tiles, two discards
                               i32(41),
                               {1, 1, 8},
                               {1},
                               {2, 4, 4},
                               {3},
                               {1, 2, 3},
                               {2},
                               {11, 12},
                               i32(42),
                               repeat(6, 0),
                               i32(43),
                               repeat(6, 0),
                               i32(44),
                               repeat(6, 0)}),
                          [](const SCReconnect& m) {
                            // The server kind, not the table's game type, picks the form.
                            EXPECT_TRUE(m.m_bFourSeat);
                            const ReconnectSeat& s = m.m_aSeats[0];
                            EXPECT_EQ(s.piao, 1);
                            // Face-up is read before the start flags here, the reverse of
                            // LookonSeat; the bytes {1, 1, 8} give piao 1, face up 1, flags 8.
                            EXPECT_EQ(s.faceUp, 1);
                            EXPECT_EQ(s.startHuFlags, 8);
                            EXPECT_EQ(s.tiles.melds[0].m_btKind, 2);
                            EXPECT_EQ(s.tiles.handCount, 3);
                            EXPECT_EQ(s.tiles.discards[1], 12);
                          }));
  // Same game type as the case before but another server id, which must switch the reader to the
  // fixed-width two-player form.
  cases.push_back(layout<SCReconnect>(
      "two-player reconnection", kTwo, cat({twoPlayerHead(), twoPlayerSeat(501), twoPlayerSeat(502)}),
      [](const SCReconnect& m) {
        EXPECT_FALSE(m.m_bFourSeat);
        EXPECT_EQ(m.m_head.curChrId, 501);
        EXPECT_EQ(m.m_head.lastOutChrId, 502);
        EXPECT_EQ(m.m_head.lastOutCard, 23);
        EXPECT_EQ(m.m_head.remainCards, 40);
        const TwoPlayerSeat& s = m.m_aTwoPlayerSeats[0];
        EXPECT_EQ(s.chrId, 501);
        EXPECT_EQ(s.faceUp, 1);
        EXPECT_EQ(s.doubleCount, 3);
        EXPECT_EQ(s.handCount, 2);
        EXPECT_EQ(s.hand[1], 22);
        EXPECT_EQ(s.meldCount, 1);
        EXPECT_EQ(s.melds[0].m_btFirst, 7);
        EXPECT_EQ(s.discardCount, 1);
        EXPECT_EQ(s.discards[0], 9);
      },
      kOtherServer));
  cases.push_back(layout<SCCallPoint>("dice", kFour, {5, 0, 0, 0, 0x35}, [](const SCCallPoint& m) {
    EXPECT_EQ(m.m_nChrId, 5);
    EXPECT_EQ(m.m_btDice, 0x35);
  }));
  cases.push_back(layout<SCWait>("wait", kFour, {3}, [](const SCWait& m) { EXPECT_EQ(m.m_btSeconds, 3); }));
  // A full hand of 14 after its count. The last tile, 29, breaks the rising sequence, so index 13
  // proves that the whole run was read.
  cases.push_back(
      layout<SCDeal>("deal", kFour, cat({{14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 29}}), [](const SCDeal& m) {
        EXPECT_EQ(m.m_btCount, 14);
        EXPECT_EQ(m.m_abtCards[13], 29);
      }));
  cases.push_back(
      layout<SCQuestEat>("claim offer", kFour, {0x07}, [](const SCQuestEat& m) { EXPECT_EQ(m.m_btFlag, 0x07); }));
  // The tile byte is above 127 and must come back as 240, so it cannot pass through a signed byte
  // on the way to the check.
  cases.push_back(layout<SCGetCard>("draw after a kong", kFour, {8, 0, 0, 0, 240, 1}, [](const SCGetCard& m) {
    EXPECT_EQ(m.m_nChrId, 8);
    EXPECT_EQ(m.m_btCard, 240);
    EXPECT_EQ(m.m_btReplace, 1);
  }));
  // No byte carries the tile count; it follows from the kind. Kind 0 means three tiles here, and
  // kind 3 in the next case means four.
  cases.push_back(layout<SCEat>("chow", kFour, {9, 0, 0, 0, 0, 3, 4, 5}, [](const SCEat& m) {
    EXPECT_EQ(m.m_btKind, 0);
    EXPECT_EQ(m.m_btCount, 3);
    EXPECT_EQ(m.m_abtCards[2], 5);
  }));
  cases.push_back(layout<SCEat>("kong", kFour, {9, 0, 0, 0, 3, 6, 6, 6, 6}, [](const SCEat& m) {
    EXPECT_EQ(m.m_btCount, 4);
    EXPECT_EQ(m.m_abtCards[3], 6);
  }));
  // A kind with no tiles of its own gives count 0 and ends the body after five bytes, without
  // failing the read.
  cases.push_back(layout<SCEat>("meld kind without tiles", kFour, {9, 0, 0, 0, 7}, [](const SCEat& m) {
    EXPECT_EQ(m.m_btKind, 7);
    EXPECT_EQ(m.m_btCount, 0);
  }));
  // The tile count has no byte of its own. Since a body cut after the flag or after one tile must
  // fail, the reader has to know from the flag 0x42 that two tiles follow.
  cases.push_back(layout<SCSelectCard>("four-seat chow candidates", kFour, {0x42, 12, 13}, [](const SCSelectCard& m) {
    EXPECT_EQ(m.m_btFlag, 0x42);
    EXPECT_EQ(m.m_btCount, 2);
    EXPECT_EQ(m.m_abtCards[1], 13);
  }));
  // At a two-player table the run is always 15 bytes after the flag.
  cases.push_back(
      layout<SCSelectCard>("two-player chow candidates", kTwo, cat({{0x3F}, repeat(15, 4)}), [](const SCSelectCard& m) {
        EXPECT_EQ(m.m_btCount, 15);
        EXPECT_EQ(m.m_abtCards[14], 4);
      }));
  cases.push_back(layout<SCSelectCard>("chow candidates without a table", kNone, {},
                                       [](const SCSelectCard& m) { EXPECT_EQ(m.m_btCount, 0); }));
  cases.push_back(layout<SCCallEat>("claim announced", kFour, {4, 0, 0, 0, 2}, [](const SCCallEat& m) {
    EXPECT_EQ(m.m_nChrId, 4);
    EXPECT_EQ(m.m_btAction, 2);
  }));
  // Melds and groups are sized by their counts here: one meld, then two groups, 20 bytes in all.
  cases.push_back(layout<SCCallHu>("four-seat win", kFour,
                                   cat({i32(61), i32(0), {1}, {1}, {1, 5, 5}, {2}, {5, 9, 9}, {0, 1, 3}}),
                                   [](const SCCallHu& m) {
                                     EXPECT_EQ(m.m_nChrId, 61);
                                     EXPECT_EQ(m.m_nOutChrId, 0);
                                     EXPECT_EQ(m.m_btHuFlag, 1);
                                     EXPECT_EQ(m.m_btEatCount, 1);
                                     EXPECT_EQ(m.m_aEatCards[0].m_btFirst, 5);
                                     EXPECT_EQ(m.m_btGroupCount, 2);
                                     EXPECT_EQ(m.m_aGroups[1].m_btSecond, 3);
                                   }));
  // The meld run takes 12 bytes even though its count is 0, and the group run 3 + 39 = 42 bytes
  // for a count of 1. Reading by count would take the group count from the meld padding.
  cases.push_back(layout<SCCallHu>("two-player win: fixed runs whatever the counts", kTwo,
                                   cat({i32(61), i32(62), {1}, {0}, repeat(12, 0), {1}, {5, 9, 9}, repeat(39, 0)}),
                                   [](const SCCallHu& m) {
                                     EXPECT_EQ(m.m_nOutChrId, 62);
                                     EXPECT_EQ(m.m_btEatCount, 0);
                                     EXPECT_EQ(m.m_btGroupCount, 1);
                                     EXPECT_EQ(m.m_aGroups[0].m_btKind, 5);
                                   }));
  cases.push_back(layout<SCStartCards>("start cards", kFour, {3, 0, 0, 0, 2, 17, 18}, [](const SCStartCards& m) {
    EXPECT_EQ(m.m_nChrId, 3);
    EXPECT_EQ(m.m_btCount, 2);
    EXPECT_EQ(m.m_abtCards[1], 18);
  }));
  cases.push_back(layout<SCStartHu>("start hand", kFour, {3, 0, 0, 0, 4, 3, 2, 2, 2}, [](const SCStartHu& m) {
    EXPECT_EQ(m.m_btKind, 4);
    EXPECT_EQ(m.m_btCount, 3);
    EXPECT_EQ(m.m_abtCards[2], 2);
  }));
  // The tile comes before the player id here, unlike in most messages of this list.
  cases.push_back(layout<SCBirdCard>("bird", kFour, {15, 6, 0, 0, 0, 1}, [](const SCBirdCard& m) {
    EXPECT_EQ(m.m_btCard, 15);
    EXPECT_EQ(m.m_nChrId, 6);
    EXPECT_EQ(m.m_btHit, 1);
  }));
  // Has no body and no fields, so the only thing tested is that reading it succeeds; the
  // truncation test has nothing to cut.
  cases.push_back(layout<SCQuestHaidi>("last-tile offer", kFour, {}, [](const SCQuestHaidi&) {}));
  cases.push_back(layout<SCPiao>("piao stake", kFour, {6, 0, 0, 0, 3}, [](const SCPiao& m) {
    EXPECT_EQ(m.m_nChrId, 6);
    EXPECT_EQ(m.m_btPiao, 3);
  }));
  // The first byte selects the form: 0 is followed by a single switch byte, 1 by the 16 option
  // bytes of the next case.
  cases.push_back(layout<SCCanPiao>("piao switch", kFour, {0, 1}, [](const SCCanPiao& m) {
    EXPECT_EQ(m.m_btFlag, 0);
    EXPECT_EQ(m.m_btPiaoOn, 1);
  }));
  // The options repeat 0 to 3, except that the last is 9, so index 15 cannot match by landing on
  // an earlier byte.
  cases.push_back(layout<SCCanPiao>("piao options", kFour, {1, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 9},
                                    [](const SCCanPiao& m) {
                                      EXPECT_EQ(m.m_btFlag, 1);
                                      EXPECT_EQ(m.m_abtPiao[3], 3);
                                      EXPECT_EQ(m.m_abtPiao[15], 9);
                                    }));
  // One group only: the body ends after its three tiles, and the second flag must then be left at
  // 0.
  cases.push_back(
      layout<SCSelectCardNew>("one-group chow choice", kFour, {0x23, 3, 4, 5}, [](const SCSelectCardNew& m) {
        EXPECT_EQ(m.m_btCount1, 3);
        EXPECT_EQ(m.m_abtCards1[2], 5);
        EXPECT_EQ(m.m_btFlag2, 0);
      }));
  // Here the first flag, 0x02, has to announce that another flag and group follow, because the
  // body cut after the first two tiles must fail.
  cases.push_back(
      layout<SCSelectCardNew>("two-group chow choice", kFour, {0x02, 3, 4, 0x40, 7, 8}, [](const SCSelectCardNew& m) {
        EXPECT_EQ(m.m_btCount1, 2);
        EXPECT_EQ(m.m_btFlag2, 0x40);
        EXPECT_EQ(m.m_btCount2, 2);
        EXPECT_EQ(m.m_abtCards2[1], 8);
      }));
  // 10 27 00 00 is 0x2710, which is 10000.
  cases.push_back(layout<SCJSWinning>("pool win", kFour, {0x10, 0x27, 0, 0, 2}, [](const SCJSWinning& m) {
    EXPECT_EQ(m.m_nAmount, 10000);
    EXPECT_EQ(m.m_btKind, 2);
  }));
  cases.push_back(layout<SCJCData>("pool amount", kFour, {0x15, 0xCD, 0x5B, 0x07},
                                   [](const SCJCData& m) { EXPECT_EQ(m.m_nAmount, 123456789); }));
  cases.push_back(layout<SCTaskDouble>("doubling task", kTwo, {9, 8, 7}, [](const SCTaskDouble& m) {
    EXPECT_EQ(m.m_abtData[0], 9);
    EXPECT_EQ(m.m_abtData[2], 7);
  }));
  // Five 32-bit values and one byte, 21 bytes. The final 4 has to equal kWinExceedsGold, which
  // ties the enumerator to its wire value.
  cases.push_back(layout<SCNoticeSlt>("doubling offer", kTwo, cat({i32(6), i32(600), i32(590), i32(10), i32(71), {4}}),
                                      [](const SCNoticeSlt& m) {
                                        EXPECT_EQ(m.m_notice.m_nTatalTimes, 6);
                                        EXPECT_EQ(m.m_notice.m_nWinScore, 600);
                                        EXPECT_EQ(m.m_notice.m_nLostScore, 590);
                                        EXPECT_EQ(m.m_notice.m_nWaterScore, 10);
                                        EXPECT_EQ(m.m_notice.m_nSltChrId, 71);
                                        EXPECT_EQ(m.m_notice.m_bCanDouble, ERMJNOTICESLT::kWinExceedsGold);
                                      }));
  // The multiplier is 16 bits wide here, while the offer above sends its times as 32 bits.
  cases.push_back(layout<SCSltSolve>("doubling decision", kTwo, cat({{1}, i16(12), i32(71)}), [](const SCSltSolve& m) {
    EXPECT_EQ(m.m_btSltTag, 1);
    EXPECT_EQ(m.m_nTotalTimes, 12);
    EXPECT_EQ(m.m_nSltChrId, 71);
  }));
  cases.push_back(
      layout<SCQueDouble>("doubling answer", kTwo, cat({i32(71), {2}, i32(72), {3}}), [](const SCQueDouble& m) {
        EXPECT_EQ(m.m_nSltChrId, 71);
        EXPECT_EQ(m.m_btSltActFlag, 2);
        EXPECT_EQ(m.m_nResChrId, 72);
        EXPECT_EQ(m.m_btResActFlag, 3);
      }));
  return cases;
}

// The game type and login id are set through free functions and outlast a test, so the fixture
// resets them for whatever test runs next in the same process.
class TableLayouts : public ::testing::Test {
 protected:
  void TearDown() override {
    table::setGameType(kFour);
    table::setLoginGameId(-1);
  }

  // Must run before the message is made and read; otherwise the body would be parsed under the
  // context of the previous case.
  static void enter(const LayoutCase& c) {
    table::setGameType(c.gameType);
    table::setLoginGameId(c.serverGameId);
  }
};

TEST_F(TableLayouts, EveryLayoutReadsItsWholeBody) {
  wire::Feed feed;
  // Without a socket pair, read() gives up on any non-empty body, and every such case would fail
  // for a reason unrelated to its layout.
  ASSERT_TRUE(feed.valid());
  for (const LayoutCase& c : layouts()) {
    SCOPED_TRACE(c.name);
    enter(c);
    // Messages are given back through release() and not deleted directly. The smart pointer does
    // this at the end of each pass, even when an expectation has failed.
    std::unique_ptr<Packet, void (*)(Packet*)> message(c.make(), [](Packet* p) { p->release(); });
    const wire::ReadOutcome outcome = feed.read(*message, c.body);
    // Success alone is not enough: a reader that takes too few bytes can return true, and only a
    // non-zero left shows it.
    EXPECT_TRUE(outcome.clean()) << "read " << outcome.read << " ok " << outcome.streamOk << " left " << outcome.left;
    c.check(*message);
  }
}

TEST_F(TableLayouts, EveryTruncatedBodyFails) {
  wire::Feed feed;
  // Essential here: a feed with no sockets returns a default ReadOutcome, whose read and streamOk
  // are both false, so the cuts of one byte or more would seem to pass.
  ASSERT_TRUE(feed.valid());
  for (const LayoutCase& c : layouts()) {
    enter(c);
    // Tries every shorter length, from nothing up to one byte missing: the five-byte discard gives
    // cuts of 0 to 4. Cases with an empty body add no pass.
    for (std::size_t length = 0; length < c.body.size(); ++length) {
      SCOPED_TRACE(c.name + " cut to " + std::to_string(length));
      std::unique_ptr<Packet, void (*)(Packet*)> message(c.make(), [](Packet* p) { p->release(); });
      const Bytes cut(c.body.begin(), c.body.begin() + static_cast<std::ptrdiff_t>(length));
      const wire::ReadOutcome outcome = feed.read(*message, cut);
      // Both signs of failure are required: the message must refuse the body, and the stream must
      // have recorded the short read.
      EXPECT_FALSE(outcome.read);
      EXPECT_FALSE(outcome.streamOk);
    }
  }
}

}  // namespace
