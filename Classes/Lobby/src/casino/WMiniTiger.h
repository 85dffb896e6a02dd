#pragma once

#include <cstdint>

#include "Lobby/casino/SlotHand.h"
#include "Lobby/casino/SlotReels.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VBaseSprite;
class VButton;
class VImage;
class VLabelTTF;

namespace Packets {
class SCTigerCall;
class SCTigerInitCall;
}  // namespace Packets

// The poker slot game at the mahjong table: a compact panel with a stake of
// four levels chosen by plus and minus, a pool label, a help panel shown
// while its button is held, and a result panel that hides itself after 3 s.
// The table scene creates it once and keeps it.
class WMiniTiger : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wMiniTiger";
  static constexpr const char* kNavigateLayout = "WMiniTiger";
  static constexpr int kLevels = 4;
  static constexpr int kLevelMultiplier[kLevels] = {1, 2, 5, 10};
  static constexpr int kQuickPayPoint = 13;
  static constexpr int kGameOverDelayMs = 1000;
  static constexpr float kResultShownSeconds = 3.0f;
  // The help button's hit area beyond its picture.
  static constexpr float kHelpSlackX = 15;
  static constexpr float kHelpSlackY = 20;

  enum RunState : int { kIdle = 0, kReelsRunning = 1, kResultPending = 2 };

  static WMiniTiger* create();
  WMiniTiger();
  ~WMiniTiger() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;
  void doDraw() override;
  // Presses the close button.
  void onClose() override;

  // Opens the panel: resets the play state, deals five cards face up and
  // asks the server for the limits and the pool.
  void show();
  // Presses the close button; true when the panel is hidden afterwards.
  bool hide();
  // The table's own close path; the same as the close button.
  void closeAction() { onClose(); }
  // Moves the back window there, and the reels and help panel with it.
  void setBackPosition(platform::Point at);
  // The table scene closes and stops drawing the panel: a spin in play ends
  // at once, so that its stake and winnings reach the shown gold now, and
  // an answer still awaited will be dropped. Nothing for no panel.
  static void finishWhenUnseen(WMiniTiger* panel);

  // --- the server's answers ----------------------------------------------
  void initTiger(const Packets::SCTigerInitCall* message);
  void updateLotteryPoolGold(int pool);
  void tigerCall(const Packets::SCTigerCall* message);
  void startLu(int winType, int winGold, int extraGold);
  void gameover();
  void hideResult();
  // Whether a result with code 0 would be taken: a spin was asked for and
  // its stake is not taken yet.
  bool isSpinAwaited() const { return m_bWaiting && !m_bStakeTaken; }

  // --- buttons -----------------------------------------------------------
  void onBtnCloseClicked(VControl* sender, platform::Point at);
  void onBtnStartClicked(VControl* sender, platform::Point at);
  void onBtnBetClicked(VControl* sender, platform::Point at);
  void onBtnHelpTouchBegan(VControl* sender, platform::Point at);
  void onBtnHelpTouchEnd(VControl* sender, platform::Point at);
  void onBackTouchEnd(VControl* sender, platform::Point at);

  // --- the final hand (SlotHand) -------------------------------------------
  void createFinalCard(int winType) { m_hand.createFinalCard(winType); }
  void createResidueCards() { m_hand.createResidueCards(); }

  // --- reels ---------------------------------------------------------------
  void updateCardsPos();
  void visitCards();

  // --- state, for the handlers and tests ---------------------------------
  int getBet() const { return m_nBet; }
  int getMinBet() const { return m_nMinBet; }
  int getMaxBet() const { return m_nMaxBet; }
  int getPoolGold() const { return m_nPoolGold; }
  int getStakeLevel() const { return m_nStakeLevel; }
  int getRunState() const { return m_nRunState; }
  bool isWaiting() const { return m_bWaiting; }
  bool isStakeTaken() const { return m_bStakeTaken; }
  int getWinType() const { return m_nWinType; }
  const SlotHand& hand() const { return m_hand; }
  const SlotReels& reels() const { return m_reels; }
  VButton* startButton() const { return m_pBtnStart.get(); }
  VButton* plusButton() const { return m_pBtnBetIncrease.get(); }
  VButton* minusButton() const { return m_pBtnBetDecrease.get(); }
  VButton* helpButton() const { return m_pBtnHelp.get(); }
  VLabelTTF* betLabel() const { return m_pLbBetGold.get(); }
  VLabelTTF* poolLabel() const { return m_pLbLotteryPoolGold.get(); }
  VLabelTTF* winNumber() const { return m_pLbWinNum.get(); }
  VWindow* resultPanel() const { return m_pResultBack.get(); }
  VWindow* helpWindow() const { return m_pHelp.get(); }
  VWindow* backWindow() const { return m_pBack.get(); }
  VImage* winImage() const { return m_pImgWin.get(); }
  VImage* lostImage() const { return m_pImgLost.get(); }

 private:
  void buildControls();
  void readReelLayout(platform::Dictionary* section);
  void cutWinTypes(const std::string& file);
  void showBet();
  void lockControls();
  void freeControls();
  void settleWinnings();
  void cancelGameOver();
  void onGameOverTimer(VControl* sender);
  void refuseSpin(int floorGold);
  void offerTopUp(const std::string& title, const std::string& message);
  bool helpHit(platform::Point local) const;
  void onHelpRange(VControl* sender, platform::Point at, bool* inRange);

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnStart;
  platform::Ref<VButton> m_pBtnHelp;
  platform::Ref<VButton> m_pBtnBetIncrease;
  platform::Ref<VButton> m_pBtnBetDecrease;
  platform::Ref<VLabelTTF> m_pLbBetGold;
  platform::Ref<VWindow> m_pLotteryPool;
  platform::Ref<VLabelTTF> m_pLbLotteryPoolGold;
  platform::Ref<VWindow> m_pResultBack;
  platform::Ref<VImage> m_pImgWin;
  platform::Ref<VLabelTTF> m_pLbWinNum;
  platform::Ref<VImage> m_pImgLost;
  platform::Ref<VWindow> m_pHelp;
  platform::Ref<VWindow> m_pHelpBack;
  platform::Ref<platform::Sprite> m_pWinTypes[SlotHand::kWinTypes - 1];
  platform::Ref<VBaseSprite> m_pGameOverTimer;

  SlotHand m_hand;
  SlotReels m_reels;

  int m_nMaxBet = 0;
  int m_nMinBet = 0;
  int m_nPoolLevel = 0;
  int m_nBet = 0;
  int m_nStakeLevel = 0;
  int m_nRunState = kIdle;
  int m_nWinType = 0;
  int m_nWinGold = 0;
  int m_nExtraGold = 0;
  int m_nPoolGold = 0;
  unsigned m_nStopTime = 0;
  unsigned m_nResultShownAt = 0;
  bool m_bWaiting = false;
  bool m_bStakeTaken = false;
};
