/*
 * Runs a spin as a chain of steps inside one window. The chips build up m_nBet,
 * onBtnStartClicked() checks it, locks the controls and sends the request, startLu() books the
 * stake and starts the reels, and gameover() pays out and shows the result. m_bWaiting and
 * m_bStakeTaken link these steps, so a result that comes unasked or twice is dropped and a payout
 * needs a booked stake. The limits, rates and share table come from initTiger(); while the maximum
 * is still 0 no chip is accepted. The cards live in m_hand and the spinning in m_reels.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Lobby/casino/SlotHand.h"
#include "Lobby/casino/SlotReels.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VBaseSprite;
class VButton;
class VImage;
class VLabelTTF;
class VListView;
class VUIManager;

namespace Packets {
class SCTigerInitCall;
}
namespace platform {
class KeyframeAnimation;
}

// The poker slot game of the lobby: the player stakes gold with three
// chips, the server decides the win type and the amounts, and five card
// reels spin to a hand of exactly that type. Around the reels: a prize pool
// with blinking lights and the player's share, the rate table, a ranking
// list, a help panel, a win panel with a counting number and a loss image.
//
// The shown gold is the client's mirror: the stake leaves it when the
// result arrives and the winnings return at game over, exactly once.
class WTiger : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wTiger";
  static constexpr const char* kNavigateLayout = "WTiger";
  static constexpr int kChips = 3;
  // A chip button's tag is the index into this table: tags 0, 1 and 2 add 5000, 50000 and 500000
  // gold. onBtnBetClicked() ignores a tag outside that range.
  static constexpr int kChipValue[kChips] = {5000, 50000, 500000};
  // Gold that must remain after a stake.
  static constexpr int kGoldFloor = 100000;
  static constexpr int kQuickPayPoint = 1;
  static constexpr int kTopLights = 6;
  static constexpr float kFaceScale = 1.11f;
  // Life of the timer made by scheduleGameOver(); gameover() runs when it ends.
  static constexpr int kGameOverDelayMs = 2000;
  static constexpr unsigned kBetHintMs = 5000;
  static constexpr unsigned kWinFreesAfterMs = 5000;
  static constexpr unsigned kLostFreesAfterMs = 2000;
  static constexpr unsigned kCountUpMs = 1500;
  static constexpr unsigned kSpinnerAfterMs = 2001;
  static constexpr unsigned kSpinnerForMs = 297998;

  static WTiger* create();
  WTiger();
  ~WTiger() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;
  void doDraw() override;
  void onClose() override;

  // Opens the window and asks the server for the limits and the pool.
  void show();
  void registeControls(VUIManager* layer);

  // --- the server's answers ----------------------------------------------
  void initTiger(const Packets::SCTigerInitCall* message);
  void updateLotteryPoolGold(int pool);
  // Takes effect only while a spin is awaited whose stake is not yet booked. Both amounts are just
  // stored here; settleWinnings() adds them to the gold later.
  void startLu(int winType, int winGold, int extraGold);
  // Pays out first, then chooses the display: a win type below 1 is a loss, anything else a win.
  void gameover();
  // Makes the control touchable again unless a result is awaited.
  void btnCallBack(VControl* control);
  void startLu111();

  // --- buttons -----------------------------------------------------------
  void onBtnBetClicked(VControl* sender, platform::Point at);
  void onBtnResetClicked(VControl* sender, platform::Point at);
  void onBtnStartClicked(VControl* sender, platform::Point at);
  void onBtnCloseClicked(VControl* sender, platform::Point at);
  void onBtnHelpClicked(VControl* sender, platform::Point at);
  void onBtnPaiHangClicked(VControl* sender, platform::Point at);
  void onBtnShareClick(VControl* sender, platform::Point at);
  void onBackTouchEnd(VControl* sender, platform::Point at);

  // --- the final hand (SlotHand) -------------------------------------------
  void createFinalCard(int winType) { m_hand.createFinalCard(winType); }
  void createResidueCards() { m_hand.createResidueCards(); }

  // --- reels ---------------------------------------------------------------
  void updateCardsPos();
  void visitCards();

  // --- state, for the handlers and tests ---------------------------------
  int getBet() const { return m_nBet; }
  int getMaxBet() const { return m_nMaxBet; }
  int getMinBet() const { return m_nMinBet; }
  int getPoolLevel() const { return m_nPoolLevel; }
  int getPoolGold() const { return m_nPoolGold; }
  float getPoolShare() const { return m_fPoolShare; }
  int getWinType() const { return m_nWinType; }
  int getWinGold() const { return m_nWinGold; }
  int getExtraGold() const { return m_nExtraGold; }
  bool isWaiting() const { return m_bWaiting; }
  bool isStakeTaken() const { return m_bStakeTaken; }
  bool isRunning() const { return m_reels.isRunning(); }
  const SlotHand& hand() const { return m_hand; }
  const SlotReels& reels() const { return m_reels; }
  VButton* startButton() const { return m_pBtnStart.get(); }
  // The index is not checked, so i must lie between 0 and kChips - 1.
  VButton* chip(int i) const { return m_pBtnBet[i].get(); }
  VButton* resetButton() const { return m_pBtnReset.get(); }
  VButton* closeButton() const { return m_pBtnClose.get(); }
  VButton* shareButton() const { return m_pBtnShare.get(); }
  VLabelTTF* betLabel() const { return m_pLbBetGold.get(); }
  VLabelTTF* shareLabel() const { return m_pLbCurGetJCBL.get(); }
  VLabelTTF* poolLabel() const { return m_pLbLotteryPoolGold.get(); }
  VLabelTTF* winNumber() const { return m_pLbWinNum.get(); }
  VLabelTTF* rateLabel(int i) const { return m_pLbZJStep[i].get(); }
  // Index 0 gives the first hint, any other value the second, which is the one initTiger() fills
  // with the bet limits.
  VLabelTTF* helpHint(int i) const { return i == 0 ? m_pLbHelpHint0.get() : m_pLbHelpHint1.get(); }
  VListView* rankingList() const { return m_pLvPaiHang.get(); }
  VImage* betHint() const { return m_pImgHintBet.get(); }
  VImage* lostImage() const { return m_pImgLost.get(); }
  VImage* winTypeImage() const { return m_pImgWinType.get(); }
  VWindow* winOverlay() const { return m_pWinOverlay.get(); }
  VWindow* helpWindow() const { return m_pHelp.get(); }
  VWindow* rankingWindow() const { return m_pPaiHang.get(); }
  VWindow* backWindow() const { return m_pBack.get(); }
  // Whether the waiting spinner is drawn this frame.
  bool isSpinnerShown() const { return m_bSpinnerShown; }

 private:
  void buildControls();
  void buildBack();
  void buildOverlays();
  void readControls(platform::Dictionary* section);
  void readOverlays(platform::Dictionary* section);
  void readReelLayout(platform::Dictionary* section);
  void readAnimations(platform::Dictionary* section);
  void readHighlights(platform::Dictionary* section);
  void cutWinTypes(const std::string& file);
  void resetGame();
  void startLights();
  void startTopLights();
  void resetControlsForOpening();
  void rebuildReels();
  bool refuseChip(int stake);
  void acceptChip(int chip);
  void showBetAndShare();
  void computeShare();
  // Returns true when the spin must not start; by then the player has been shown the reason.
  bool refuseStart();
  void lockControls();
  void freeControls();
  void settleWinnings();
  void scheduleGameOver();
  void cancelGameOver();
  void onGameOverTimer(VControl* sender);
  void showLossDisplay();
  void showWinDisplay();
  void hideWinOverlay();
  void updateTimers(unsigned now);
  void drawSpinner(unsigned now);
  void playSound(const char* name);
  void offerTopUp(const std::string& title, const std::string& message);

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VImage> m_pImgTopLight[kTopLights];
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnStart;
  platform::Ref<VButton> m_pBtnHelp;
  platform::Ref<VButton> m_pBtnPaiHang;
  platform::Ref<VButton> m_pBtnReset;
  platform::Ref<VButton> m_pBtnBet[kChips];
  platform::Ref<VImage> m_pImgHintBet;
  platform::Ref<VLabelTTF> m_pLbBetGold;
  platform::Ref<VLabelTTF> m_pLbCurGetJCBL;
  platform::Ref<VWindow> m_pLotteryPool;
  platform::Ref<VImage> m_pImgPoolLight[2];
  platform::Ref<VLabelTTF> m_pLbLotteryPoolGold;
  platform::Ref<VWindow> m_pZJStepRate;
  platform::Ref<VLabelTTF> m_pLbZJStep[SlotHand::kWinTypes];
  platform::Ref<VWindow> m_pWinOverlay;
  platform::Ref<VWindow> m_pWinBack;
  platform::Ref<VWindow> m_pWinInfo;
  platform::Ref<VImage> m_pImgWinGold;
  platform::Ref<VLabelTTF> m_pLbWinNum;
  platform::Ref<VButton> m_pBtnShare;
  platform::Ref<VImage> m_pImgWinType;
  platform::Ref<VWindow> m_pHelp;
  platform::Ref<VWindow> m_pHelpBack;
  platform::Ref<VLabelTTF> m_pLbHelpHint0;
  platform::Ref<VLabelTTF> m_pLbHelpHint1;
  platform::Ref<VWindow> m_pPaiHang;
  platform::Ref<VWindow> m_pPaiHangBack;
  platform::Ref<VListView> m_pLvPaiHang;
  platform::Ref<VImage> m_pImgLost;
  platform::Ref<VImage> m_pImgShade;
  platform::Ref<VImage> m_pImgWaiting;
  // Two lights for each chip, at index chip and chip + kChips: chip 1 uses entries 1 and 4.
  // acceptChip() flashes them one shortly after the other.
  platform::Ref<VImage> m_pImgHighLight[2 * kChips];
  platform::Ref<platform::KeyframeAnimation> m_pAniLight;
  platform::Ref<platform::KeyframeAnimation> m_pAniStart;
  platform::Ref<platform::KeyframeAnimation> m_pAniWin;
  // One entry fewer than there are win types, because type 0 counts as a loss and shows no title.
  platform::Ref<platform::Sprite> m_pWinTypes[SlotHand::kWinTypes - 1];
  // Set only while a game over is pending. onGameOverTimer() compares its sender with this pointer
  // to tell the current timer from an older one.
  platform::Ref<VBaseSprite> m_pGameOverTimer;

  SlotHand m_hand;
  SlotReels m_reels;

  // Both limits are in gold and stay 0 until initTiger() delivers them.
  int m_nMaxBet = 0;
  int m_nMinBet = 0;
  int m_nPoolLevel = 0;
  double m_adRate[SlotHand::kWinTypes] = {};
  // Upper bounds of the bet ranges in units of 10000 gold: an entry of 5 covers bets below 50000.
  // computeShare() takes the first entry above the bet, so the order of the entries matters.
  double m_adThreshold[SlotHand::kWinTypes] = {};
  // Fractions belonging to the thresholds of the same index; 0.05 is shown to the player as 5.
  double m_adShare[SlotHand::kWinTypes] = {};
  // Adding chips never lifts this above m_nMaxBet. It is also the amount startLu() deducts, so it
  // must not change between the request and the result.
  int m_nBet = 0;
  int m_nWinType = 0;
  int m_nWinGold = 0;
  int m_nExtraGold = 0;
  int m_nPoolGold = 0;
  float m_fPoolShare = 0;
  // True from an accepted start until gameover(). While it is set, btnCallBack() leaves controls
  // untouchable.
  bool m_bWaiting = false;
  // Marks a stake whose winnings are still owed. settleWinnings() clears it before paying, so a
  // repeated call adds nothing.
  bool m_bStakeTaken = false;
  bool m_bSpinnerShown = false;
  unsigned m_nRequestTime = 0;
  unsigned m_nGameOverTime = 0;
  unsigned m_nBetHintShownAt = 0;
  unsigned m_nLostShownAt = 0;
  bool m_bBetHintTimed = false;
  // gameover() clears this when it stamps m_nGameOverTime, and lockControls() sets it again for
  // the next spin.
  bool m_bControlsFreed = true;
};
