#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/windows/VWindow.h"

class PKCardSprite;
class VButton;
class VImage;
class VLabelTTF;
class VRichText;

// The card lottery: three face-down cards whose draw the service decided
// in advance; the first flip of a draw spends one lottery card, three of a
// kind from aces down to tens wins a prize, and a ticker shows recent
// winners.
class WLottery : public VWindow {
 public:
  static constexpr const char* kSection = "wLottery";
  static constexpr const char* kCardItemName = "vad抽奖卡";
  enum Op : int { kOpPick = 4, kOpWinners = 5 };
  static constexpr int kCards = 3;
  static constexpr int kPrizes = 5;
  static constexpr int kFireworkSets = 3;
  static constexpr int kFireworkFrames = 9;

  static WLottery* create();
  // The shared lottery, or null when the layout has none.
  static WLottery* shared();
  WLottery();
  ~WLottery() override;
  bool init() override;
  void setVisible(bool visible) override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // False when nothing was sent.
  bool httpRequest(int op, bool showWaiting);
  void httpResponse(const platform::HttpResponse& response);
  void show();
  void onBtnCloseClicked(VControl* sender, platform::Point at);
  void onBtnContinueClicked(VControl* sender, platform::Point at);
  void onCardClick(VControl* sender, platform::Point at);
  void cardClickCallback(int index);
  void onFadedIn(platform::Node* node);
  bool isWinning() const { return m_nPrize != 0; }
  std::uint8_t getCard(int index) const;
  static std::uint8_t cardOfCharacter(char character);
  bool haveLotteryCard() const;
  void Congratulation();
  void moveLightAndFirework();
  void showFireworks(int set, unsigned start, int slot);
  void createLab(const std::string& entry);
  // One ticker step for elapsed milliseconds (visit runs it each frame).
  void stepTicker(unsigned elapsedMs);

  PKCardSprite* card(int index) const;
  VButton* continueButton() const { return m_pBtnContinue.get(); }
  VLabelTTF* countLabel() const { return m_pLbSurplus.get(); }
  VRichText* tickerLine() const { return m_pLbOtherPrize.get(); }
  // The markup the ticker line shows.
  const std::string& tickerText() const { return m_sTickerText; }
  VImage* prizePicture() const { return m_pImgPrize.get(); }
  bool fireworksRunning() const { return m_bFireworks; }
  // A draw answered by the service and not yet spent by a first flip.
  bool holdsUnusedDraw() const { return m_bDrawHeld; }
  // A pick request is on its way; no second one is sent meanwhile.
  bool pickOutstanding() const { return m_bPickOutstanding; }

  std::int64_t m_llCardItemId = 0;
  bool m_bEnabled = false;
  std::int32_t m_nPrize = 0;
  std::string m_sPrizeName;
  std::string m_sCards;
  std::vector<std::string> m_vWinners;
  std::int32_t m_nFlips = 0;
  bool m_bOpenOnPick = true;
  std::array<std::int32_t, kPrizes> m_nPrizeItems = {6070, 2062, 2061, 2060, 2071};

 private:
  void buildControls();
  void readParts(platform::Dictionary* section);
  void placeSlots();
  void handlePick(const std::string& body);
  void spendCard();
  void showCount();
  void revealCard(int index);
  void endFireworks();
  void runFireworks(unsigned now);
  void drawTicker(unsigned now);
  void onTickerVisit(VControl* sender);
  void showPrizePicture();
  void moveTickerLine(unsigned steps);
  void riseTickerLine(unsigned steps);
  void showNextWinner();
  std::string address(int op) const;

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnContinue;
  std::vector<platform::Ref<VControl>> m_vDecorations;
  platform::Ref<VRichText> m_pRtHint1;
  platform::Ref<VLabelTTF> m_pLbHint2;
  platform::Ref<VWindow> m_pTicker;
  platform::Ref<VImage> m_pImgBlackBar;
  platform::Ref<VRichText> m_pLbOtherPrize;
  platform::Ref<VLabelTTF> m_pLbSurplus;
  platform::Ref<VImage> m_pShade;
  platform::Ref<VImage> m_pImgCongratulation;
  platform::Ref<VImage> m_pImgMoveLight;
  platform::Ref<VImage> m_pImgPrizeFrame;
  platform::Ref<VImage> m_pImgPrize;
  std::array<platform::Ref<PKCardSprite>, kCards> m_pCards;
  std::array<platform::Ref<VImage>, kCards> m_pFades;
  std::array<platform::Ref<VImage>, kCards * 2> m_pWaves;
  std::array<std::array<platform::Ref<VImage>, kFireworkFrames>, kFireworkSets> m_pFireworks;
  std::array<platform::Point, kFireworkSets> m_ptFirework;
  std::array<bool, kFireworkSets> m_bNewFireworkPos = {true, true, true};
  bool m_bFireworks = false;
  unsigned m_nFireworkStart = 0;
  platform::Size m_szFireworkArea;
  platform::Point m_ptBar;
  platform::Size m_szBar;
  platform::Point m_ptStart;
  unsigned m_nTickerTime = 0;
  platform::Point m_ptLightHome;
  std::string m_sFadeFile;
  std::string m_sWaveFile;
  // The answered draw waiting for its first flip; the draw being flipped
  // is m_nPrize, m_sPrizeName and m_sCards, which no answer changes.
  struct Draw {
    std::int32_t prize = 0;
    std::string prizeName;
    std::string cards;
  };
  void takeHeldDraw();
  Draw m_heldDraw;
  bool m_bDrawHeld = false;
  bool m_bPickOutstanding = false;
  // Cards of the draw whose face is shown; the draw ends with the third,
  // which may come after three quick taps.
  int m_nRevealed = 0;
  std::string m_sTickerText;
  bool m_bDrawing = false;
};
