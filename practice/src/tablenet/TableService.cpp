/*
 * Seats logged-in players at practice tables on both game servers and passes their messages to the
 * right table. install() makes one Floor for each server and registers route() for the table
 * requests and disconnected() for lost connections. A request goes from route() through find(),
 * which turns the session into a table and seat, to dispatch(), which picks the table's method.
 * Tables are opened on demand by seatPlayer() and kept in their floor, where a table's number is
 * its index. Gold comes back through storeGoldChange(), which every table opened here is given as
 * its store.
 */
#include "TableService.h"

#include <cstdio>

#include "../Store.h"
#include "../login/LoginState.h"
#include "TableMessages.h"

namespace practice {
namespace {

// Requests the tables take, on both servers unless said otherwise.
constexpr std::uint16_t kTableRequests[] = {
    kMsgPlayerStartRequest, kMsgOutCardRequest,       kMsgCallPointRequest,    kMsgRetEatRequest,
    kMsgSelectCardRequest,  kMsgAutoOutCardRequest,   kMsgVoiceEmotionRequest, kMsgLeaveTableRequest,
    kMsgReturnTableRequest, kMsgQuestGiftListRequest, kMsgSendGiftRequest,     kMsgJackPotRequest,
};
// Requests of one game only: the last-tile answer and the stake of the
// four-seat game, the doubling request of the two-player game.
constexpr std::uint16_t kFourSeatRequests[] = {kMsgRetHaidiRequest, kMsgPiaoRequest};
// Kept apart from the shared list because installOn() registers these on one server only.
// dispatch() makes no check of the game itself.
constexpr std::uint16_t kTwoPlayerRequests[] = {kMsgActDoubleRequest};

}  // namespace

// Must run before anyone is seated: until then there are no floors, and seatPlayer() answers -1.
// The service and its store are kept by pointer or reference, so they must outlive this module.
void TableService::install(PracticeService& service) {
  service_ = &service;
  accounts_ = std::make_unique<Accounts>(service.store());
  floors_.clear();
  // Room for both floors, so that adding the second does not move the first.
  floors_.reserve(2);
  installOn(service.fourSeat(), GameType::FourSeat);
  installOn(service.twoPlayer(), GameType::TwoPlayer);
}

void TableService::installOn(GameServer& server, GameType game) {
  floors_.push_back(Floor{&server, game, {}, {}});
  // The handler holds `this` and the server by reference, so both must live as long as the
  // registration. It keeps no Floor pointer; route() looks the floor up again for each frame.
  auto handler = [this, &server](GameSession& session, const ReceivedFrame& frame) { route(server, session, frame); };
  for (std::uint16_t id : kTableRequests) {
    server.on(id, handler);
  }
  if (game == GameType::FourSeat) {
    for (std::uint16_t id : kFourSeatRequests) {
      server.on(id, handler);
    }
  } else {
    for (std::uint16_t id : kTwoPlayerRequests) {
      server.on(id, handler);
    }
  }
  server.onDisconnect([this, &server](GameSession& session) { disconnected(server, session); });
}

// Compares addresses, so it must be given the same server object that installOn() was given. Null
// for a server that has no floor.
TableService::Floor* TableService::floorOf(GameServer& server) {
  for (Floor& floor : floors_) {
    if (floor.server == &server) {
      return &floor;
    }
  }
  return nullptr;
}

PracticeTable* TableService::table(GameServer& server, int tableNumber) {
  Floor* floor = floorOf(server);
  // The negative check comes before the indexing below, so a number taken straight from a request
  // can be passed in.
  if (floor == nullptr || tableNumber < 0 || tableNumber >= static_cast<int>(floor->tables.size())) {
    return nullptr;
  }
  return floor->tables[tableNumber].get();
}

PracticeTable& TableService::openTable(Floor& floor, int room, const TableSettings& settings) {
  // The first table of the same room with a free seat wins, and `settings` is then ignored: the
  // player joins on the terms that table was opened with. Players without a room share kNoRoom and
  // so meet only each other.
  for (std::size_t index = 0; index < floor.tables.size(); ++index) {
    if (floor.roomOfTable[index] == room && floor.tables[index]->freeSeat() >= 0) {
      return *floor.tables[index];
    }
  }
  // The number is the index the new table is about to get, which is what table() relies on. Taking
  // one table out of the middle would shift the numbers of those after it.
  const int number = static_cast<int>(floor.tables.size());
  floor.tables.push_back(std::make_unique<PracticeTable>(floor.game, number, *floor.server, service_->timers(),
                                                         service_->clock(), service_->random(), settings));
  // Must grow together with `tables`, since both are read with the same index.
  floor.roomOfTable.push_back(room);
  floor.tables.back()->setGoldStore(
      [this](std::int32_t userId, std::int64_t change) { return storeGoldChange(userId, change); });
  // The wall source and the bot script are handed over only here, so a later call of either setter
  // leaves tables already open as they are.
  if (wallSource_) {
    floor.tables.back()->setWallSource(wallSource_);
  }
  if (botScript_) {
    floor.tables.back()->setBotScript(botScript_);
  }
  // The reference stays good when more tables are added, because the vector holds pointers and not
  // the tables themselves.
  return *floor.tables.back();
}

// A change only, never the table's figure: the account may have gained or
// spent gold elsewhere while its player sat at the table.
std::optional<std::int64_t> TableService::storeGoldChange(std::int32_t userId, std::int64_t change) {
  // The balance stops at zero: an account with 50 gold and a change of -80 ends at 0, not -30.
  Statement update = service_->store().prepare("UPDATE accounts SET gold = MAX(0, gold + ?) WHERE id = ?");
  update.bind(1, change).bind(2, std::int64_t{userId});
  if (!update.run()) {
    return std::nullopt;
  }
  // Read back so that the table gets the balance as stored, after the floor at zero and with gold
  // from elsewhere in it. An update that matches no row is no error in SQL, so an account that
  // does not exist is noticed here.
  std::optional<Account> account = accounts_->byId(userId);
  if (!account) {
    std::fprintf(stderr, "practice tables: no account %d to take the gold of its table\n", userId);
    return std::nullopt;
  }
  return account->gold;
}

int TableService::seatPlayer(GameServer& server, GameSession& session) {
  return seatPlayer(server, session, kNoRoom, settings_);
}

// Walks the tables for a seat the account already has before opening or filling another. Returns
// the table number, or -1 when the session is not logged in, the account is not found, or the
// account still sits somewhere with a live session.
int TableService::seatPlayer(GameServer& server, GameSession& session, int room, const TableSettings& settings) {
  Floor* floor = floorOf(server);
  const LoginState* login = findLoginState(session);
  if (floor == nullptr || login == nullptr || !login->loggedIn) {
    std::fprintf(stderr, "practice tables: session %llu is not logged in; not seated\n",
                 static_cast<unsigned long long>(session.id()));
    return -1;
  }
  std::optional<Account> account = accounts_->byId(login->accountId);
  if (!account) {
    std::fprintf(stderr, "practice tables: no account %lld\n", static_cast<long long>(login->accountId));
    return -1;
  }
  const ClientUser user = clientUserOf(*account);
  for (std::size_t index = 0; index < floor->tables.size(); ++index) {
    PracticeTable* table = floor->tables[index].get();
    const int seat = table->seatOf(user.chrId);
    // Session 0 marks a seat whose player is gone while the seat is still kept in the player's
    // name.
    const bool left = seat >= 0 && table->seat(seat)->session == 0;
    if (left && floor->roomOfTable[index] == room) {
      table->returnPlayer(seat, session);
      return table->number();
    }
    // A seat left in mid-hand at a table of another room (a match's seat
    // after a room's hand) plays on without the player until that hand ends.
    if (left) {
      continue;
    }
    if (seat >= 0) {
      std::fprintf(stderr, "practice tables: account %lld already sits at table %d\n",
                   static_cast<long long>(login->accountId), table->number());
      return -1;
    }
  }
  PracticeTable& table = openTable(*floor, room, settings);
  table.seatPlayer(session, user, account->gold);
  return table.number();
}

bool TableService::watch(GameServer& server, GameSession& session, int tableNumber) {
  PracticeTable* found = table(server, tableNumber);
  const LoginState* login = findLoginState(session);
  if (found == nullptr || login == nullptr || !login->loggedIn) {
    return false;
  }
  found->addSpectator(session);
  return true;
}

// `table` is set only when the result is true. `seat` is overwritten by each table asked, so it
// means nothing after false.
bool TableService::find(Floor& floor, SessionId session, PracticeTable*& table, int& seat) {
  for (auto& candidate : floor.tables) {
    seat = candidate->seatOfSession(session);
    if (seat >= 0) {
      table = candidate.get();
      return true;
    }
  }
  return false;
}

void TableService::route(GameServer& server, GameSession& session, const ReceivedFrame& frame) {
  Floor* floor = floorOf(server);
  PracticeTable* table = nullptr;
  int seat = -1;
  if (floor != nullptr && find(*floor, session.id(), table, seat)) {
    dispatch(*table, seat, session, frame);
    return;
  }
  // A session without a seat may still be watching. watch() keeps no record here of which table
  // that is, so the leave is offered to every table of the floor.
  if (floor != nullptr && frame.id == kMsgLeaveTableRequest) {
    for (auto& candidate : floor->tables) {
      candidate->onLeave(session.id());
    }
    return;
  }
  std::fprintf(stderr, "practice tables: message %u from session %llu, who sits at no table\n", frame.id,
               static_cast<unsigned long long>(session.id()));
}

void TableService::dispatch(PracticeTable& table, int seat, GameSession& session, const ReceivedFrame& frame) {
  WireReader body(frame.body.data(), frame.body.size());
  switch (frame.id) {
    case kMsgPlayerStartRequest:
      table.onReady(seat);
      break;
    case kMsgOutCardRequest:
      table.onOutCard(seat, body);
      break;
    case kMsgCallPointRequest:
      table.onCallPoint(seat);
      break;
    case kMsgRetEatRequest:
      table.onRetEat(seat, body);
      break;
    case kMsgSelectCardRequest:
      table.onSelectCard(seat, body);
      break;
    case kMsgPiaoRequest:
      table.onPiao(seat, body);
      break;
    case kMsgRetHaidiRequest:
      table.onRetHaidi(seat, body);
      break;
    case kMsgAutoOutCardRequest:
      table.onAutoOutCard(seat, body);
      break;
    case kMsgVoiceEmotionRequest:
      table.onVoiceEmotion(seat, body);
      break;
    case kMsgLeaveTableRequest:
      // Leaving goes by session and not by seat, the same call route() uses for those who hold no
      // seat.
      table.onLeave(session.id());
      break;
    case kMsgQuestGiftListRequest:
      table.onQuestGiftList(seat, body);
      break;
    case kMsgSendGiftRequest:
      table.onSendGift(seat, body);
      break;
    case kMsgJackPotRequest:
      table.onJackPot(seat, body);
      break;
    default:
      std::fprintf(stderr, "practice table %d: message %u is not played at this table\n", table.number(), frame.id);
      break;
  }
}

void TableService::disconnected(GameServer& server, GameSession& session) {
  Floor* floor = floorOf(server);
  if (floor == nullptr) {
    return;
  }
  // Told to every table without a seat lookup, since the session may be watching rather than
  // sitting.
  for (auto& table : floor->tables) {
    table->onDisconnect(session.id());
  }
}

}  // namespace practice
