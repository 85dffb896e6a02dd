#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VPopupWnd.h"

// The claim bar: when the server offers me a claim, a row of claim buttons
// with a cancel button on the right of the table, or, when a chow or kong
// can be made in several ways, up to six boxes each drawing one way. In the
// two-player game its ting button turns my hand into a choice of the
// discards that keep it ready.
class GamePlayer;
struct EATCARD;

class WCPGBar : public VPopupWnd {
 public:
  static constexpr int kChoiceBoxes = 6;
  static constexpr int kButtonMarks = 6;
  static constexpr int kTilesPerChoice = 3;
  // The offer that lays out the choice boxes instead of the buttons.
  static constexpr unsigned char kShowChoices = 255;
  // The four-seat offer that asks me to throw the dice.
  static constexpr unsigned char kFourSeatDiceRequest = 32;
  // Four-seat offer bits that are no win: chow, pung, bu, kong and dice.
  static constexpr unsigned char kFourSeatNoWinBits = 0x2F;
  // The row of claim buttons and the choice boxes, in design points.
  static constexpr float kDesignWidth = 960;
  static constexpr int kButtonPitch = 112;
  static constexpr int kButtonRowPadding = 30;
  static constexpr int kButtonInset = 15;
  // The choices end this far left of the bar's own distance from the
  // right edge. The button row ends this far short of the edge: left of the
  // column of small seals (ranking, slot machine, quick pay) that stands
  // before the right seat's hand, with room for the last button's glow.
  static constexpr float kChoiceRightGap = 20;
  static constexpr float kRowRightMargin = 72;
  static constexpr float kChoiceBackHeight = 131;
  // How the choice messages pack their counts and kinds.
  static constexpr unsigned char kFourSeatCountBits = 31;
  static constexpr unsigned char kTwoPlayerCountBits = 15;
  static constexpr unsigned char kSecondListFirst = 32;
  static constexpr unsigned char kAskTingTileFirst = 128;
  static constexpr unsigned char kAskTingTileLast = 143;
  static constexpr unsigned char kGroupChoiceFirst = 64;
  static constexpr unsigned char kGroupChoiceLast = 79;
  // The choice messages carry at most this many tiles in a list.
  static constexpr int kMostChoiceTiles = 14;

  enum ChoiceMode : unsigned char {
    kChoiceNone = 0,
    kChoiceChow = 1,
    kChoiceGroup = 2,
    kChoiceGroupAgain = 3,
    kChoiceSingle = 4,
  };

  // The byte each button sends; the two game types number them apart.
  enum FourSeatTag : unsigned char {
    kTagCancel = 0,
    kTagChow = 1,
    kTagPung = 2,
    kTagBu = 4,
    kTagKong = 8,
    kTagWin = 16,
  };
  enum TwoPlayerTag : unsigned char {
    kTag2Kong = 4,
    kTag2Ting = 8,
    kTag2Double = 16,
    kTag2Win = 32,
  };

  static WCPGBar* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // An offer of the server: 0 closes the bar, 255 shows the choice boxes.
  void showQuestEatBar(unsigned char flag);
  void setBtnState(unsigned char flag);
  // The ways a claim can be made: fills the choice boxes and shows them.
  void selectEatCard(unsigned char flag, const unsigned char* tiles, unsigned char flag2, const unsigned char* tiles2);

  void onBtnClick(VControl* sender, platform::Point at);
  // In navigation mode: 0 chow, 1 pung, 2 bu, 3 kong, 4 win, 5 cancel.
  void onBtnClickOnTV(int n);
  void onEatBoxClick(VControl* box, platform::Point at);
  void onEatBoxDraw(VControl* box);
  void onBtnTingClick(VControl* sender, platform::Point at);
  void onBtnGiveUpClick(VControl* sender, platform::Point at);

  // The bar offers a win.
  bool isHuChoosing() const;
  // The two-player bar waits for the discard that declares ting.
  bool isTingChoosing() const;
  // The bar waits for the tile that names a chow.
  bool isChowChoosing() const;
  void setVisible(bool visible) override;
  // The back key: the server waits for my answer, so the bar closes only
  // as its cancel does; a ting choice goes back to its buttons, and an
  // offer without a cancel (a two-player win or ting) stays open.
  void onClose() override;

  // A draw or a meld ends the offer: the choice marks go and my tiles lose
  // their highlight.
  void clearChoice();
  bool hasChoiceMarks() const { return m_btChoiceMode != kChoiceNone || m_btOfferedState != 0; }
  // The tile I discarded when I declared ting; the server may ask for it.
  void setTingCard(unsigned char tile) { m_btTingCard = tile; }
  unsigned char getTingCard() const { return m_btTingCard; }

  // --- what tests and the driver read ----------------------------------------
  unsigned char getChoiceMode() const { return m_btChoiceMode; }
  unsigned char getOfferedState() const { return m_btOfferedState; }
  int getChoiceCount() const { return m_nChoiceCount; }
  const unsigned char* getChoice(int index) const;
  // The position (1 to 3) of the claimed tile in a box; 0 none.
  int getClaimedPosition(int index) const;
  const std::vector<VButton*>& getShownButtons() const { return m_vecShownButtons; }
  VButton* button(const char* key) const;
  VWindow* getButtonBack() const { return m_pButtonBack.get(); }
  VWindow* getChoiceBack() const { return m_pChoiceBack.get(); }
  VWindow* getChoiceBox(int index) const;
  // The first choice box on show; null when none is.
  VWindow* firstShownChoiceBox() const;

 private:
  struct ChoiceBox {
    platform::Ref<VWindow> window;
    int claimedPosition = 0;
  };

  void createButtons();
  void createChoiceBoxes();
  void resetButtons();
  void showButton(VButton* button, unsigned char tag);
  void showTwoPlayerButtons(unsigned char flag);
  void showFourSeatButtons(unsigned char flag);
  static void hideButton(VButton* button);
  void readChoiceBoxes(platform::Dictionary* section);
  void registerWithNavigation();
  void checkKong();
  void checkKongOnDiscard(const GamePlayer& me, EATCARD* melds, int meldCount);
  void checkKongOnMyTurn(const GamePlayer& me, EATCARD* melds, int meldCount);
  // Tries a kong of the tile (its held copies taken out, the meld in slot
  // put in): shows the kong button and answers true when the hand stays
  // ready.
  bool kongKeepsReady(const GamePlayer& me, unsigned char tile, int copies, EATCARD* melds, int meldCount, int slot);
  void layOutButtonRow();
  void placeOnRow(VButton* button, int slot, float backX);
  // The box holds a choice of this offer (a pair that forms no chow fills none).
  bool offersChoice(int index) const;
  void layOutChoices();
  void sizeChoiceBack(bool single, float boxWidth);
  void fillChowChoices(int n, const unsigned char* tiles, int m, const unsigned char* tiles2, unsigned char claimed2);
  int fillChowPairs(int box, int pairs, const unsigned char* tiles, unsigned char claimed, bool first);
  void fillSameTileChoices(int n, const unsigned char* tiles, int copies);
  void highlightUnchoosable(int n, const unsigned char* tiles);
  void markReadyDiscards();
  void sendRetEat(unsigned char tag);
  void sendSelectCard(unsigned char tile);
  void drawBoxTiles(VWindow* box, int index);
  static void noteChoiceTile(unsigned char tile, platform::Rect local);
  static void drawTileAt(platform::Sprite* frame, platform::Rect faceRect, unsigned char tile, platform::Point at,
                         bool tinted);

  platform::Ref<VWindow> m_pButtonBack;
  platform::Ref<VWindow> m_pChoiceBack;
  platform::Ref<VButton> m_pBtnEat;
  platform::Ref<VButton> m_pBtnPeng;
  platform::Ref<VButton> m_pBtnGang;
  platform::Ref<VButton> m_pBtnBu;
  platform::Ref<VButton> m_pBtnHu;
  platform::Ref<VButton> m_pBtnTing;
  platform::Ref<VButton> m_pBtnGiveUp;
  platform::Ref<VButton> m_pBtnDouble;
  platform::Ref<VButton> m_pBtnCancel;
  std::array<ChoiceBox, kChoiceBoxes> m_boxes;
  std::array<platform::Ref<VImage>, kButtonMarks> m_pMarks;
  platform::Point m_cancelPos;
  platform::Point m_choiceCancelPos;
  int m_nChoiceBackWidth = 0;
  std::vector<VButton*> m_vecShownButtons;
  std::array<std::array<unsigned char, kTilesPerChoice>, kChoiceBoxes> m_btChoices = {};
  int m_nChoiceCount = 0;
  unsigned char m_btChoiceMode = kChoiceNone;
  unsigned char m_btOfferedState = 0;
  unsigned char m_btTingCard = 0;
  // The bar's place from its layout: every offer is laid out from it, so
  // repeated offers never move the bar.
  platform::Point m_layoutPos;
};
