#pragma once

#include "GAME/table/TableSurface.h"

class ScenePlay;

// The table scene's answers to the seats and the effects. Before the scene
// is made (or with none at all) questions get defaults and orders do
// nothing.
class SceneTableSurface : public TableSurface {
 public:
  int tableState() override;
  VTimer* turnTimer() override;
  WCPGBar* claimBar() override;
  WMJPlayerFace* seatFace(int direction) override;
  void hideSeatFaces() override;
  void showOutcardHint(bool show) override;
  void showTingCardSprits(bool show, int kind, int index) override;
  void hideDiceBoard() override;
  void hidePiaoChooser() override;
  void showCallBoard() override;
  void setReadyButtonVisible(bool visible) override;
  void hideLastTileBox() override;
  int remainCards() override;
  void showRemainCards(int count) override;
  void setBanker(int direction) override;
  void setControlPanelEnabled(bool enabled) override;
  void startAnimotion(int kind, platform::Point at, int flag) override;
  void showSeatPiao(int direction, const std::string& text) override;
  void addSeatFaceIcon(int direction, const std::string& name) override;

 private:
  static ScenePlay* scene();
};
