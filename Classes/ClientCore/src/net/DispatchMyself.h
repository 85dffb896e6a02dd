#pragma once

class Player;

// The player record of myself that the dispatcher hands every handler (null
// before a login). Defined by the application floor, which owns the players.
Player* myselfForDispatch();
