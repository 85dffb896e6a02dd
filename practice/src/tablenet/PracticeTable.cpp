/*
 * Seats players, bots and spectators at a table and sends each of them what their client needs to
 * show it. Messages to a seat go through sendTo, which also estimates how long the client will be
 * busy showing them; spectators are reached by session. A seat's session id carries most of the
 * state: 0 means nothing is sent there. Whether a hand is being played decides if someone who goes
 * is removed at once or keeps the seat until later.
 */
#include "PracticeTable.h"

#include <algorithm>
#include <cstdio>

#include "PracticeTableRules.h"

namespace practice {

using namespace tableRules;

// Both vectors get their final size here and share the seat index. The qualified seatCount is the
// free function; the member of the same name reads the size of seats_, which is only being built.
PracticeTable::PracticeTable(GameType game, int number, GameServer& server, Timers& timers, const ServiceClock& clock,
                             std::mt19937_64& random, TableSettings settings)
    : game_(game),
      number_(number),
      server_(server),
      timers_(timers),
      clock_(clock),
      random_(random),
      settings_(settings),
      seats_(practice::seatCount(game)),
      decisions_(practice::seatCount(game)),
      nextBotId_(kFirstBotId + number * 10),
      bonusPool_(settings.bonusPoolStart),
      jackpot_(settings.jackpotStart) {
  wallSource_ = [this](GameType type) { return Wall::shuffled(type, random_); };
}

PracticeTable::~PracticeTable() {
  // A pending timer must not outlive the table it was set for.
  for (Decision& decision : decisions_) {
    timers_.cancel(decision.timer);
  }
}

// --- sending --------------------------------------------------------------

void PracticeTable::sendToSession(SessionId session, std::uint16_t id, const WireWriter& body) {
  // A session that the server no longer knows is skipped, so callers need not check for a closed
  // connection.
  if (GameSession* target = server_.session(session)) {
    target->send(id, body);
  }
}

void PracticeTable::sendTo(int seat, std::uint16_t id, const WireWriter& body) {
  std::optional<TablePlayer>& player = seats_[seat];
  if (!player || player->session == 0) {
    return;
  }
  const std::uint64_t now = clock_.nowMs();
  // Holds add up while the client is still busy, otherwise they start now. With a hold of 300,
  // busy until 5000 at time 4000 becomes 5300; at time 6000 it becomes 6300.
  player->clientBusyUntil = std::max(player->clientBusyUntil, now) + holdMsOf(id, body.data());
  sendToSession(player->session, id, body);
}

// No seat has the index -1, so nobody is left out.
void PracticeTable::broadcast(std::uint16_t id, const WireWriter& body) { broadcastExcept(-1, id, body); }

void PracticeTable::broadcastExcept(int seat, std::uint16_t id, const WireWriter& body) {
  for (int s = 0; s < seatCount(); ++s) {
    if (s != seat) {
      sendTo(s, id, body);
    }
  }
  // Spectators get the message even when a seat is left out.
  for (SessionId spectator : spectators_) {
    sendToSession(spectator, id, body);
  }
}

std::int32_t PracticeTable::userIdOf(int seat) const {
  // An index outside the table, such as -1 for no seat, gives 0, as does an empty seat.
  return seat >= 0 && seat < seatCount() && seats_[seat] ? seats_[seat]->user.chrId : 0;
}

int PracticeTable::seatOf(std::int32_t userId) const {
  for (int s = 0; s < seatCount(); ++s) {
    if (seats_[s] && seats_[s]->user.chrId == userId) {
      return s;
    }
  }
  return -1;
}

// Pass a real session id: bots and players who are away all have session 0, so 0 would match the
// first of them.
int PracticeTable::seatOfSession(SessionId session) const {
  for (int s = 0; s < seatCount(); ++s) {
    if (seats_[s] && seats_[s]->session == session) {
      return s;
    }
  }
  return -1;
}

// Me first, then everybody else already seated.
void PracticeTable::sendSeatingTo(int seat) {
  sendTo(seat, kMsgEnterTable, enterTableBody(number_, seats_[seat]->user));
  for (int s = 0; s < seatCount(); ++s) {
    if (s != seat && seats_[s]) {
      sendTo(seat, kMsgEnterTable, enterTableBody(number_, seats_[s]->user));
    }
  }
}

void PracticeTable::sendReadyMask() {
  std::uint8_t mask = 0;
  for (int s = 0; s < seatCount(); ++s) {
    if (seats_[s] && seats_[s]->ready) {
      // Bit s stands for seat s: seats 0 and 2 ready give 1 + 4 = 5.
      mask = static_cast<std::uint8_t>(mask | (1 << s));
    }
  }
  broadcast(kMsgPlayerStart, tableWire::playerStart(mask));
}

// --- seating --------------------------------------------------------------

int PracticeTable::freeSeat() const {
  if (playing()) {
    return -1;
  }
  for (int s = 0; s < seatCount(); ++s) {
    if (!seats_[s]) {
      return s;
    }
  }
  for (int s = 0; s < seatCount(); ++s) {
    // The loop above found no empty seat, so each optional holds a player here.
    if (seats_[s]->bot) {
      return s;
    }
  }
  return -1;
}

bool PracticeTable::seatPlayer(GameSession& session, const ClientUser& user, std::int64_t gold) {
  const int seat = freeSeat();
  if (seat < 0) {
    return false;
  }
  if (seats_[seat]) {
    // The bot makes room.
    broadcast(kMsgLeaveTable, tableWire::leaveTable(static_cast<std::uint16_t>(number_),
                                                    static_cast<std::uint16_t>(seat), seats_[seat]->user.chrId));
    seats_[seat].reset();
  }
  TablePlayer player;
  player.user = user;
  // The user record counts seats from 1, the table from 0: index 2 is stored as 3.
  player.user.seat = static_cast<std::uint8_t>(seat + 1);
  player.session = session.id();
  // The user record keeps the gold either way; a match table plays for points.
  player.gold = matchTable() ? settings_.matchPoints : gold;
  player.user.gold = static_cast<std::int32_t>(gold);
  // Taken from the record's 32-bit value, not from player.gold, which holds points at a match
  // table; the difference still to be stored thus starts at zero.
  player.storedGold = player.user.gold;
  seats_[seat] = player;
  // A spectator who sits down would otherwise get each broadcast twice.
  spectators_.erase(session.id());
  sendSeatingTo(seat);
  broadcastExcept(seat, kMsgEnterTable, enterTableBody(number_, seats_[seat]->user));
  // Comes after the newcomer's own seating messages, since each new bot is broadcast to the
  // newcomer too. The ready mask follows because bots are ready from the start and must be in it.
  fillWithBots();
  sendReadyMask();
  // The jackpot panel shows the room's pot from the start.
  sendJackpotTo(seat);
  return true;
}

void PracticeTable::fillWithBots() {
  if (!settings_.seatBots) {
    return;
  }
  for (int s = 0; s < seatCount(); ++s) {
    if (seats_[s]) {
      continue;
    }
    TablePlayer bot;
    bot.bot = true;
    bot.ready = true;
    bot.gold = matchTable() ? settings_.matchPoints : kBotGold;
    // Each new bot takes the next id, so a replacement is not mistaken for the bot that sat there
    // before.
    bot.user.chrId = nextBotId_++;
    bot.user.account = "bot" + std::to_string(bot.user.chrId);
    bot.user.nickName = "练习伙伴" + std::to_string(s + 1);
    bot.user.gold = static_cast<std::int32_t>(kBotGold);
    bot.user.seat = static_cast<std::uint8_t>(s + 1);
    bot.user.stats[ClientUser::kLevel] = 1;
    seats_[s] = bot;
    broadcastExcept(s, kMsgEnterTable, enterTableBody(number_, bot.user));
  }
}

void PracticeTable::returnPlayer(int seat, GameSession& session) {
  TablePlayer& player = *seats_[seat];
  // Must be set before anything is sent: sendTo drops messages for session 0.
  player.session = session.id();
  player.offline = false;
  // Back in the hand, the player plays its own seat and keeps it after.
  player.leftDuringHand = false;
  // Forgets the holds counted for the earlier connection; the messages below add their own.
  player.clientBusyUntil = clock_.nowMs();
  sendSeatingTo(seat);
  sendTo(seat, kMsgReconnect, tableWire::reconnect(game_, snapshotFor(seat)));
  sendJackpotTo(seat);
  broadcastExcept(seat, kMsgReturnTable, tableWire::returnTable(player.user.chrId));
  setAutomatic(seat, false);
  // Asked only after the snapshot, so that the client has the table the question refers to.
  resendOffer(seat);
  if (!playing()) {
    sendReadyMask();
  }
  advance();
}

// The snapshot carries no questions: one still open is asked again. The
// banker's client throws the dice again by itself.
void PracticeTable::resendOffer(int seat) {
  const Decision& decision = decisions_[seat];
  switch (decision.what) {
    case Waiting::Claim:
      sendTo(seat, kMsgQuestEat, tableWire::questEat(decision.offered));
      break;
    case Waiting::Turn:
      // A turn without an offer had no question, only a discard to wait for.
      if (decision.offered != 0) {
        sendTo(seat, kMsgQuestEat, tableWire::questEat(decision.offered));
      }
      break;
    case Waiting::ChowChoice:
      // The decision does not keep the list of choices, so it is worked out again from the hand.
      sendTo(seat, kMsgSelectCard, chowChoice(hand_->claimOptions(seat).chowLows));
      break;
    case Waiting::KongChoice:
      sendTo(seat, kMsgSelectCard, kongChoice(hand_->turnOptions().kongs));
      break;
    case Waiting::TingTile:
      sendTo(seat, kMsgSelectCard, tableWire::selectCard(twoPlayerClaim::kAskTingTile, {}));
      break;
    case Waiting::LastTile:
      sendTo(seat, kMsgQuestHaidi, WireWriter());
      break;
    case Waiting::DoubleOrWin:
      sendTo(seat, kMsgNoticeSlt, tableWire::noticeSlt(doubleNotice(seat, decision.onTurn)));
      break;
    case Waiting::None:
    case Waiting::Dice:
    case Waiting::Piao:
      break;
  }
}

void PracticeTable::addSpectator(GameSession& session) {
  spectators_.insert(session.id());
  for (int s = 0; s < seatCount(); ++s) {
    if (seats_[s]) {
      sendToSession(session.id(), kMsgEnterTable, enterTableBody(number_, seats_[s]->user));
    }
  }
  // Viewer -1 is no seat, so the snapshot is not made for any player.
  sendToSession(session.id(), kMsgLookonData, tableWire::lookonData(game_, snapshotFor(-1)));
}

void PracticeTable::onLeave(SessionId session) {
  if (spectators_.erase(session) != 0) {
    return;
  }
  const int seat = seatOfSession(session);
  if (seat < 0) {
    return;
  }
  TablePlayer& player = *seats_[seat];
  // The leaver is told while the seat still has its session; once that is 0 or the seat is empty,
  // sendTo would drop the message.
  sendTo(
      seat, kMsgLeaveTable,
      tableWire::leaveTable(static_cast<std::uint16_t>(number_), static_cast<std::uint16_t>(seat), player.user.chrId));
  broadcastExcept(
      seat, kMsgLeaveTable,
      tableWire::leaveTable(static_cast<std::uint16_t>(number_), static_cast<std::uint16_t>(seat), player.user.chrId));
  if (playing()) {
    // The hand goes on; the service plays the seat to its end.
    player.session = 0;
    player.leftDuringHand = true;
    setAutomatic(seat, true);
    advance();
    return;
  }
  // Must come before the reset, which destroys the gold figures it works from.
  storeGold(seat);
  seats_[seat].reset();
}

void PracticeTable::releaseSeat(SessionId session) {
  const int seat = seatOfSession(session);
  if (seat < 0) {
    return;
  }
  if (playing()) {
    // The player stays in the seat during a hand, so its tiles and gold still have an owner; only
    // the connection is dropped.
    seats_[seat]->session = 0;
    seats_[seat]->leftDuringHand = true;
    setAutomatic(seat, true);
    return;
  }
  storeGold(seat);
  seats_[seat].reset();
  fillWithBots();
}

void PracticeTable::onDisconnect(SessionId session) {
  spectators_.erase(session);
  const int seat = seatOfSession(session);

  if (seat < 0) {
    return;
  }
  // Between hands nothing depends on the seat, so a lost connection counts as leaving.
  if (!playing()) {
    onLeave(session);
    seats_[seat].reset();
    return;
  }
  TablePlayer& player = *seats_[seat];
  player.session = 0;
  // With session 0 alone, played() would be true and the service would take over at once; this
  // flag keeps the seat waiting for its player.
  player.offline = true;
  broadcastExcept(seat, kMsgUserOffline, tableWire::userOffline(player.user.account));
  advance();
}

bool PracticeTable::empty() const {
  // Counts any player who is not a bot, connected or not, so a table stays while someone away
  // still has a seat in the hand.
  return std::none_of(seats_.begin(), seats_.end(), [](const std::optional<TablePlayer>& p) { return p && !p->bot; }) &&
         spectators_.empty();
}

}  // namespace practice
