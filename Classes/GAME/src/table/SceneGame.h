#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "AppFrame/scene/GameScene.h"
#include "Platform/core/Geometry.h"

class GamePlayer;
class Player;
class VButton;
class VControl;
class VWindow;
class WMJPlayerFace;
class WPlayerInfo;
class WTableControlPanel;
class WMiniTiger;

namespace platform {
class Node;
}

namespace Packets {
class SCSendGift;
}

// The table scene as the rest of the client sees it, whatever game is
// played: one scene object per game type, chosen again at every request
// from the lobby's game-type byte, and the table operations the lobby, the
// shop, the shared windows and the handlers call. Its one implementation is
// ScenePlay, which serves both mahjong games.
class SceneGame : public GameScene {
 public:
  static constexpr int kGameTypes = 8;
  static constexpr int kMaxSeats = 4;
  // Seats the player manager may hold; the table shows at most kMaxSeats.
  static constexpr int kSeats = 7;

  // The scene of the lobby's current game type, made and initialised on the
  // first request.
  static SceneGame* singleton();
  // Chooses the scene for the lobby's game-type byte and writes the type
  // into it and into the hand analysis.
  static void ChangeGameType();
  // The scene made for a game type; null when none was made.
  static SceneGame* sceneOfType(int gameType);

  // The message set of a game type (0 four seats, 2 two players; other types
  // have none of their own).
  static void initGamePackets(unsigned char type);
  static void finalizeGamePackets(unsigned char type);

  // Devices shown the cards at the table; reset by the login handler.
  static inline int m_nShowCardsNumDevice = 0;

  SceneGame();
  ~SceneGame() override;

  void pauseSound() override;
  void resumeSound() override;

  // --- table operations ----------------------------------------------------
  virtual void addTreasureBox(VWindow* box, int z);
  virtual void playReConnectCurPlayTurnOutCard(unsigned char tile);
  virtual void showPlayerFace(int seat, bool show);
  virtual void showReadyBtn(bool show);
  virtual void onBtnReady(VControl* sender, platform::Point at);
  virtual void setSeatPlayer(int seat, Player* player);
  virtual void setSeatMatchOrd(int seat, int ord);
  virtual void showTableInfo();
  virtual void showMatchInfo();
  virtual void showMatchTableInfo();
  virtual void showRuleInfo();
  virtual void autoOutCardState(unsigned char state);
  virtual void showAutoOutCardBtn(bool show);
  // The end of a button's slide or press animation gives it its touches back.
  virtual void btnClickCallback(platform::Node* node, void* data);
  virtual void setbtnEmotionEnable(bool enable);
  virtual void curPlayerTurnOff();
  virtual void onbtnRecordCardClick(VControl* sender, platform::Point at);
  virtual bool isMatch();
  virtual void playGameGiftAni(Packets::SCSendGift* gift);
  virtual void onBtnMiniTigerClick(VControl* sender, platform::Point at);
  virtual void showMshHint(const char* text);
  virtual int getMaxTableSeat() const;

  // A chat line in the bubble of a seat's face.
  void showChat(int seat, const char* text);
  // The player manager's names for the ready button.
  VControl* readyButton() const;
  void setReadyButtonVisible(bool visible) { showReadyBtn(visible); }
  // The game-over hold is over (a player's game over).
  void clearGameOverFlag() {}

  // --- state read by the handlers and the seats ------------------------------
  unsigned char gameType() const { return m_btGameType; }
  GamePlayer* currentPlayer() const;
  void setCurrentPlayer(GamePlayer* player);
  bool hasCurrentPlayer() const { return currentPlayer() != nullptr; }
  GamePlayer* lastDiscarder() const;
  void setLastDiscarder(GamePlayer* player);
  WMJPlayerFace* seatFace(int seat) const;
  VWindow* backWindow() const { return m_pBackWindow; }
  WPlayerInfo* playerInfo() const { return m_pPlayerInfo; }
  WTableControlPanel* controlPanel() const { return m_pCtrlPanel; }
  VButton* autoOutCardButton() const { return m_pBtnAutoOutCard; }
  VButton* emotionButton() const { return m_pBtnEmotion; }

  unsigned char m_btGameType = 0;
  short m_wTableId = 0;
  VWindow* m_pBackWindow = nullptr;
  VButton* m_pBtnReady = nullptr;
  std::array<WMJPlayerFace*, kMaxSeats> m_pPlayerFace = {};
  WPlayerInfo* m_pPlayerInfo = nullptr;
  WTableControlPanel* m_pCtrlPanel = nullptr;
  VButton* m_pBtnAutoOutCard = nullptr;
  VButton* m_pBtnEmotion = nullptr;
  VControl* m_pRecordCard = nullptr;
  VButton* m_pBtnMiniTiger = nullptr;
  platform::Point m_ccpMiniTiger = {};
  WMiniTiger* m_pMiniTiger = nullptr;
  int m_nRoomFee = 0;

  // What the player manager asked of the seats, kept so that it can be
  // looked at (the faces are drawn from the same calls).
  std::array<Player*, kSeats> seatPlayers = {};
  std::array<bool, kSeats> facesShown = {};
  bool readyButtonVisible = false;
  int readyPresses = 0;

 private:
  static SceneGame* firstTableScene();

  static std::array<SceneGame*, kGameTypes> m_vecGameScene;
  static SceneGame* m_instance;
};
