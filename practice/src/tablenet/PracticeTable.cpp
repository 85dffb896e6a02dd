#include "PracticeTable.h"

#include <algorithm>
#include <cstdio>

#include "../table/Scoring.h"
#include "../table/TableBot.h"
#include "WinGroups.h"

namespace practice {
namespace {

// The client's table states.
constexpr std::uint8_t kStateIdle = 0;
constexpr std::uint8_t kStateStarted = 2;
constexpr std::uint8_t kStatePlaying = 6;
// The room's view of a table.
constexpr std::uint16_t kRoomTableFree = 0;
constexpr std::uint16_t kRoomTablePlaying = 1;

constexpr std::int32_t kFirstBotId = 1900000000;
constexpr std::int64_t kBotGold = 100000;
constexpr int kMaxStepsPerAdvance = 4000;
constexpr std::uint64_t kEmotionCoolDownMs = 10000;
constexpr int kDieFaces = 6;

// Win flags of the win message.
constexpr std::uint8_t kWinOnDiscard = 1;
constexpr std::uint8_t kWinSelfDrawnFlag = 2;
constexpr std::uint8_t kWinRobbing = 3;

// Meld kinds of the meld message.
constexpr std::uint8_t kShowChow = 0;
constexpr std::uint8_t kShowPung = 1;
constexpr std::uint8_t kShowKong = 2;
constexpr std::uint8_t kShowConcealedKong = 3;

// The chow and kong choices of the choice message.
constexpr std::uint8_t kFourSeatKongChoice = 0x60;  // single tiles
constexpr std::uint8_t kTwoPlayerKongChoice = 0x30;

// The answers to the doubling question.
constexpr std::uint8_t kPassedWin = 0;
constexpr std::uint8_t kDoubled = 1;
// Why a win may or may not be doubled.
constexpr std::uint8_t kMayDouble = 1;
constexpr std::uint8_t kDoubleLimitReached = 2;

constexpr std::array<std::uint8_t, 4> kPiaoStakes = {0, 1, 2, 5};

// The jackpot switch of the client, and the one bet size of the practice rooms.
constexpr std::uint8_t kJackpotAutoBet = 0x85;
constexpr std::uint8_t kJackpotLargestBet = 1;

// Start hands of the four-seat game, by the kind the start-hand message names.
enum StartHand : std::uint8_t { kFourOfAKind = 1, kNoTwoFiveEight = 2, kSuitMissing = 3, kTwoTriplets = 4 };

bool isTwoFiveEight(std::uint8_t tile) {
  int point = tile % 10;
  return point == 2 || point == 5 || point == 8;
}

// The client's hold of its message queue after each message, at most.
std::uint64_t holdMsOf(std::uint16_t id, const std::vector<std::uint8_t>& body) {
  constexpr std::size_t kReplacementByte = 5;
  switch (id) {
    case kMsgCallPoint:
      return 2000;
    case kMsgDeal:
      return 30000;
    case kMsgGetCard:
      return body.size() > kReplacementByte && body[kReplacementByte] != 0 ? 500 : 300;
    case kMsgOutCard:
      return 700;
    case kMsgEat:
      return 500;
    case kMsgStartHu:
      return 3100;
    case kMsgCallEat:
      return 100;
    case kMsgBirdCard:
      return 500;
    case kMsgCallHu:
      return 1000;
    case kMsgJsWinning:
      return 4000;
    case kMsgGameOver:
      return 25000;
    default:
      return 0;
  }
}

std::vector<std::uint8_t> sortedTiles(std::vector<std::uint8_t> tiles) {
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

// The tiles a chow takes from the hand, for the choice message: each pair of
// neighbours in the list forms one of the offered chows with the discard.
std::vector<std::uint8_t> chowCandidates(const std::vector<std::uint8_t>& lows, std::uint8_t discard) {
  std::set<std::uint8_t> own;
  for (std::uint8_t low : lows) {
    for (int t = low; t < low + 3; ++t) {
      if (t != discard) {
        own.insert(static_cast<std::uint8_t>(t));
      }
    }
  }
  return {own.begin(), own.end()};
}

// The client names a chow by its lowest tile that does not come from the
// discard.
std::uint8_t chowLowFromChoice(std::uint8_t chosen, std::uint8_t discard) {
  return chosen == discard + 1 ? discard : chosen;
}

WireWriter enterTableBody(int table, const ClientUser& user) {
  WireWriter out;
  out.i16(static_cast<std::int16_t>(table));
  writeClientUser(out, user);
  return out;
}

}  // namespace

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
  for (Decision& decision : decisions_) {
    timers_.cancel(decision.timer);
  }
}

// --- sending --------------------------------------------------------------

void PracticeTable::sendToSession(SessionId session, std::uint16_t id, const WireWriter& body) {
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
  player->clientBusyUntil = std::max(player->clientBusyUntil, now) + holdMsOf(id, body.data());
  sendToSession(player->session, id, body);
}

void PracticeTable::broadcast(std::uint16_t id, const WireWriter& body) { broadcastExcept(-1, id, body); }

void PracticeTable::broadcastExcept(int seat, std::uint16_t id, const WireWriter& body) {
  for (int s = 0; s < seatCount(); ++s) {
    if (s != seat) {
      sendTo(s, id, body);
    }
  }
  for (SessionId spectator : spectators_) {
    sendToSession(spectator, id, body);
  }
}

std::int32_t PracticeTable::userIdOf(int seat) const {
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
  player.user.seat = static_cast<std::uint8_t>(seat + 1);
  player.session = session.id();
  player.gold = gold;
  player.user.gold = static_cast<std::int32_t>(gold);
  seats_[seat] = player;
  spectators_.erase(session.id());
  sendSeatingTo(seat);
  broadcastExcept(seat, kMsgEnterTable, enterTableBody(number_, seats_[seat]->user));
  fillWithBots();
  sendReadyMask();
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
    bot.gold = kBotGold;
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
  player.session = session.id();
  player.clientBusyUntil = clock_.nowMs();
  sendSeatingTo(seat);
  sendTo(seat, kMsgReconnect, tableWire::reconnect(game_, snapshotFor(seat)));
  broadcastExcept(seat, kMsgReturnTable, tableWire::returnTable(player.user.chrId));
  setAutomatic(seat, false);
  if (!playing()) {
    sendReadyMask();
  }
  advance();
}

void PracticeTable::addSpectator(GameSession& session) {
  spectators_.insert(session.id());
  for (int s = 0; s < seatCount(); ++s) {
    if (seats_[s]) {
      sendToSession(session.id(), kMsgEnterTable, enterTableBody(number_, seats_[s]->user));
    }
  }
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
  seats_[seat].reset();
}

void PracticeTable::onDisconnect(SessionId session) {
  spectators_.erase(session);
  const int seat = seatOfSession(session);
  if (seat < 0) {
    return;
  }
  if (!playing()) {
    onLeave(session);
    seats_[seat].reset();
    return;
  }
  TablePlayer& player = *seats_[seat];
  player.session = 0;
  broadcastExcept(seat, kMsgUserOffline, tableWire::userOffline(player.user.account));
  setAutomatic(seat, true);
  advance();
}

bool PracticeTable::empty() const {
  return std::none_of(seats_.begin(), seats_.end(), [](const std::optional<TablePlayer>& p) { return p && !p->bot; }) &&
         spectators_.empty();
}

// --- the start of a hand --------------------------------------------------

void PracticeTable::onReady(int seat) {
  if (playing()) {
    std::fprintf(stderr, "practice table %d: seat %d is ready during a hand\n", number_, seat);
    return;
  }
  seats_[seat]->ready = true;
  sendReadyMask();
  startIfAllReady();
}

void PracticeTable::startIfAllReady() {
  const bool allReady =
      std::all_of(seats_.begin(), seats_.end(), [](const std::optional<TablePlayer>& p) { return p && p->ready; });
  if (allReady) {
    startHand();
  }
}

void PracticeTable::startHand() {
  hand_.emplace(game_, banker_, wallSource_(game_));
  hand_->setLastTileOffer(game_ == GameType::FourSeat);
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
  if (game_ == GameType::FourSeat) {
    broadcast(kMsgCanPiao, tableWire::canPiaoSwitch(settings_.piao));
  }
  broadcast(kMsgStartGame, tableWire::startGame(userIdOf(banker_)));
  if (game_ == GameType::FourSeat) {
    bonusPool_ += settings_.bonusPoolPerHand;
    broadcast(kMsgJcData, tableWire::jcData(bonusPool_));
  }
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
    if (!player.jackpotBets || player.gold < settings_.rate) {
      continue;
    }
    player.gold -= settings_.rate;
    player.user.gold = static_cast<std::int32_t>(player.gold);
    jackpot_ += static_cast<std::uint32_t>(settings_.rate);
    sendTo(s, kMsgJackPot, tableWire::jackPot(jackpot_, kJackpotLargestBet, 1));
  }
}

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
  if (std::find(kPiaoStakes.begin(), kPiaoStakes.end(), stake) == kPiaoStakes.end()) {
    std::fprintf(stderr, "practice table %d: seat %d chose the unknown stake %u; none taken\n", number_, seat, stake);
    stake = 0;
  }
  settle(seat);
  TablePlayer& player = *seats_[seat];
  player.piao = stake;
  player.piaoChosen = true;
  broadcast(kMsgPiao, tableWire::piao(player.user.chrId, stake));
  afterPiao();
}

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
  if (!seats_[banker_]->played()) {
    sendTo(banker_, kMsgQuestEat, tableWire::questEat(fourSeatClaim::kThrowDice));
  }
  askDice();
}

// The banker's client throws the dice by itself; a bot's are thrown here.
void PracticeTable::askDice() {
  if (seats_[banker_]->played()) {
    throwDice();
    return;
  }
  await(banker_, Waiting::Dice, 0, settings_.diceMs);
}

void PracticeTable::onCallPoint(int seat) {
  if (seat != banker_ || decisions_[seat].what != Waiting::Dice) {
    std::fprintf(stderr, "practice table %d: seat %d threw dice out of turn\n", number_, seat);
    return;
  }
  settle(seat);
  throwDice();
}

void PracticeTable::throwDice() {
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
  hand_->takeEvents();
  tableState_ = kStatePlaying;
  for (int s = 0; s < seatCount(); ++s) {
    sendTo(s, kMsgDeal, tableWire::deal(hand_->hand(s).tiles));
  }
  const std::vector<std::uint8_t> hidden(kHandTiles, kHiddenTile);
  for (SessionId spectator : spectators_) {
    sendToSession(spectator, kMsgDeal, tableWire::deal(hidden));
  }
  if (game_ == GameType::FourSeat) {
    announceStartHands();
  }
  broadcast(kMsgTurn, tableWire::turn(userIdOf(banker_), 0));
  turnShown_ = banker_;
  advance();
}

// Start hands are shown to the table; they do not change the score here.
void PracticeTable::announceStartHands() {
  for (int s = 0; s < seatCount(); ++s) {
    const std::vector<std::uint8_t>& tiles = hand_->hand(s).tiles;
    std::vector<std::uint8_t> shown;
    std::uint8_t kind = 0;
    std::vector<std::uint8_t> triplets;
    std::set<int> suits;
    for (std::uint8_t tile : std::set<std::uint8_t>(tiles.begin(), tiles.end())) {
      const int count = hand_->hand(s).count(tile);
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
      for (int i = 0; i < 2; ++i) {
        shown.insert(shown.end(), 3, triplets[i]);
      }
    }
    if (kind != 0) {
      broadcast(kMsgStartHu, tableWire::startHu(userIdOf(s), kind, shown));
    }
  }
}

// --- running the hand -----------------------------------------------------

void PracticeTable::advance() {
  if (advancing_ || !hand_) {
    return;
  }
  advancing_ = true;
  for (int step = 0; step < kMaxStepsPerAdvance && hand_; ++step) {
    publishEvents();
    const TablePhase phase = hand_->phase();
    bool progressed = false;
    if (phase == TablePhase::Over) {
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
  if (decisions_[seat].what != Waiting::None) {
    return false;
  }
  if (seats_[seat]->played()) {
    TableBot::playTurn(*hand_);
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
      TableBot::answerClaim(*hand_, seat);
      return true;
    }
    if (decisions_[seat].what == Waiting::None) {
      offerClaim(seat);
    }
    waiting = true;
  }
  return !waiting && hand_->phase() != TablePhase::Claims;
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
  hand_->answerLastTile(seat, answer == kTakeLastTile);
  advance();
}

void PracticeTable::publishEvents() {
  for (const TableEvent& event : hand_->takeEvents()) {
    const std::int32_t userId = userIdOf(event.seat);
    switch (event.kind) {
      case EventKind::Drew:
        if (turnShown_ != event.seat) {
          broadcast(kMsgTurn, tableWire::turn(userId, 0));
          turnShown_ = event.seat;
        }
        sendTo(event.seat, kMsgGetCard, tableWire::getCard(userId, event.tile, event.replacement));
        broadcastExcept(event.seat, kMsgGetCard, tableWire::getCard(userId, kHiddenTile, event.replacement));
        break;
      case EventKind::DeclaredTing:
        broadcast(kMsgCallEat, tableWire::callEat(userId, kCallKongOrTing));
        break;
      case EventKind::Discarded:
        broadcast(kMsgOutCard, tableWire::outCard(userId, event.tile));
        lastDiscarderId_ = userId;
        lastDiscard_ = event.tile;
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
      action = readyWaits(game_, hand.tiles, hand.melds).empty() ? kCallKongOrBu : kCallKongOrTing;
    }
    const std::uint8_t kind = meld.m_btKind == kEatConcealedKong ? kShowConcealedKong : kShowKong;
    broadcast(kMsgCallEat, tableWire::callEat(userId, action));
    broadcast(kMsgEat, tableWire::eat(userId, kind, {tile, tile, tile, tile}));
  }
  if (meld.m_btKind == kEatChow || meld.m_btKind == kEatPung) {
    broadcast(kMsgTurn, tableWire::turn(userId, 0));
    turnShown_ = event.seat;
  }
}

std::uint8_t PracticeTable::turnFlags(int seat) const {
  const TurnOptions options = hand_->turnOptions();
  const SeatHand& hand = hand_->hand(seat);
  std::uint8_t flags = 0;
  if (game_ == GameType::TwoPlayer) {
    if (!options.kongs.empty()) {
      flags |= twoPlayerClaim::kKong;
    }
    if (!options.tingDiscards.empty() && !hand.tingDeclared) {
      flags |= twoPlayerClaim::kTing;
    }
    return flags;
  }
  if (options.win) {
    flags |= fourSeatClaim::kWin;
  }
  if (!options.kongs.empty()) {
    flags |= fourSeatClaim::kBu;
  }
  for (std::uint8_t tile : options.kongs) {
    SeatHand after = hand;
    const bool added = after.count(tile) == 1;
    after.remove(tile, added ? 1 : kCopiesPerTile);
    after.melds.push_back(EATCARD{added ? kEatExposedKong : kEatConcealedKong, tile, tile});
    if (!readyWaits(game_, after.tiles, after.melds).empty()) {
      flags |= fourSeatClaim::kKong;
    }
  }
  return flags;
}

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
  await(seat, Waiting::Turn, flags, turnMs());
}

void PracticeTable::offerClaim(int seat) {
  const ClaimOptions options = hand_->claimOptions(seat);
  if (game_ == GameType::TwoPlayer && options.win) {
    askDoubleOrWin(seat, false);
    return;
  }
  const std::uint8_t flags = claimFlags(options);
  sendTo(seat, kMsgQuestEat, tableWire::questEat(flags));
  await(seat, Waiting::Claim, flags, turnMs());
}

// Two players: a winning tile asks the winner whether to win now or double
// and play on; the other player is told what is at stake.
void PracticeTable::askDoubleOrWin(int seat, bool onTurn) {
  MahjongTable trial = *hand_;
  const bool won = onTurn ? trial.winSelfDrawn(seat) : trial.claim(seat, ClaimKind::Win);
  const int fan = won ? std::max(1, trial.settlement().baseFan) : 1;
  const int multiplier = 1 << doubles_;
  DoubleNotice notice;
  notice.totalTimes = fan * multiplier;
  notice.winScore = notice.totalTimes * settings_.rate;
  notice.lostScore = notice.winScore;
  notice.waterScore = settings_.serviceFee;
  notice.askedId = userIdOf(seat);
  notice.canDouble = doubles_ < settings_.maxDoubles ? kMayDouble : kDoubleLimitReached;
  broadcast(kMsgNoticeSlt, tableWire::noticeSlt(notice));
  await(seat, Waiting::DoubleOrWin, notice.canDouble, turnMs(), onTurn);
}

void PracticeTable::onOutCard(int seat, WireReader& body) {
  const std::uint8_t tile = body.u8();
  if (!body.ok() || !hand_ || hand_->phase() != TablePhase::Turn || hand_->current() != seat ||
      decisions_[seat].what != Waiting::Turn) {
    std::fprintf(stderr, "practice table %d: seat %d discarded out of turn\n", number_, seat);
    return;
  }
  if (!hand_->discard(seat, tile)) {
    return;
  }
  settle(seat);
  advance();
}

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
  advance();
}

void PracticeTable::answerOnTurn(int seat, std::uint8_t tag) {
  const std::uint8_t offered = decisions_[seat].offered;
  if (tag == 0) {
    return;  // the turn goes on: the player discards
  }
  if ((tag & offered) != tag) {
    std::fprintf(stderr, "practice table %d: seat %d answered %u to an offer of %u\n", number_, seat, tag, offered);
    return;
  }
  const TurnOptions options = hand_->turnOptions();
  const bool fourSeat = game_ == GameType::FourSeat;
  if (fourSeat && tag == fourSeatClaim::kWin) {
    settle(seat);
    hand_->winSelfDrawn(seat);
    return;
  }
  const bool kong =
      fourSeat ? (tag == fourSeatClaim::kKong || tag == fourSeatClaim::kBu) : tag == twoPlayerClaim::kKong;
  if (kong) {
    if (options.kongs.size() > 1) {
      askKongChoice(seat, options.kongs);
      return;
    }
    settle(seat);
    hand_->kong(seat, options.kongs.front());
    return;
  }
  if (!fourSeat && tag == twoPlayerClaim::kTing) {
    settle(seat);
    sendTo(seat, kMsgSelectCard, tableWire::selectCard(twoPlayerClaim::kAskTingTile, {}));
    await(seat, Waiting::TingTile, 0, turnMs());
  }
}

void PracticeTable::answerClaim(int seat, std::uint8_t tag) {
  const std::uint8_t offered = decisions_[seat].offered;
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
    ++doubles_;
    ++seats_[seat]->doubles;
  }
  MahjongTable trial = *hand_;
  const bool won = decision.onTurn ? trial.winSelfDrawn(seat) : trial.claim(seat, ClaimKind::Win);
  const int total = (won ? std::max(1, trial.settlement().baseFan) : 1) * (1 << doubles_);
  broadcast(kMsgSltSolve,
            tableWire::sltSolve(doubled ? kDoubled : kPassedWin, static_cast<std::int16_t>(total), userIdOf(seat)));
  if (decision.onTurn) {
    // The player plays on: its drawn tile must go when it has declared ting.
    const std::uint8_t flags = turnFlags(seat);
    if (flags != 0) {
      sendTo(seat, kMsgQuestEat, tableWire::questEat(flags));
    }
    await(seat, Waiting::Turn, flags, turnMs());
    return;
  }
  hand_->claim(seat, ClaimKind::Pass);
}

void PracticeTable::askChowChoice(int seat, const std::vector<std::uint8_t>& lows) {
  const std::vector<std::uint8_t> tiles = chowCandidates(lows, hand_->lastDiscard());
  const std::uint8_t flag = static_cast<std::uint8_t>(tiles.size());
  settle(seat);
  sendTo(seat, kMsgSelectCard, tableWire::selectCard(flag, tiles));
  await(seat, Waiting::ChowChoice, 0, turnMs());
}

void PracticeTable::askKongChoice(int seat, const std::vector<std::uint8_t>& kongs) {
  const std::uint8_t mode = game_ == GameType::FourSeat ? kFourSeatKongChoice : kTwoPlayerKongChoice;
  settle(seat);
  sendTo(seat, kMsgSelectCard, tableWire::selectCard(static_cast<std::uint8_t>(mode | kongs.size()), kongs));
  await(seat, Waiting::KongChoice, 0, turnMs());
}

void PracticeTable::onSelectCard(int seat, WireReader& body) {
  const std::uint8_t tile = body.u8();
  const Waiting what = decisions_[seat].what;
  if (!body.ok() || !hand_) {
    return;
  }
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
  if (value != 0 && decisions_[seat].what != Waiting::None) {
    playFor(seat);
    advance();
  }
}

void PracticeTable::onVoiceEmotion(int seat, WireReader& body) {
  const std::uint16_t word = body.u16();
  body.str();
  if (!body.ok()) {
    std::fprintf(stderr, "practice table %d: seat %d sent a broken emotion\n", number_, seat);
    return;
  }
  TablePlayer& player = *seats_[seat];
  const std::uint64_t now = clock_.nowMs();
  if (player.emotionSent && now - player.lastEmotionMs < kEmotionCoolDownMs) {
    std::fprintf(stderr, "practice table %d: seat %d sent emotions too fast\n", number_, seat);
    return;
  }
  player.emotionSent = true;
  player.lastEmotionMs = now;
  broadcast(kMsgVoiceEmotion, tableWire::voiceEmotion(word, player.user.chrId));
}

// --- gifts and the jackpot -------------------------------------------------

namespace {

const std::vector<GiftItem>& giftCatalogue() {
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
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const GiftItem& g) { return g.name == name && !g.hidden; });
  int receiver = -1;
  for (int s = 0; s < seatCount(); ++s) {
    if (seats_[s] && s != seat && seats_[s]->user.nickName == receiverName) {
      receiver = s;
    }
  }
  TablePlayer& sender = *seats_[seat];
  if (gift == gifts.end() || receiver < 0 || sender.gold < gift->price) {
    std::fprintf(stderr, "practice table %d: seat %d cannot send the gift \"%s\" to \"%s\"\n", number_, seat,
                 name.c_str(), receiverName.c_str());
    return;
  }
  sender.gold -= gift->price;
  sender.user.gold = static_cast<std::int32_t>(sender.gold);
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
  sendTo(seat, kMsgJackPot, tableWire::jackPot(jackpot_, kJackpotLargestBet, player.jackpotBets ? 1 : 0));
}

// --- decisions and time limits --------------------------------------------

std::uint64_t PracticeTable::turnMs() const {
  return game_ == GameType::FourSeat ? settings_.fourSeatTurnMs : settings_.twoPlayerTurnMs;
}

// The time limit starts once the client has shown everything before it.
void PracticeTable::await(int seat, Waiting what, std::uint8_t offered, std::uint64_t limitMs, bool onTurn) {
  settle(seat);
  const std::uint64_t now = clock_.nowMs();
  const std::uint64_t shownAt = std::max(now, seats_[seat]->clientBusyUntil);
  const std::uint64_t delay = shownAt - now + limitMs + settings_.graceMs;
  Decision& decision = decisions_[seat];
  decision.what = what;
  decision.offered = offered;
  decision.onTurn = onTurn;
  decision.timer = timers_.after(delay, [this, seat] { timedOut(seat); });
}

void PracticeTable::settle(int seat) {
  Decision& decision = decisions_[seat];
  timers_.cancel(decision.timer);
  decision = Decision{};
}

void PracticeTable::timedOut(int seat) {
  decisions_[seat].timer = 0;
  std::fprintf(stderr, "practice table %d: seat %d ran out of time; the service plays for it\n", number_, seat);
  setAutomatic(seat, true);
  playFor(seat);
  advance();
}

// What the service does for a player who does not answer.
void PracticeTable::playFor(int seat) {
  const Decision decision = decisions_[seat];
  settle(seat);
  switch (decision.what) {
    case Waiting::Dice:
      throwDice();
      break;
    case Waiting::Piao: {
      TablePlayer& player = *seats_[seat];
      player.piaoChosen = true;
      broadcast(kMsgPiao, tableWire::piao(player.user.chrId, player.piao));
      afterPiao();
      break;
    }
    case Waiting::Turn:
    case Waiting::KongChoice:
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
  if (player.automatic == on) {
    return;
  }
  player.automatic = on;
  sendTo(seat, kMsgAutoOutCard, tableWire::autoOutCard(on ? 1 : 0));
}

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
    player.user.gold = static_cast<std::int32_t>(player.gold);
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
    row.gold = player.user.gold;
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
  const int multiplier = 1 << doubles_;
  std::vector<std::vector<int>> owed(seatCount(), std::vector<int>(seatCount(), 0));
  owed[loser][winner] = settlement.baseFan * multiplier;
  const std::vector<std::int32_t> moved = payUnits(owed);
  result.result = TwoPlayerResult::kWon;
  result.winnerId = userIdOf(winner);
  result.loserId = userIdOf(loser);
  result.baseTimes = static_cast<std::int16_t>(settlement.baseFan);
  result.extraTimes = static_cast<std::int16_t>(settlement.baseFan * (multiplier - 1));
  result.multiplier = static_cast<std::int16_t>(multiplier);
  result.winAmount = moved[winner];
  result.loseAmount = -moved[loser];
  for (const FanItem& item : settlement.items) {
    result.itemCodes.push_back(item.code);
  }
  broadcast(kMsgGameOver, tableWire::gameOver(result));
}

void PracticeTable::endHand() {
  if (hand_ && hand_->phase() == TablePhase::Over && !hand_->settlement().drawn) {
    banker_ = hand_->settlement().winners.front();
  }
  hand_.reset();
  tableState_ = kStateIdle;
  broadcast(kMsgTableState, tableWire::tableState(number_, kRoomTableFree));
  for (int s = 0; s < seatCount(); ++s) {
    TablePlayer& player = *seats_[s];
    player.ready = player.bot;
    if (player.leftDuringHand) {
      // A player who left during the hand: a fresh bot takes the seat.
      seats_[s].reset();
    }
  }
  fillWithBots();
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
