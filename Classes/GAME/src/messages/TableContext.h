#pragma once

// What the table readers need to know from outside the messages: some bodies
// are laid out by the table's game type, and the reconnection snapshot by the
// kind of server logged in to. The table scene and the login window define
// these.
namespace table {

enum GameType : unsigned char {
  kGameFourSeat = 0,  // 108 tiles, four seats
  kGameNoTable = 1,
  kGameTwoPlayer = 2,  // 64 tiles, two players
};

// The server game id whose reconnection snapshot has four seats.
constexpr int kFourSeatServerGameId = 4;

// The table scene's game type (0, 1 or 2; other values read as "no layout").
unsigned char gameType();
// The table scene's seat count: 4, or 2 in the two-player game.
int seatCount();
// The game id of the server the login window last switched to.
int loginGameId();

}  // namespace table
