#pragma once

#include <array>
#include <string>

#include "Lobby/leaderboard/RankInfo.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "Platform/storage/Value.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VImage;
class VLabelTTF;
class VListView;
class VUIManager;

// The ranking window: gold, yesterday's earnings and charm, each a tab with
// its list headed by my own row, a prize window with the prize table of the
// current tab and its pick button, and a pay button for players who are not
// ranked. It also keeps the ranking data: the web requests, the replies,
// the day caches, the prize states and the weekly-gold decorations.
class WLeaderboard : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wLeaderboard";
  static constexpr const char* kWindowName = "WLeaderboard";
  // Requests for more entries than this are not sent.
  static constexpr int kLargestTop = 1000;
  // How many entries a tab asks for.
  static constexpr int kListTop = 50;

  // Request states of a tab.
  enum RequestState : int { REQUEST_NONE = 0, REQUEST_ASKED = 1, REQUEST_BUILT = 2 };
  // Pick states of a prize.
  enum PickState : int { PICK_UNKNOWN = 0, PICK_CAN = 1, PICK_CANNOT = 2, PICK_PICKED = 3 };

  static WLeaderboard* create();
  WLeaderboard();
  ~WLeaderboard() override;
  bool init() override;
  void setVisible(bool visible) override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // The embedded window as the lobby opens from login: shown on the charm
  // list alone, the pay button hidden and the pick button off.
  void show(RankType type);
  void registeControls(VUIManager* layer);
  void updateForIOSAuditing();
  bool eventOnTv() { return true; }
  void eventOffTV() {}

  // Tabs, prize window and close.
  void onCbTotalGoldRankClick(VControl* sender, platform::Point at);
  void onCbYesterdayEarn(VControl* sender, platform::Point at);
  void onCbCharm(VControl* sender, platform::Point at);
  void onCbFocusOnEvent(VControl* sender);
  void onBtnSeePrize(VControl* sender, platform::Point at);
  void onBtnPickGift(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onBackTouchEnd(VControl* sender, platform::Point at);
  void RotateStarCallBack(platform::Node* star);
  void noRotateStarCallBack(platform::Node* star);

  // Rows of a tab: row 0 my own entry, then the entries in their order.
  void createLeaderboard(VListView* view, const RankList& entries, const RankInfo* personal, RankType type);
  // Puts the pay button into my own row of the gold tab when I am not
  // ranked and the weekly prize cannot be picked.
  void createPersonalRankInfo(const RankInfo* personal, RankType type);
  void initPrizrInfo(VControl* table, platform::Dictionary* prizeInfo, const char* name);

  // --- data ---------------------------------------------------------------
  // Sends one ranking request; false when nothing was sent.
  bool httpRequest(const char* op, int top, int chrid, bool wait);
  void httpResponse(const platform::HttpResponse& response);
  static void loadLeaderboard(const char* body, RankList& list);
  static void loadPersonnalRankInfo(const char* body, RankInfo* entry);
  static void loadCanPickPrize(const char* body, int& state, int& value);
  void saveForLocal(const char* tag, const char* body, unsigned long length);
  bool loadForLocal(const char* tag);
  // The tab loaders: the day caches, else the tab's requests.
  void loadGoldData();
  void loadEarningsData();
  void loadCharmData();

  void queryCanPickGift();
  void pickGift(const char* op);
  bool canPickWkGift() const { return m_nWkGoldPickState == PICK_CAN; }
  bool canPickWinGift() const { return m_nWinGoldPickState == PICK_CAN; }
  // The weekly-gold decoration level of a nickname, 0 to 4.
  int hasInLeaderboard(const char* nickname) const;
  std::string getDecorateFileByNikename(const char* nickname) const;
  // Forgets the rankings, the rows and the prize states of the last account.
  void clearData();

  // --- what others read ---------------------------------------------------
  VCheckBox* goldTab() const { return m_pCbTotalGoldRank.get(); }
  VCheckBox* earningsTab() const { return m_pCbYesterdayEarn.get(); }
  VCheckBox* charmTab() const { return m_pCbCharm.get(); }
  VListView* listOf(RankType type) const;
  const RankList& shownList(RankType type) const;
  const RankInfo* personalOf(RankType type) const;
  int requestState(RankType type) const;
  VButton* payButton() const { return m_pBtnPay.get(); }
  VButton* pickButton() const { return m_pBtnReceiveAwards.get(); }
  VButton* seePrizeButton() const { return m_pBtnSeePrize.get(); }
  VButton* closeButton() const { return m_pBtnClose.get(); }
  VWindow* prizeWindow() const { return m_pWPrizeTable.get(); }
  VControl* prizeTable(RankType type) const;
  VImage* selectionPicture() const { return m_pImgSelected.get(); }
  const RankList& weeklyGoldList() const { return m_vWkGold; }

  // Personal entries, absent until loaded.
  std::unique_ptr<RankInfo> m_pRiPersonalTdgold;
  std::unique_ptr<RankInfo> m_pRiPersonalWingold;
  std::unique_ptr<RankInfo> m_pRiPersonalTdcharm;
  // The five lists: gold, weekly gold, earnings, charm, weekly charm.
  RankList m_vTdGold;
  RankList m_vWkGold;
  RankList m_vWinGold;
  RankList m_vTdCharm;
  RankList m_vWkCharm;

  // Set by the lobby's button; not read by the window.
  unsigned m_nOpenTime = 0;
  bool m_bOpenFromHall = false;
  // A full-screen pop-up rather than a panel of the lobby.
  bool m_bFullScreen = false;

  // Request states of the gold, earnings and charm tabs.
  int m_nTdGoldState = REQUEST_NONE;
  int m_nWinGoldState = REQUEST_NONE;
  int m_nTdCharmState = REQUEST_NONE;
  // Pick states and values (ranks) of the weekly-gold, earnings and
  // weekly-charm prizes.
  int m_nWkGoldPickState = PICK_UNKNOWN;
  int m_nWinGoldPickState = PICK_UNKNOWN;
  int m_nWkCharmPickState = PICK_UNKNOWN;
  // Switches: each tab's prize, and whether the earnings and charm tabs act.
  bool m_bTdGold = false;
  bool m_bWinGold = false;
  bool m_bCharm = false;
  int m_nWkGoldPickValue = 0;
  int m_nWinGoldPickValue = 0;
  int m_nWkCharmPickValue = 0;

 private:
  void createControls();
  void readControls(platform::Dictionary* section);
  void readKeptValues(platform::Dictionary* section);
  void readPrizeWindow(platform::Dictionary* section);
  void raiseForHallTop();
  // The tab actions share one road.
  void runTab(RankType type);
  bool tabReacts(RankType type) const;
  VCheckBox* tabOf(RankType type) const;
  int pickStateOf(RankType type) const;
  void moveSelectionTo(VCheckBox* tab);
  void loadTab(RankType type);
  void buildRows(bool afterReply);
  void handleListReply(const std::string& tag, const char* body);
  void handlePickReply(const std::string& tag, const char* body);
  bool handleDataReply(const std::string& tag, const char* body);
  RankList* listForTag(const std::string& tag);
  void addRowStars(VImage* badge, int row);
  void addBlinkStar(VImage* badge, int index);
  void addRotatingStar(VImage* badge);
  void dressRowLabels(VControl* bar, platform::Dictionary* row, const RankInfo& entry, int index);
  void loadHeadPicture(VImage* head, const RankInfo& entry, int index);
  platform::Dictionary* section() const;

  platform::Ref<VWindow> m_pWBack;
  platform::Ref<VImage> m_pLeft;
  platform::Ref<VImage> m_pRight;
  platform::Ref<VImage> m_pDown;
  platform::Ref<VWindow> m_pContent;
  platform::Ref<VWindow> m_pWLeft1;
  platform::Ref<VWindow> m_pWLeft2;
  platform::Ref<VImage> m_pTitleBar;
  platform::Ref<VImage> m_pWndName;
  platform::Ref<VWindow> m_pWBtnBar;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VImage> m_pImgSelected;
  platform::Ref<VButton> m_pBtnPay;
  platform::Ref<VButton> m_pBtnSeePrize;
  platform::Ref<VListView> m_pLvTotalGold;
  platform::Ref<VListView> m_pLvYesterdayEarn;
  platform::Ref<VListView> m_pLvCharm;
  platform::Ref<VWindow> m_pWPrizeTable;
  platform::Ref<VWindow> m_pWPrizeTableBack;
  platform::Ref<VImage> m_pImgTableTitle;
  platform::Ref<VButton> m_pBtnReceiveAwards;
  platform::Ref<VLabelTTF> m_pTfTitle1;
  platform::Ref<VLabelTTF> m_pTfTitle2;
  platform::Ref<VLabelTTF> m_pTfTitle3;
  platform::Ref<VImage> m_pWTitle;
  std::array<platform::Ref<VWindow>, 3> m_apPrizeTable;
  platform::Ref<VCheckBox> m_pCbTotalGoldRank;
  platform::Ref<VCheckBox> m_pCbYesterdayEarn;
  platform::Ref<VCheckBox> m_pCbCharm;

  // Layout values.
  std::string m_sNormalBarFilename;
  std::string m_sTopThreeBarFilename;
  std::string m_sMyselfBarFilename;
  std::string m_sRiseFilename;
  std::string m_sFallFilename;
  std::string m_sNoChangeFilename;
  std::string m_sDecorateFilename;
  platform::Color3B m_riseColor{255, 0, 0};
  platform::Color3B m_fallColor{0, 255, 0};
  std::string m_sBlinkStarFilename;
  platform::Point m_ccpBlinkStar;
  platform::Size m_sizeBlinkStar;
  platform::Point m_ccpRotateStar;
  std::string m_sFocusBarFilename;
};
