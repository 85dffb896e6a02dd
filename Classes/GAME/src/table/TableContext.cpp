#include "GAME/seat/SeatTableHooks.h"
#include "GAME/table/TableGameType.h"
#include "Platform/core/Ref.h"
#include "Platform/scene/Node.h"

namespace {

constexpr int kFourSeats = 4;
constexpr int kTwoSeats = 2;
constexpr int kNoServerYet = -1;

// The lobby starts on the four-seat game; no server has been chosen yet.
unsigned char tableGameType = table::kGameFourSeat;
int serverGameId = kNoServerYet;

platform::Ref<platform::Node>& heldBackWindow() {
  static platform::Ref<platform::Node> held;
  return held;
}

}  // namespace

namespace table {

void setGameType(unsigned char type) { tableGameType = type; }

void setLoginGameId(int gameId) { serverGameId = gameId; }

void setBackWindow(platform::Node* window) { heldBackWindow() = platform::Ref<platform::Node>(window); }

unsigned char gameType() { return tableGameType; }

int seatCount() { return tableGameType == kGameTwoPlayer ? kTwoSeats : kFourSeats; }

int loginGameId() {
  if (serverGameId != kNoServerYet) {
    return serverGameId;
  }
  // The first login goes to the default server: the four-seat table plays
  // there.
  return tableGameType == kGameFourSeat ? kFourSeatServerGameId : kNoServerYet;
}

platform::Node* backWindow() { return heldBackWindow().get(); }

}  // namespace table
