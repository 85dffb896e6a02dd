#pragma once

#include <vector>

#include "AppFrame/scene/GameScene.h"

class VCheckBox;
struct ROOMINFO;
class VControl;
class VWindow;
class WChooseRoom;
class WRoomList;

// Stands in for the lobby scene until it is built: the room-type chooser
// with its room list, the lobby panels the chooser hides and shows, the
// leaving the kit's account switch asks for, and the refused-entry dialogs.
class SceneHall : public GameScene {
 public:
  static SceneHall* singleton();
  bool init() override;
  void initialize() override;
  void leaveHall() { ++leaves; }
  void updateForAuditing() { ++auditingUpdates; }
  // Enters a room of the room list without changing the scene.
  void enterRoom(int roomId);
  void setRoomCount(int count, const ROOMINFO* rooms);
  void showScEnterRoomInfo(unsigned char result);
  void doChooseAutoEnterRoom(VControl* sender);
  void onReLoginClick(VControl* sender, platform::Point at) { ++reLoginClicks; }
  // The title of a match of the match list; null when the list holds none.
  const char* getTitleMatchInfo(unsigned short matchId) const { return nullptr; }

  // The game type of the lobby: 0 four seats, 1 the first other server, 2 two players.
  int m_nGameType = 0;
  int auditingUpdates = 0;
  int enteredRoom = -1;
  int roomCount() const;
  int roomRate(int index) const;
  int leaves = 0;
  int reLoginClicks = 0;

  // Panels and lists the chooser works on; null until the lobby has them.
  WRoomList* m_pRoomList = nullptr;
  WChooseRoom* m_pChooseRoom = nullptr;
  VWindow* m_pBack = nullptr;
  VControl* m_pContent = nullptr;
  VControl* m_pBgDown = nullptr;
  VCheckBox* m_pCtrlPnlBox = nullptr;
  VControl* m_pCtrlPnl = nullptr;
  VControl* m_pRelogin2 = nullptr;
  VControl* m_pBtnHallCloseTv = nullptr;
  VControl* m_pBgAccCenter = nullptr;
  VControl* m_pBtnShare = nullptr;
  VControl* m_pBtnPromotion = nullptr;
  VControl* m_pBtnExchange = nullptr;
  VControl* m_pChooseRoomBack = nullptr;
  VControl* m_pMatchList = nullptr;
  VControl* m_pEntertainment = nullptr;
  VControl* m_pOtherGame = nullptr;
};
