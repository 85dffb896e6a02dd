#pragma once

#include "ClientCore/players/Player.h"

// Stands in for the seat player until the table game builds it: a player
// with the base hooks.
class GamePlayer : public Player {
 public:
  static GamePlayer* create(CLIENTUSER* user);
};
