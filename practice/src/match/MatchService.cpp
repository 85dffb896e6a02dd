/*
 * Lists the matches and plays the short one for a player on the four-seat server. A sign-up makes
 * an Entry under the session id, and timed steps carry it from queued through playing, waiting and
 * offered to over. Steps are scheduled through after, which looks the entry and the session up
 * again when the timer fires, so a player who has left is skipped. Each entry holds its own
 * ranking field, in which players are found by nickname. The queue and leave-table handlers wrap
 * the ones registered before install, so those must be in place first.
 */
#include "MatchService.h"

#include <algorithm>
#include <cstdio>

#include "../login/ClientUser.h"
#include "../login/GameLogin.h"
#include "../login/LoginState.h"
#include "../rooms/RoomMessages.h"
#include "../rooms/RoomService.h"
#include "../tablenet/PracticeTableRules.h"
#include "../tablenet/TableService.h"

namespace practice {
namespace {

constexpr std::uint16_t kQueueRequest = 23;
constexpr std::uint16_t kLeaveTableRequest = 14;
constexpr std::uint8_t kKindRound = 2;
// The low two bits of the sign-up byte give the kind of request and the bits above them the fee
// option: 4 is a plain sign-up with option 1.
constexpr std::uint8_t kKindMask = 3;
constexpr unsigned kFeeShift = 2;
constexpr std::uint8_t kRoundRunning = 2;
constexpr std::uint8_t kRoundEnded = 3;
constexpr std::uint8_t kRoundOpen = 1;
constexpr std::uint8_t kOutState = 3;
constexpr std::uint8_t kReliveOk = 0;
constexpr std::uint8_t kReliveFeeTooLow = 1;
constexpr std::uint8_t kReliveRefused = 6;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr const char* kGoldName = "手气";
constexpr const char* kTicketName = "参赛券";
constexpr const char* kShortName = "练习快赛";
constexpr const char* kRule = "4人一桌 1局定胜负";
constexpr const char* kSecondRule = "前3名晋级，复活一次";
constexpr const char* kFieldNames[] = {"东风", "南风", "西风", "北风", "红中", "发财",
                                       "白板", "一万", "九筒", "三条", "五万"};

bool isSignUpKind(std::uint8_t kind) { return (kind & kKindMask) == 0; }

}  // namespace

void MatchService::install(PracticeService& service) {
  service_ = &service;
  rooms_ = service.module<RoomService>();
  tables_ = service.module<TableService>();
  accounts_ = std::make_unique<Accounts>(service.store());
  // Sign-ups are checked against listed_, so it is filled here and does not depend on a list
  // having been sent at a login.
  listMatches();
  GameServer& server = service.fourSeat();
  if (GameLogin* login = service.module<GameLogin>()) {
    login->onLoggedIn([this](GameServer& on, GameSession& session) {
      // The listener hears logins on both servers, while the matches belong to the four-seat one.
      if (&on == &service_->fourSeat()) {
        sendList(session);
      }
    });
  }
  server.on(kMsgRoundsRequest, [this](GameSession& s, const ReceivedFrame& f) { onRounds(s, f); });
  server.on(kMsgPrizeRequest, [this](GameSession& s, const ReceivedFrame& f) { onPrizes(s, f); });
  server.on(kMsgSignUpRequest, [this](GameSession& s, const ReceivedFrame& f) { onSignUp(s, f); });
  server.on(kMsgReliveRequest, [this](GameSession& s, const ReceivedFrame& f) { onRelive(s, f); });
  server.on(kMsgMatchEnterTableRequest, [this](GameSession& s, const ReceivedFrame& f) { onWatch(s, f); });
  // The queue and leaving a table go on as before outside the match.
  roomQueue_ = server.handlerOf(kQueueRequest);
  // The earlier handler has to be fetched before this registration; in the other order onQueue
  // would hold itself as the fallback and call itself without end.
  server.on(kQueueRequest, [this](GameSession& s, const ReceivedFrame& f) { onQueue(s, f); });
  leaveTable_ = server.handlerOf(kLeaveTableRequest);
  server.on(kLeaveTableRequest, [this](GameSession& s, const ReceivedFrame& f) { onLeaveTable(s, f); });
  server.onDisconnect([this](GameSession& session) { disconnected(session); });
  // The two-player server holds no matches; its sign-ups are answered all the same.
  service.twoPlayer().on(kMsgSignUpRequest, [this](GameSession& s, const ReceivedFrame&) {
    refuse(s, static_cast<std::uint8_t>(EnterRoomResult::noRoom));
  });
}

// --- the list ------------------------------------------------------------------------------------

void MatchService::listMatches() {
  // Times go out as seconds already shifted by the zone offset. The prize, round and list answers
  // of one match agree because they count from the same shifted clock.
  const std::int64_t wall = service_->clock().epochSeconds() + kMatchZoneOffset;
  auto at = [](std::int64_t seconds) { return static_cast<std::uint32_t>(seconds); };
  listed_.clear();
  listed_.push_back({kShortMatch,
                     0,
                     kShortName,
                     at(wall + 5 * 60),
                     MatchState::signUp,
                     kTableSeats,
                     0,
                     {{kGoldFee, kGoldName}, {1, kTicketName}}});
  // The start lies a day, three hours and 25 minutes ahead: 86400 + 10800 + 1500 = 98700 seconds.
  listed_.push_back({kWeekendMatch,
                     1,
                     "周末大奖赛",
                     at(wall + kSecondsPerDay + 3 * 3600 + 25 * 60),
                     MatchState::countdown,
                     64,
                     0,
                     {{5000, kGoldName}}});
  listed_.push_back({kRunningMatch, 2, "夜场积分赛", at(wall - 20 * 60), MatchState::running, 32, 32, {}});
  listed_.push_back({kEndedMatch, 3, "新春杯", at(wall - kSecondsPerDay), MatchState::ended, 16, 16, {}});
}

void MatchService::sendList(GameSession& session) {
  // Start times count from now, so that the list looks the same at every login.
  listMatches();
  session.send(kMsgMatchList, matchWire::matchList(listed_));
}

// Answers from the clock and the entries at the time of the call. An id without rounds, known or
// not, gives an empty list, which onRounds still sends so that the client gets a reply.
std::vector<MatchRound> MatchService::roundsOf(std::uint16_t matchId) const {
  const std::int64_t wall = service_->clock().epochSeconds() + kMatchZoneOffset;
  auto at = [](std::int64_t seconds) { return static_cast<std::uint32_t>(seconds); };
  switch (matchId) {
    case kShortMatch: {
      // The round runs once somebody plays it.
      bool running = std::any_of(entries_.begin(), entries_.end(),
                                 [](const auto& entry) { return entry.second.step != Step::queued; });
      return {{1, running ? kRoundRunning : kRoundOpen, at(wall + 5 * 60)}};
    }
    case kRunningMatch:
      return {{31, kRoundEnded, at(wall - 50 * 60)}, {32, kRoundRunning, at(wall - 20 * 60)}};
    default:
      return {};
  }
}

std::vector<std::string> MatchService::prizesOf(std::uint16_t matchId) const {
  if (matchId == kShortMatch) {
    // The gold amounts must agree with those finish writes into the diploma: 50000 for place 1,
    // 20000 up to place 3 and 5000 beyond.
    return {"1|手气|50000|参赛券|2", "3|手气|20000", "10|手气|5000"};
  }
  return {"1|手气|100000", "8|手气|10000"};
}

void MatchService::onRounds(GameSession& session, const ReceivedFrame& frame) {
  WireReader body(frame.body.data(), frame.body.size());
  std::uint16_t id = body.u16();
  // A body too short for the id is dropped without an answer, since there is no id to answer for.
  if (!body.ok()) {
    return;
  }
  session.send(kMsgRounds, matchWire::rounds(id, roundsOf(id)));
}

void MatchService::onPrizes(GameSession& session, const ReceivedFrame& frame) {
  WireReader body(frame.body.data(), frame.body.size());
  std::uint16_t id = body.u16();
  if (!body.ok()) {
    return;
  }
  session.send(kMsgPrizes, matchWire::prizes(id, prizesOf(id)));
}

// --- signing up ----------------------------------------------------------------------------------

std::optional<Account> MatchService::accountOf(GameSession& session) {
  const LoginState* login = findLoginState(session);
  if (login == nullptr || !login->loggedIn) {
    return std::nullopt;
  }
  return accounts_->byId(login->accountId);
}

void MatchService::refuse(GameSession& session, std::uint8_t result) {
  session.send(kMsgEnterRoomResult, enterRoomRefusal(static_cast<EnterRoomResult>(result)));
}

// Checks run from the request itself to the match and then to the fee, and the first failure
// decides the result the client sees. The entry is made once they have all passed, so a refused
// sign-up leaves nothing to undo.
void MatchService::onSignUp(GameSession& session, const ReceivedFrame& frame) {
  WireReader body(frame.body.data(), frame.body.size());
  std::uint8_t kind = body.u8();
  std::uint16_t matchId = body.u16();
  if ((kind & kKindMask) == kKindRound) {
    // This kind carries two more bytes. They are read so that a body cut short there fails the
    // ok() test below; the value has no use, as this kind is refused further down.
    body.u16();
  }
  std::optional<Account> account = accountOf(session);
  if (!body.ok() || !account) {
    refuse(session, static_cast<std::uint8_t>(EnterRoomResult::noRoom));
    return;
  }
  bool listed =
      std::any_of(listed_.begin(), listed_.end(), [matchId](const ListedMatch& m) { return m.id == matchId; });
  if (!listed) {
    refuse(session, static_cast<std::uint8_t>(EnterRoomResult::noRoom));
    return;
  }
  // Only the short match takes players; a running round elsewhere is full.
  if (matchId != kShortMatch || !isSignUpKind(kind) || entered(session.id())) {
    std::fprintf(stderr, "practice matches: sign-up %u for match %u refused\n", kind, matchId);
    refuse(session, static_cast<std::uint8_t>(EnterRoomResult::roomFull));
    return;
  }
  // The fee is checked, not taken: the service keeps no match ledger. The
  // ticket is never held, so that option is refused.
  int option = kind >> kFeeShift;
  if (option != 0 || account->gold < kGoldFee) {
    refuse(session, static_cast<std::uint8_t>(EnterRoomResult::tooLittleGold));
    return;
  }
  // The entry must exist before enterRoom runs, because after ignores a session without one and no
  // step of the match would be scheduled.
  entries_[session.id()] = Entry{};
  enterRoom(session);
}

// The match room takes the number just past the ordinary rooms: with 5 rooms listed it is 5. The
// room entry messages and the seating both use it, so they must go on sharing this method.
int MatchService::matchRoomId() {
  return rooms_ != nullptr ? static_cast<int>(rooms_->rooms(service_->fourSeat()).size()) : 0;
}

// One byte per table, 1 where an entry has a table. The list starts with kTableSeats zeros and
// grows when needed: with 4 entries, table 6 makes it 7 long and sets index 6. Negative numbers
// mean no table and are skipped.
std::vector<std::uint8_t> MatchService::tableStates() const {
  std::vector<std::uint8_t> states(kTableSeats, 0);
  for (const auto& [id, entry] : entries_) {
    if (entry.table >= 0 && entry.table < static_cast<int>(states.size())) {
      states[static_cast<std::size_t>(entry.table)] = 1;
    } else if (entry.table >= 0) {
      states.resize(static_cast<std::size_t>(entry.table) + 1, 0);
      states[static_cast<std::size_t>(entry.table)] = 1;
    }
  }
  return states;
}

void MatchService::enterRoom(GameSession& session) {
  session.send(kMsgEnterRoomResult, matchWire::enterMatchRoom(matchRoomId(), tableStates()));
  // The 300 seconds match the start time in the list, five minutes ahead; the match itself begins
  // after kStartMs.
  sendMatchInfo(session, MatchState::signUp, 5 * 60);
  session.send(kMsgMatchRule, matchWire::matchRule(kRule, kSecondRule));
  // The queue and the ranking after the client has run the blocking room
  // entry and match information.
  after(session.id(), kAfterBlockingMs, [this](GameSession& s, Entry& entry) {
    rank(entry);
    s.send(kMsgQueueLength, queueLengthMessage(1 + entry.bots));
    sendRanking(s, entry);
  });
  for (int bot = 1; bot < kTableSeats; ++bot) {
    // The bots are spread over kBotSignUpMs, with the multiplication done before the integer
    // division. With four seats they would come after a quarter, a half and three quarters of it,
    // bringing the queue length to 2, 3 and 4.
    after(session.id(), kAfterBlockingMs + bot * kBotSignUpMs / kTableSeats,
          [this](GameSession& s, Entry& entry) { botSignsUp(s, entry); });
  }
  after(session.id(), kStartMs, [this](GameSession& s, Entry& entry) { start(s, entry); });
}

void MatchService::sendMatchInfo(GameSession& session, MatchState state, std::int32_t seconds) {
  session.send(kMsgMatchInfo,
               matchWire::matchInfo(kShortMatch, kShortName, state, kTableSeats, seconds, kMatchRate, kPointsFlag));
}

// Schedules a step of one entry's match. The timer holds the session id and no reference, since
// both the entry and the session can be gone when it fires. Its id is kept in the entry so that
// leave can cancel it; otherwise a session that signs up again would have old steps run on its new
// entry, found under the same id.
void MatchService::after(SessionId id, std::uint64_t delayMs, std::function<void(GameSession&, Entry&)> step) {
  auto found = entries_.find(id);
  if (found == entries_.end()) {
    return;
  }
  Timers::Id timer = service_->timers().after(delayMs, [this, id, step] {
    auto entry = entries_.find(id);
    GameSession* session = service_->fourSeat().session(id);
    if (entry != entries_.end() && session != nullptr) {
      step(*session, entry->second);
    }
  });
  found->second.timers.push_back(timer);
}

std::string MatchService::nicknameOf(GameSession& session) {
  std::optional<Account> account = accountOf(session);
  return account ? account->nickname : std::string();
}

void MatchService::botSignsUp(GameSession& session, Entry& entry) {
  // A bot timer can fire after the start, and a queue length sent then would disturb a table in
  // play.
  if (entry.step != Step::queued) {
    return;
  }
  ++entry.bots;
  session.send(kMsgQueueLength, queueLengthMessage(1 + entry.bots));
}

// --- the ranking ---------------------------------------------------------------------------------

// The field: me, my table mates once seated, and the other entrants; ranked
// by points, the players out last.
void MatchService::rank(Entry& entry) {
  std::stable_sort(entry.field.begin(), entry.field.end(), [](const MatchEntrant& a, const MatchEntrant& b) {
    if ((a.state >= kOutState) != (b.state >= kOutState)) {
      return a.state < kOutState;
    }
    return a.points > b.points;
  });
  for (std::size_t i = 0; i < entry.field.size(); ++i) {
    entry.field[i].rank = static_cast<std::uint16_t>(i + 1);
  }
}

std::uint16_t MatchService::rankOf(const Entry& entry, const std::string& nickname) const {
  for (const MatchEntrant& player : entry.field) {
    if (player.nickname == nickname) {
      return player.rank;
    }
  }
  // Ranks start at 1, so 0 stands for a nickname that is not in the field.
  return 0;
}

void MatchService::sendRanking(GameSession& session, Entry& entry) {
  std::string me = nicknameOf(session);
  // The field is filled once, at the first ranking, with the player in front; later calls send it
  // as it stands. The eleven names are used in turn, so the twelfth filler entrant has the first
  // name again.
  if (entry.field.empty()) {
    entry.field.push_back({0, 0, me, "", entry.points});
    for (int i = 1; i < kEntrants; ++i) {
      entry.field.push_back({0, 0, kFieldNames[(i - 1) % std::size(kFieldNames)], "", kStartPoints});
    }
    rank(entry);
  }
  session.send(kMsgMatchRanking,
               matchWire::ranking(rankOf(entry, me), static_cast<std::uint16_t>(entry.field.size()), entry.field));
}

// --- the match -----------------------------------------------------------------------------------

void MatchService::start(GameSession& session, Entry& entry) {
  // Seating needs the table service, so without it the entry stays queued and the player can still
  // leave through the queue request.
  if (entry.step != Step::queued || tables_ == nullptr) {
    return;
  }
  entry.step = Step::playing;
  sendMatchInfo(session, MatchState::running, 0);
  session.send(kMsgMatchTable, matchWire::matchTable(kMatchRate, 1, "第1轮 共1轮"));
  // The settings are a local copy, so the match's rate and points apply to this table and the
  // service's own settings stay unchanged.
  TableSettings settings = tables_->settings();
  settings.rate = kMatchRate;
  settings.piao = false;
  settings.matchPoints = entry.points;
  int table = tables_->seatPlayer(service_->fourSeat(), session, matchRoomId(), settings);
  entry.table = table;
  PracticeTable* seated = tables_->table(service_->fourSeat(), table);
  if (seated == nullptr) {
    std::fprintf(stderr, "practice matches: no table for the match\n");
    return;
  }
  // The table mates enter the ranking in place of three other entrants.
  for (int s = 0, replaced = 1; s < seated->seatCount(); ++s) {
    const std::optional<TablePlayer>& mate = seated->seat(s);
    if (mate && mate->bot && replaced < static_cast<int>(entry.field.size())) {
      entry.field[static_cast<std::size_t>(replaced++)].nickname = mate->user.nickName;
    }
  }
  sendRanking(session, entry);
  seated->setHandOverListener([this](PracticeTable& over) { handOver(over); });
}

void MatchService::handOver(PracticeTable& table) {
  for (auto& [id, entry] : entries_) {
    // The step is part of the match, so further hands at the same table do nothing for an entry
    // that has already moved on to waiting.
    if (entry.table != table.number() || entry.step != Step::playing) {
      continue;
    }
    GameSession* session = service_->fourSeat().session(id);
    if (session == nullptr) {
      continue;
    }
    entry.step = Step::waiting;
    std::string me = nicknameOf(*session);
    for (int s = 0; s < table.seatCount(); ++s) {
      const std::optional<TablePlayer>& seat = table.seat(s);
      if (!seat) {
        continue;
      }
      // A match table plays for points: the seat holds them.
      const std::int32_t points = static_cast<std::int32_t>(seat->gold);
      for (MatchEntrant& player : entry.field) {
        // A seat without a bot also matches the account's nickname, so the player's points arrive
        // even if the table shows another name.
        if (player.nickname == seat->user.nickName || (!seat->bot && player.nickname == me)) {
          player.points = points;
        }
      }
      session->send(kMsgMatchPoint, matchWire::matchPoint(seat->user.nickName, points));
    }
    // Ranking waits until the points of all seats are in; done inside the loop it would mix new
    // points with old ones.
    rank(entry);
    sendRanking(*session, entry);
    after(id, kAfterBlockingMs, [this](GameSession& s, Entry& e) { backToRoom(s, e); });
  }
}

void MatchService::backToRoom(GameSession& session, Entry& entry) {
  // The player waits in the match room for the next round, still seated,
  // as the waiting panel expects; the table is listed as in play.
  session.send(kMsgEnterRoomResult, matchWire::enterMatchRoom(matchRoomId(), tableStates()));
  sendMatchInfo(session, MatchState::running, 60);
  // The seat is given up in this later step, so the room entry above goes out while the player
  // still holds it. The entry keeps its table number afterwards, which is why tableStates goes on
  // listing the table. Without a table service start goes no further, so tables_ needs no null
  // check here.
  after(session.id(), kAfterBlockingMs, [this](GameSession& s, Entry& e) {
    s.send(kMsgQueueLength, queueLengthMessage(kEntrants));
    sendRanking(s, e);
    if (PracticeTable* table = tables_->table(service_->fourSeat(), e.table)) {
      table->releaseSeat(s.id());
    }
    WireWriter inPlay;
    inPlay.i32(e.table).u16(1);
    s.send(kMsgMatchTableState, inPlay);
  });
  // This delay runs from the same moment as the one above and must be the longer of the two, or
  // the relive offer would come before the waiting room's queue length and ranking.
  after(session.id(), knockOutWaitMs_, [this](GameSession& s, Entry& e) { knockOut(s, e); });
}

// Puts the player out whatever their points, so that the relive offer follows each hand. Being out
// moves them to the end of the ranking, which is sent before the offer.
void MatchService::knockOut(GameSession& session, Entry& entry) {
  if (entry.step != Step::waiting) {
    return;
  }
  entry.step = Step::offered;
  std::string me = nicknameOf(session);
  for (MatchEntrant& player : entry.field) {
    if (player.nickname == me) {
      player.state = kOutState;
    }
  }
  rank(entry);
  sendRanking(session, entry);
  session.send(kMsgReliveOffer, matchWire::reliveOffer(1, {{kReliveCost, kGoldName}}, kReliveSeconds));
}

void MatchService::onRelive(GameSession& session, const ReceivedFrame& frame) {
  WireReader body(frame.body.data(), frame.body.size());
  std::uint8_t choice = body.u8();
  auto found = entries_.find(session.id());
  // An answer counts while the offer stands. Since the step becomes over below, a repeated answer
  // is dropped and finish is not scheduled twice.
  if (!body.ok() || found == entries_.end() || found->second.step != Step::offered) {
    return;
  }
  Entry& entry = found->second;
  reliveAnswers_.push_back(choice);
  std::optional<Account> account = accountOf(session);
  // A choice other than 1 keeps this result. For choice 1 the gold is compared with the cost but
  // not taken, and a missing account is treated as too little gold.
  std::uint8_t result = kReliveRefused;
  if (choice == 1) {
    result = account && account->gold >= kReliveCost ? kReliveOk : kReliveFeeTooLow;
  }
  session.send(kMsgReliveResult, matchWire::reliveResult(result));
  std::string me = nicknameOf(session);
  if (result == kReliveOk) {
    for (MatchEntrant& player : entry.field) {
      if (player.nickname == me) {
        // Back in play, the player is ranked by points again; without this the place below would
        // remain at the end of the field.
        player.state = 0;
      }
    }
  }
  rank(entry);
  // The place is fixed now and handed to finish by value. A refused relive also leads there, with
  // the place of a player who is out.
  int place = rankOf(entry, me);
  entry.step = Step::over;
  after(session.id(), kEndMs, [this, place](GameSession& s, Entry& e) { finish(s, e, place); });
}

// Closes the match with the prize and the diploma. Place 1 reads 50000, places 2 and 3 read 20000
// and place 4 reads 5000. The entry stays at over, and leave removes it on the next queue request
// or at the disconnect.
void MatchService::finish(GameSession& session, Entry& entry, int place) {
  sendMatchInfo(session, MatchState::ended, 0);
  char text[256];
  std::snprintf(text, sizeof text, "恭喜您在<C=$2E3BC2>练习快赛</>中获得第<C=$2E3BC2>%d</>名！\n奖励：手气×%d", place,
                place <= 1   ? 50000
                : place <= 3 ? 20000
                             : 5000);
  session.send(kMsgSharePrize, matchWire::sharePrize(kSharePrizeKind, kGoldName, kSharePrizeGold));
  session.send(kMsgDiploma, matchWire::diploma(true, text));
  (void)entry;
}

// --- leaving, the queue and watching -------------------------------------------------------------

void MatchService::leave(SessionId session) {
  auto found = entries_.find(session);
  if (found == entries_.end()) {
    return;
  }
  // Timers go before the entry, since it holds their ids. A session that never signed up has no
  // entry and returns above, so this can be called at any disconnect.
  for (Timers::Id timer : found->second.timers) {
    service_->timers().cancel(timer);
  }
  entries_.erase(found);
}

void MatchService::onQueue(GameSession& session, const ReceivedFrame& frame) {
  auto found = entries_.find(session.id());
  if (found == entries_.end()) {
    if (roomQueue_) {
      roomQueue_(session, frame);
    }
    return;
  }
  // Leaving the match's queue before it starts leaves the match for the
  // lobby; later the queue stays as it is.
  if (found->second.step != Step::queued && found->second.step != Step::over) {
    session.send(kMsgQueueState, queueStateMessage(true));
    return;
  }
  leave(session.id());
  session.send(kMsgEnterRoomResult, enterRoomSuccess(kNoRoom, 0));
}

void MatchService::onWatch(GameSession& session, const ReceivedFrame& frame) {
  WireReader body(frame.body.data(), frame.body.size());
  std::int16_t table = body.i16();
  // The byte must be present for the request to be valid, but its value is not used.
  body.u8();
  std::optional<Account> account = accountOf(session);
  if (!body.ok() || tables_ == nullptr || !account || tables_->table(service_->fourSeat(), table) == nullptr) {
    std::fprintf(stderr, "practice matches: table %d cannot be watched\n", table);
    return;
  }
  // The watcher's own record first, without a seat: the client opens the
  // table for it; then the seated players and the table as it stands.
  ClientUser watcher = clientUserOf(*account);
  watcher.seat = 0;
  session.send(kMsgEnterTable, tableRules::enterTableBody(table, watcher));
  tables_->watch(service_->fourSeat(), session, table);
  std::fprintf(stderr, "practice matches: session %llu watches table %d\n",
               static_cast<unsigned long long>(session.id()), table);
}

// Whether the session watches a table is found out before the earlier handler runs, as that
// handler may end the watching. Sessions without a match entry go straight to it. The search takes
// table numbers from 0 up to the first one that gives null.
void MatchService::onLeaveTable(GameSession& session, const ReceivedFrame& frame) {
  PracticeTable* watched = nullptr;
  auto found = entries_.find(session.id());
  if (found != entries_.end() && tables_ != nullptr) {
    for (int number = 0; PracticeTable* table = tables_->table(service_->fourSeat(), number); ++number) {
      if (table->watchedBy(session.id())) {
        watched = table;
      }
    }
  }
  if (leaveTable_) {
    leaveTable_(session, frame);
  }
  // A watcher of the match goes back to the match room.
  if (watched != nullptr) {
    session.send(kMsgEnterRoomResult, matchWire::enterMatchRoom(matchRoomId(), tableStates()));
    sendMatchInfo(session, MatchState::running, 60);
  }
}

void MatchService::disconnected(GameSession& session) { leave(session.id()); }

}  // namespace practice
