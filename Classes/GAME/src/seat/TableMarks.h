#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/base/CardSprite.h"

class GamePlayer;

// What the table remembers across seats: whose turn it is, who discarded
// last and the discard tiles still in view. Every reference is weak, so a
// player who leaves or a tile sprite that is destroyed simply reads as
// absent here.
struct TableMarks {
  platform::Weak<GamePlayer> currentPlayer;
  platform::Weak<GamePlayer> lastDiscarder;
  platform::Weak<GamePlayer> popupPlayer;
  platform::Weak<CardSprite> lastDiscard;
  platform::Weak<CardSprite> previousDiscard;
  platform::Weak<CardSprite> dragCopy;
  platform::Weak<CardSprite> hint;
  unsigned char lastTile = 0;
  bool lastWin = false;
};

namespace table {

// The running table's marks; the table scene owns them.
TableMarks& marks();

}  // namespace table
