#include "Pending/TableContext.h"

#include "GAME/messages/TableContext.h"

namespace {

constexpr int kFourSeats = 4;
constexpr int kTwoSeats = 2;
constexpr int kNoServerYet = -1;

// The lobby starts on the four-seat game; no server has been chosen yet.
unsigned char tableGameType = table::kGameFourSeat;
int serverGameId = kNoServerYet;

}  // namespace

namespace pending {

void setTableGameType(unsigned char type) { tableGameType = type; }

void setLoginGameId(int gameId) { serverGameId = gameId; }

}  // namespace pending

namespace table {

unsigned char gameType() { return tableGameType; }

int seatCount() { return tableGameType == kGameTwoPlayer ? kTwoSeats : kFourSeats; }

int loginGameId() { return serverGameId; }

}  // namespace table
