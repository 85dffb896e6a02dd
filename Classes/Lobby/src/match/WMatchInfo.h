#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/protocol/MATCHROOMINFO.h"
#include "ClientCore/protocol/TITLEMATCHINFO.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VImage;
class VLabelTTF;
class VListView;
class VWindow;

// One titled match: its start, a countdown, the sign-up fee options, its
// rounds and its prize table. In the lobby the player signs up or enters a
// running round here; in a match room the same window is the side panel
// with a quit box instead of the sign-up box.
class WMatchInfo : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wMatchInfo";
  static constexpr const char* kWindowName = "MatchInfo";
  static constexpr int kRoundsHintTag = 600;
  static constexpr int kNoRound = -1;
  static constexpr int kFeeRowsNotBuilt = -1;
  static constexpr unsigned kCountdownStepMs = 999;
  static constexpr int kSignUpQuickPayPoint = 5;
  static constexpr int kMatchSceneType = 5;
  static constexpr float kRoundsHintShift = 180.0f;

  // The one window, made on first use and kept.
  static WMatchInfo* singleton();
  static WMatchInfo* create();
  WMatchInfo();
  ~WMatchInfo() override;
  bool init() override;
  void loadUI();
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void showMatchInfo(unsigned short id, bool resetSelection, bool unused);
  // The shown match changed at the server (somebody signed up): a waiting
  // sign-up is over and the view is asked for again.
  void showShownMatchUpdated();
  // The server refused the sign-up: the window can be closed again.
  void signUpRefused();
  void showMatchRoomList(int count, const MATCHROOMINFO* rounds);
  // Rounds that arrive for a match other than the one shown are dropped.
  void showMatchRoomList(unsigned short matchId, int count, const MATCHROOMINFO* rounds);
  void showMatchPrize(const std::vector<std::string>& lines);
  void showInSceneRoom(bool inRoom);
  void registeControls(int withQuit);
  void showMatchRoomInfo();
  void updateMatchState();

  void onMatchFeeSelected(VControl* sender, platform::Point at);
  void onMatchRoomSelected(VControl* sender, platform::Point at);
  void eventOnTv(VControl* control, int index);
  void onRoundFocus(VControl* control);
  void onBtnEnterforClick(VControl* sender, platform::Point at);
  void onBtnQuitClick(VControl* sender, platform::Point at);
  void askQuit(VControl* sender);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onBtnMiniGameClick(VControl* sender, platform::Point at);
  void onBtnPromotionClick(VControl* sender, platform::Point at);
  void onClose() override;
  void setVisible(bool visible) override;
  void visit() override;

  // Texts of the view, for a start time s (wall-clock seconds of the
  // service's zone) against the epoch time now.
  static std::string startText(std::uint32_t start, std::int64_t epochNow);
  static std::string countdownText(std::uint32_t start, std::uint8_t state, std::int64_t epochNow);
  static std::string stateCaption(std::uint8_t state);
  // The prize tier captions and texts of lines "bound|name|count|...".
  struct PrizeRow {
    std::string rank;
    std::string text;
  };
  static std::vector<PrizeRow> prizeRows(const std::vector<std::string>& lines);

  // Read by the room scene's entry and the tests.
  std::uint16_t m_wMatchID = 0;
  std::uint32_t m_dwStartTime = 0;
  std::uint8_t m_btState = 0;
  std::vector<MATCHROOMINFO> m_aRounds;
  int m_nSelectedFee = 0;
  int m_nFeeRowsFor = kFeeRowsNotBuilt;
  bool m_bRoundsRequested = false;
  bool m_bShareOffer = false;     // a fee sign-up was sent: the room offers sharing
  bool m_bPendingSignUp = false;  // a sign-up or round entry waits for its answer
  bool m_bInSceneRoom = false;

  VCheckBox* signUpBox() const { return m_pChkEnterfor.get(); }
  VCheckBox* quitBox() const { return m_pChkQuit.get(); }
  VButton* closeButton() const { return m_pBtnClose.get(); }
  VListView* feeList() const { return m_pLvMatchFee.get(); }
  VListView* roundList() const { return m_pLvMatchRooms.get(); }
  VListView* prizeList() const { return m_pListJL.get(); }
  VLabelTTF* startLabel() const { return m_pLbMatchTime.get(); }
  VLabelTTF* countdownLabel() const { return m_pLbMatchDownTime.get(); }
  VLabelTTF* stateLabel() const { return m_pLbMatchState.get(); }
  int selectedRound() const;
  int roundRowOf(VControl* sender) const;
  // Whether fee option j of the match can be paid (the bag has the item or
  // it is the first currency).
  static bool feeUsable(const TITLEMATCHINFO& match, int option);

 private:
  void buildControls();
  void buildPanels();
  void readControls(platform::Dictionary* section);
  void readRowStyles(platform::Dictionary* section);
  void clearRounds();
  void buildFeeRows(const TITLEMATCHINFO& match);
  void addFreeFeeRow();
  void addFeeRow(const TITLEMATCHINFO& match, int option, bool usable);
  void addRoundRow(const MATCHROOMINFO& round, int row);
  void addEmptyRoundRow();
  void markRoundBoxes();
  void checkFeeRow(int row);
  void applySignUpBox(const TITLEMATCHINFO& match);
  void showRoundsHint(bool withRounds);
  void signUp(const TITLEMATCHINFO& match);
  void enterRound();
  void afterRequest();
  bool isRoomScene() const;
  void showMiniGameButtons();

  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VImage> m_pImgWName;
  platform::Ref<VImage> m_pBgRightTitle;
  platform::Ref<VImage> m_pImgBackTop;
  platform::Ref<VImage> m_pImgMiddle;
  platform::Ref<VImage> m_pBgTop;
  platform::Ref<VImage> m_pBgDown;
  platform::Ref<VImage> m_pBox9JL;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VCheckBox> m_pChkEnterfor;
  platform::Ref<VCheckBox> m_pChkQuit;
  platform::Ref<VWindow> m_pWInfo;
  platform::Ref<VLabelTTF> m_pLbMatchState;
  platform::Ref<VLabelTTF> m_pLbMatchDownTime;
  platform::Ref<VLabelTTF> m_pLbMatchTime;
  platform::Ref<VLabelTTF> m_pLbFee;
  platform::Ref<VListView> m_pLvMatchFee;
  platform::Ref<VWindow> m_pWMatchRooms;
  platform::Ref<VImage> m_pImgMatchRoomsTitle;
  platform::Ref<VListView> m_pLvMatchRooms;
  platform::Ref<VImage> m_pImgLine1;
  platform::Ref<VImage> m_pImgLine2;
  platform::Ref<VListView> m_pListJL;
  platform::Ref<VButton> m_pBtnPromotion;
  platform::Ref<VButton> m_pBtnTiger;
  platform::Ref<VButton> m_pBtnBlackJack;
  std::vector<platform::Ref<VCheckBox>> m_apFeeBoxes;
  std::vector<platform::Ref<VCheckBox>> m_apRoundBoxes;

  std::string m_sListCheckFile;
  std::string m_sListUncheckFile;
  std::string m_sRoomCheckFile;
  std::string m_sRoomUncheckFile;
  std::string m_sItemFocusFile;
  platform::Point m_ccpType = {300, 15};
  platform::Ref<platform::Dictionary> m_pPrizeStyle;
  platform::Ref<platform::Dictionary> m_pRoundStyle;
  bool m_bLoaded = false;
  unsigned m_nLastCountdown = 0;
};
