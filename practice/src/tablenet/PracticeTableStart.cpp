// The start of a hand: stakes, dice, the deal and start hands.

#include "PracticeTable.h"

#include <algorithm>
#include <cstdio>

#include "PracticeTableRules.h"

namespace practice {

using namespace tableRules;

// --- the start of a hand --------------------------------------------------

void PracticeTable::onReady(int seat) {
  if (playing()) {
    std::fprintf(stderr, "practice table %d: seat %d is ready during a hand\n", number_, seat);
    return;
  }
  // The flag is set before the mask goes out and before the check, so the last seat to get ready
  // starts the hand within this same call.
  seats_[seat]->ready = true;
  sendReadyMask();
  startIfAllReady();
}

void PracticeTable::startIfAllReady() {
  // The optional is tested before its flag, so a vacant seat counts as not ready. The steps of the
  // hand rely on this when they dereference seats without a check.
  const bool allReady =
      std::all_of(seats_.begin(), seats_.end(), [](const std::optional<TablePlayer>& p) { return p && p->ready; });
  if (allReady) {
    startHand();
  }
}

void PracticeTable::startHand() {
  hand_.emplace(game_, banker_, wallSource_(game_));
  hand_->setLastTileOffer(game_ == GameType::FourSeat);
  // No seat has the number -1, so no turn counts as shown until dealHand stores the banker here.
  turnShown_ = -1;
  doubles_ = 0;
  lastDiscarderId_ = 0;
  lastDiscard_ = 0;
  tableState_ = kStateStarted;
  for (std::optional<TablePlayer>& player : seats_) {
    player->piao = 0;
    player->piaoChosen = false;
    player->doubles = 0;
  }
  broadcast(kMsgTableState, tableWire::tableState(number_, kRoomTablePlaying));
  collectJackpotBets();
  // Id 168 is the doubling question in the two-player game, so this switch may go to four-seat
  // tables only.
  if (game_ == GameType::FourSeat) {
    broadcast(kMsgCanPiao, tableWire::canPiaoSwitch(settings_.piao));
  }
  broadcast(kMsgStartGame, tableWire::startGame(userIdOf(banker_)));
  if (game_ == GameType::FourSeat) {
    // The pool grows before it is broadcast, so the amount the clients get includes this hand's
    // share.
    bonusPool_ += settings_.bonusPoolPerHand;
    broadcast(kMsgJcData, tableWire::jcData(bonusPool_));
  }
  // With piao on, afterPiao goes on to the dice once the stakes are known. Without this return the
  // dice would be asked for before the stakes.
  if (game_ == GameType::FourSeat && settings_.piao) {
    askPiao();
    return;
  }
  askDice();
}

// Players betting on the jackpot pay one bet of the room's rate each hand.
void PracticeTable::collectJackpotBets() {
  for (int s = 0; s < seatCount(); ++s) {
    TablePlayer& player = *seats_[s];
    // The jackpot takes gold; a match table's purse holds points.
    if (matchTable() || !player.jackpotBets || player.gold < settings_.rate) {
      continue;
    }
    player.gold -= settings_.rate;
    // The user record holds its own 32-bit copy of the gold, which has to follow the purse after
    // each payment.
    player.user.gold = static_cast<std::int32_t>(player.gold);
    jackpot_ += static_cast<std::uint32_t>(settings_.rate);
    sendJackpotTo(s);
  }
}

void PracticeTable::sendJackpotTo(int seat) {
  const TablePlayer& player = *seats_[seat];
  sendTo(seat, kMsgJackPot, tableWire::jackPot(jackpot_, kJackpotLargestBet, player.jackpotBets ? 1 : 0));
}

// Seats for which played() holds take the stake 1 at once; the others get a wait that onPiao
// answers. The closing call of afterPiao is needed when no seat has to be waited for, as no answer
// would then move the hand on.
void PracticeTable::askPiao() {
  for (int s = 0; s < seatCount(); ++s) {
    TablePlayer& player = *seats_[s];
    if (player.played()) {
      player.piao = kPiaoStakes[1];
      player.piaoChosen = true;
      broadcast(kMsgPiao, tableWire::piao(player.user.chrId, player.piao));
      continue;
    }
    await(s, Waiting::Piao, 0, settings_.diceMs);
  }
  afterPiao();
}

void PracticeTable::onPiao(int seat, WireReader& body) {
  std::uint8_t stake = body.u8();
  if (!body.ok() || decisions_[seat].what != Waiting::Piao) {
    std::fprintf(stderr, "practice table %d: seat %d chose a stake nobody asked for\n", number_, seat);
    return;
  }
  // A stake outside the list, such as 3, becomes 0 but still counts as an answer, so the table
  // does not stay waiting for this seat.
  if (std::find(kPiaoStakes.begin(), kPiaoStakes.end(), stake) == kPiaoStakes.end()) {
    std::fprintf(stderr, "practice table %d: seat %d chose the unknown stake %u; none taken\n", number_, seat, stake);
    stake = 0;
  }
  // This comes before afterPiao, which may register the wait for the dice on this same seat if it
  // is the banker.
  settle(seat);
  TablePlayer& player = *seats_[seat];
  player.piao = stake;
  player.piaoChosen = true;
  broadcast(kMsgPiao, tableWire::piao(player.user.chrId, stake));
  afterPiao();
}

// Runs after each choice and passes only when the last one is in. It tests piaoChosen and not the
// stake, because 0 is a valid choice.
void PracticeTable::afterPiao() {
  const bool chosen =
      std::all_of(seats_.begin(), seats_.end(), [](const std::optional<TablePlayer>& p) { return p->piaoChosen; });
  if (!chosen) {
    return;
  }
  std::array<std::int32_t, 4> stakes{};
  for (int s = 0; s < seatCount(); ++s) {
    stakes[s] = seats_[s]->piao;
  }
  broadcast(kMsgCanPiao, tableWire::canPiaoStakes(stakes));
  // askDice makes the same test below, so the prompt goes out exactly when the table then waits
  // for the banker's throw.
  if (throwsOwnDice(banker_)) {
    sendTo(banker_, kMsgQuestEat, tableWire::questEat(fourSeatClaim::kThrowDice));
  }
  askDice();
}

// The banker's client throws the dice by itself, on automatic play too: the
// client asks for them whenever its player is the banker. A bot's, and those
// of a player who has left, are thrown here.
void PracticeTable::askDice() {
  if (!throwsOwnDice(banker_)) {
    throwDice();
    return;
  }
  await(banker_, Waiting::Dice, 0, settings_.diceMs);
}

// A player's seat whose client is there, or is away for a moment and keeps
// its time limits.
bool PracticeTable::throwsOwnDice(int seat) const {
  const TablePlayer& player = *seats_[seat];
  return !player.bot && (player.session != 0 || player.offline);
}

void PracticeTable::onCallPoint(int seat) {
  // Being the banker is not enough: while stakes are being chosen the banker's seat is not waiting
  // for dice, and a throw is refused.
  if (seat != banker_ || decisions_[seat].what != Waiting::Dice) {
    std::fprintf(stderr, "practice table %d: seat %d threw dice out of turn\n", number_, seat);
    return;
  }
  settle(seat);
  throwDice();
}

void PracticeTable::throwDice() {
  // Both bounds are inclusive, giving 1 to 6. The two draws are separate statements, which fixes
  // their order; as arguments of one call it would be unspecified. The values go to the clients
  // only, and dealHand takes nothing from them.
  std::uniform_int_distribution<int> die(1, kDieFaces);
  const auto first = static_cast<std::uint8_t>(die(random_));
  const auto second = static_cast<std::uint8_t>(die(random_));
  broadcast(kMsgCallPoint, tableWire::callPoint(userIdOf(banker_), first, second));
  dealHand();
}

void PracticeTable::dealHand() {
  if (!hand_->start()) {
    std::fprintf(stderr, "practice table %d: the wall could not be dealt; the hand is off\n", number_);
    endHand();
    return;
  }
  // The events of the start are taken and dropped, because the messages below announce the deal.
  hand_->takeEvents();
  tableState_ = kStatePlaying;
  for (int s = 0; s < seatCount(); ++s) {
    sendTo(s, kMsgDeal, tableWire::deal(hand_->hand(s).tiles));
  }
  // Spectators get a hand of the usual size in which each tile is the hidden value 240, so no
  // seat's tiles reach them.
  const std::vector<std::uint8_t> hidden(kHandTiles, kHiddenTile);
  for (SessionId spectator : spectators_) {
    sendToSession(spectator, kMsgDeal, tableWire::deal(hidden));
  }
  if (game_ == GameType::FourSeat) {
    announceStartHands();
  }
  broadcast(kMsgTurn, tableWire::turn(userIdOf(banker_), 0));
  // Recorded before advance runs, since the banker's turn has just been broadcast.
  turnShown_ = banker_;
  advance();
}

// Start hands are shown to the table; they do not change the score here.
void PracticeTable::announceStartHands() {
  // A seat announces one kind at most. The tests run in a fixed order and each needs kind to be 0
  // still, so a hand with four of a kind and a missing suit shows only the four.
  for (int s = 0; s < seatCount(); ++s) {
    const std::vector<std::uint8_t>& tiles = hand_->hand(s).tiles;
    std::vector<std::uint8_t> shown;
    std::uint8_t kind = 0;
    std::vector<std::uint8_t> triplets;
    std::set<int> suits;
    // The set visits each distinct tile once, in ascending order, so the lowest four of a kind is
    // the one shown.
    for (std::uint8_t tile : std::set<std::uint8_t>(tiles.begin(), tiles.end())) {
      const int count = hand_->hand(s).count(tile);
      // The tens digit is the suit and the units digit the point: 25 is suit 2, point 5.
      suits.insert(tile / 10);
      if (count == kCopiesPerTile && kind == 0) {
        kind = kFourOfAKind;
        shown.assign(kCopiesPerTile, tile);
      }
      if (count >= 3) {
        triplets.push_back(tile);
      }
    }
    if (kind == 0 && std::none_of(tiles.begin(), tiles.end(), isTwoFiveEight)) {
      kind = kNoTwoFiveEight;
      shown = tiles;
    }
    if (kind == 0 && suits.size() < 3) {
      kind = kSuitMissing;
      shown = tiles;
    }
    if (kind == 0 && triplets.size() >= 2) {
      kind = kTwoTriplets;
      // Only the two lowest triplets are shown: 11, 14 and 23 give 11 11 11 14 14 14.
      for (int i = 0; i < 2; ++i) {
        shown.insert(shown.end(), 3, triplets[i]);
      }
    }
    if (kind != 0) {
      broadcast(kMsgStartHu, tableWire::startHu(userIdOf(s), kind, shown));
    }
  }
}

}  // namespace practice
