// The end of a hand: wins, birds, the bonus pool, money and the result; snapshots.

#include "PracticeTable.h"

#include <algorithm>
#include <cstdio>

#include "../table/Scoring.h"
#include "PracticeTableRules.h"
#include "WinGroups.h"

namespace practice {

using namespace tableRules;

// --- the end of a hand ----------------------------------------------------

void PracticeTable::finishHand() {
  const Settlement settlement = hand_->settlement();
  for (int s = 0; s < seatCount(); ++s) {
    settle(s);
  }
  if (game_ == GameType::FourSeat) {
    finishFourSeat(settlement);
  } else {
    finishTwoPlayer(settlement);
  }
  endHand();
}

void PracticeTable::showAllHands(const std::vector<int>& winners) {
  for (int s = 0; s < seatCount(); ++s) {
    const bool won = std::find(winners.begin(), winners.end(), s) != winners.end();
    const SeatHand& hand = hand_->hand(s);
    broadcast(kMsgShowCards, tableWire::showCards(userIdOf(s), won, sortedTiles(hand.tiles), hand.melds));
  }
}

void PracticeTable::announceWins(const Settlement& settlement) {
  const bool selfDrawn = settlement.discarder < 0;
  for (int winner : settlement.winners) {
    const SeatHand& hand = hand_->hand(winner);
    const std::uint16_t word = settlement.seats[winner].winWord;
    std::uint8_t flag = selfDrawn ? kWinSelfDrawnFlag : kWinOnDiscard;
    if ((word & kWinRobbedKong) != 0) {
      flag = kWinRobbing;
    }
    broadcast(kMsgCallHu, tableWire::callHu(game_, userIdOf(winner), selfDrawn ? 0 : userIdOf(settlement.discarder),
                                            flag, hand.melds, winGroups(game_, hand.tiles, settlement.winTile)));
  }
}

// Each bird flies from the winner by its point (1 the winner, 2 the next
// seat...) and hits when it lands on the winner or on a seat that pays.
std::vector<int> PracticeTable::flyBirds(const Settlement& settlement) {
  std::vector<int> hits(seatCount(), 0);
  const int winner = settlement.winners.front();
  const bool selfDrawn = settlement.discarder < 0;
  for (std::uint8_t bird : hand_->turnBirds(settings_.birds)) {
    const int seat = (winner + bird % 10 - 1) % seatCount();
    const bool payer = selfDrawn ? seat != winner : seat == settlement.discarder;
    const bool hit = seat == winner || payer;
    if (hit) {
      ++hits[seat];
    }
    broadcast(kMsgBirdCard, tableWire::birdCard(bird, userIdOf(seat), hit));
  }
  return hits;
}

// A big enough win takes a tenth of the table's bonus pool, paid by the
// service on top of the hand.
void PracticeTable::payBonusPool(const Settlement& settlement) {
  constexpr std::int32_t kPoolShareDivisor = 10;
  if (matchTable()) {
    // The pool pays gold; a match table's hands are for points only.
    return;
  }
  for (int winner : settlement.winners) {
    const std::uint16_t word = settlement.seats[winner].winWord;
    if (fourSeatFan(word, false) < settings_.bonusPoolFan) {
      continue;
    }
    const std::int32_t prize = bonusPool_ / kPoolShareDivisor;
    bonusPool_ -= prize;
    TablePlayer& player = *seats_[winner];
    player.gold += prize;
    broadcast(kMsgJsWinning, tableWire::jsWinning(prize, static_cast<std::uint8_t>(word & 0xFF)));
    broadcast(kMsgJcData, tableWire::jcData(bonusPool_));
  }
}

// Moves money seat to seat; nobody pays more than they hold, so the amounts
// won and lost always match.
std::vector<std::int32_t> PracticeTable::payUnits(const std::vector<std::vector<int>>& owed) {
  std::vector<std::int32_t> moved(seatCount(), 0);
  for (int payer = 0; payer < seatCount(); ++payer) {
    for (int payee = 0; payee < seatCount(); ++payee) {
      const int units = owed[payer][payee];
      if (units <= 0) {
        continue;
      }
      TablePlayer& from = *seats_[payer];
      const std::int64_t amount = std::min<std::int64_t>(std::int64_t{units} * settings_.rate, from.gold);
      from.gold -= amount;
      seats_[payee]->gold += amount;
      moved[payer] -= static_cast<std::int32_t>(amount);
      moved[payee] += static_cast<std::int32_t>(amount);
    }
  }
  for (int s = 0; s < seatCount(); ++s) {
    TablePlayer& player = *seats_[s];
    const std::int64_t fee = std::min<std::int64_t>(settings_.serviceFee, player.gold);
    player.gold -= fee;
    moved[s] -= static_cast<std::int32_t>(fee);
    if (!matchTable()) {
      player.user.gold = static_cast<std::int32_t>(player.gold);
    }
  }
  return moved;
}

void PracticeTable::finishFourSeat(const Settlement& settlement) {
  FourSeatResult result;
  if (settlement.drawn) {
    showAllHands({});
    broadcast(kMsgGameOver, tableWire::gameOver(result));
    return;
  }
  announceWins(settlement);
  showAllHands(settlement.winners);
  const std::vector<int> birdsAt = flyBirds(settlement);
  payBonusPool(settlement);
  const bool selfDrawn = settlement.discarder < 0;
  std::vector<std::vector<int>> owed(seatCount(), std::vector<int>(seatCount(), 0));
  std::vector<int> units(seatCount(), 0);
  for (int winner : settlement.winners) {
    const std::uint16_t word = settlement.seats[winner].winWord;
    for (int payer = 0; payer < seatCount(); ++payer) {
      if (payer == winner || (!selfDrawn && payer != settlement.discarder)) {
        continue;
      }
      // A bird that lands on the winner or on this payer adds a unit.
      const int fan = fourSeatFan(word, winner == banker_ || payer == banker_);
      const int due = fan + seats_[winner]->piao + seats_[payer]->piao + birdsAt[winner] + birdsAt[payer];
      owed[payer][winner] += due;
      units[winner] += due;
      units[payer] -= due;
    }
  }
  const std::vector<std::int32_t> moved = payUnits(owed);
  result.rate = settings_.rate;
  result.bankerId = userIdOf(banker_);
  result.secondId = userIdOf(settlement.winners.front());
  result.serviceFee = settings_.serviceFee;
  for (int s = 0; s < seatCount(); ++s) {
    const TablePlayer& player = *seats_[s];
    FourSeatResultRow& row = result.rows[s];
    row.userId = player.user.chrId;
    row.name = player.user.nickName;
    row.winWord = settlement.seats[s].winWord;
    row.birds = static_cast<std::uint8_t>(birdsAt[s]);
    row.fanWithPiao = static_cast<std::int16_t>(units[s]);
    row.level = player.user.stats[ClientUser::kLevel];
    row.experience = player.user.stats[ClientUser::kExperience];
    row.nextLevelExperience = player.user.stats[ClientUser::kNextLevelExperience];
    row.score = moved[s];
    // At a match table the client reads this field as the seat's points.
    row.gold = matchTable() ? static_cast<std::int32_t>(player.gold) : player.user.gold;
  }
  broadcast(kMsgGameOver, tableWire::gameOver(result));
}

void PracticeTable::finishTwoPlayer(const Settlement& settlement) {
  TwoPlayerResult result;
  if (settlement.drawn) {
    showAllHands({});
    broadcast(kMsgGameOver, tableWire::gameOver(result));
    return;
  }
  announceWins(settlement);
  showAllHands(settlement.winners);
  const int winner = settlement.winners.front();
  const int loser = (winner + 1) % seatCount();
  std::vector<std::vector<int>> owed(seatCount(), std::vector<int>(seatCount(), 0));
  owed[loser][winner] = twoPlayerTotal(settlement.baseFan, doubles_);
  const std::vector<std::int32_t> moved = payUnits(owed);
  result.result = TwoPlayerResult::kWon;
  result.winnerId = userIdOf(winner);
  result.loserId = userIdOf(loser);
  result.baseTimes = static_cast<std::int16_t>(settlement.baseFan);
  result.extraTimes = static_cast<std::int16_t>(doublingFan(doubles_));
  result.multiplier = static_cast<std::int16_t>(doublingMultiplier(doubles_));
  result.winAmount = moved[winner];
  result.loseAmount = -moved[loser];
  for (const FanItem& item : settlement.items) {
    result.itemCodes.push_back(item.code);
    result.itemValues.push_back(item.value);
  }
  broadcast(kMsgGameOver, tableWire::gameOver(result));
}

void PracticeTable::endHand() {
  if (hand_ && hand_->phase() == TablePhase::Over && !hand_->settlement().drawn) {
    banker_ = hand_->settlement().winners.front();
  }
  hand_.reset();
  for (int s = 0; s < seatCount(); ++s) {
    storeGold(s);
  }
  if (handOver_) {
    handOver_(*this);
  }
  tableState_ = kStateIdle;
  broadcast(kMsgTableState, tableWire::tableState(number_, kRoomTableFree));
  for (int s = 0; s < seatCount(); ++s) {
    TablePlayer& player = *seats_[s];
    player.ready = player.bot;
    if (player.leftDuringHand || player.offline) {
      // A player who left during the hand, or is still away at its end:
      // a fresh bot takes the seat.
      seats_[s].reset();
      continue;
    }
    // Automatic play lasts for the hand: the client takes its overlay away
    // at the game's end by itself, and the next hand is the player's own
    // again. No message says so: it would overtake the hand's last
    // animations in the client's queue and take the overlay away early.
    player.automatic = false;
  }
  fillWithBots();
}

// What the hands, bets and gifts did to a player's gold reaches the account
// store. The seat then plays on with what the account holds, so that gold
// granted meanwhile (relief, a purchase) counts at the table too.
void PracticeTable::storeGold(int seat) {
  std::optional<TablePlayer>& player = seats_[seat];
  if (!player || player->bot || !goldStore_) {
    return;
  }
  const std::int64_t change = std::int64_t{player->user.gold} - player->storedGold;
  const std::optional<std::int64_t> stored = goldStore_(player->user.chrId, change);
  if (!stored) {
    // Kept as it is: the next try writes the whole change.
    std::fprintf(stderr, "practice table %d: the gold of seat %d could not be stored\n", number_, seat);
    return;
  }
  player->user.gold = static_cast<std::int32_t>(std::clamp<std::int64_t>(*stored, 0, kMaxStoredGold));
  player->storedGold = player->user.gold;
  if (!matchTable()) {
    player->gold = player->user.gold;
  }
}

// --- snapshots ------------------------------------------------------------

TableSnapshot PracticeTable::snapshotFor(int viewer) const {
  TableSnapshot snapshot;
  snapshot.tableState = tableState_;
  snapshot.bankerId = userIdOf(banker_);
  snapshot.piaoOn = game_ == GameType::FourSeat && settings_.piao;
  snapshot.lastDiscarderId = lastDiscarderId_;
  snapshot.lastDiscard = lastDiscard_;
  if (hand_) {
    snapshot.currentUserId = userIdOf(hand_->current());
    snapshot.wallLeft = static_cast<std::uint8_t>(std::clamp(hand_->wallLeft(), 0, 255));
  }
  for (int s = 0; s < seatCount(); ++s) {
    SeatSnapshot seat;
    seat.userId = userIdOf(s);
    if (seats_[s]) {
      seat.piao = seats_[s]->piao;
    }
    if (hand_ && hand_->phase() != TablePhase::Waiting) {
      const SeatHand& hand = hand_->hand(s);
      seat.melds = hand.melds;
      seat.discards = hand.discards;
      seat.faceUp = s == viewer;
      seat.tiles = s == viewer ? hand.tiles : std::vector<std::uint8_t>(hand.tiles.size(), kHiddenTile);
      seat.doubles = seats_[s] ? seats_[s]->doubles : 0;
    }
    snapshot.seats.push_back(seat);
  }
  return snapshot;
}

}  // namespace practice
