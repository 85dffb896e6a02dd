#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "../Wire.h"
#include "../table/TableTiles.h"
#include "GAME/rules/EatCard.h"

namespace practice {

// The ids of the table messages, both directions. Ids 164 to 168 mean a
// different message in each game and direction, hence the two sets.
enum TableMessageId : std::uint16_t {
  kMsgEnterTable = 10,
  kMsgUserOffline = 13,
  kMsgLeaveTableRequest = 14,
  kMsgLeaveTable = 15,
  kMsgPlayerStartRequest = 16,
  kMsgPlayerStart = 17,
  kMsgStartGame = 18,
  kMsgOutCardRequest = 19,
  kMsgOutCard = 20,
  kMsgTurn = 27,
  kMsgShowCards = 28,
  kMsgGameOver = 29,
  kMsgTableState = 30,
  kMsgLookonData = 34,
  kMsgVoiceEmotionRequest = 35,
  kMsgVoiceEmotion = 36,
  kMsgReconnect = 41,
  kMsgReturnTableRequest = 42,
  kMsgReturnTable = 43,
  kMsgAutoOutCardRequest = 44,
  kMsgAutoOutCard = 45,
  kMsgQuestGiftListRequest = 86,
  kMsgGiftList = 87,
  kMsgSendGiftRequest = 88,
  kMsgSendGift = 89,
  kMsgJackPotRequest = 134,
  kMsgJackPot = 135,
  kMsgCallPointRequest = 150,
  kMsgCallPoint = 151,
  kMsgWait = 152,
  kMsgDeal = 153,
  kMsgQuestEat = 154,
  kMsgRetEatRequest = 155,
  kMsgGetCard = 156,
  kMsgEat = 157,
  kMsgSelectCard = 158,
  kMsgSelectCardRequest = 159,
  kMsgStartHu = 160,
  kMsgCallEat = 161,
  kMsgBirdCard = 162,
  kMsgCallHu = 163,
  kMsgStartCards = 169,
  kMsgSelectCardNew = 170,
  kMsgJsWinning = 388,
  kMsgJcData = 389,
  // Four seats.
  kMsgQuestHaidi = 164,
  kMsgRetHaidiRequest = 165,
  kMsgPiaoRequest = 166,
  kMsgPiao = 167,
  kMsgCanPiao = 168,
  // Two players.
  kMsgTaskDouble = 164,
  kMsgNoticeSlt = 165,
  kMsgSltSolve = 166,
  kMsgActDoubleRequest = 167,
  kMsgQueDouble = 168,
};

// Claim bits of the claim offer and tags of the claim answer, per game.
namespace fourSeatClaim {
constexpr std::uint8_t kChow = 0x01;
constexpr std::uint8_t kPung = 0x02;
constexpr std::uint8_t kBu = 0x04;    // a kong the client shows under its replacement button
constexpr std::uint8_t kKong = 0x08;  // a kong that keeps the hand ready
constexpr std::uint8_t kWin = 0x10;
constexpr std::uint8_t kThrowDice = 0x20;  // an offer alone: the banker is to throw the dice
}  // namespace fourSeatClaim

namespace twoPlayerClaim {
constexpr std::uint8_t kChow = 0x01;
constexpr std::uint8_t kPung = 0x02;
constexpr std::uint8_t kKong = 0x04;
constexpr std::uint8_t kTing = 0x08;
constexpr std::uint8_t kDouble = 0x10;
constexpr std::uint8_t kWin = 0x20;
// The choice message asking for the tile discarded with ting.
constexpr std::uint8_t kAskTingTile = 0x80;
}  // namespace twoPlayerClaim

// The claim announced to the table, per game.
enum CallEatAction : std::uint8_t {
  kCallChow = 0,
  kCallPung = 1,
  kCallKongOrBu = 2,    // four seats: a replacement kong; two players: a kong
  kCallKongOrTing = 3,  // four seats: a kong; two players: ting
  kCallWin = 4,
};

constexpr std::uint8_t kHiddenTile = 240;

// Everything the client needs to draw one seat of a snapshot.
struct SeatSnapshot {
  std::int32_t userId = 0;
  std::uint8_t piao = 0;
  std::uint8_t startHandFlags = 0;
  bool faceUp = false;
  std::uint8_t doubles = 0;
  std::vector<EATCARD> melds;
  std::vector<std::uint8_t> tiles;  // already hidden (240) where the receiver may not see them
  std::vector<std::uint8_t> discards;
};

struct TableSnapshot {
  std::uint8_t tableState = 0;
  std::int32_t currentUserId = 0;
  std::int32_t lastDiscarderId = 0;
  std::uint8_t lastDiscard = 0;
  std::int32_t bankerId = 0;
  std::uint8_t wallLeft = 0;
  bool piaoOn = false;
  std::int32_t bonusPool = 0;
  std::vector<SeatSnapshot> seats;
};

// One seat's row of the four-seat game-over record.
struct FourSeatResultRow {
  std::int32_t userId = 0;
  std::string name;
  std::uint16_t winWord = 0;
  std::uint16_t secondKongWord = 0;
  std::uint8_t birds = 0;
  std::int16_t fanWithPiao = 0;
  std::int32_t experience = 0;
  std::int32_t nextLevelExperience = 0;
  std::int32_t level = 0;
  std::int32_t score = 0;
  std::int32_t gold = 0;
};

struct FourSeatResult {
  std::int32_t rate = 0;  // 0: a drawn hand, nothing else is sent
  std::int32_t bankerId = 0;
  std::int32_t secondId = 0;
  std::int32_t serviceFee = 0;
  std::array<FourSeatResultRow, 4> rows{};
};

struct TwoPlayerResult {
  enum Kind : std::uint8_t { kDrawn = 0, kWon = 1, kNothing = 2 };
  std::uint8_t result = kDrawn;
  std::int32_t winnerId = 0;
  std::int32_t loserId = 0;
  std::int16_t baseTimes = 0;
  std::int16_t extraTimes = 0;
  std::int16_t multiplier = 1;
  std::int32_t winAmount = 0;
  std::int32_t loseAmount = 0;
  std::vector<std::uint8_t> itemCodes;   // up to 20
  std::vector<std::uint8_t> itemValues;  // the fan of each item, in the same order
};

// The doubling question of the two-player game.
struct DoubleNotice {
  std::int32_t totalTimes = 0;
  std::int32_t winScore = 0;
  std::int32_t lostScore = 0;
  std::int32_t waterScore = 0;
  std::int32_t askedId = 0;
  std::uint8_t canDouble = 0;
};

// One gift of the table's gift list.
struct GiftItem {
  std::string iconKey;
  std::string name;
  bool hidden = false;
  std::int32_t price = 0;
  std::int32_t charm = 0;  // gained by the receiver
};

// The service's own encoders of the table messages, written from their wire
// layouts; each returns the body of one message.
namespace tableWire {

WireWriter userOffline(const std::string& account);
WireWriter leaveTable(std::uint16_t table, std::uint16_t seat, std::int32_t userId);
WireWriter playerStart(std::uint8_t readyMask);
WireWriter startGame(std::int32_t bankerId);
WireWriter outCard(std::int32_t userId, std::uint8_t tile);
WireWriter turn(std::int32_t userId, std::uint8_t value);
WireWriter showCards(std::int32_t userId, bool won, const std::vector<std::uint8_t>& tiles,
                     const std::vector<EATCARD>& melds);
WireWriter tableState(std::int32_t table, std::uint16_t state);
WireWriter voiceEmotion(std::uint16_t word, std::int32_t userId);
WireWriter returnTable(std::int32_t userId);
WireWriter autoOutCard(std::uint8_t state);
WireWriter callPoint(std::int32_t userId, std::uint8_t firstDie, std::uint8_t secondDie);
WireWriter deal(const std::vector<std::uint8_t>& tiles);
WireWriter questEat(std::uint8_t flag);
WireWriter getCard(std::int32_t userId, std::uint8_t tile, bool replacement);
// kind 0 chow (own, claimed, own), 1 pung; 2 kong, 3 concealed kong.
WireWriter eat(std::int32_t userId, std::uint8_t kind, const std::vector<std::uint8_t>& tiles);
WireWriter selectCard(std::uint8_t flag, const std::vector<std::uint8_t>& tiles);
WireWriter startHu(std::int32_t userId, std::uint8_t kind, const std::vector<std::uint8_t>& tiles);
WireWriter callEat(std::int32_t userId, std::uint8_t action);
WireWriter birdCard(std::uint8_t tile, std::int32_t userId, bool hit);
WireWriter callHu(GameType game, std::int32_t winnerId, std::int32_t discarderId, std::uint8_t winFlag,
                  const std::vector<EATCARD>& melds, const std::vector<EATCARD>& groups);
WireWriter gameOver(const FourSeatResult& result);
WireWriter gameOver(const TwoPlayerResult& result);
WireWriter lookonData(GameType game, const TableSnapshot& snapshot);
WireWriter reconnect(GameType game, const TableSnapshot& snapshot);
WireWriter jsWinning(std::int32_t amount, std::uint8_t kind);
WireWriter giftList(const std::vector<GiftItem>& gifts);
WireWriter sendGift(std::int32_t senderId, std::int32_t receiverId, const GiftItem& gift, std::int32_t senderGold);
WireWriter jackPot(std::uint32_t amount, std::uint8_t largestBet, std::uint8_t currentBet);
WireWriter jcData(std::int32_t amount);
// Four seats.
WireWriter piao(std::int32_t userId, std::uint8_t stake);
WireWriter canPiaoSwitch(bool on);
WireWriter canPiaoStakes(const std::array<std::int32_t, 4>& stakes);
// Two players.
WireWriter noticeSlt(const DoubleNotice& notice);
WireWriter sltSolve(std::uint8_t tag, std::int16_t totalTimes, std::int32_t userId);

}  // namespace tableWire

}  // namespace practice
