/*
 * Routes the table windows' questions and requests to one shared record: questions return the
 * values set in it, requests only raise a counter.
 */
#include "Pending/TableWindowHooks.h"

#include "GAME/tablewin/WTableControlPanel.h"
#include "Platform/core/Log.h"
#include "VKControls/base/VControl.h"

namespace pending {

TableWindowWorld& tableWindowWorld() {
  static TableWindowWorld world;
  return world;
}

// Assigns a fresh record over the old one instead of replacing the object, so references from
// tableWindowWorld() stay valid and read the defaults.
void resetTableWindowWorld() { tableWindowWorld() = TableWindowWorld(); }

}  // namespace pending

namespace table {

namespace {

pending::TableWindowWorld& world() { return pending::tableWindowWorld(); }

}  // namespace

int roomId() { return world().roomId; }

void askLeavePlay() { ++world().leaves; }

// Returns a copy, so changing the result does not change the stored rooms.
std::vector<LobbyRoom> lobbyRooms() { return world().rooms; }

std::int64_t myGold() { return world().gold; }

void openSetup() { ++world().setups; }

void openBag() { ++world().bags; }

void openEmotion() { ++world().emotions; }

void doQuickStart() { ++world().quickStarts; }

void hideMessageBoxAndEmotion() { ++world().boxHides; }

}  // namespace table
