#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "Platform/storage/Value.h"
#include "ShopRewards/rewards/GIFTBAG.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VListView;
class VWindow;

// The gift centre: one list of the gift bags the service holds for the
// player followed by the rewards the layout configures (relief, the login
// gift, leaderboard prizes, phone binding...), those that can be collected
// now first. It also keeps whether anything waits, for the lobby's gift
// button.
class WGiftBagCentre : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wGiftBagCentre";
  static constexpr const char* kNavigateLayout = "WGiftBagCentre";
  static constexpr const char* kIconFolder = "pic/iphone/common/wGiftBagCentre/";
  enum Op : int { kOpQuery = 0, kOpPick = 1, kOpList = 2 };
  static constexpr int kTaskBelowMsgBox = 100;

  static WGiftBagCentre* create();
  // The shared centre, or null before the shared windows exist.
  static WGiftBagCentre* shared();
  WGiftBagCentre();
  ~WGiftBagCentre() override;
  bool init() override;
  void setVisible(bool visible) override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void show() {}
  void showRoomList() {}
  void onBtnRoomClick(VControl*, platform::Point) {}
  void hide();
  void onBtnCloseClick(VControl* sender, platform::Point at);

  // --- the service ---------------------------------------------------------
  // False when nothing was sent.
  bool httpRequest(int op, bool showWaiting, int bagId);
  void httpResponse(const platform::HttpResponse& response);
  // At login: a silent listing and a silent relief query.
  void RequestHintPoint();
  void onMsgBoxResult(VControl* sender);
  void splitForOPCode(int op, bool unused);
  void hasShouChong();
  void updataHintPoint();
  void runAction();
  void stopAction();
  // Whether anything waits to be collected (the hint step's finding).
  bool isSomethingWaiting() const;

  // --- the list ------------------------------------------------------------
  void showGiftList();
  void eventOnTv(VControl* control);
  void eventOffTV(VControl* control);
  void onBtnEXgiftClick(VControl* sender, platform::Point at);
  void onBtnToShopClick(VControl* sender, platform::Point at);
  void onBtnRecommendClick(VControl* sender, platform::Point at);
  void onBtnReliefClick(VControl* sender, platform::Point at);
  void onBtnVIPClick(VControl* sender, platform::Point at);
  void onBtnToPlayClick(VControl* sender, platform::Point at);
  void onBtnLottClick(VControl* sender, platform::Point at);
  void onBtnWkgoldClick(VControl* sender, platform::Point at);
  void onBtnWingoldClick(VControl* sender, platform::Point at);
  void onBtnToTaskClick(VControl* sender, platform::Point at);
  void onBtnLoginClick(VControl* sender, platform::Point at);

  VListView* list() const { return m_pList.get(); }
  VButton* reliefButton() const { return m_pBtnRelief.get(); }
  VButton* closeButton() const { return m_pBtnClose.get(); }
  // The "func" (or "bag") of each listed row, in list order (tests, journeys).
  const std::vector<std::string>& listedKinds() const { return m_vListedKinds; }

  std::vector<std::string> m_vReplyFields;
  std::vector<GIFTBAG> m_vGiftBags;
  std::int32_t m_nServerBags = 0;
  bool m_bListed = false;
  bool m_bHintQuery = false;
  bool m_bReliefReady = false;
  std::int32_t m_nFirstChargePick = -1;
  bool m_bHasFirstCharge = false;
  bool m_bFirstChargeHint = false;
  std::int32_t m_nPendingBags = 0;
  std::vector<std::int32_t> m_vPickedIds;
  platform::Point m_ptGiftButton;
  std::int32_t m_nRecommendGame = -1;
  bool m_bPhoneData = false;

 private:
  struct Row;
  void buildControls();
  void handleListing(const std::string& body);
  void handlePick(const std::string& body);
  bool configuredRow(platform::Dictionary* entry, Row& row);
  void serverRow(const GIFTBAG& bag, Row& row);
  void fillRow(Row& row, const std::string& name, const std::string& details);
  void placeRows(std::vector<Row>& rows);
  void readRowBack(VControl* control, const char* key);
  static bool treasureBoxReady();
  void hideIfShown();
  static std::string address(platform::Dictionary* section, int op, int bagId);

  platform::Ref<VWindow> m_pRoot;
  platform::Ref<VWindow> m_pListBack;
  platform::Ref<VListView> m_pList;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnRelief;
  platform::Dictionary* m_pItemSection = nullptr;
  std::vector<std::string> m_vListedKinds;
  bool m_bSomethingWaiting = false;
  static bool s_bLayoutApplied;
};
