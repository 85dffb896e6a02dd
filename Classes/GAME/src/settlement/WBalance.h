#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GAME/messages/ErmjGameResult.h"
#include "GAME/messages/GameResult.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

namespace platform {
class Sprite;
class Texture;
}  // namespace platform
class GamePlayer;
class MJCardSprite;
class VButton;
class VCheckBox;
class VImage;
class VLabelBMFont;
class VLabelTTF;
class VListView;
class VUIManager;
struct EATCARD;
class VWindow;

// The end-of-hand settlement of the table. One pop-up with two faces: the
// four-seat panel (a row per seat, the winners to choose from and the
// chosen winner's shapes, fan and tiles) and the two-player panel (the
// winner, the fan items, the doubling line and a counted-up win amount).
// While it is open it holds the message queue for the game-over message.
class WBalance : public VPopupWnd {
 public:
  static constexpr const char* kSection = "balance";
  static constexpr const char* kTwoPlayerSection = "balanceERMJ";
  static constexpr std::uint16_t kGameOverId = 29;
  static constexpr int kBlockMs = 10000;
  static constexpr unsigned kAppearMs = 1000;
  static constexpr int kCountdownSeconds = 25;
  static constexpr int kMatchCountdownSeconds = 19;
  static constexpr int kSeats = 4;
  static constexpr int kStars = 3;
  static constexpr unsigned kSpeakGapMs = 1000;

  static WBalance* create();
  WBalance();
  ~WBalance() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void showBalance(const GAMERESULT& result);
  void showBalance(const ERMJGAMERESULT& result);

  void onChkWinnerClick(VControl* box, platform::Point at);
  void makeHuName(int row);
  void makeWinCardSprite(GamePlayer* copy);
  // 0 to 3 stars for an amount, measured in the room's rate.
  static int getStarLevel(int amount);
  static int getStarLevel(int amount, int rate);
  // 1 when a richer room suits my gold, else 0.
  int boShowToHigher();

  void onBtnContinueClick(VControl* sender, platform::Point at);
  void onBtnReturnClick(VControl* sender, platform::Point at);
  void onToHigherClick(VControl* sender, platform::Point at);
  void onBtnShareClick(VControl* sender, platform::Point at);
  void onBtnShopClick(VControl* sender, platform::Point at);
  void starVisibleAndSound(int index);
  void onStarDelayDone(platform::Node* star);
  void setAnimotionLightAction();

  // The close action (back key, touch outside) answers as Return does.
  void onClose() override;
  void setVisible(bool visible) override;
  void visit() override;

  // --- what the table and the tests read ---------------------------------------
  const std::vector<int>& nameRows() const { return m_vecNameRows; }
  std::size_t namePictureCount() const { return m_vecNamePictures.size(); }
  int fanTotal() const { return m_nFanTotal; }
  int starCount() const { return m_nStarCount; }
  std::size_t winnerBoxCount() const { return m_vecWinnerBoxes.size(); }
  VCheckBox* winnerBox(std::size_t index) const;
  const std::vector<platform::Ref<MJCardSprite>>& winningTiles() const { return m_vecWinCards; }
  // Seconds left on the countdown as last shown.
  int countdown() const { return m_nCountdown; }
  const GAMERESULT& fourSeatResult() const { return m_result; }
  const ERMJGAMERESULT& twoPlayerResult() const { return m_ermjResult; }
  // The seats' shown texts: amount, fan count and piao amount.
  std::string seatAmountText(int seat) const;
  std::string seatFanText(int seat) const;
  std::string seatPiaoText(int seat) const;
  std::string fanTotalText() const;
  std::string twoPlayerGoldText() const;
  // The two-player item rows as shown: name and fan text.
  std::vector<std::pair<std::string, std::string>> twoPlayerItems() const;

  // The shown Continue, higher-room and Return buttons (null when hidden),
  // for the D-pad.
  VButton* continueButton() const;
  VButton* higherButton() const;
  VButton* returnButton() const;

  // The name of the doubling line for the added fan.
  static std::string doublingName(int extraTimes);
  // Milliseconds the two-player win amount takes to count up.
  static unsigned countUpMs(int amount);

 private:
  // The controls of one seat's row.
  struct SeatRow {
    platform::Ref<VWindow> back;
    platform::Ref<VLabelTTF> name;
    platform::Ref<VLabelBMFont> amount;
    platform::Ref<VLabelTTF> fanCaption;
    platform::Ref<VLabelTTF> fanCount;
    platform::Ref<VLabelTTF> piaoCaption;
    platform::Ref<VLabelTTF> piaoAmount;
    std::array<platform::Ref<VImage>, 2> birds;
    platform::Ref<VImage> banker;
  };

  // A part that a drawn hand moves: its place in the win and loss faces and
  // its place on a drawn hand, when the layout gives one.
  struct DrawnSpot {
    VControl* control = nullptr;
    platform::Point usual;
    platform::Point drawn;
    bool moves = false;
  };

  // Where the winning tiles go next.
  struct TileRun {
    platform::Point at;
    float scale = 1.0f;
    float raise = 0;
    VControl* parent = nullptr;
    platform::Point second;
    platform::Point lastPlaced;
  };

  // --- building ----------------------------------------------------------------
  void buildFourSeatPanel();
  void buildSeatRows();
  void buildTwoPlayerPanel();
  void readFourSeatKeys(platform::Dictionary* section);
  void readSeatRows(platform::Dictionary* section);
  void readTwoPlayerKeys(platform::Dictionary* section);
  void readDrawnSpots(platform::Dictionary* section);
  void placeForDrawnHand(bool drawn);
  std::vector<VControl*> fourSeatParts() const;
  void showFourSeatParts(bool show);

  // --- the four-seat face --------------------------------------------------------
  void showMoneyButtons();
  void clearWinners();
  void makeSeatCopy(int seat);
  void layOutSeatRow(int seat);
  void fillSeatAmounts(int seat);
  void showMyOutcome(int seat);
  void showMyAmount(int score);
  void showAsDrawn();
  int mySeatIn(const GAMERESULT& result) const;
  bool bankerInvolved(std::uint16_t word) const;
  void drawNamePictures();
  float nameGapAfter(int row) const;
  void speakNextName();
  int checkedWinnerSeat() const;
  void startStar(int index);

  // --- the two-player face -------------------------------------------------------
  void showTwoPlayerWinner(platform::Dictionary* section);
  VControl* makeItemCell(const std::string& name, const std::string& fan);
  void showHighestItem();
  void fillItemList();
  void animateTotals();
  void countUpGold();

  // --- both ----------------------------------------------------------------------
  void finishShowing();
  static bool isMatchTable();
  void showCountdown(unsigned elapsed);
  void hideAndRelease();
  void moveTimerOnto(VControl* button);
  void registerNavigation(VUIManager* layer);
  void addMeld(const EATCARD& meld, TileRun& run);
  void addTile(unsigned char tile, TileRun& run, bool fourth);

  GAMERESULT m_result = {};
  ERMJGAMERESULT m_ermjResult = {};
  unsigned char m_btGameType = 0;
  std::vector<platform::Ref<VCheckBox>> m_vecWinnerBoxes;
  std::vector<platform::Ref<platform::Sprite>> m_vecNamePictures;
  std::vector<int> m_vecNameRows;
  std::size_t m_nNextName = 0;
  unsigned m_nLastSpoken = 0;
  unsigned m_nShownAt = 0;
  int m_nFanTotal = 0;
  std::vector<platform::Ref<MJCardSprite>> m_vecWinCards;
  std::array<platform::Ref<GamePlayer>, kSeats> m_apSeatCopies;
  std::array<std::string, kSeats> m_asVoiceFolders;
  int m_nStarCount = 0;
  int m_nCountdown = 0;
  platform::Ref<platform::Texture> m_pNameSheet;
  platform::Point m_ptNameOrigin;
  platform::Size m_szName;
  unsigned m_nCountUpStart = 0;
  // Set while the win amount counts up; its last value is then still to be written.
  bool m_bCountingUp = false;

  // Layout strings.
  std::string m_sWinnerFileUp;
  std::string m_sWinnerFileDown;
  std::string m_sStarSound;
  std::string m_sBirdFile;
  std::array<std::string, 2> m_asRowBackFiles;
  std::array<platform::Point, 2> m_aptBirdPos;
  platform::Point m_ptWinnerBox;
  // Where the two-player face starts its row of winning tiles.
  platform::Point m_ptErmjWinCards{250, 240};
  std::string m_sShareTitle;
  std::string m_sShareSummary;
  std::string m_sShareImage;
  std::string m_sShareTarget;
  std::string m_sFileHuType;
  std::string m_sFilePingHu;
  std::string m_sFntFan0;
  std::string m_sFntFan1;

  // --- the four-seat panel ---------------------------------------------------------
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VImage> m_pTitleBand;
  platform::Ref<VLabelTTF> m_pServiceFee;
  platform::Ref<VImage> m_pLogoWin;
  platform::Ref<VImage> m_pLogoLost;
  platform::Ref<VImage> m_pLogoEye;
  platform::Ref<VImage> m_pLightAction;
  platform::Ref<VImage> m_pImgRate;
  platform::Ref<VImage> m_pImgTotal;
  platform::Ref<VImage> m_pImgYouWin;
  platform::Ref<VImage> m_pImgYouLost;
  platform::Ref<VButton> m_pBtnReturn;
  platform::Ref<VButton> m_pBtnContinue;
  platform::Ref<VButton> m_pBtnDrawnContinue;
  platform::Ref<VButton> m_pBtnShare;
  platform::Ref<VButton> m_pBtnHigher;
  platform::Ref<VButton> m_pBtnRecharge;
  platform::Ref<VLabelBMFont> m_pWinnerGold;
  platform::Ref<VWindow> m_pTitleWin;
  platform::Ref<VWindow> m_pTitleLost;
  platform::Ref<VLabelBMFont> m_pTotalFan;
  platform::Ref<VLabelBMFont> m_pTotalRate;
  platform::Ref<VImage> m_pItemLightLost;
  platform::Ref<VImage> m_pItemLightWon;
  platform::Ref<VImage> m_pImgLight;
  platform::Ref<VWindow> m_pTimerBack;
  platform::Ref<VLabelBMFont> m_pLbTimer;
  platform::Ref<VImage> m_pImgDrawn;
  std::array<platform::Ref<VImage>, kStars> m_apStars;
  std::vector<SeatRow> m_vecRows;
  std::vector<DrawnSpot> m_vecDrawnSpots;

  // --- the two-player panel ---------------------------------------------------------
  platform::Ref<VWindow> m_pErmjBack;
  platform::Ref<VButton> m_pErmjReturn;
  platform::Ref<VImage> m_pErmjWin;
  platform::Ref<VImage> m_pErmjLost;
  platform::Ref<VWindow> m_pMaxItemBack;
  platform::Ref<VImage> m_pMaxItem;
  platform::Ref<VWindow> m_pWinInfo;
  platform::Ref<VImage> m_pImgFan;
  platform::Ref<VLabelBMFont> m_pLbFan;
  platform::Ref<VImage> m_pImgBalanceInfo;
  platform::Ref<VLabelBMFont> m_pLbHuFan;
  platform::Ref<VLabelBMFont> m_pLbTimes;
  platform::Ref<VListView> m_pItemList;
  platform::Ref<VWindow> m_pPlayerInfo;
  platform::Ref<VImage> m_pAvatarFrame;
  platform::Ref<VImage> m_pAvatar;
  platform::Ref<VLabelTTF> m_pPlayerName;
  platform::Ref<VLabelBMFont> m_pGoldWin;
  platform::Ref<VButton> m_pErmjContinue;
  platform::Ref<platform::Dictionary> m_pItemSection;
};
