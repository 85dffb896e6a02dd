#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AppFrame/scene/GameScene.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"

class VButton;
class VCheckBox;
class VControl;
class VImage;
class VLabelTTF;
class VUIManager;
class VWindow;
class WMatchWaiting;
class WRoomAnimation;
class WRoomDesc;

// The scene between the lobby and the table: in an ordinary room the player
// waits in the room's queue to be seated; in a match room it is the match
// waiting room.
class SceneRoom : public GameScene {
 public:
  static constexpr const char* kSectionRoom = "room";
  static constexpr const char* kSectionMatch = "roomMatch";
  static constexpr const char* kLayerName = "Room";
  static constexpr int kNoRoom = -1;
  static constexpr std::uint16_t kFirstMatchRoomId = 100;  // match ids from here on are titled matches
  static constexpr std::uint16_t kHideNicknames = 4;
  static constexpr std::uint8_t kMatchSignUp = 1;
  static constexpr std::uint8_t kMatchRunning = 2;
  static constexpr std::uint8_t kMatchEnded = 3;
  static constexpr std::uint8_t kMatchFlagPoints = 4;  // the money label shows match points
  static constexpr int kRestSeconds = 600;
  static constexpr unsigned kClockStepMs = 999;
  static constexpr unsigned kTipStepMs = 4999;

  static SceneRoom* singleton();
  SceneRoom();
  ~SceneRoom() override;
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void visit() override;
  void initialize() override;
  void finalize() override;
  void openScene() override;
  void closeScene() override;
  void load(const char* name) override;

  void setQueueLen(int length);
  void updateMatchState();
  void updateTips();
  void askLeavePlay();
  void askGive();
  void needShowMatchPrize();
  void showMatchWaiting(bool shown);
  void showMatchPrize(const std::vector<std::string>&) {}

  void onChkQueueClick(VControl* sender, platform::Point at);
  void onToHallClick(VControl* sender, platform::Point at);
  void onKeypadBackClicked(VUIManager* layer);
  void onKeypadMenuClicked(VUIManager*) {}
  void onAskGive(VControl* sender);
  void onAskLeavePlayReturn(VControl* sender);

  // What the enter-room reply and the room messages change.
  // The room entry and the match information word the running match's
  // caption differently.
  static constexpr const char* kEntryRunningCaption = "比赛已进行：";
  static constexpr const char* kInfoRunningCaption = "比赛已经进行：";
  void showMatchCaption(const char* runningCaption);
  void setTableState(int index, std::uint16_t state);
  void showRoomHint(const std::string& text);
  void setQueued(bool queued);
  // A clock value as the clock label shows it.
  static std::string formatClock(std::int64_t seconds);

  bool isMatchRunning() const { return m_wMatchID != 0 && m_btMatchState == kMatchRunning; }
  bool isMatchRoom() const { return m_wMatchID >= kFirstMatchRoomId; }

  // Read by the other parts of the client.
  std::vector<std::uint8_t> m_abRoomData;  // one state byte per table
  int m_nRoomIndex = kNoRoom;
  std::string m_sRoomName;
  int m_nRate = 0;
  std::uint16_t m_wRoomFlags = 0;
  // The current match record.
  std::uint16_t m_wMatchID = 0;  // 0 none; 1-99 a rest break; 100 on a titled match
  std::uint8_t m_btMatchState = 0;
  std::string m_sMatchName;
  int m_nMatchNeed = 0;
  std::int64_t m_nMatchTime = 0;  // epoch seconds
  std::string m_sMatchRule;
  std::string m_sMatchRule2;   // kept, not shown
  std::string m_sTableInfo;    // after the rule at the table; the waiting panel's rule line
  std::uint8_t m_btRound = 0;  // the round my table plays
  std::uint8_t m_btMatchFlag = 0;
  int m_nMatchCount = 0;
  int m_nQueueLen = 0;
  bool m_bQueued = false;

  // Controls, for the parts that lay out or read them.
  VCheckBox* queueBox() const { return m_pChkQueue.get(); }
  VButton* returnButton() const { return m_pBtnReturn.get(); }
  VLabelTTF* roomHint() const { return m_pLbRoomHint.get(); }
  VLabelTTF* roomNameLabel() const { return m_pLbRoomName.get(); }
  VLabelTTF* rateLabel() const { return m_pLbRoomRate.get(); }
  VWindow* topWindow() const { return m_pWTop.get(); }
  // The top window "wtop" and the rate label, shown together.
  void showTopBar(bool shown);
  VLabelTTF* tipsLabel() const { return m_pLbTips.get(); }
  VLabelTTF* matchStateLabel() const { return m_pLbMatchState.get(); }
  VLabelTTF* clockLabel() const { return m_pLbMatchDownTime.get(); }
  VLabelTTF* moneyLabel() const { return m_pLbMoney.get(); }
  VLabelTTF* nicknameLabel() const { return m_pLbNickname.get(); }
  WRoomAnimation* queueAnimation() const { return m_pRoomAnimation.get(); }
  WRoomDesc* descPanel() const { return m_pRoomDesc.get(); }
  WMatchWaiting* matchWaiting() const { return m_pMatchWaiting.get(); }
  VLabelTTF* rankLabel() const { return m_pLbRank.get(); }
  VImage* rankFrame() const { return m_pImgRank.get(); }
  // The money label: match points while the match asks for them, else gold.
  void showMoney();
  const std::vector<std::string>& tips() const { return m_asTips; }

 private:
  void buildBackground();
  void buildPanels();
  void buildPlayerPanel();
  void buildLabels();
  void buildButtons();
  void addSharedWindows();
  void readTables(platform::Dictionary* section);
  void readLabels(platform::Dictionary* section);
  void readPlayerPanel(platform::Dictionary* section);
  void readTips();
  void placeForRoomKind();
  void showSectionParts();
  bool isSharing() const;

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pDesk;
  platform::Ref<VWindow> m_pMjTable;
  platform::Ref<VImage> m_pNextP;
  platform::Ref<VImage> m_pFrontP;
  platform::Ref<VImage> m_pTowordsP;
  platform::Ref<VImage> m_pImgState;
  platform::Ref<WRoomAnimation> m_pRoomAnimation;
  platform::Ref<VCheckBox> m_pChkQueue;
  platform::Point m_ptQueue;
  platform::Point m_ptQueueRoom;
  platform::Ref<VWindow> m_pPlayerPanel;
  platform::Ref<VImage> m_pImgPanel;
  platform::Ref<VImage> m_pImgHead;
  platform::Ref<VImage> m_pImgHeadFrame;
  platform::Ref<VLabelTTF> m_pLbNickname;
  platform::Ref<VLabelTTF> m_pLbMoney;
  platform::Ref<VImage> m_pImgMoney;
  platform::Ref<VImage> m_pImgRank;
  platform::Ref<VLabelTTF> m_pLbRank;
  platform::Ref<VWindow> m_pWTop;
  platform::Ref<VLabelTTF> m_pLbRoomName;
  platform::Point m_ptRoomName;
  platform::Point m_ptRoomNameDesc;
  platform::Ref<VLabelTTF> m_pLbRoomRate;
  platform::Ref<VLabelTTF> m_pLbTips;
  platform::Point m_ptTips;
  platform::Point m_ptTipsDesc;
  platform::Ref<VWindow> m_pLoadingBack;
  platform::Ref<VImage> m_pImgLoadingGirl;
  platform::Ref<WRoomDesc> m_pRoomDesc;
  platform::Ref<VLabelTTF> m_pLbMatchState;
  platform::Ref<VLabelTTF> m_pLbMatchDownTime;
  platform::Ref<VLabelTTF> m_pLbRoomHint;
  platform::Point m_ptRoomHint;
  platform::Point m_ptHintRoom;
  platform::Ref<VButton> m_pBtnReturn;
  platform::Ref<WMatchWaiting> m_pMatchWaiting;
  bool m_bHideWaitHint = false;
  std::vector<std::string> m_asTips;
  std::vector<std::string> m_asLoadedSections;
  unsigned m_nRestClockStart = 0;
};
