/*
 * Moves a card through two stages: first an entry in m_flyingCards with its own animated image,
 * then a separate placed image in m_myCards or m_dealerCards. Messages enter through
 * initFirstCard, myselfNaPai and JQNaPai, which start flights with dealCard or turn the dealer's
 * first card; the animation then calls tmpCardVisible as the card leaves the deck and
 * dealCardCallBack once it has landed. The sizes of the placed vectors choose the spot of a later
 * card, so one card has to land before the next is dealt to the same side. Accessors hand out
 * plain pointers, while the window's Ref members keep the ownership.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VImage;
class VLabelTTF;
class VUIManager;

namespace Packets {
class SCBlackJackFirstCard;
class SCBlackJackGameOver;
}  // namespace Packets
namespace platform {
class KeyframeAnimation;
}

// Blackjack against the game server. The player stakes gold with three
// chips and starts; the server deals two cards to each side (the dealer's
// first face down), answers each hit with a card, plays the dealer's hand
// on stand and sends the result. The window keeps no deck and counts no
// points: it flies the cards the server deals, shows the totals it sends,
// and leaves the shown gold to the server's balance messages.
class WBlackJack : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wBlackJack";
  static constexpr const char* kNavigateLayout = "WBlackJack";
  static constexpr int kChips = 3;
  static constexpr int kChipValue[kChips] = {5000, 50000, 500000};
  static constexpr int kGoldFloor = 100000;
  static constexpr int kQuickPayPoint = 1;
  static constexpr int kSharePoint = 3;
  // Horizontal step between neighbouring cards of one hand, so the third card (index 2) sits 70 to
  // the right of the first.
  static constexpr float kCardSpacing = 35;
  // Also the reference for the landing offset in dealCard: at exactly this back scale the offset
  // is zero.
  static constexpr float kDefaultCardBackScale = 0.71f;
  // For open cards, both those placed open and the dealer's first card once it is turned; backs
  // use m_fCardBackScale.
  static constexpr float kFaceScale = 0.7f;
  static constexpr float kDeckScale = 0.5f;
  static constexpr float kPointLabelRaise = 3;
  static constexpr unsigned kResultDelayMs = 1500;
  static constexpr unsigned kResultShownMs = 2000;
  static constexpr unsigned kWinShownExtraMs = 2500;
  static constexpr unsigned kBlackJackWaitMs = 2500;
  static constexpr unsigned kCountUpMs = 1500;

  // Picks the start spot, the placed vector and the points label. spotOf and dealCardCallBack test
  // for kMyself and treat any other value as the dealer.
  enum Owner : int { kMyself = 0, kDealer = 1 };
  enum Result : std::uint8_t { kResultWin = 1, kResultLoss = 2, kResultTie = 3 };
  enum Mark : std::uint8_t { kMarkNone = 0, kMarkBoth = 1, kMarkMine = 2, kMarkDealer = 3 };

  static WBlackJack* create();
  WBlackJack();
  ~WBlackJack() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;
  void onClose() override;

  void show();
  void registeControls(VUIManager* layer);

  // --- betting -----------------------------------------------------------
  void onBtnBetClick(VControl* sender, platform::Point at);
  void betAgain();
  void onBtnStartClick(VControl* sender, platform::Point at);

  // --- play --------------------------------------------------------------
  void onBtnHitClick(VControl* sender, platform::Point at);
  void onBtnStandClick(VControl* sender, platform::Point at);
  // Null: the first hand was refused, back to betting.
  void initFirstCard(const Packets::SCBlackJackFirstCard* message);
  void myselfNaPai(std::uint8_t card, std::uint8_t points, std::uint8_t unused);
  // Does one of two things depending on reveal: flies a new dealer card, or turns the first one
  // over where it lies, which adds no card.
  void JQNaPai(std::uint8_t card, std::uint8_t points, std::uint8_t reveal);
  // The delay is in seconds and holds back the whole flight, so several calls made at once play
  // one after another. points is the hand's total to show once this card lands, not the value of
  // the card. last marks the card whose landing enables the hit and stand buttons again.
  void dealCard(float delay, int owner, std::uint8_t card, std::uint8_t points, platform::Point spot, bool last);
  void tmpCardVisible(platform::Node* card);
  void dealCardCallBack(platform::Node* card);
  void gameover(const Packets::SCBlackJackGameOver* message);

  // --- other buttons -----------------------------------------------------
  void onBtnHelpClick(VControl* sender, platform::Point at);
  void onBtnShareClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onBackTouchEnd(VControl* sender, platform::Point at);

  // --- state, for the handlers and tests ---------------------------------
  int getBet() const { return m_nBet; }
  int getMaxBet() const { return m_nMaxBet; }
  bool isGameRunning() const { return m_bGameRunning; }
  bool isGameOver() const { return m_bGameOver; }
  bool isResultPending() const { return m_bResultPending; }
  int myPlacedCount() const { return static_cast<int>(m_myCards.size()); }
  int dealerPlacedCount() const { return static_cast<int>(m_dealerCards.size()); }
  // dealCardCallBack hides a landed card's flying image but leaves its entry in the vector, so
  // landed cards still count here until the vector is cleared.
  int flyingCount() const { return static_cast<int>(m_flyingCards.size()); }
  // Does no range check: i must lie between 0 and flyingCount() - 1. The same holds for myCard and
  // dealerCard with their own counts.
  VImage* flyingCard(int i) const { return m_flyingCards[static_cast<std::size_t>(i)].image.get(); }
  VImage* myCard(int i) const { return m_myCards[static_cast<std::size_t>(i)].get(); }
  VImage* dealerCard(int i) const { return m_dealerCards[static_cast<std::size_t>(i)].get(); }
  VButton* startButton() const { return m_pBtnStart.get(); }
  VButton* chip(int i) const { return m_pBtnBet[i].get(); }
  VButton* hitButton() const { return m_pBtnHit.get(); }
  VButton* standButton() const { return m_pBtnStand.get(); }
  VButton* shareButton() const { return m_pBtnShare.get(); }
  VLabelTTF* betLabel() const { return m_pLbBetGold.get(); }
  VLabelTTF* myPoints() const { return m_pLbPointMyself.get(); }
  VLabelTTF* dealerPoints() const { return m_pLbPointJQ.get(); }
  VLabelTTF* winNumber() const { return m_pLbWinGold.get(); }
  VWindow* winPanel() const { return m_pWinBack.get(); }
  VWindow* lostPanel() const { return m_pLost.get(); }
  VWindow* tiePanel() const { return m_pTie.get(); }
  VWindow* helpWindow() const { return m_pHelp.get(); }
  VWindow* backWindow() const { return m_pBack.get(); }
  VImage* betHint() const { return m_pImgHintBet.get(); }
  VImage* myMark() const { return m_pImgBlackJackMyself.get(); }
  VImage* dealerMark() const { return m_pImgBlackJackJQ.get(); }

 private:
  void buildControls();
  void readPoints(platform::Dictionary* section);
  void clearPlacedCards();
  void clearFlyingCards();
  void hidePlayControls();
  void showResult();
  void endGame();
  void blinkMarks(std::uint8_t mark);
  void offerTopUp(const std::string& title, const std::string& message);
  void playSound(const char* name);
  platform::Point spotOf(int owner, std::size_t index) const;

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnHelp;
  platform::Ref<VButton> m_pBtnStart;
  platform::Ref<VButton> m_pBtnBet[kChips];
  platform::Ref<VButton> m_pBtnHit;
  platform::Ref<VButton> m_pBtnStand;
  platform::Ref<VImage> m_pImgHintBet;
  platform::Ref<VWindow> m_pBetBack;
  platform::Ref<VLabelTTF> m_pLbBetGold;
  platform::Ref<VWindow> m_pPointBackMyself;
  platform::Ref<VLabelTTF> m_pLbPointMyself;
  platform::Ref<VWindow> m_pPointBackJQ;
  platform::Ref<VLabelTTF> m_pLbPointJQ;
  platform::Ref<VWindow> m_pHelp;
  platform::Ref<VWindow> m_pWinBack;
  platform::Ref<VImage> m_pImgWinGold;
  platform::Ref<VLabelTTF> m_pLbWinGold;
  platform::Ref<VButton> m_pBtnShare;
  platform::Ref<platform::KeyframeAnimation> m_pAniWin;
  platform::Ref<VWindow> m_pLost;
  platform::Ref<VWindow> m_pTie;
  platform::Ref<VImage> m_pImgBlackJackMyself;
  platform::Ref<VImage> m_pImgBlackJackJQ;

  // Placed cards in the order they landed. The index gives the place in the row, and the dealer's
  // front entry is the one JQNaPai turns over.
  std::vector<platform::Ref<VImage>> m_myCards;
  std::vector<platform::Ref<VImage>> m_dealerCards;
  // A card on its way from the deck, with what it shows when it lands.
  struct FlyingCard {
    platform::Ref<VImage> image;
    int owner = kMyself;
    std::uint8_t card = 0;
    std::uint8_t points = 0;
    // Place for the open face; the flight itself aims at a point shifted to suit the scale of the
    // card back.
    platform::Point spot;
    bool last = false;
  };
  std::vector<FlyingCard> m_flyingCards;
  // The result points into m_flyingCards, so it goes stale as soon as a card is added or the
  // vector is cleared. Null if the image has no entry.
  FlyingCard* flyingCardOf(platform::Node* image);
  VImage* placeCard(const FlyingCard& flying);
  static VImage* faceImage(std::uint8_t card);

  // The deck, where flights begin; the next two are the first card's spot for each side.
  platform::Point m_ccpDeal;
  platform::Point m_ccpCardStartMyself;
  platform::Point m_ccpCardStartJQ;
  std::string m_sCardBack;
  // The scale a back grows to in flight and keeps when it is placed face down.
  float m_fCardBackScale = kDefaultCardBackScale;

  int m_nBet = 0;
  int m_nMaxBet = 0;
  bool m_bGameRunning = false;
  bool m_bGameOver = false;
  bool m_bResultPending = false;
  bool m_bResultShown = false;
  std::uint8_t m_btResult = 0;
  int m_nWinGold = 0;
  unsigned m_nResultTime = 0;
  unsigned m_nExtraWait = 0;
  unsigned m_nWinShownAt = 0;
};
