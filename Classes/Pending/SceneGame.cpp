/*
 * Provides one table scene, made on first use, that records what is asked of its seats instead of
 * drawing it. Seat numbers are checked against the array size before they are stored.
 */
#include "Pending/SceneGame.h"

#include "GAME/messages/TableContext.h"
#include "Platform/core/Log.h"

SceneGame* SceneGame::singleton() {
  static SceneGame* scene = [] {
    auto* made = new SceneGame();
    made->init();
    return made;
  }();
  return scene;
}

bool SceneGame::init() {
  // The section name is set only once the base scene is ready; a failed base init is passed on.
  if (!GameScene::init()) {
    return false;
  }
  setSectionName("game");
  return true;
}

// This comes from the table's game type, while kSeats only sizes the arrays.
int SceneGame::getMaxTableSeat() const { return table::seatCount(); }

void SceneGame::showPlayerFace(int seat, bool visible) {
  // Valid seats are 0 to 6; a call for seat 7 or -1 is ignored.
  if (seat >= 0 && seat < kSeats) {
    facesShown[static_cast<std::size_t>(seat)] = visible;
  }
}

void SceneGame::setSeatPlayer(int seat, Player* player) {
  if (seat >= 0 && seat < kSeats) {
    seatPlayers[static_cast<std::size_t>(seat)] = player;
    // Seating a player also marks the face as shown, even when the player is null.
    facesShown[static_cast<std::size_t>(seat)] = true;
  }
}

void SceneGame::setSeatMatchOrd(int, int) {}

void SceneGame::onBtnReady(VControl*, platform::Point) { ++readyPresses; }

void SceneGame::showChat(int seat, const char*) {
  platform::Log::write("chat bubble for seat %d (table not built yet)", seat);
}
