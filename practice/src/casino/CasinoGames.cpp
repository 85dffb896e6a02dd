/*
 * Plays the slot game and blackjack for logged-in sessions on both game servers, booking gold in
 * the accounts table. install() has to run first, as it sets the service and the account lookup
 * the handlers use. A spin is checked, drawn, booked and answered within one call. A blackjack
 * hand lives in hands_ under its session id from onDeal() until finish() settles and erases it,
 * with onHit() and onStand() working on it in between. The pool, the stacked draws and the closed
 * switch are shared by the sessions of both servers.
 */
#include "CasinoGames.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "../Store.h"
#include "../login/LoginState.h"

namespace practice {

namespace {

enum MessageId : std::uint16_t {
  kMsgGoldChanged = 80,
  kMsgSlotAnswer = 318,
  kMsgSlotCall = 319,
  kMsgSlotSetUp = 320,
  kMsgSlotSetUpRequest = 321,
  kMsgDealRequest = 323,
  kMsgDeal = 324,
  kMsgHitRequest = 325,
  kMsgHit = 326,
  kMsgStandRequest = 327,
  kMsgDealerCard = 328,
  kMsgHandOver = 329,
};

constexpr std::int32_t kModeSpin = 0;
constexpr std::int32_t kPlaceTable = 1;
constexpr std::int32_t kCodeSpun = 0;
constexpr std::int32_t kCodePool = 1;
constexpr std::int32_t kCodeFloor = -5;
constexpr int kWinTypes = 10;
constexpr int kPoolWinFrom = 8;  // straight flushes and royal flushes share the pool
constexpr int kPoolFeeDivisor = 10;

// Per win type: the rate shown and paid (times the bet), the draw weight,
// the bet thresholds (in units of 10000) and the pool shares.
constexpr std::array<double, kWinTypes> kRates = {0, 1, 2, 3, 5, 7, 10, 25, 50, 100};
// The weights add up to 1000, so type 0 comes up in 520 of 1000 draws and type 9 in 2.
// drawWinType() sums them itself, so the total is free to change.
constexpr std::array<int, kWinTypes> kWeights = {520, 240, 110, 50, 30, 20, 14, 9, 5, 2};
constexpr std::array<double, kWinTypes> kThresholds = {1, 5, 10, 20, 50, 80, 100, 150, 200, 1000};
constexpr std::array<double, kWinTypes> kShares = {0.01, 0.02, 0.03, 0.05, 0.08, 0.1, 0.12, 0.15, 0.2, 0.3};
constexpr std::array<const char*, kWinTypes> kRanking = {"1 雀神阿强 皇家同花顺 2000000",
                                                         "2 东风不败 同花顺 1200000",
                                                         "3 清一色 四条 600000",
                                                         "4 小龙女 葫芦 300000",
                                                         "5 杠上开花 同花 220000",
                                                         "6 老王 顺子 150000",
                                                         "7 幺鸡 三条 90000",
                                                         "8 白板 两对 50000",
                                                         "9 红中 一对 20000",
                                                         "10 发财 一对 10000"};

// Blackjack cards: point 1 (three) to 11 (king), 12 the ace, 13 the two;
// the dealer's hidden card goes out as colour 15.
constexpr int kPointAce = 12;
// The highest point, which shuffledDeck() uses as the end of its loop.
constexpr int kPointTwo = 13;
constexpr int kPointTen = 8;
constexpr std::uint8_t kHiddenCard = 0x0F;
constexpr std::uint8_t kRevealFlag = 255;
constexpr int kBlackJack = 21;
constexpr int kDealerStandsOn = 17;
constexpr std::uint8_t kResultWin = 1;
constexpr std::uint8_t kResultLoss = 2;
constexpr std::uint8_t kResultTie = 3;
constexpr std::uint8_t kMarkBoth = 1;
constexpr std::uint8_t kMarkMine = 2;
constexpr std::uint8_t kMarkDealer = 3;
constexpr std::uint8_t kRefusedClosed = 1;
constexpr std::uint8_t kRefusedOverMax = 2;
constexpr std::uint8_t kRefusedTooPoor = 3;
constexpr std::uint8_t kRefusedFloor = 4;
constexpr std::uint8_t kReasonSilent = 30;
constexpr std::uint8_t kCurrencyGold = 0;

// The point sits in the high four bits and the colour in the low four: an ace (12) of colour 2 is
// 0xC2. cardValue() and handTotal() shift by 4 to get the point back.
std::uint8_t makeCard(int point, int colour) { return static_cast<std::uint8_t>(point << 4 | colour); }

}  // namespace

void CasinoGames::install(PracticeService& service) {
  service_ = &service;
  accounts_ = std::make_unique<Accounts>(service.store());
  installOn(service.fourSeat());
  installOn(service.twoPlayer());
}

void CasinoGames::installOn(GameServer& server) {
  server.on(kMsgSlotSetUpRequest, [this](GameSession& session, const ReceivedFrame&) { onSlotSetUp(session); });
  server.on(kMsgSlotCall, [this](GameSession& session, const ReceivedFrame& frame) { onSlotCall(session, frame); });
  server.on(kMsgDealRequest, [this](GameSession& session, const ReceivedFrame& frame) { onDeal(session, frame); });
  server.on(kMsgHitRequest, [this](GameSession& session, const ReceivedFrame&) { onHit(session); });
  server.on(kMsgStandRequest, [this](GameSession& session, const ReceivedFrame&) { onStand(session); });
  // A bet is not booked before finish(), so a hand dropped here needs no refund.
  server.onDisconnect([this](GameSession& session) { hands_.erase(session.id()); });
}

// Gives nothing for a session that has not logged in; callers then drop the request without an
// answer.
std::optional<Account> CasinoGames::accountOf(GameSession& session) {
  const LoginState* login = findLoginState(session);
  if (login == nullptr || !login->loggedIn) {
    return std::nullopt;
  }
  return accounts_->byId(login->accountId);
}

bool CasinoGames::addGold(std::int64_t accountId, std::int64_t change) {
  // The change is added inside the statement, so it applies to the balance in the store and not to
  // the copy a caller read earlier. Losses come in as negative changes.
  Statement update = service_->store().prepare("UPDATE accounts SET gold = gold + ? WHERE id = ?");
  update.bind(1, change).bind(2, accountId);
  return update.run();
}

// --- the slot game ----------------------------------------------------------------

void CasinoGames::onSlotSetUp(GameSession& session) {
  WireWriter body;
  body.i32(kSlotMaxBet).i32(kSlotMinBet).i32(kSlotPoolLevel);
  // Sent in the order rates, thresholds, shares, ten values each. Every double travels as its
  // 64-bit pattern, copied with memcpy because reading it through an integer pointer would be
  // undefined.
  for (const auto* table : {&kRates, &kThresholds, &kShares}) {
    for (double value : *table) {
      std::int64_t bits = 0;
      static_assert(sizeof bits == sizeof value);
      std::memcpy(&bits, &value, sizeof bits);
      body.i64(bits);
    }
  }
  for (const char* line : kRanking) {
    body.str(line, 70);
  }
  session.send(kMsgSlotSetUp, body);
}

void CasinoGames::onSlotCall(GameSession& session, const ReceivedFrame& frame) {
  WireReader in(frame.body.data(), frame.body.size());
  std::int32_t mode = in.i32();
  std::int32_t place = in.i32();
  std::int32_t bet = in.i32();
  // A failed read yields 0, which is also the spin mode, so a short body has to be turned away
  // before mode is looked at.
  if (!in.ok()) {
    std::fprintf(stderr, "practice casino: a short slot request\n");
    return;
  }
  if (mode != kModeSpin) {
    sendSlotAnswer(session, kCodePool, 0, 0, 0);
    return;
  }
  spin(session, place, bet);
}

void CasinoGames::spin(GameSession& session, std::int32_t place, std::int32_t bet) {
  std::optional<Account> account = accountOf(session);
  if (!account) {
    return;
  }
  // A table spin may use up all the gold. In the lobby, 150000 gold and a bet of 60000 would leave
  // 90000, below the floor, so that spin is refused.
  std::int64_t floor = place == kPlaceTable ? 0 : kLobbyFloor;
  if (bet < kSlotMinBet || bet > kSlotMaxBet || account->gold - bet < floor) {
    // The table's panel shows the gold that must remain, or the stake.
    sendSlotAnswer(session, kCodeFloor, 0, 0, place == kPlaceTable ? std::max<std::int64_t>(bet, floor) : floor);
    return;
  }
  int type = drawWinType();
  // The win includes the stake: 20000 at rate 5 wins 100000, and the account gains 80000 once the
  // bet is taken off below.
  std::int64_t win = static_cast<std::int64_t>(bet * kRates[static_cast<std::size_t>(type)]);
  std::int64_t extra = type >= kPoolWinFrom ? poolShare(bet) : 0;
  // The extra is worked out on the pool before this bet's tenth goes in. With 800000 in the pool,
  // a bet of 20000 on type 8 takes 2 percent, 16000, and adds 2000, leaving 786000.
  pool_ = pool_ - extra + bet / kPoolFeeDivisor;
  // Booked before the answer goes out, so the client is not shown a win that the store did not
  // take.
  if (!addGold(account->id, win + extra - bet)) {
    return;
  }
  sendSlotAnswer(session, kCodeSpun, type, win, extra);
}

int CasinoGames::drawWinType() {
  // Stacked types are used up first, one a spin, without touching the random generator.
  if (!stackedTypes_.empty()) {
    int type = stackedTypes_.front();
    stackedTypes_.erase(stackedTypes_.begin());
    return type;
  }
  int total = 0;
  for (int weight : kWeights) {
    total += weight;
  }
  int pick = static_cast<int>(service_->random()() % static_cast<std::uint64_t>(total));
  for (int type = 0; type < kWinTypes; ++type) {
    // Walks the weights until the pick falls inside one: 765 less 520 is 245, less 240 is 5, less
    // 110 is negative, so the type is 2. The pick is below the total, so the loop finds a type.
    pick -= kWeights[static_cast<std::size_t>(type)];
    if (pick < 0) {
      return type;
    }
  }
  return 0;
}

std::int64_t CasinoGames::poolShare(std::int32_t bet) const {
  for (std::size_t i = 0; i < kThresholds.size(); ++i) {
    // A bet equal to a threshold moves on to the next share: 50000 is not below 5 units, so it
    // gets the third share, 3 percent.
    if (kThresholds[i] * 10000 > bet) {
      return static_cast<std::int64_t>(static_cast<double>(pool_) * kShares[i]);
    }
  }
  return static_cast<std::int64_t>(static_cast<double>(pool_) * kShares.back());
}

void CasinoGames::sendSlotAnswer(GameSession& session, std::int32_t code, std::int32_t type, std::int64_t win,
                                 std::int64_t extra) {
  WireWriter body;
  body.i32(code).i32(type).i32(static_cast<std::int32_t>(win)).i32(static_cast<std::int32_t>(extra));
  // The pool ends every answer, including refusals and pool queries. After a spin it already holds
  // that spin's change.
  body.i32(static_cast<std::int32_t>(pool_));
  session.send(kMsgSlotAnswer, body);
}

// --- blackjack -------------------------------------------------------------------------

int CasinoGames::cardValue(std::uint8_t card) {
  int point = card >> 4;
  // The two and the ace have the highest points, so both are tested before the range that counts
  // as 10. Points 1 to 7 then give 3 to 9.
  if (point == kPointTwo) {
    return 2;
  }
  if (point == kPointAce) {
    return 11;
  }
  if (point >= kPointTen) {
    return 10;
  }
  return point + 2;
}

int CasinoGames::handTotal(const std::vector<std::uint8_t>& cards) {
  int total = 0;
  int softAces = 0;
  for (std::uint8_t card : cards) {
    total += cardValue(card);
    softAces += (card >> 4) == kPointAce ? 1 : 0;
  }
  // Aces start at 11 and drop to 1 one at a time, just as far as needed: ace, ace and nine make
  // 31, then 21 with one ace still at 11.
  while (total > kBlackJack && softAces > 0) {
    total -= 10;
    --softAces;
  }
  return total;
}

std::vector<std::uint8_t> CasinoGames::shuffledDeck() {
  std::vector<std::uint8_t> deck;
  for (int colour = 0; colour < 4; ++colour) {
    for (int point = 1; point <= kPointTwo; ++point) {
      deck.push_back(makeCard(point, colour));
    }
  }
  std::shuffle(deck.begin(), deck.end(), service_->random());
  // Stacked cards go on top, in order.
  deck.insert(deck.begin(), stackedDeck_.begin(), stackedDeck_.end());
  // The whole stack goes into this one deck, so the next hand is shuffled normally unless cards
  // are stacked again.
  stackedDeck_.clear();
  return deck;
}

std::uint8_t CasinoGames::draw(Hand& hand) {
  if (hand.deck.empty()) {
    hand.deck = shuffledDeck();
  }
  std::uint8_t card = hand.deck.front();
  hand.deck.erase(hand.deck.begin());
  return card;
}

void CasinoGames::refuseDeal(GameSession& session, std::uint8_t code, std::int32_t amount) {
  WireWriter body;
  // Same layout as a real deal: four card bytes, two totals, the refusal code and an amount. A
  // code of 0 in that place means the deal was accepted.
  body.zeros(4).u8(0).u8(0).u8(code).i32(amount);
  session.send(kMsgDeal, body);
}

void CasinoGames::onDeal(GameSession& session, const ReceivedFrame& frame) {
  WireReader in(frame.body.data(), frame.body.size());
  std::int32_t bet = in.i32();
  std::optional<Account> account = accountOf(session);
  if (!in.ok() || !account) {
    return;
  }
  // A second deal would overwrite the bet and cards of a hand that is not settled yet.
  if (hands_.count(session.id()) != 0) {
    std::fprintf(stderr, "practice casino: a deal during a hand is ignored\n");
    return;
  }
  if (blackJackClosed_) {
    refuseDeal(session, kRefusedClosed, 0);
  } else if (bet <= 0 || bet > kBlackJackMaxBet) {
    refuseDeal(session, kRefusedOverMax, 0);
  } else if (account->gold < bet) {
    refuseDeal(session, kRefusedTooPoor, 0);
  } else if (account->gold - bet < kBlackJackFloor) {
    refuseDeal(session, kRefusedFloor, static_cast<std::int32_t>(kBlackJackFloor));
  } else {
    Hand& hand = hands_[session.id()];
    hand.bet = bet;
    hand.deck = shuffledDeck();
    // Braced lists are evaluated left to right, so the cards leave the deck in the order
    // stackDeck() promises: the player's two, then the dealer's two.
    hand.mine = {draw(hand), draw(hand)};
    hand.dealer = {draw(hand), draw(hand)};
    WireWriter body;
    body.u8(kHiddenCard).u8(hand.dealer[1]).u8(hand.mine[0]).u8(hand.mine[1]);
    // Just the open card's value is sent; the dealer's full total would give away the hidden card.
    body.u8(static_cast<std::uint8_t>(cardValue(hand.dealer[1])))
        .u8(static_cast<std::uint8_t>(handTotal(hand.mine)))
        .u8(0)
        .i32(0);
    session.send(kMsgDeal, body);
    // finish() erases the hand, so the reference must not be used after this block.
    if (handTotal(hand.mine) == kBlackJack || handTotal(hand.dealer) == kBlackJack) {
      revealDealer(session, hand);
      finish(session, hand, true);
    }
  }
}

void CasinoGames::onHit(GameSession& session) {
  auto found = hands_.find(session.id());
  if (found == hands_.end()) {
    return;
  }
  Hand& hand = found->second;
  std::uint8_t card = draw(hand);
  hand.mine.push_back(card);
  WireWriter body;
  body.u8(card).u8(static_cast<std::uint8_t>(handTotal(hand.mine))).u8(0);
  session.send(kMsgHit, body);
  // Reaching exactly 21 does not end the hand; the player still has to stand. After a bust the
  // dealer shows the hidden card but draws none.
  if (handTotal(hand.mine) > kBlackJack) {
    revealDealer(session, hand);
    finish(session, hand, false);
  }
}

void CasinoGames::onStand(GameSession& session) {
  auto found = hands_.find(session.id());
  if (found == hands_.end()) {
    return;
  }
  Hand& hand = found->second;
  revealDealer(session, hand);
  // handTotal() counts an ace as 11 where it fits, so the dealer also stands on ace and six.
  while (handTotal(hand.dealer) < kDealerStandsOn) {
    std::uint8_t card = draw(hand);
    hand.dealer.push_back(card);
    WireWriter body;
    body.u8(card).u8(static_cast<std::uint8_t>(handTotal(hand.dealer))).u8(0);
    session.send(kMsgDealerCard, body);
  }
  finish(session, hand, false);
}

void CasinoGames::revealDealer(GameSession& session, const Hand& hand) {
  WireWriter body;
  // Uses the same message as a drawn card; the flag in the last byte, 0 for a draw, marks the card
  // as the one that was face down.
  body.u8(hand.dealer[0]).u8(static_cast<std::uint8_t>(handTotal(hand.dealer))).u8(kRevealFlag);
  session.send(kMsgDealerCard, body);
}

// Naturals pay three to two; a plain win pays the bet; a bust loses it.
void CasinoGames::finish(GameSession& session, Hand& hand, bool naturalsChecked) {
  int mine = handTotal(hand.mine);
  int dealer = handTotal(hand.dealer);
  // A 21 reached by drawing is no natural. onHit() and onStand() pass false, so those hands are
  // compared by total alone.
  bool myNatural = naturalsChecked && mine == kBlackJack && hand.mine.size() == 2;
  bool dealerNatural = naturalsChecked && dealer == kBlackJack && hand.dealer.size() == 2;
  std::uint8_t result = kResultTie;
  std::uint8_t mark = 0;
  std::int64_t won = 0;
  if (myNatural || dealerNatural) {
    mark = myNatural && dealerNatural ? kMarkBoth : (myNatural ? kMarkMine : kMarkDealer);
    result = myNatural && dealerNatural ? kResultTie : (myNatural ? kResultWin : kResultLoss);
    // Whole gold only, rounded down: a bet of 5001 wins 7501.
    won = myNatural && !dealerNatural ? hand.bet * 3 / 2 : 0;
  } else if (mine > kBlackJack || (dealer <= kBlackJack && dealer > mine)) {
    result = kResultLoss;
  } else if (dealer > kBlackJack || mine > dealer) {
    result = kResultWin;
    won = hand.bet;
  }
  // The stake was not taken at the deal, so a win adds just the winnings, a loss takes the bet and
  // a tie changes nothing.
  std::int64_t change = result == kResultWin ? won : (result == kResultLoss ? -hand.bet : 0);
  settle(session, change);
  WireWriter body;
  body.i32(static_cast<std::int32_t>(won)).u8(result).u8(0).u8(mark);
  session.send(kMsgHandOver, body);
  // Comes last because hand refers into this map.
  hands_.erase(session.id());
}

void CasinoGames::settle(GameSession& session, std::int64_t change) {
  std::optional<Account> account = accountOf(session);
  // A tie sends no balance message, and neither does a change the store refused.
  if (!account || change == 0 || !addGold(account->id, change)) {
    return;
  }
  WireWriter body;
  body.str(account->nickname, 42).i32(0).u8(kCurrencyGold).i32(static_cast<std::int32_t>(change)).u8(kReasonSilent);
  session.send(kMsgGoldChanged, body);
}

}  // namespace practice
