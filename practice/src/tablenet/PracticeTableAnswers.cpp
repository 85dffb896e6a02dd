// The players' answers: discards, claims, choices, doubling, automatic play and emotions.

#include "PracticeTable.h"

#include <algorithm>
#include <cstdio>

#include "PracticeTableRules.h"

namespace practice {

using namespace tableRules;

// Turns the messages a player sends into moves on the hand. An answer about the hand is checked
// against the question held in decisions_[seat], which also records what was offered; one that
// does not fit is dropped, leaving that question and its time limit in place. A valid one clears
// the question through settle(), moves hand_ or opens a follow-up question, and ends in advance(),
// which runs the hand on. Emotions go round the table without touching the hand.
void PracticeTable::onOutCard(int seat, WireReader& body) {
  const std::uint8_t tile = body.u8();
  // hand_ is tested before it is used because endHand() resets it between hands. The Waiting::Turn
  // test also refuses a plain discard while the seat still owes a kong, ting or doubling answer in
  // the same turn.
  if (!body.ok() || !hand_ || hand_->phase() != TablePhase::Turn || hand_->current() != seat ||
      decisions_[seat].what != Waiting::Turn) {
    std::fprintf(stderr, "practice table %d: seat %d discarded out of turn (current seat %d, waiting for %d)\n",
                 number_, seat, hand_ ? hand_->current() : -1, static_cast<int>(decisions_[seat].what));
    return;
  }
  if (!hand_->discard(seat, tile)) {
    return;
  }
  // Must come before advance(): stepTurn() takes a leftover decision as a question still open and
  // would not ask this seat again, and the old timer could still fire.
  settle(seat);
  advance();
}

// The pending question, not the tag, picks the handler. A seat that was already sent on to a chow
// or kong choice falls into the last branch.
void PracticeTable::onRetEat(int seat, WireReader& body) {
  const std::uint8_t tag = body.u8();
  if (!body.ok() || !hand_) {
    std::fprintf(stderr, "practice table %d: seat %d sent a claim answer without a hand\n", number_, seat);
    return;
  }
  const Waiting what = decisions_[seat].what;
  if (what == Waiting::DoubleOrWin) {
    answerDoubleOrWin(seat, tag);
  } else if (what == Waiting::Turn) {
    answerOnTurn(seat, tag);
  } else if (what == Waiting::Claim) {
    answerClaim(seat, tag);
  } else {
    std::fprintf(stderr, "practice table %d: seat %d answered a claim nobody offered\n", number_, seat);
    return;
  }
  // Also runs after a refused answer; the decision still stands then, so the seat is not asked a
  // second time.
  advance();
}

void PracticeTable::answerOnTurn(int seat, std::uint8_t tag) {
  const std::uint8_t offered = decisions_[seat].offered;
  // Waiting::Turn is left in place, so onOutCard() accepts the discard that follows and the time
  // limit keeps running.
  if (tag == 0) {
    return;  // the turn goes on: the player discards
  }
  // Each bit of the answer must have been offered: with an offer of 6, a tag of 4 passes, while 1
  // gives 1 & 6 = 0 and is refused.
  if ((tag & offered) != tag) {
    std::fprintf(stderr, "practice table %d: seat %d answered %u to an offer of %u\n", number_, seat, tag, offered);
    return;
  }
  const TurnOptions options = hand_->turnOptions();
  const bool fourSeat = game_ == GameType::FourSeat;
  // Two-player wins never arrive here, since offerTurn() sends them to the doubling question.
  if (fourSeat && tag == fourSeatClaim::kWin) {
    settle(seat);
    hand_->winSelfDrawn(seat);
    return;
  }
  const bool kong =
      fourSeat ? (tag == fourSeatClaim::kKong || tag == fourSeatClaim::kBu) : tag == twoPlayerClaim::kKong;
  if (kong) {
    // front() below relies on the list not being empty, which holds because turnFlags() offers a
    // kong only when there is one.
    if (options.kongs.size() > 1) {
      askKongChoice(seat, options.kongs);
      return;
    }
    settle(seat);
    hand_->kong(seat, options.kongs.front());
    return;
  }
  // Ting is not declared yet: onSelectCard() does that together with the discard of the chosen
  // tile.
  if (!fourSeat && tag == twoPlayerClaim::kTing) {
    settle(seat);
    sendTo(seat, kMsgSelectCard, tableWire::selectCard(twoPlayerClaim::kAskTingTile, {}));
    await(seat, Waiting::TingTile, 0, turnMs());
  }
}

void PracticeTable::answerClaim(int seat, std::uint8_t tag) {
  const std::uint8_t offered = decisions_[seat].offered;
  // A tag of 0 passes this test for any offer and ends as ClaimKind::Pass.
  if ((tag & offered) != tag) {
    std::fprintf(stderr, "practice table %d: seat %d claimed %u, offered %u\n", number_, seat, tag, offered);
    return;
  }
  const ClaimOptions options = hand_->claimOptions(seat);
  const bool fourSeat = game_ == GameType::FourSeat;
  ClaimKind kind = ClaimKind::Pass;
  if (tag == (fourSeat ? fourSeatClaim::kWin : twoPlayerClaim::kWin)) {
    kind = ClaimKind::Win;
  } else if (fourSeat ? (tag == fourSeatClaim::kKong || tag == fourSeatClaim::kBu) : tag == twoPlayerClaim::kKong) {
    kind = ClaimKind::Kong;
  } else if (tag == (fourSeat ? fourSeatClaim::kPung : twoPlayerClaim::kPung)) {
    kind = ClaimKind::Pung;
  } else if (tag == (fourSeat ? fourSeatClaim::kChow : twoPlayerClaim::kChow)) {
    // One discard can fit several runs: a 5 may complete 3-4-5 or 4-5-6, with lows 3 and 4, and
    // only the player can choose.
    if (options.chowLows.size() > 1) {
      askChowChoice(seat, options.chowLows);
      return;
    }
    settle(seat);
    hand_->claim(seat, ClaimKind::Chow, options.chowLows.front());
    return;
  }
  settle(seat);
  hand_->claim(seat, kind);
}

void PracticeTable::answerDoubleOrWin(int seat, std::uint8_t tag) {
  // A copy, because settle() wipes the stored decision while onTurn is still needed afterwards.
  const Decision decision = decisions_[seat];
  const bool mayDouble = decision.offered == kMayDouble;
  if (tag != twoPlayerClaim::kWin && tag != 0 && !(tag == twoPlayerClaim::kDouble && mayDouble)) {
    std::fprintf(stderr, "practice table %d: seat %d answered %u to the doubling question\n", number_, seat, tag);
    return;
  }
  settle(seat);
  if (tag == twoPlayerClaim::kWin) {
    if (decision.onTurn) {
      hand_->winSelfDrawn(seat);
    } else {
      hand_->claim(seat, ClaimKind::Win);
    }
    return;
  }
  const bool doubled = tag == twoPlayerClaim::kDouble;
  if (doubled) {
    // Counted before the total is worked out, so the announced total already includes this
    // doubling.
    ++doubles_;
    ++seats_[seat]->doubles;
  }
  // The win is tried on a copy to learn its fan; the real hand plays on.
  MahjongTable trial = *hand_;
  const bool won = decision.onTurn ? trial.winSelfDrawn(seat) : trial.claim(seat, ClaimKind::Win);
  const int total = twoPlayerTotal(won ? std::max(1, trial.settlement().baseFan) : 1, doubles_);
  broadcast(kMsgSltSolve,
            tableWire::sltSolve(doubled ? kDoubled : kPassedWin, static_cast<std::int16_t>(total), userIdOf(seat)));
  if (decision.onTurn) {
    // The player plays on: its drawn tile must go when it has declared ting.
    const std::uint8_t flags = turnFlags(seat);
    if (flags != 0) {
      sendTo(seat, kMsgQuestEat, tableWire::questEat(flags));
    }
    // Waits for the discard directly instead of through offerTurn(), which would find the same win
    // and ask about it again.
    await(seat, Waiting::Turn, flags, turnMs());
    return;
  }
  // Turning down a win on a discard gives up a chow, pung or kong of that tile as well.
  hand_->claim(seat, ClaimKind::Pass);
}

void PracticeTable::askChowChoice(int seat, const std::vector<std::uint8_t>& lows) {
  settle(seat);
  sendTo(seat, kMsgSelectCard, chowChoice(lows));
  // The hand still awaits this seat's claim, so the new decision must be in place before
  // onRetEat() calls advance(); otherwise stepClaims() would offer the claim afresh.
  await(seat, Waiting::ChowChoice, 0, turnMs());
}

WireWriter PracticeTable::chowChoice(const std::vector<std::uint8_t>& lows) const {
  const std::vector<std::uint8_t> tiles = chowCandidates(lows, hand_->lastDiscard());
  return tableWire::selectCard(static_cast<std::uint8_t>(tiles.size()), tiles);
}

void PracticeTable::askKongChoice(int seat, const std::vector<std::uint8_t>& kongs) {
  settle(seat);
  sendTo(seat, kMsgSelectCard, kongChoice(kongs));
  await(seat, Waiting::KongChoice, 0, turnMs());
}

WireWriter PracticeTable::kongChoice(const std::vector<std::uint8_t>& kongs) const {
  const std::uint8_t mode = game_ == GameType::FourSeat ? kFourSeatKongChoice : kTwoPlayerKongChoice;
  // The first byte carries both the mode and the number of kongs.
  return tableWire::selectCard(static_cast<std::uint8_t>(mode | kongs.size()), kongs);
}

void PracticeTable::onSelectCard(int seat, WireReader& body) {
  const std::uint8_t tile = body.u8();
  const Waiting what = decisions_[seat].what;
  if (!body.ok() || !hand_) {
    return;
  }
  // Stays false when the hand refuses the tile, and the player can then choose again within the
  // same time limit.
  bool accepted = false;
  if (what == Waiting::ChowChoice) {
    accepted = hand_->claim(seat, ClaimKind::Chow, chowLowFromChoice(tile, hand_->lastDiscard()));
  } else if (what == Waiting::KongChoice) {
    accepted = hand_->kong(seat, tile);
  } else if (what == Waiting::TingTile) {
    accepted = hand_->discard(seat, tile, true);
  } else {
    std::fprintf(stderr, "practice table %d: seat %d chose a tile nobody asked for\n", number_, seat);
  }
  if (accepted) {
    settle(seat);
    advance();
  }
}

void PracticeTable::onAutoOutCard(int seat, WireReader& body) {
  const std::uint8_t value = body.u8();
  if (!body.ok()) {
    return;
  }
  setAutomatic(seat, value != 0);
  // A question already open would otherwise wait for its time limit, as stepTurn() does not move a
  // seat with a pending decision.
  if (value != 0 && decisions_[seat].what != Waiting::None) {
    playFor(seat);
    advance();
  }
}

void PracticeTable::onVoiceEmotion(int seat, WireReader& body) {
  const std::uint16_t word = body.u16();
  // Read only so that ok() covers the whole message; the text is not passed on.
  body.str();
  if (!body.ok()) {
    std::fprintf(stderr, "practice table %d: seat %d sent a broken emotion\n", number_, seat);
    return;
  }
  TablePlayer& player = *seats_[seat];
  const std::uint64_t now = clock_.nowMs();
  // emotionSent lets the first emotion through whatever lastEmotionMs holds. Refused emotions do
  // not restart the cool-down.
  if (player.emotionSent && now - player.lastEmotionMs < kEmotionCoolDownMs) {
    std::fprintf(stderr, "practice table %d: seat %d sent emotions too fast\n", number_, seat);
    return;
  }
  player.emotionSent = true;
  player.lastEmotionMs = now;
  broadcast(kMsgVoiceEmotion, tableWire::voiceEmotion(word, player.user.chrId));
}

}  // namespace practice
