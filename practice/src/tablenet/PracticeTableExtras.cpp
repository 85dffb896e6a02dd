// Gifts, the jackpot, and the time limits of decisions.

#include "PracticeTable.h"

#include <algorithm>
#include <cstdio>

#include "../table/TableBot.h"
#include "PracticeTableRules.h"

namespace practice {

using namespace tableRules;

// --- gifts and the jackpot -------------------------------------------------

namespace {

// Serves the gift shop and the jackpot switch, and puts a time limit on what a seat is asked.
// await() records the question in decisions_[seat] and starts its timer, and settle() clears both.
// If the timer fires first, timedOut() has playFor() answer in the player's place and then calls
// advance() so the hand goes on. Gifts and the jackpot switch leave the decisions alone.
const std::vector<GiftItem>& giftCatalogue() {
  // Built on the first call and kept, so the references and iterators that onSendGift() takes stay
  // valid.
  static const std::vector<GiftItem> gifts = {
      {"rose", "玫瑰", false, 100, 1},      {"rose", "玫瑰99朵", false, 9000, 99}, {"cake", "蛋糕", false, 2000, 20},
      {"car", "跑车", false, 100000, 1000}, {"old", "旧礼物", true, 10, 0},
  };
  return gifts;
}

}  // namespace

void PracticeTable::onQuestGiftList(int seat, WireReader& body) {
  body.str();
  if (!body.ok()) {
    std::fprintf(stderr, "practice table %d: seat %d asked for gifts with a broken request\n", number_, seat);
    return;
  }
  sendTo(seat, kMsgGiftList, tableWire::giftList(giftCatalogue()));
}

// A gift goes to another player at the table and costs its price.
void PracticeTable::onSendGift(int seat, WireReader& body) {
  const std::string name = body.str();
  const std::string receiverName = body.str();
  if (!body.ok()) {
    std::fprintf(stderr, "practice table %d: seat %d sent a broken gift\n", number_, seat);
    return;
  }
  const std::vector<GiftItem>& gifts = giftCatalogue();
  // A hidden gift counts as unknown and cannot be sent.
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const GiftItem& g) { return g.name == name && !g.hidden; });
  int receiver = -1;
  for (int s = 0; s < seatCount(); ++s) {
    // Skipping the sender's own seat rules out gifts to oneself. Should two others share the
    // nickname, the higher seat receives it.
    if (seats_[s] && s != seat && seats_[s]->user.nickName == receiverName) {
      receiver = s;
    }
  }
  TablePlayer& sender = *seats_[seat];
  // Gifts are bought with gold, which a match table keeps apart from its points.
  const std::int64_t purse = matchTable() ? sender.user.gold : sender.gold;
  // The end() test must come first, since gift->price may not be read without a match. A purse
  // equal to the price is enough.
  if (gift == gifts.end() || receiver < 0 || purse < gift->price) {
    std::fprintf(stderr, "practice table %d: seat %d cannot send the gift \"%s\" to \"%s\"\n", number_, seat,
                 name.c_str(), receiverName.c_str());
    return;
  }
  if (matchTable()) {
    // storeGold() works out the change to store from user.gold, so the price has to come off that
    // field at both kinds of table.
    sender.user.gold -= gift->price;
  } else {
    sender.gold -= gift->price;
    sender.user.gold = static_cast<std::int32_t>(sender.gold);
  }
  seats_[receiver]->user.charm += gift->charm;
  broadcast(kMsgSendGift,
            tableWire::sendGift(sender.user.chrId, seats_[receiver]->user.chrId, *gift, sender.user.gold));
}

void PracticeTable::onJackPot(int seat, WireReader& body) {
  const std::uint8_t value = body.u8();
  if (!body.ok() || (value != 0 && value != kJackpotAutoBet)) {
    std::fprintf(stderr, "practice table %d: seat %d sent an unknown jackpot switch\n", number_, seat);
    return;
  }
  TablePlayer& player = *seats_[seat];
  player.jackpotBets = value == kJackpotAutoBet;
  sendJackpotTo(seat);
}

// --- decisions and time limits --------------------------------------------

std::uint64_t PracticeTable::turnMs() const {
  return game_ == GameType::FourSeat ? settings_.fourSeatTurnMs : settings_.twoPlayerTurnMs;
}

// The time limit starts once the client has shown everything before it.
void PracticeTable::await(int seat, Waiting what, std::uint8_t offered, std::uint64_t limitMs, bool onTurn) {
  // Drops an earlier question's timer, which would otherwise fire on the new question.
  settle(seat);
  const std::uint64_t now = clock_.nowMs();
  // Taking the later time keeps the unsigned subtraction below from wrapping. With now 10000, the
  // client busy until 12500, a limit of 15000 and a grace of 1000, the delay is 2500 + 15000 +
  // 1000 = 18500.
  const std::uint64_t shownAt = std::max(now, seats_[seat]->clientBusyUntil);
  const std::uint64_t delay = shownAt - now + limitMs + settings_.graceMs;
  Decision& decision = decisions_[seat];
  decision.what = what;
  decision.offered = offered;
  decision.onTurn = onTurn;
  // The callback knows only the seat and acts on whatever decision stands when it fires, so a
  // replaced question must have its timer cancelled.
  decision.timer = timers_.after(delay, [this, seat] { timedOut(seat); });
}

void PracticeTable::settle(int seat) {
  Decision& decision = decisions_[seat];
  timers_.cancel(decision.timer);
  decision = Decision{};
}

void PracticeTable::timedOut(int seat) {
  // This timer has already fired; clearing its id keeps settle() from cancelling it again.
  decisions_[seat].timer = 0;
  std::fprintf(stderr, "practice table %d: seat %d ran out of time; the service plays for it\n", number_, seat);
  if (!seats_[seat]->offline) {
    // Only a connected client is told; an offline seat keeps its time
    // limits until its player is back.
    setAutomatic(seat, true);
  }
  playFor(seat);
  advance();
}

// What the service does for a player who does not answer.
void PracticeTable::playFor(int seat) {
  const Decision decision = decisions_[seat];
  // Clearing comes before the move, because clearing afterwards would also wipe a question that
  // the move itself opens.
  settle(seat);
  switch (decision.what) {
    case Waiting::Dice:
      throwDice();
      break;
    case Waiting::Piao: {
      TablePlayer& player = *seats_[seat];
      // A silent player keeps the piao value the seat already has.
      player.piaoChosen = true;
      broadcast(kMsgPiao, tableWire::piao(player.user.chrId, player.piao));
      afterPiao();
      break;
    }
    case Waiting::Turn:
    case Waiting::KongChoice:
    // A kong or ting choice still open has not changed the hand, so the whole turn can be played
    // from the start.
    case Waiting::TingTile:
      TableBot::playTurn(*hand_);
      break;
    case Waiting::Claim:
    case Waiting::ChowChoice:
      TableBot::answerClaim(*hand_, seat);
      break;
    case Waiting::LastTile:
      hand_->answerLastTile(seat, true);
      break;
    // Silence takes the win and never doubles.
    case Waiting::DoubleOrWin:
      if (decision.onTurn) {
        hand_->winSelfDrawn(seat);
      } else {
        hand_->claim(seat, ClaimKind::Win);
      }
      break;
    case Waiting::None:
      break;
  }
}

void PracticeTable::setAutomatic(int seat, bool on) {
  TablePlayer& player = *seats_[seat];
  // The client is told only of a change, so repeated requests send nothing.
  if (player.automatic == on) {
    return;
  }
  player.automatic = on;
  sendTo(seat, kMsgAutoOutCard, tableWire::autoOutCard(on ? 1 : 0));
}

}  // namespace practice
