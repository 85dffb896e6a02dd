#pragma once

#include "GAME/messages/TableContext.h"

namespace platform {
class Node;
}

// Where the table publishes what the message readers and the seats read
// through GAME/messages/TableContext.h and GAME/seat/SeatTableHooks.h.
namespace table {

// Written by the table scene at every request for it.
void setGameType(unsigned char type);
// Written by the login window when it switches servers.
void setLoginGameId(int gameId);
// The table scene's back window, once it is built.
void setBackWindow(platform::Node* window);

}  // namespace table
