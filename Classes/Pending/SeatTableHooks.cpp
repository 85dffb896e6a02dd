/*
 * Connects the seat player's calls to the table scene, or to one shared world object when no scene
 * exists. Actions are noted in the world first and then passed to the scene, so the world keeps a
 * record in both cases. Questions differ in which side they ask first: the timer, the claim bar
 * and the faces prefer what the world holds, while the table state and the tile count prefer the
 * scene.
 */
#include "Pending/SeatTableHooks.h"

#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/table/TableGameType.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/widgets/VTimer.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/scene/Node.h"

// The seat player's calls go to the table scene once one is made; until
// then (the seat's own tests build no scene) they go to the pieces and
// counters of the world below. What a test sets in the world wins.
namespace pending {

// One world for the whole run, so counters and recorded values carry over from one use to the
// next.
SeatTable& seatTable() {
  static SeatTable shared;
  return shared;
}

void setBackWindow(platform::Node* node) { table::setBackWindow(node); }

}  // namespace pending

namespace {

pending::SeatTable& world() { return pending::seatTable(); }

// Null until a scene has been made, so the calls below test it each time.
ScenePlay* scene() { return ScenePlay::singleton(); }

}  // namespace

namespace table {

// The scene's state comes first here; the world's value is read only when there is no scene.
int tableState() { return scene() != nullptr ? scene()->tableState() : world().tableState; }

VTimer* turnTimer() {
  if (world().timer) {
    return world().timer.get();
  }
  return scene() != nullptr ? scene()->turnTimer() : nullptr;
}

WCPGBar* claimBar() {
  if (world().claimBar) {
    return world().claimBar.get();
  }
  return scene() != nullptr ? scene()->cpgBar() : nullptr;
}

// Finds a face by direction, not by seat number. A face set in the world is taken first; otherwise
// the seats are searched for the player facing that way. If the player at seat 2 has direction 0,
// seatFace(0) returns the face of seat 2.
WMJPlayerFace* seatFace(int direction) {
  auto& faces = world().faces;
  // The range check comes before the indexing, and an empty slot falls through to the scene.
  if (direction >= 0 && direction < static_cast<int>(faces.size()) && faces[static_cast<std::size_t>(direction)]) {
    return faces[static_cast<std::size_t>(direction)].get();
  }
  ScenePlay* table = scene();
  if (table == nullptr) {
    return nullptr;
  }
  for (int seat = 0; seat < table->getMaxTableSeat(); ++seat) {
    auto* player = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(seat));
    // The cast gives null for an empty seat or another kind of player, and such seats are passed
    // over.
    if (player != nullptr && player->getDir() == direction) {
      return table->seatFace(seat);
    }
  }
  // No seated player has this direction, so callers must be ready for null even when a scene
  // exists.
  return nullptr;
}

// The point is the face's position plus its animation offset, or a default point when there is no
// face. The second argument is not used.
platform::Point seatFacePoint(int direction, const char*) {
  WMJPlayerFace* face = seatFace(direction);
  if (face == nullptr) {
    return platform::Point{};
  }
  return face->getPosition() + face->m_aniPos;
}

void showOutcardHint(bool show) {
  world().outcardHint = show;
  if (scene() != nullptr) {
    scene()->showOutcardHint(show);
  }
}

void showTingCardSprits(bool show, int kind, int index) {
  // A show is recorded as its index and a hide as -1, so showing index 3 and then hiding leaves 3,
  // -1. The kind reaches only the scene.
  world().tingShows.push_back(show ? index : -1);
  if (scene() != nullptr) {
    scene()->showTingCardSprits(show, kind, index);
  }
}

void hideDiceBoard() {
  ++world().diceBoardHides;
  // The scene can exist without its board, so both are tested before the board is hidden.
  if (scene() != nullptr && scene()->m_pCallBoard != nullptr) {
    scene()->m_pCallBoard->setVisible(false);
  }
}

void hidePiaoChooser() {
  ++world().piaoChooserHides;
  if (scene() != nullptr && scene()->piaoChooser() != nullptr) {
    scene()->piaoChooser()->setVisible(false);
  }
}

void showCallBoard() {
  ++world().callBoards;
  if (scene() != nullptr) {
    scene()->showCallBoard();
  }
}

void setReadyButtonVisible(bool visible) {
  world().readyButtonVisible = visible;
  if (scene() != nullptr) {
    scene()->showReadyBtn(visible);
  }
}

void hideLastTileBox() {
  ++world().lastTileBoxHides;
  if (scene() != nullptr && scene()->haidiBox() != nullptr) {
    scene()->haidiBox()->setVisible(false);
  }
}

// With a scene the count is the scene's own, so the number last stored in the world by
// showRemainCards is not what comes back.
int remainCards() { return scene() != nullptr ? scene()->remainCards() : world().remainCards; }

void showRemainCards(int count) {
  world().remainCards = count;
  if (scene() != nullptr) {
    scene()->showRemainCards(count);
  }
}

void setBanker(int direction) {
  world().bankerDirection = direction;
  // The banker is marked on the scene's own timer, even when the world holds another one that
  // turnTimer would return.
  if (scene() != nullptr && scene()->turnTimer() != nullptr) {
    scene()->turnTimer()->setBankerDir(direction);
  }
}

void setControlPanelEnabled(bool enabled) {
  world().controlPanelEnabled = enabled;
  if (scene() != nullptr && scene()->controlPanel() != nullptr) {
    scene()->controlPanel()->setEnabled(enabled);
  }
}

void startAnimotion(int kind, platform::Point at, int flag) {
  // Only the kind is recorded; the place and the flag go to the scene alone.
  world().animations.push_back(kind);
  if (scene() != nullptr) {
    scene()->StartAnimotion(kind, at, flag);
  }
}

void showSeatPiao(int direction, const std::string& text) {
  // The range check guards only the world's record of directions 0 to 3. A direction of 4 is not
  // stored but still reaches the scene.
  if (direction >= 0 && direction < 4) {
    world().piaoTexts[static_cast<std::size_t>(direction)] = text;
  }
  if (scene() != nullptr) {
    scene()->showSeatPiao(direction, text);
  }
}

// The room's rate is answered by the table windows' stand-in (one definition).

}  // namespace table
