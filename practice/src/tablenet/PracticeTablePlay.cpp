// Running a hand: turns, claims, the last tile, and telling the clients what happened.

#include "PracticeTable.h"

#include <algorithm>
#include <cstdio>

#include "../table/TableBot.h"
#include "PracticeTableRules.h"

namespace practice {

using namespace tableRules;

// --- running the hand -----------------------------------------------------

void PracticeTable::advance() {
  // Should a callback such as handOver_ or botScript_ lead back here, the inner call returns at
  // once and the running loop carries on.
  if (advancing_ || !hand_) {
    return;
  }
  advancing_ = true;
  // hand_ is tested at each step because finishHand() resets it. The step limit bounds a long run
  // of moves made by the service.
  for (int step = 0; step < kMaxStepsPerAdvance && hand_; ++step) {
    // Clients must see a draw, discard or meld before the question it leads to, and the last
    // events must go out before finishHand() drops the hand.
    publishEvents();
    const TablePhase phase = hand_->phase();
    bool progressed = false;
    if (phase == TablePhase::Over) {
      // progressed stays false here, so the loop ends with the hand.
      finishHand();
    } else if (phase == TablePhase::Turn) {
      progressed = stepTurn();
    } else if (phase == TablePhase::Claims) {
      progressed = stepClaims();
    } else if (phase == TablePhase::LastTile) {
      progressed = stepLastTile();
    }
    if (!progressed) {
      break;
    }
  }
  advancing_ = false;
}

bool PracticeTable::stepTurn() {
  const int seat = hand_->current();
  // advance() passes here after many messages; asking again each time would restart the player's
  // time limit.
  if (decisions_[seat].what != Waiting::None) {
    return false;
  }
  if (seats_[seat]->played()) {
    playBotTurn(seat);
    return true;
  }
  offerTurn(seat);
  return false;
}

bool PracticeTable::stepClaims() {
  bool waiting = false;
  for (int seat = 0; seat < seatCount(); ++seat) {
    if (!hand_->awaitsClaim(seat)) {
      continue;
    }
    if (seats_[seat]->played()) {
      // An offer made before the seat went to the service is dropped with
      // its time limit, or the seat would wait on an answer nobody gives.
      settle(seat);
      answerBotClaim(seat);
      // One answer at a time: it may end the claims, so advance() publishes the events and looks
      // at the phase again before another seat is handled.
      return true;
    }
    if (decisions_[seat].what == Waiting::None) {
      offerClaim(seat);
    }
    // The loop goes on to the other seats, so players who can claim the same discard are asked
    // together and their time limits run side by side.
    waiting = true;
  }
  // True only when no seat is left to answer and the phase has moved on. If it is still Claims,
  // false stops the loop instead of letting it spin.
  return !waiting && hand_->phase() != TablePhase::Claims;
}

void PracticeTable::playBotTurn(int seat) {
  // The script serves real bots only; a player's seat on automatic play goes to TableBot, as does
  // a bot whose script returns false.
  const bool scripted = seats_[seat]->bot && botScript_ && botScript_(*hand_, seat);
  if (!scripted) {
    TableBot::playTurn(*hand_);
  }
}

void PracticeTable::answerBotClaim(int seat) {
  const bool scripted = seats_[seat]->bot && botScript_ && botScript_(*hand_, seat);
  if (!scripted) {
    TableBot::answerClaim(*hand_, seat);
  }
}

// A bot always takes the last tile; a player is asked.
bool PracticeTable::stepLastTile() {
  const int seat = hand_->current();
  if (decisions_[seat].what != Waiting::None) {
    return false;
  }
  if (seats_[seat]->played()) {
    hand_->answerLastTile(seat, true);
    return true;
  }
  sendTo(seat, kMsgQuestHaidi, WireWriter());
  // onRetHaidi() accepts an answer only while this decision stands; on a timeout playFor() takes
  // the tile.
  await(seat, Waiting::LastTile, 0, turnMs());
  return false;
}

void PracticeTable::onRetHaidi(int seat, WireReader& body) {
  constexpr std::uint8_t kTakeLastTile = 1;
  const std::uint8_t answer = body.u8();
  if (!body.ok() || decisions_[seat].what != Waiting::LastTile) {
    std::fprintf(stderr, "practice table %d: seat %d answered a last tile nobody offered\n", number_, seat);
    return;
  }
  settle(seat);
  // Any value other than 1 declines the tile.
  hand_->answerLastTile(seat, answer == kTakeLastTile);
  advance();
}

void PracticeTable::publishEvents() {
  for (const TableEvent& event : hand_->takeEvents()) {
    const std::int32_t userId = userIdOf(event.seat);
    switch (event.kind) {
      case EventKind::Drew:
        // A seat that already has the turn, say one drawing a replacement after a kong in its own
        // turn, is not announced twice.
        if (turnShown_ != event.seat) {
          broadcast(kMsgTurn, tableWire::turn(userId, 0));
          turnShown_ = event.seat;
        }
        sendTo(event.seat, kMsgGetCard, tableWire::getCard(userId, event.tile, event.replacement));
        // The others learn that a tile was drawn, but not which one.
        broadcastExcept(event.seat, kMsgGetCard, tableWire::getCard(userId, kHiddenTile, event.replacement));
        break;
      case EventKind::DeclaredTing:
        broadcast(kMsgCallEat, tableWire::callEat(userId, kCallKongOrTing));
        break;
      case EventKind::Discarded:
        broadcast(kMsgOutCard, tableWire::outCard(userId, event.tile));
        // Kept outside the hand for snapshotFor(), which reports the last discard.
        lastDiscarderId_ = userId;
        lastDiscard_ = event.tile;
        // No seat matches -1, so the next draw announces its turn even if the same seat draws
        // again.
        turnShown_ = -1;
        break;
      case EventKind::Melded:
        publishMeld(event);
        break;
      default:
        break;
    }
  }
}

void PracticeTable::publishMeld(const TableEvent& event) {
  const std::int32_t userId = userIdOf(event.seat);
  const EATCARD& meld = event.meld;
  const std::uint8_t tile = event.tile;
  if (meld.m_btKind == kEatChow) {
    std::vector<std::uint8_t> own;
    // Collects the two tiles from the player's own hand, so that the claimed one can be shown
    // between them: a run from 3 with 5 claimed leaves 3 and 4 and is sent as 3, 5, 4.
    for (int t = meld.m_btFirst; t < meld.m_btFirst + 3; ++t) {
      if (t != tile) {
        own.push_back(static_cast<std::uint8_t>(t));
      }
    }
    broadcast(kMsgCallEat, tableWire::callEat(userId, kCallChow));
    broadcast(kMsgEat, tableWire::eat(userId, kShowChow, {own[0], tile, own[1]}));
  } else if (meld.m_btKind == kEatPung) {
    broadcast(kMsgCallEat, tableWire::callEat(userId, kCallPung));
    broadcast(kMsgEat, tableWire::eat(userId, kShowPung, {tile, tile, tile}));
  } else {
    std::uint8_t action = kCallKongOrBu;
    if (game_ == GameType::FourSeat) {
      const SeatHand& hand = hand_->hand(event.seat);
      // Four-seat clients get a different call when the hand has waits; in a two-player game the
      // call is the same for all kongs.
      action = readyWaits(game_, hand.tiles, hand.melds).empty() ? kCallKongOrBu : kCallKongOrTing;
    }
    const std::uint8_t kind = meld.m_btKind == kEatConcealedKong ? kShowConcealedKong : kShowKong;
    broadcast(kMsgCallEat, tableWire::callEat(userId, action));
    broadcast(kMsgEat, tableWire::eat(userId, kind, {tile, tile, tile, tile}));
  }
  // After a chow or pung the player discards without drawing, so no Drew event would announce the
  // turn. A kong brings a replacement tile, and its Drew event does so.
  if (meld.m_btKind == kEatChow || meld.m_btKind == kEatPung) {
    broadcast(kMsgTurn, tableWire::turn(userId, 0));
    turnShown_ = event.seat;
  }
}

// The result is both sent to the client and stored as the offer, and answerOnTurn() tests the
// reply against the same bits.
std::uint8_t PracticeTable::turnFlags(int seat) const {
  const TurnOptions options = hand_->turnOptions();
  const SeatHand& hand = hand_->hand(seat);
  std::uint8_t flags = 0;
  if (game_ == GameType::TwoPlayer) {
    if (!options.kongs.empty()) {
      flags |= twoPlayerClaim::kKong;
    }
    // Once ting is declared it is not offered again.
    if (!options.tingDiscards.empty() && !hand.tingDeclared) {
      flags |= twoPlayerClaim::kTing;
    }
    return flags;
  }
  if (options.win) {
    flags |= fourSeatClaim::kWin;
  }
  if (!options.kongs.empty()) {
    // Set for any kong. kKong is added below when at least one kong leaves the hand with waits, so
    // both flags can be on together.
    flags |= fourSeatClaim::kBu;
  }
  for (std::uint8_t tile : options.kongs) {
    SeatHand after = hand;
    // A single copy in hand means the other three already lie in a meld, so one tile leaves the
    // hand; otherwise all four come from the hand as a concealed kong.
    const bool added = after.count(tile) == 1;
    after.remove(tile, added ? 1 : kCopiesPerTile);
    after.melds.push_back(EATCARD{added ? kEatExposedKong : kEatConcealedKong, tile, tile});
    if (!readyWaits(game_, after.tiles, after.melds).empty()) {
      flags |= fourSeatClaim::kKong;
    }
  }
  return flags;
}

// The two-player flags carry no win, because offerClaim() puts that to the doubling question
// first.
std::uint8_t PracticeTable::claimFlags(const ClaimOptions& options) const {
  std::uint8_t flags = 0;
  if (game_ == GameType::TwoPlayer) {
    flags |= options.chowLows.empty() ? 0 : twoPlayerClaim::kChow;
    flags |= options.pung ? twoPlayerClaim::kPung : 0;
    flags |= options.kong ? twoPlayerClaim::kKong : 0;
    return flags;
  }
  flags |= options.chowLows.empty() ? 0 : fourSeatClaim::kChow;
  flags |= options.pung ? fourSeatClaim::kPung : 0;
  if (options.kong) {
    // Unlike turnFlags(), this sets exactly one of the two kong flags, since a single discard
    // allows a single kong.
    flags |= options.kongKeepsReady ? fourSeatClaim::kKong : fourSeatClaim::kBu;
  }
  flags |= options.win ? fourSeatClaim::kWin : 0;
  return flags;
}

void PracticeTable::offerTurn(int seat) {
  if (game_ == GameType::TwoPlayer && hand_->turnOptions().win) {
    askDoubleOrWin(seat, true);
    return;
  }
  const std::uint8_t flags = turnFlags(seat);
  if (flags != 0) {
    sendTo(seat, kMsgQuestEat, tableWire::questEat(flags));
  }
  // Needed even with nothing to offer, because the player still has to discard within the time
  // limit.
  await(seat, Waiting::Turn, flags, turnMs());
}

void PracticeTable::offerClaim(int seat) {
  const ClaimOptions options = hand_->claimOptions(seat);
  if (game_ == GameType::TwoPlayer && options.win) {
    askDoubleOrWin(seat, false);
    return;
  }
  const std::uint8_t flags = claimFlags(options);
  // Sent without testing for 0, as stepClaims() calls this only for a seat whose claim the hand
  // awaits.
  sendTo(seat, kMsgQuestEat, tableWire::questEat(flags));
  await(seat, Waiting::Claim, flags, turnMs());
}

// Two players: a winning tile asks the winner whether to win now or double
// and play on; the other player is told what is at stake.
void PracticeTable::askDoubleOrWin(int seat, bool onTurn) {
  const DoubleNotice notice = doubleNotice(seat, onTurn);
  broadcast(kMsgNoticeSlt, tableWire::noticeSlt(notice));
  // canDouble is stored as the offer, and answerDoubleOrWin() compares it with kMayDouble to
  // decide whether doubling is allowed.
  await(seat, Waiting::DoubleOrWin, notice.canDouble, turnMs(), onTurn);
}

DoubleNotice PracticeTable::doubleNotice(int seat, bool onTurn) const {
  // The win is played on a copy, so working out the stakes leaves the real hand as it was.
  MahjongTable trial = *hand_;
  const bool won = onTurn ? trial.winSelfDrawn(seat) : trial.claim(seat, ClaimKind::Win);
  // Counts at least 1, so a base fan of 0, or a win the trial refuses, still gives a stake.
  const int fan = won ? std::max(1, trial.settlement().baseFan) : 1;
  DoubleNotice notice;
  notice.totalTimes = twoPlayerTotal(fan, doubles_);
  // With 6 total times at a rate of 100, the notice shows 600 to win and 600 to lose.
  notice.winScore = notice.totalTimes * settings_.rate;
  notice.lostScore = notice.winScore;
  notice.waterScore = settings_.serviceFee;
  notice.askedId = userIdOf(seat);
  // With a limit of 3, a table that has doubled twice may double once more; after the third the
  // answer can only be to win or pass.
  notice.canDouble = doubles_ < settings_.maxDoubles ? kMayDouble : kDoubleLimitReached;
  return notice;
}

}  // namespace practice
