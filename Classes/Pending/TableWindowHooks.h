#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GAME/tablewin/TableWindowHooks.h"
#include "Platform/core/Ref.h"

class VControl;

// Stands in for the room, the lobby and the shared windows until they define
// the table:: functions the table windows call. Holds the
// values they would give and counts what they would be asked to do.
namespace pending {

struct TableWindowWorld {
  int roomId = 0;
  std::vector<table::LobbyRoom> rooms;
  std::int64_t gold = 0;
  int leaves = 0;
  int setups = 0;
  int shops = 0;
  int bags = 0;
  int emotions = 0;
  int quickStarts = 0;
  int boxHides = 0;
};

TableWindowWorld& tableWindowWorld();
// Back to a table with nothing set.
void resetTableWindowWorld();

}  // namespace pending
