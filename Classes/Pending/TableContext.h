#pragma once

// Stands in for the table scene's game type and the login window's server
// game id until those exist; they will define the table:: functions of
// GAME/messages/TableContext.h themselves.
namespace pending {

void setTableGameType(unsigned char type);
void setLoginGameId(int gameId);

}  // namespace pending
