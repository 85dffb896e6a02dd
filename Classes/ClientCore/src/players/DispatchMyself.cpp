/*
 * Forwards to PlayerManager's Myself(), sparing callers the PlayerManager header.
 */
#include "ClientCore/net/DispatchMyself.h"

#include "ClientCore/players/PlayerManager.h"

Player* myselfForDispatch() { return PlayerManager::Singleton()->Myself(); }
