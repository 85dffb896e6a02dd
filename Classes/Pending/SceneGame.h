#pragma once

#include <vector>

#include <array>

#include "AppFrame/scene/GameScene.h"
#include "Platform/core/Geometry.h"

class Player;
class VControl;

// Stands in for the table scene until it is built: the seat count of the
// table's game type, and what the player manager asks of the seats, kept so
// that it can be looked at.
class SceneGame : public GameScene {
 public:
  static constexpr int kSeats = 7;

  static SceneGame* singleton();
  // The message set of a game type; kept as the last ones asked for.
  static void finalizeGamePackets(int gameType) { finalizedTypes.push_back(gameType); }
  static void initGamePackets(int gameType) { initializedType = gameType; }
  static inline std::vector<int> finalizedTypes;
  static inline int initializedType = -1;
  // Devices shown the cards at the table (the table scene's count).
  static inline int m_nShowCardsNumDevice = 0;
  bool init() override;

  int getMaxTableSeat() const;
  void showPlayerFace(int seat, bool visible);
  void setSeatPlayer(int seat, Player* player);
  void setSeatMatchOrd(int seat, int rank);
  void onBtnReady(VControl* sender, platform::Point at);
  VControl* readyButton() const { return nullptr; }
  void setReadyButtonVisible(bool visible) { readyButtonVisible = visible; }
  void showTableInfo() { ++tableInfoShows; }
  void showMatchInfo() { ++matchInfoShows; }
  bool isMatch() { return false; }
  unsigned char gameType() const { return m_btGameType; }
  unsigned char m_btGameType = 0;
  int tableInfoShows = 0;
  int matchInfoShows = 0;
  bool hasCurrentPlayer() const { return false; }
  void playReConnectCurPlayTurnOutCard(int) {}
  void clearGameOverFlag() {}
  void showChat(int seat, const char* text);

  short m_wTableId = 0;
  std::array<Player*, kSeats> seatPlayers = {};
  std::array<bool, kSeats> facesShown = {};
  bool readyButtonVisible = false;
  int readyPresses = 0;
};
