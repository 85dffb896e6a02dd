/*
 * Passes the requests of seats and effects on to the table scene and its windows. It keeps no
 * state: each call asks ScenePlay for its singleton anew, so the scene may come or go between
 * calls. Most orders are handed over unchanged, while seatFace first turns a direction into a
 * table seat, and addSeatFaceIcon builds on it.
 */
#include "GAME/table/SceneTableSurface.h"

#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/widgets/VTimer.h"

ScenePlay* SceneTableSurface::scene() { return ScenePlay::singleton(); }

int SceneTableSurface::tableState() {
  if (scene() == nullptr) {
    // Without a scene the table counts as idle, so callers need no separate test for it.
    return table::kTableIdle;
  }
  return static_cast<int>(scene()->tableState());
}

VTimer* SceneTableSurface::turnTimer() { return scene() != nullptr ? scene()->turnTimer() : nullptr; }

WCPGBar* SceneTableSurface::claimBar() { return scene() != nullptr ? scene()->cpgBar() : nullptr; }

WMJPlayerFace* SceneTableSurface::seatFace(int direction) {
  ScenePlay* table = scene();
  if (table == nullptr) {
    return nullptr;
  }
  // Faces are kept by table seat; a direction belongs to the seated player
  // drawn there.
  for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
    auto* player = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(seat));
    // If the player at seat 2 has direction 1, asking for direction 1 gives the face of seat 2.
    // Empty seats are passed over, and a direction nobody holds gives null.
    if (player != nullptr && player->getDir() == direction) {
      return table->seatFace(seat);
    }
  }
  return nullptr;
}

void SceneTableSurface::hideSeatFaces() {
  if (scene() == nullptr) {
    return;
  }
  // Goes up to kMaxSeats rather than the current table's seat count, so faces beyond that count
  // are hidden too.
  for (int seat = 0; seat < ScenePlay::kMaxSeats; ++seat) {
    if (WMJPlayerFace* face = scene()->seatFace(seat)) {
      face->setVisible(false);
    }
  }
}

void SceneTableSurface::showOutcardHint(bool show) {
  if (scene() != nullptr) {
    scene()->showOutcardHint(show);
  }
}

void SceneTableSurface::showTingCardSprits(bool show, int kind, int index) {
  if (scene() != nullptr) {
    scene()->showTingCardSprits(show, kind, index);
  }
}

void SceneTableSurface::hideDiceBoard() {
  if (scene() != nullptr && scene()->m_pCallBoard != nullptr) {
    scene()->m_pCallBoard->setVisible(false);
  }
}

void SceneTableSurface::hidePiaoChooser() {
  if (scene() != nullptr && scene()->piaoChooser() != nullptr) {
    scene()->piaoChooser()->setVisible(false);
  }
}

void SceneTableSurface::showCallBoard() {
  if (scene() != nullptr) {
    scene()->showCallBoard();
  }
}

void SceneTableSurface::setReadyButtonVisible(bool visible) {
  if (scene() != nullptr) {
    scene()->showReadyBtn(visible);
  }
}

void SceneTableSurface::hideLastTileBox() {
  if (scene() != nullptr && scene()->haidiBox() != nullptr) {
    scene()->haidiBox()->setVisible(false);
  }
}

// Zero can also mean that there is no scene, not just that no tiles are left.
int SceneTableSurface::remainCards() { return scene() != nullptr ? scene()->remainCards() : 0; }

void SceneTableSurface::showRemainCards(int count) {
  if (scene() != nullptr) {
    scene()->showRemainCards(count);
  }
}

void SceneTableSurface::setBanker(int direction) {
  // The turn timer keeps the banker's direction; without a timer the order is dropped and not
  // repeated later.
  if (scene() != nullptr && scene()->turnTimer() != nullptr) {
    scene()->turnTimer()->setBankerDir(direction);
  }
}

void SceneTableSurface::setControlPanelEnabled(bool enabled) {
  if (scene() != nullptr && scene()->controlPanel() != nullptr) {
    scene()->controlPanel()->setEnabled(enabled);
  }
}

void SceneTableSurface::startAnimotion(int kind, platform::Point at, int flag) {
  if (scene() != nullptr) {
    scene()->StartAnimotion(kind, at, flag);
  }
}

void SceneTableSurface::showSeatPiao(int direction, const std::string& text) {
  if (scene() != nullptr) {
    scene()->showSeatPiao(direction, text);
  }
}

void SceneTableSurface::addSeatFaceIcon(int direction, const std::string& name) {
  // The direction is looked up at this moment, so the icon goes to whoever is drawn there now.
  if (WMJPlayerFace* face = seatFace(direction); face != nullptr) {
    face->addIcon(name.c_str());
  }
}
