#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

struct NOTICEITEM;
class VButton;
class VCheckBox;
class VLabelTTF;
class VRichText;
class VUIManager;

// One of the login gift's seven days, as the free-gift tab shows it.
struct NoticeLoginGiftDay {
  enum Kind : int { kGold = 0, kItem = 2 };
  int goldtype = 0;
  int num = 0;
};

// What the free-gift tab needs of the login gift.
struct NoticeLoginGift {
  std::vector<NoticeLoginGiftDay> gifts;
  int day = 0;
  bool pickedToday = false;
  bool loaded = false;
};

// The notice window: a notice tab with the service's notices as one rich
// text, and a free-gift tab with three gift boxes (the match list, today's
// login gift, a quick seat) and the featured activity. A timed notice opens
// the notice tab by itself, and closing shows the share notice once a day.
class WNotice : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wNotice";
  static constexpr const char* kNavigateLayout = "WNotice";
  static constexpr const char* kNoNotices = "    暂无公告";
  static constexpr const char* kNoActivity = "暂无活动，敬请期待!";
  static constexpr const char* kLastShareNoticeKey = "lastShareNoticeTime";
  static constexpr int kGiftBoxes = 3;
  static constexpr int kTimerSeconds = 10;
  static constexpr long long kSingleShowWindow = 60;

  enum GiftButton : int { kGiftMatches = 0, kGiftLogin = 1, kGiftQuickSeat = 2 };
  enum NoticeOp : int { kOpClose = 0, kOpShop = 1, kOpBag = 2, kOpUrl = 3 };

  static WNotice* create();
  static WNotice* shared();
  WNotice();
  ~WNotice() override;
  bool init() override;
  void setVisible(bool visible) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void showNotice();
  void showFreeGift();
  void onCbTabClick(VControl* sender, platform::Point at);
  void onCbFocusOnEvent(VControl* sender);
  // The close button and the notice action button.
  void onBtnCloseClick(VControl* sender, platform::Point at);
  // The free-gift buttons and the activity button.
  void onBtnClicked(VControl* sender, platform::Point at);
  void refreshLoginGift();
  void refreshActivity();
  void setShowTime(const std::string& text);
  void updateTimer(float dt);
  void registeControls(VUIManager* layer);
  // A second notice window with one message and a cancel button; nothing
  // opens it.
  static WNotice* showNoticesList(const std::string& text);
  void onBtnCancelClick(VControl* sender, platform::Point at);
  // Runs the gift button pressed in the login scene, once the lobby opens.
  void runPendingAction();
  bool hasPendingAction() const { return m_pPendingAction.get() != nullptr; }

  // The notice tab's text for a notice list.
  static std::string noticeText(const std::map<int, NOTICEITEM>& notices, int& op, std::string& url);
  // The text of the login-gift box; unchanged reports that it stays.
  static std::string loginGiftText(const NoticeLoginGift& gift, bool& enabled, bool& unchanged);
  // Epoch seconds of a "year.month.day.hour.minute" stamp in local time,
  // or -1.
  static long long stampSeconds(const std::string& stamp);
  // Whether the show times open the notice tab at now.
  static bool isShowTime(const std::vector<long long>& times, long long now);

  VCheckBox* giftTab() const { return m_pCbGift.get(); }
  VCheckBox* noticeTab() const { return m_pCbNotice.get(); }
  VRichText* noticeRichText() const { return m_pRtNoticeList.get(); }
  VButton* giftButton(int index) const { return m_pBtnPick[index].get(); }
  VRichText* giftText(int index) const { return m_pLbGift[index].get(); }
  VButton* activityButton() const { return m_pBtnActivity.get(); }
  VLabelTTF* activityName() const { return m_pLbActName.get(); }
  VRichText* activityDetails() const { return m_pLbActDetaile.get(); }
  VButton* actionButton() const { return m_pBtnOpNotice.get(); }
  VButton* closeButton() const { return m_pBtnClose.get(); }
  const std::vector<long long>& showTimes() const { return m_showTimes; }
  bool isTimerScheduled() const { return m_bTimerScheduled; }

  int m_nCurType = 0;
  // The notice text is built; the login scene clears it for a new list.
  bool m_bShown = false;
  // The timed notice has opened the notice tab.
  bool m_bTimedDone = false;
  int m_nNoticeOp = 0;
  std::string m_sNoticeUrl;

 private:
  void buildControls();
  void buildNoticesList();
  void readGiftPane(platform::Dictionary* section);
  void switchTabs(VCheckBox* checked);
  void closeAsButton();
  void showShareNoticeOncePerDay();
  void runNoticeAction();
  void openNoticeUrl();
  void onTimerTick();
  bool inLoginScene() const;
  void openMatchList();
  void pressLoginStart(VControl* sender);

  bool m_bLayoutRead = false;
  bool m_bTimerScheduled = false;
  float m_fTimerElapsed = 0;
  std::vector<long long> m_showTimes;
  platform::Ref<VControl> m_pPendingAction;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pTitleBack;
  platform::Ref<VWindow> m_pTitle;
  platform::Ref<VWindow> m_pMsgBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VCheckBox> m_pCbGift;
  platform::Ref<VCheckBox> m_pCbNotice;
  platform::Ref<VWindow> m_pNoticeBack;
  platform::Ref<VRichText> m_pRtNoticeList;
  platform::Ref<VButton> m_pBtnOpNotice;
  platform::Ref<VWindow> m_pGiftPane;
  platform::Ref<VWindow> m_pGiftBack[kGiftBoxes];
  platform::Ref<VWindow> m_pGift[kGiftBoxes];
  platform::Ref<VRichText> m_pLbGift[kGiftBoxes];
  platform::Ref<VButton> m_pBtnPick[kGiftBoxes];
  platform::Ref<VWindow> m_pActivityBox;
  platform::Ref<VButton> m_pBtnActivity;
  platform::Ref<VWindow> m_pActTitle;
  platform::Ref<VLabelTTF> m_pLbActName;
  platform::Ref<VRichText> m_pLbActDetaile;
  // Only in the plain notice list.
  platform::Ref<VRichText> m_pRtMsg;
  platform::Ref<VButton> m_pBtnCancel;
};
