#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GAME/messages/TableContext.h"
#include "GAME/table/SceneGame.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"

class CardSprite;
class HintSprite;
class MJCardSprite;
class VImage;
class VLabelBMFont;
class VLabelTTF;
class VPopupWnd;
class VTimer;
class VUIManager;
class WBalance;
class WCPGBar;
class WHandselPool;
class WMsgBox;
class WNetBattery;
class WPiao;
struct ERMJGAMERESULT;
struct ERMJNOTICESLT;
struct GAMERESULT;

namespace platform {
class Dictionary;
class KeyframeAnimation;
enum class KeyframeEventKind;
class Sprite;
}  // namespace platform

namespace Packets {
class SCReconnect;
}  // namespace Packets

// The one table scene, for the four-seat game (type 0, layout "game") and
// the two-player game (type 2, layout "gameERMJ"). The table handlers and
// the seat players drive it; it keeps the table's state, paces the deal,
// shows the ting panel, plays the table's animations and answers the
// table's buttons and keys.
class ScenePlay : public SceneGame {
 public:
  // Kinds of StartAnimotion.
  enum Animation : int {
    kAniChow = 0,
    kAniPung = 1,
    kAniBu = 2,
    kAniKong = 3,
    kAniWin = 4,
    kAniDiscarderOfWin = 5,
    kAniStart = 6,
    kAniPoolWin = 7,
    kAniDouble = 8,
    kAniPassWin = 9,
  };
  static constexpr int kDealSteps = 18;
  static constexpr int kDealHoldMs = 30000;
  static constexpr int kWallFourSeat = 55;
  static constexpr int kWallTwoPlayer = 37;
  static constexpr int kMaxPoolAmount = 99999999;

  // Made once and kept for the life of the process.
  static ScenePlay* create();
  // The scene of slot 0, with no check.
  static ScenePlay* singleton();

  ScenePlay();
  ~ScenePlay() override;

  // --- scene -----------------------------------------------------------------
  void load(const char* section) override;
  void initialize() override;
  void finalize() override;
  void openScene() override;
  void closeScene() override;
  void visit() override;
  void useNavigateLayout() override;
  void pauseSound() override;
  void resumeSound() override;

  // --- overrides of the table base -----------------------------------------
  void onBtnReady(VControl* sender, platform::Point at) override;
  void showTableInfo() override;
  void showMatchInfo() override;
  void showMatchTableInfo() override;
  void showRuleInfo() override;
  void autoOutCardState(unsigned char state) override;
  void btnClickCallback(platform::Node* node, void* data) override;
  void onbtnRecordCardClick(VControl* sender, platform::Point at) override;
  bool isMatch() override;
  void playGameGiftAni(Packets::SCSendGift* gift) override;
  void onBtnMiniTigerClick(VControl* sender, platform::Point at) override;
  int getMaxTableSeat() const override;

  // --- table operations ----------------------------------------------------
  void setTableState(TABLESTATE state);
  TABLESTATE tableState() const { return m_eTableState; }
  void updateTime();
  void showRemainCards(int count);
  void showCallBoard();
  void showPiao();
  void showDeal();
  void showDealStep();
  void onHaidiResult(VControl* sender);
  // The last-tile question ("是否要海底？").
  void askHaidi();
  int getMJCount(unsigned char tile);
  unsigned short getHuFan(unsigned short flags);
  void StartAnimotion(int kind, platform::Point at, int index);
  void showDoubleHint(const ERMJNOTICESLT& notice);
  void hideDoubleHint();
  void showOutcardHint(bool show);
  void showTingCardSprits(bool show, int unused = 0, int pos = -1);
  void playTingSound();
  void gameOver(GAMERESULT& result);
  void gameOverERMJ(ERMJGAMERESULT& result);
  void onBalanceVisible(VControl* sender, bool visible);
  void updateForAuditing();
  // The start of a hand: the banker, state, piao or dice.
  void startHand(int bankerId);
  // A seat's banker mark, the timer's banker direction and the face icon.
  void markBanker(GamePlayer* banker);
  // The deal-done mark: the deal finished or a snapshot gave the tiles.
  bool dealDone() const { return m_bDealDone; }
  void setDealDone(bool done) { m_bDealDone = done; }
  // The turn timer for a player's seat; nothing without a player.
  void showTurnTimer(GamePlayer* player, int seconds);
  // The control panel's button takes touches while I sit at the table.
  void enablePanelWhenSeated();
  // The piao label and picture of the seat drawn in a direction; an empty
  // text hides both.
  void showSeatPiao(int direction, const std::string& text);
  // The bonus pool reads its place again before it shows a new amount.
  void readHandselPoolLayout();
  // The four-seat reconnection's table: state, pool, marks and every seat.
  void reconnectFourSeat(Packets::SCReconnect& message);
  static TABLESTATE tableStateOfSnapshot(unsigned char state);

  // --- button and touch handlers -------------------------------------------
  void onBackTouchEnded(VControl* sender, platform::Point at);
  void onBtnAutoOutCardClick(VControl* sender, platform::Point at);
  void onBtnEmotionClick(VControl* sender, platform::Point at);
  void onbtnOrdListClick(VControl* sender, platform::Point at);
  void onbtnOpenNewQuickPayClick(VControl* sender, platform::Point at);
  void onbtnOpenCtrlPngClick(VControl* sender, platform::Point at);
  void onPlayerFaceClick(VControl* sender, platform::Point at);
  void onBtnHuInDoubleHintClick(VControl* sender, platform::Point at);
  void onBtnDoubleInDoubleHintClick(VControl* sender, platform::Point at);
  void onTingTouchBegan(VControl* sender, platform::Point at);
  void onTingTouchMoved(VControl* sender, platform::Point at);
  void onTingTouchEnded(VControl* sender, platform::Point at);
  void onKeypadBackClicked(VUIManager* sender);
  void onKeypadMenuClicked(VUIManager* sender);
  // Clears the D-pad highlight of the table's buttons and seat faces.
  void ClearAllHightStateOnTV();
  // The back key on the doubling hint: while it asks me, the "no" answer
  // (the win without doubling); otherwise it only hides.
  void onDoubleHintBack(VControl* sender);
  bool onWBackNavigate(VControl* node, int key);
  bool navigateSettlement(int key);
  bool navigateAutoPlay(int key);
  bool navigateHand(int key);
  // The D-pad's arrows and centre when no control layout takes them.
  void onKeypadLeft(VUIManager* sender);
  void onKeypadRight(VUIManager* sender);
  void onKeypadUp(VUIManager* sender);
  void onKeypadDown(VUIManager* sender);
  void onKeypadCentre(VUIManager* sender);
  // Moves the focus by one key among what the table shows now.
  void navigateByKey(int key);
  // Keeps the focus on something shown: the open window's buttons, my
  // raised tile or one of the table's buttons.
  void keepFocusVisible();
  // What the D-pad moves among: the open window's buttons, or, with none,
  // the table's own buttons (my hand is reached through the back window).
  std::vector<VControl*> windowFocusGroup() const;
  std::vector<VControl*> tableFocusGroup() const;
  // The table's button that holds the focus, or none; it takes the arrows
  // and centre that no open window takes.
  VControl* getCurFocusControl() const;
  void CurFocusNavigate(VControl* current, int key);
  bool handInPlay() const;
  void slideOrderListIn();
  void slideOrderListOut();

  // --- what the seats, handlers and windows read ----------------------------
  WCPGBar* cpgBar() const { return m_pCPGBar; }
  WBalance* balance() const { return m_pBalance; }
  WPiao* piaoChooser() const { return m_pPiao; }
  WHandselPool* handselPool() const { return m_pHandselPool; }
  VTimer* turnTimer() const { return m_pTimer; }
  WMsgBox* haidiBox() const { return m_pHaidiBox; }
  VPopupWnd* doubleHint() const { return m_pDoubleHint; }
  HintSprite* outcardHint() const { return m_pOutcardHint.get(); }
  VButton* tingButton() const { return m_pBtnTing; }
  VWindow* tingPanel() const { return m_pTingPanel; }
  const std::vector<platform::Ref<MJCardSprite>>& tingTiles() const { return m_vecTingCards; }
  int remainCards() const { return m_nRemainCards; }
  const std::string& tableLine() const { return m_sTableLine; }
  int dealStep() const { return m_btDealStep; }
  CardSprite* lastDiscard() const;
  void setLastDiscard(CardSprite* sprite);
  CardSprite* previousDiscard() const;
  unsigned char lastDiscardedTile() const;
  void setLastDiscardedTile(unsigned char tile);
  CardSprite* draggedTile() const;
  void setDraggedTile(CardSprite* sprite);

  unsigned char m_btDealStep = 0;
  std::int32_t m_nDealStepTime = 0;
  std::array<VImage*, 2> m_pBackImg = {};
  VWindow* m_pTableInfo = nullptr;
  VLabelTTF* m_pTableName = nullptr;
  VLabelTTF* m_pRate = nullptr;
  VLabelTTF* m_pTableID = nullptr;
  VLabelTTF* m_pMatchHint = nullptr;
  VLabelTTF* m_pTime = nullptr;
  WNetBattery* m_pNetBattery = nullptr;
  VButton* m_pBtnMenu = nullptr;
  VButton* m_pBtnNewQuickPay = nullptr;
  VButton* m_pBtnOrdList = nullptr;
  VTimer* m_pTimer = nullptr;
  VWindow* m_pCallBoard = nullptr;
  WPiao* m_pPiao = nullptr;
  WCPGBar* m_pCPGBar = nullptr;
  WBalance* m_pBalance = nullptr;
  WMsgBox* m_pHaidiBox = nullptr;
  std::array<VImage*, kMaxSeats> m_pImgShowPiao = {};
  std::array<VLabelBMFont*, kMaxSeats> m_pLbShowPiao = {};
  std::array<std::string, kMaxSeats> m_sOrdPath;
  VWindow* m_pOrdListFrame = nullptr;
  bool m_bOrdListOpen = false;
  VWindow* m_pMJTable = nullptr;
  VWindow* m_pTingPanel = nullptr;
  VButton* m_pBtnTing = nullptr;
  VWindow* m_pTimeBack = nullptr;
  WHandselPool* m_pHandselPool = nullptr;
  std::vector<platform::Ref<MJCardSprite>> m_vecTingCards;
  VPopupWnd* m_pDoubleHint = nullptr;
  TABLESTATE m_eTableState = TABLE_IDLE;
  std::int32_t m_nClockTime = 0;
  platform::Ref<platform::Sprite> m_pReadyFlag;
  std::int32_t m_nBankerId = -1;
  bool m_bPiao = false;
  std::array<std::int32_t, kMaxSeats> m_anPiao = {};
  std::int32_t m_nRemainCards = 0;
  std::string m_sIconPath;
  std::string m_sTimerFile;
  std::string m_sTingCountFont;
  std::string m_sTingFanFont;
  platform::Point m_ptTingBtn = {};
  platform::KeyframeAnimation* m_pAniAct = nullptr;
  platform::KeyframeAnimation* m_pAniHu = nullptr;
  platform::KeyframeAnimation* m_pAniDouble = nullptr;
  platform::KeyframeAnimation* m_pAniDuiju = nullptr;
  platform::KeyframeAnimation* m_pAniTesupaixin = nullptr;
  std::int32_t m_nPoolWinKind = 1;
  std::int32_t m_nPoolWinAmount = 0;
  VLabelBMFont* m_pLbMoneyNum = nullptr;
  VImage* m_pImgPaixin = nullptr;
  bool m_bLastWinKind = false;
  bool m_bMatch = false;

 private:
  const char* tableSection() const;
  static bool matchShowsPoints();
  static constexpr int kHaidiBoxTag = 900;

  void hideTransientWindows();
  // The steps of a frame, in order.
  void refreshClockWhenDue();
  void updateTimedSprites();
  void visitControls();
  void drawTimedSprites();
  void reapTimedSprites();
  void setHidden(VControl* control);
  void applyRoomKind();
  void showSeatFaces();
  void startMusic();
  void setTableLine(const std::string& line);
  int matchGameNumber() const;
  int onBackNavigateKey(VControl* node, int key);
  // The hook of every D-pad target of the table: back cancels an offer,
  // centre on the ting button opens or closes its panel.
  int onTargetNavigate(VControl* node, int key);
  void hookFocusTargets(const std::vector<VControl*>& targets);
  void focusMyHand();
  bool focusIsIn(const std::vector<VControl*>& group) const;
  void onMenuButtonClick(VControl* sender, platform::Point at);
  // Draws the ready flag over each ready seat after the back window.
  void onWBackVisit(VControl* sender);
  void onTingRange(VControl* sender, platform::Point at, bool* inRange);
  void buildDoubleHintControls();
  void giveOrderButtonItsTouches();
  // The back key's third step: each of these windows that is shown hides.
  bool hideSideWindows();
  void runAfter(float seconds, void (ScenePlay::*member)());
  void showPoolWinDetails();
  int opponentGold() const;
  void endOfHand();
  void settleTwoPlayer(GamePlayer* player, int amount, bool won);
  void dealTilesOfStep(int step);
  void turnDealtTilesDown();
  void finishDeal();
  void clearTingTiles();
  void addTingLabel(const std::string& text, const std::string& font, float middle, float tileTop, bool above);
  void readPiaoMarks(platform::Dictionary* piao);
  void readDoubleHint(platform::Dictionary* hint);
  // Building and laying out, step by step.
  void buildBackWindow();
  void buildTableControls();
  void buildSeatControls();
  void buildLayerWindows();
  void addSharedWindows();
  void readSectionControls(platform::Dictionary* section);
  void readAnimations(platform::Dictionary* section);
  void readTingButtonAnimation(platform::Dictionary* section);
  void readOrderListTitle(platform::Dictionary* section);
  void registerNavigation();
  void dropAnimations();
  platform::KeyframeAnimation* makeAnimation(platform::Dictionary* entry);
  platform::KeyframeAnimation* animationOfKind(int kind, int* movement) const;
  void onAnimationEvent(platform::KeyframeAnimation* animation, platform::KeyframeEventKind kind,
                        const std::string& movement, const std::string& event);
  void refillTingPanel(const std::vector<std::pair<unsigned char, unsigned short>>& waits);
  void slideTingButtonIn();
  void playDrawnHand(const char* section);
  void countResults(GAMERESULT& result);

  VWindow* m_pDoubleWin = nullptr;
  VWindow* m_pDoubleLost = nullptr;
  VButton* m_pBtnHuInDoubleHint = nullptr;
  VButton* m_pBtnDoubleInDoubleHint = nullptr;
  VLabelBMFont* m_pLbDoubleWinGold = nullptr;
  VLabelTTF* m_pLbDoubleHint = nullptr;
  VLabelBMFont* m_pLbDoubleLostGold = nullptr;
  // Where each animation stands in the layout; plays are offset from it.
  std::map<platform::KeyframeAnimation*, platform::Point> m_animationPlaces;
  static constexpr int kTingLabelSize = 19;
  static constexpr float kOpenDelay = 0.75F;
  platform::Ref<HintSprite> m_pOutcardHint;
  std::vector<platform::Ref<VLabelBMFont>> m_tingLabels;
  std::string m_sLoadedSection;
  // The ting seal's glow ("anibtnting") and the order-list frame's title;
  // both are left out when the layout names none.
  platform::KeyframeAnimation* m_pAniBtnTing = nullptr;
  VImage* m_pImgOrdListFrameTitle = nullptr;
  // The D-pad saw my turn in the last frame.
  bool m_bFocusSawMyTurn = false;
  std::string m_sTableLine;
  bool m_bDealDone = false;
};
