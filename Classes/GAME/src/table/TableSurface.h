#pragma once

#include <string>

#include "Platform/core/Geometry.h"

class VTimer;
class WCPGBar;
class WMJPlayerFace;

// What the seat players, the table flow and the table's effect sprites
// reach of the table scene (the free functions of GAME/seat/SeatTableHooks.h
// and GAME/widgets/TableEffectHooks.h go through it). The table scene
// answers by default; a seat that plays without a scene installs its own.
class TableSurface {
 public:
  virtual ~TableSurface() = default;

  virtual int tableState() = 0;
  virtual VTimer* turnTimer() = 0;
  virtual WCPGBar* claimBar() = 0;
  // The seat face drawn in a direction (0 me, 1 to 3 the others); null for
  // an empty seat.
  virtual WMJPlayerFace* seatFace(int direction) = 0;
  virtual void hideSeatFaces() = 0;
  virtual void showOutcardHint(bool show) = 0;
  virtual void showTingCardSprits(bool show, int kind, int index) = 0;
  virtual void hideDiceBoard() = 0;
  virtual void hidePiaoChooser() = 0;
  virtual void showCallBoard() = 0;
  virtual void setReadyButtonVisible(bool visible) = 0;
  virtual void hideLastTileBox() = 0;
  virtual int remainCards() = 0;
  virtual void showRemainCards(int count) = 0;
  virtual void setBanker(int direction) = 0;
  virtual void setControlPanelEnabled(bool enabled) = 0;
  virtual void startAnimotion(int kind, platform::Point at, int flag) = 0;
  virtual void showSeatPiao(int direction, const std::string& text) = 0;
  virtual void addSeatFaceIcon(int direction, const std::string& name) = 0;
};

namespace table {

// The surface in use: the one installed, else the table scene's.
TableSurface& surface();
// Puts a surface in place of the table scene's; null gives the scene back.
void installSurface(TableSurface* surface);

}  // namespace table
