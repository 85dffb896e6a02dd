// Stands in for the player manager until it is built: there is no myself yet.
#include "ClientCore/net/DispatchMyself.h"

Player* myselfForDispatch() { return nullptr; }
