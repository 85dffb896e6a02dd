/*
 * Runs a popup window with a notice tab and a free-gift tab. The controls are built once, placed
 * from a dictionary section, and filled when a tab opens from what SceneLogin, WLoginGift and
 * WActivity hold at that moment. Both tabs open through setVisible, which also hooks the window up
 * for D-pad navigation. Presses come back to shared handlers that tell the buttons apart by
 * sender; a match or quick-seat press in the login scene is kept until runPendingAction replays
 * it. Separately, setShowTime turns a text of time stamps into a timer that opens the notice tab.
 */
#include "ShopRewards/notice/WNotice.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WebAddress.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WChooseRoom.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Scheduler.h"
#include "ShopRewards/notice/WActivity.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "ShopRewards/share/WShareNotice.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"

using platform::Point;

namespace {

constexpr int kVerTypeNoNotices = 7;
constexpr const char* kFirstActivityName = "最新活动";

platform::Dictionary* layoutRoot() { return UIConfig::sharedDict(); }

}  // namespace

WNotice* WNotice::create() { return platform::createAutoreleased<WNotice>(); }

// The window is held by CommonLayout, so the result is null both before that layout exists and
// while it holds no notice window; callers have to check.
WNotice* WNotice::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pNotice.get() : nullptr;
}

WNotice::WNotice() { m_sLayoutName = kNavigateLayout; }

// The scheduled callback points at this object, so it is withdrawn here; a tick after destruction
// would otherwise call updateTimer on a dead window.
WNotice::~WNotice() { platform::Scheduler::shared().unscheduleAllForTarget(this); }

bool WNotice::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  // The controls have to exist before readFromPlist, which calls them without a null check.
  buildControls();
  readFromPlist(layoutRoot(), kSection);
  // Hides at the VControl level, passing by both this class's setVisible and the popup's.
  VControl::setVisible(false);
  return true;
}

void WNotice::buildControls() {
  m_pBack = VWindow::create();
  m_pTitleBack = VWindow::create();
  m_pTitle = VWindow::create();
  m_pMsgBack = VWindow::create();
  m_pBtnClose = VButton::create(this, &WNotice::onBtnClicked);
  m_pCbGift = VCheckBox::create(this, &WNotice::onCbTabClick);
  m_pCbNotice = VCheckBox::create(this, &WNotice::onCbTabClick);
  // On the D-pad a tab opens as soon as it takes the focus.
  m_pCbGift->m_pfnOnFocusOn = VSenderCallback(this, &WNotice::onCbFocusOnEvent);
  m_pCbNotice->m_pfnOnFocusOn = VSenderCallback(this, &WNotice::onCbFocusOnEvent);
  m_pNoticeBack = VWindow::create();
  m_pRtNoticeList = VRichText::create();
  // Clicks on the links that noticeText writes are handled by CommonLayout, not by this window.
  m_pRtNoticeList->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
  // Shares its handler with the close button; onBtnCloseClick looks at the sender and runs the
  // notice's action for this one.
  m_pBtnOpNotice = VButton::create(this, &WNotice::onBtnCloseClick);
  m_pGiftPane = VWindow::create();
  addChild(m_pBack.get());
  m_pBack->addChild(m_pTitleBack.get());
  m_pTitleBack->addChild(m_pTitle.get());
  m_pBack->addChild(m_pMsgBack.get());
  m_pBack->addChild(m_pCbGift.get());
  // For this verType the tab button stays out of the window but still exists, because
  // readFromPlist, switchTabs and registeControls use it regardless.
  if (UIConfig::verType != kVerTypeNoNotices) {
    m_pBack->addChild(m_pCbNotice.get());
  }
  m_pBack->addChild(m_pNoticeBack.get());
  m_pNoticeBack->addChild(m_pRtNoticeList.get());
  m_pBack->addChild(m_pBtnOpNotice.get());
  m_pBack->addChild(m_pGiftPane.get());
  for (int i = 0; i < kGiftBoxes; ++i) {
    m_pGiftBack[i] = VWindow::create();
    m_pGift[i] = VWindow::create();
    m_pLbGift[i] = VRichText::create();
    m_pBtnPick[i] = VButton::create(this, &WNotice::onBtnClicked);
    m_pBtnPick[i]->setTag(i);
    m_pGiftPane->addChild(m_pGiftBack[i].get());
    m_pGiftBack[i]->addChild(m_pGift[i].get());
    m_pGiftBack[i]->addChild(m_pLbGift[i].get());
    m_pGiftBack[i]->addChild(m_pBtnPick[i].get());
  }
  // Stays off until refreshLoginGift learns from loginGiftText that today's gift can be picked.
  m_pBtnPick[kGiftLogin]->setEnabled(false);
  m_pActivityBox = VWindow::create();
  m_pBtnActivity = VButton::create(this, &WNotice::onBtnClicked);
  m_pActTitle = VWindow::create();
  m_pLbActName = VLabelTTF::create();
  m_pLbActDetaile = VRichText::create();
  m_pGiftPane->addChild(m_pActivityBox.get());
  m_pActivityBox->addChild(m_pActTitle.get());
  m_pActTitle->addChild(m_pLbActName.get());
  m_pActivityBox->addChild(m_pLbActDetaile.get());
  m_pActivityBox->addChild(m_pBtnActivity.get());
  m_pBack->addChild(m_pBtnClose.get());
}

// Takes effect once: a missing section leaves the flag clear, so a later call can still place the
// controls, while a call after a successful read changes nothing.
void WNotice::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr || m_bLayoutRead) {
    return;
  }
  m_bLayoutRead = true;
  VPopupWnd::readFromPlist(dict, key);
  m_pBack->readFromPlist(section, "wback");
  m_pTitleBack->readFromPlist(section, "wTitleBack");
  m_pTitle->readFromPlist(section, "title");
  m_pMsgBack->readFromPlist(section, "msgback");
  m_pBtnClose->readFromPlist(section, "btnclose");
  m_pCbGift->readFromPlist(section, "cbGift");
  m_pCbNotice->readFromPlist(section, "cbNotice");
  m_pNoticeBack->readFromPlist(section, "noticeback");
  m_pRtNoticeList->readFromPlist(section, "rtNoticeList");
  m_pBtnOpNotice->readFromPlist(section, "btnOpNotice");
  readGiftPane(section);
}

void WNotice::readGiftPane(platform::Dictionary* section) {
  m_pGiftPane->readFromPlist(section, "wActivity");
  platform::Dictionary* pane = getSectionByKey(section, "wActivity");
  for (int i = 0; i < kGiftBoxes; ++i) {
    std::string number = std::to_string(i);
    m_pGiftBack[i]->readFromPlist(section, ("wGiftBack" + number).c_str());
    m_pGift[i]->readFromPlist(section, ("wGift" + number).c_str());
    m_pLbGift[i]->readFromPlist(section, ("lbGift" + number).c_str());
    m_pBtnPick[i]->readFromPlist(section, ("btnPick" + number).c_str());
    // Boxes 0 and 2 have fixed texts, lbGiftContent0 and lbGiftContent2, stored inside the pane's
    // own section. Box 1 is skipped because its text depends on the day and comes from
    // loginGiftText.
    if (i != kGiftLogin && pane != nullptr) {
      m_pLbGift[i]->setCaption(pane->string("lbGiftContent" + std::to_string(i)));
    }
  }
  m_pActivityBox->readFromPlist(section, "wActBack");
  m_pBtnActivity->readFromPlist(section, "btnActivity");
  m_pActTitle->readFromPlist(section, "actTitle");
  m_pLbActName->readFromPlist(section, "lbActName");
  m_pLbActName->setCaption(kFirstActivityName);
  m_pLbActDetaile->readFromPlist(section, "lbActDetaile");
  m_pLbActDetaile->setCaption(" ");
}

// Tests the type of the running scene; with no scene at all the cast gives null, which counts as
// not being in the login scene.
bool WNotice::inLoginScene() const { return dynamic_cast<SceneLogin*>(SceneManager::singleton()->scene()) != nullptr; }

// Checks the given tab and unchecks the other; null matches neither, so it clears both.
void WNotice::switchTabs(VCheckBox* checked) {
  m_pCbGift->setChecked(checked == m_pCbGift.get());
  m_pCbNotice->setChecked(checked == m_pCbNotice.get());
}

// --- the notice tab --------------------------------------------------------

std::string WNotice::noticeText(const std::map<int, NOTICEITEM>& notices, int& op, std::string& url) {
  // Joins the notices in ascending id order. With an empty map op and url keep the caller's values
  // and the placeholder text is returned.
  std::string text;
  for (const auto& [id, notice] : notices) {
    // A view of 1 puts the whole notice in line under a coloured title; other values give only the
    // title, as a link to the notice's url.
    if (notice.view == 1) {
      text += "<C=$00ffff>" + notice.title + "</>\n" + notice.text + "\n";
    } else {
      text += "<URL=" + notice.url + ">" + notice.title + "</>\n\n";
    }
    // Overwritten on each pass, so the notice with the highest id decides what the action button
    // does: with ids 3 and 8, op and url end up as those of 8.
    op = notice.op;
    url = notice.url;
  }
  return text.empty() ? kNoNotices : text;
}

void WNotice::showNotice() {
  setVisible(true);
  switchTabs(nullptr);
  m_pBtnOpNotice->setVisible(true);
  // The text is built on the first showing and reused until m_bShown is cleared. The action and
  // url are filled in by the same call, so without notices a fresh window keeps m_nNoticeOp at 0,
  // and the action button merely closes.
  if (!m_bShown) {
    SceneLogin* login = SceneLogin::singleton();
    if (login == nullptr || login->m_mapNotice.empty() || UIConfig::auditing) {
      m_pRtNoticeList->setCaption(kNoNotices);
    } else {
      m_pRtNoticeList->setCaption(noticeText(login->m_mapNotice, m_nNoticeOp, m_sNoticeUrl));
    }
    m_bShown = true;
  }
  m_pRtNoticeList->setVisible(true);
  m_pNoticeBack->setVisible(true);
  m_pGiftPane->setVisible(false);
  if (VControl::AllowNavigate) {
    m_pBtnOpNotice->setFocus();
  }
  m_pCbNotice->setChecked(true);
}

// --- the free-gift tab -----------------------------------------------------

void WNotice::showFreeGift() {
  setVisible(true);
  switchTabs(nullptr);
  m_pRtNoticeList->setVisible(false);
  m_pNoticeBack->setVisible(false);
  m_pBtnOpNotice->setVisible(false);
  m_pGiftPane->setVisible(true);
  refreshLoginGift();
  refreshActivity();
  bool login = inLoginScene();
  WLoginGift* gift = WLoginGift::shared();
  // Has to follow refreshLoginGift, which may just have enabled the button. It also covers the
  // case where that call left the box unchanged although the gift has been picked.
  if (login || (gift != nullptr && gift->m_bPickedToday)) {
    m_pBtnPick[kGiftLogin]->setEnabled(false);
  }
  // Narrows what setVisible did above: that one shows the button everywhere outside the login
  // scene, this one also hides it while auditing.
  m_pBtnActivity->setVisible(!login && !UIConfig::auditing);
  // The focus goes to the login gift only if it can be pressed, otherwise to the quick seat, so
  // the D-pad doesn't start on a disabled button.
  if (VControl::AllowNavigate) {
    VButton* focus =
        m_pBtnPick[kGiftLogin]->isEnabled() ? m_pBtnPick[kGiftLogin].get() : m_pBtnPick[kGiftQuickSeat].get();
    focus->setFocus();
  }
  m_pCbGift->setChecked(true);
}

std::string WNotice::loginGiftText(const NoticeLoginGift& gift, bool& enabled, bool& unchanged) {
  unchanged = false;
  // Keeps the box as it is when the list doesn't reach the current day. A negative day turns into
  // a huge unsigned number and ends here too, so past this test day - 1 is a valid index for any
  // day other than 0.
  if (gift.gifts.empty() || gift.gifts.size() < static_cast<std::size_t>(gift.day)) {
    unchanged = true;
    return "";
  }
  // Goods are listed but not marked as loaded: the box is blanked and the button switched off,
  // which differs from the unchanged cases around it.
  if (!gift.loaded) {
    enabled = false;
    return " ";
  }
  if (gift.day == 0) {
    unchanged = true;
    return "";
  }
  // Builds the lead line and, indented below it, the number: 500 of kGold under today's lead gives
  // "今日奖励：", a line break, four spaces and "500手气". A kind other than kGold and kItem gives a
  // blank, so the lead doesn't stand alone.
  auto amount = [](const char* lead, const NoticeLoginGiftDay& entry) -> std::string {
    if (entry.goldtype == NoticeLoginGiftDay::kGold) {
      return std::string(lead) + "\n    " + std::to_string(entry.num) + "手气";
    }
    if (entry.goldtype == NoticeLoginGiftDay::kItem) {
      return std::string(lead) + "\n    " + std::to_string(entry.num) + " ";
    }
    return " ";
  };
  if (gift.pickedToday) {
    enabled = false;
    // The seventh day has no tomorrow to announce, so the box only says that today's gift has been
    // taken.
    if (gift.day >= 7) {
      return "今日奖励已领取";
    }
    // Tomorrow's entry may be missing from a short list: it shows a blank.
    std::size_t tomorrow = static_cast<std::size_t>(gift.day);
    // Days count from 1 and the list from 0, so day itself is the index of the next entry: on day
    // 3, gifts[3] is the fourth day's gift.
    return tomorrow < gift.gifts.size() ? amount("明日奖励：", gift.gifts[tomorrow]) : " ";
  }
  enabled = true;
  return amount("今日奖励：", gift.gifts[gift.day - 1]);
}

void WNotice::refreshLoginGift() {
  WLoginGift* source = WLoginGift::shared();
  if (source == nullptr) {
    return;
  }
  NoticeLoginGift gift;
  for (const GOODS& goods : source->goods()) {
    gift.gifts.push_back({goods.goldtype, goods.num});
  }
  gift.day = source->day();
  gift.pickedToday = source->m_bPickedToday;
  gift.loaded = source->m_bGoodsLoaded;
  // Starts from the button's present state, which loginGiftText overwrites only where it reaches a
  // decision. When it reports unchanged, neither the button nor the text is touched.
  bool enabled = m_pBtnPick[kGiftLogin]->isEnabled();
  bool unchanged = false;
  std::string text = loginGiftText(gift, enabled, unchanged);
  if (unchanged) {
    return;
  }
  m_pBtnPick[kGiftLogin]->setEnabled(enabled);
  m_pLbGift[kGiftLogin]->setCaption(text);
}

void WNotice::refreshActivity() {
  WActivity* activities = WActivity::shared();
  if (activities == nullptr) {
    return;
  }
  // The empty state is set first, so each early return below leaves the placeholder and a disabled
  // button, not an activity from an earlier refresh.
  m_pLbActDetaile->setCaption(kNoActivity);
  m_pBtnActivity->setEnabled(false);
  // Nothing has been answered and nothing is listed: the list is asked for, though only from the
  // login scene, and the placeholder stays for this call.
  if (activities->requestState() == WActivity::kNeverAnswered && activities->activities().empty()) {
    if (inLoginScene()) {
      activities->httpRequest(WActivity::kListKind, false);
    }
    return;
  }
  int best = activities->bestIndex();
  if (best < 0) {
    return;
  }
  const ACTINFO& activity = activities->activities()[best];
  m_pLbActName->setCaption(activity.title, true);
  m_pLbActDetaile->setCaption(activity.desc);
  // The tag carries the activity's position to WActivity when onBtnClicked hands the button on. It
  // is an index, not an id, so it belongs to the list as it stood at this refresh.
  m_pBtnActivity->setTag(best);
  m_pBtnActivity->setEnabled(true);
}

// --- tabs and buttons ------------------------------------------------------

void WNotice::onCbTabClick(VControl* sender, Point) {
  if (sender == m_pCbGift.get()) {
    showFreeGift();
  } else if (sender == m_pCbNotice.get()) {
    showNotice();
  }
}

void WNotice::onCbFocusOnEvent(VControl* sender) {
  auto* tab = dynamic_cast<VCheckBox*>(sender);
  // While the window takes up its layout, the layout gives the focus to the
  // control it remembers, which may be this tab: not the player's choice.
  if (tab == nullptr || tab->isChecked() || takingLayout()) {
    return;
  }
  // Opening the tab may move the focus to a button inside it, so the focus is then put back on the
  // tab. That second focus event returns at the test above, because showFreeGift and showNotice
  // have checked the tab by then.
  onCbTabClick(tab, {});
  tab->setFocus();
}

void WNotice::onBtnClicked(VControl* sender, Point) {
  if (sender == m_pBtnClose.get()) {
    onBtnCloseClick(sender, {});
    return;
  }
  if (sender == m_pBtnActivity.get()) {
    if (WActivity* activities = WActivity::shared()) {
      activities->onBtnActivityClick(sender, {});
    }
    return;
  }
  // The same buttons act differently before login: the match list and the quick seat need the
  // lobby, so there they start the login instead, and the login gift does nothing.
  bool login = inLoginScene();
  if (sender == m_pBtnPick[kGiftMatches].get() || sender == m_pBtnPick[kGiftQuickSeat].get()) {
    if (login) {
      pressLoginStart(sender);
    } else if (sender == m_pBtnPick[kGiftMatches].get()) {
      setVisible(false);
      openMatchList();
    } else {
      Packets::CSDoFastPlay request;
      NetManager::SendPacket(&request);
    }
    return;
  }
  if (sender == m_pBtnPick[kGiftLogin].get() && !login) {
    if (WLoginGift* loginGift = WLoginGift::shared()) {
      loginGift->show();
    }
  }
}

void WNotice::pressLoginStart(VControl* sender) {
  // The lobby runs the gift button once the login has brought it up.
  m_pPendingAction = platform::Ref<VControl>(sender);
  // Closing as the close button does: the login form's boxes come back.
  onBtnCloseClick(m_pBtnClose.get(), {});
  // Comes last, once the press is stored and the window is closed. If no login window exists the
  // press simply stays stored, and hasPendingAction reports it.
  if (WLogin* window = WLogin::shared()) {
    window->onBtnStartClicked(nullptr, {});
  }
}

void WNotice::runPendingAction() {
  // The stored press is taken out before it runs. If the login scene is still up, onBtnClicked
  // stores it again, and clearing it afterwards would lose that new entry.
  platform::Ref<VControl> action = m_pPendingAction;
  m_pPendingAction = platform::Ref<VControl>();
  if (action) {
    onBtnClicked(action.get(), {});
  }
}

// Does nothing without a hall or a chooser; onBtnClicked has already hidden the notice window by
// then.
void WNotice::openMatchList() {
  SceneHall* hall = SceneHall::singleton();
  if (hall == nullptr) {
    return;
  }
  if (!hall->isInitialized()) {
    hall->initialize();
  }
  if (WChooseRoom* chooser = hall->chooser()) {
    chooser->show(ROOMINDEX_MATCH);
  }
}

void WNotice::onBtnCloseClick(VControl* sender, Point) {
  // Done for both senders and before either branch, so the login form has its edit boxes back
  // whichever button was pressed.
  if (WLogin* window = WLogin::shared()) {
    window->setEditBoxesVisible(true);
  }
  // The action button leaves here, so it doesn't lead to the daily share notice; only
  // closeAsButton does.
  if (sender == m_pBtnOpNotice.get()) {
    runNoticeAction();
    return;
  }
  closeAsButton();
}

void WNotice::closeAsButton() {
  setVisible(false);
  showShareNoticeOncePerDay();
}

void WNotice::showShareNoticeOncePerDay() {
  if (UIConfig::closeShareActivity) {
    return;
  }
  int today = TimeManager::singleton()->GetDayTime();
  // Compares for equality with the stored day, so a change in either direction shows the notice
  // again. A missing entry reads as 0 and counts as another day.
  if (UIConfig::readInt(kLastShareNoticeKey, 0) == today) {
    return;
  }
  if (WShareNotice* notice = WShareNotice::shared()) {
    notice->show();
  }
  UIConfig::lastShareNoticeTime = today;
  UIConfig::writeInt(kLastShareNoticeKey, today);
  UIConfig::flush();
}

void WNotice::runNoticeAction() {
  // Before login the button only closes the window, whatever action the notice carries.
  if (inLoginScene()) {
    setVisible(false);
    return;
  }
  switch (m_nNoticeOp) {
    case kOpClose:
      setVisible(false);
      break;
    case kOpShop:
      CommonLayout::singleton()->onBtnShopClick(nullptr, {});
      break;
    case kOpBag:
      CommonLayout::singleton()->onBtnBagClick(nullptr, {});
      break;
    case kOpUrl:
      openNoticeUrl();
      break;
    // An action value outside NoticeOp leaves the window open and does nothing.
    default:
      break;
  }
}

void WNotice::openNoticeUrl() {
  if (m_sNoticeUrl.empty()) {
    return;
  }
  // The address comes from the notice data, so anything isWebAddress rejects is logged and not
  // passed on to openUrl.
  if (!isWebAddress(m_sNoticeUrl)) {
    platform::Log::write("WNotice: the notice's page is not a web address");
    return;
  }
  AppDelegate::openUrl(m_sNoticeUrl);
}

// --- the timed notice ------------------------------------------------------

long long WNotice::stampSeconds(const std::string& stamp) {
  std::vector<std::string> fields;
  split(stamp, ".", fields);
  // Fewer than five fields give -1, which setShowTime takes as unreadable; fields after the fifth
  // are ignored.
  if (fields.size() < 5) {
    return -1;
  }
  std::tm calendar{};
  // std::tm counts years from 1900 and months from 0, so "2024.3.1.9.30" is stored as year 124,
  // month 2. The seconds stay at 0.
  calendar.tm_year = strToInt(fields[0].c_str()) - 1900;
  calendar.tm_mon = strToInt(fields[1].c_str()) - 1;
  calendar.tm_mday = strToInt(fields[2].c_str());
  calendar.tm_hour = strToInt(fields[3].c_str());
  calendar.tm_min = strToInt(fields[4].c_str());
  // The stamp is wall-clock time in the clock's own zone.
  const platform::Clock& clock = platform::Clock::current();
  std::int64_t now = clock.epochSeconds();
  std::tm local = clock.localTime();
  // Reading the local time as if it were UTC and subtracting the true epoch gives the zone's lead:
  // 28800 at UTC+8. Taking that from the stamp, read the same way, turns 09:00 local into 01:00
  // UTC.
  long long zoneOffset = static_cast<long long>(timegm(&local)) - now;
  return static_cast<long long>(timegm(&calendar)) - zoneOffset;
}

// One time stands for a moment and matches less than kSingleShowWindow seconds to either side:
// 1000 matches from 941 to 1059. Two times are a range with both ends included. An empty list
// never matches.
bool WNotice::isShowTime(const std::vector<long long>& times, long long now) {
  if (times.size() == 1) {
    long long gap = times[0] - now;
    return gap > -kSingleShowWindow && gap < kSingleShowWindow;
  }
  if (times.size() == 2) {
    return times[0] <= now && now <= times[1];
  }
  return false;
}

void WNotice::setShowTime(const std::string& text) {
  m_showTimes.clear();
  // Arms the notice again for the new text, even if an earlier one has already opened the tab.
  m_bTimedDone = false;
  std::vector<std::string> stamps;
  split(text, "-", stamps);
  if (stamps.empty() || stamps.size() > 2) {
    return;
  }
  bool lastKept = false;
  for (const std::string& stamp : stamps) {
    long long seconds = stampSeconds(stamp);
    // Holds the outcome of the last stamp only. If just the first of two is unreadable, the second
    // remains as a single moment with the window of isShowTime.
    lastKept = seconds >= 0;
    if (lastKept) {
      m_showTimes.push_back(seconds);
    }
  }
  // A text whose last stamp is unreadable sets no timer: a lone first stamp
  // would open the tab at a time the notice never named on its own.
  long long now = static_cast<long long>(TimeManager::singleton()->GetANSITime());
  // The order of the tests matters: a readable last stamp guarantees that back() has an element.
  // With a timer already running no second one is started, since updateTimer reads m_showTimes
  // afresh on each tick and picks up the new times.
  if (!lastKept || m_showTimes.back() <= now || m_bTimerScheduled) {
    return;
  }
  m_bTimerScheduled = true;
  platform::Scheduler::shared().schedule(platform::Callback<void(float)>(this, &WNotice::updateTimer), kTimerSeconds);
}

void WNotice::updateTimer(float) {
  platform::Log::write("timer");
  // The timer ends one tick after the tab was opened, not in the same tick. A setShowTime call in
  // between clears m_bTimedDone, and the running timer then serves the new times.
  if (m_bTimedDone) {
    platform::Scheduler::shared().unschedule(platform::Callback<void(float)>(this, &WNotice::updateTimer));
    m_bTimerScheduled = false;
    return;
  }
  long long now = static_cast<long long>(TimeManager::singleton()->GetANSITime());
  if (isShowTime(m_showTimes, now)) {
    // Without this mark the tab would open again on each further tick inside the window.
    m_bTimedDone = true;
    showNotice();
  }
}

// --- showing ---------------------------------------------------------------

void WNotice::setVisible(bool visible) {
  if (visible) {
    if (VControl::AllowNavigate) {
      // Repeated on every showing, because the layer belongs to whichever scene is current.
      if (VUIManager* layer = currentSceneControlLayer()) {
        // Covers the registration up to the end of this block, so that onCbFocusOnEvent ignores
        // the focus the layout hands out meanwhile.
        TakingLayout taking(*this);
        registeControls(layer);
      }
    }
    m_pBtnActivity->setVisible(!inLoginScene());
  }
  VPopupWnd::setVisible(visible);
}

// Puts the buttons under their navigation names. The layout is taken up last, when all of them are
// known to the layer.
void WNotice::registeControls(VUIManager* layer) {
  layer->RegisterControl("cbGift", m_pCbGift.get());
  layer->RegisterControl("cbNotice", m_pCbNotice.get());
  layer->RegisterControl("btncloseNotice", m_pBtnClose.get());
  for (int i = 0; i < kGiftBoxes; ++i) {
    layer->RegisterControl("btnPickFree" + std::to_string(i), m_pBtnPick[i].get());
  }
  layer->RegisterControl("btnToActivity", m_pBtnActivity.get());
  layer->RegisterControl("btnOPNotice", m_pBtnOpNotice.get());
  layer->useLayout(kNavigateLayout);
}

// --- the plain notice list -------------------------------------------------

WNotice* WNotice::showNoticesList(const std::string& text) {
  // Keeps the window between calls, so later ones only change the text. If creation fails the
  // reference stays empty and the next call tries again.
  static platform::Ref<WNotice> list;
  if (!list) {
    list = platform::Ref<WNotice>(WNotice::create());
    if (!list) {
      return nullptr;
    }
    list->buildNoticesList();
  }
  list->m_pRtMsg->setCaption(text);
  list->setVisible(true);
  return list.get();
}

// Adds a message and a cancel button to the background that init has already built and hides the
// tabs' content, so it has to run after create.
void WNotice::buildNoticesList() {
  platform::Dictionary* section = getSectionByKey(layoutRoot(), kSection);
  m_pRtMsg = VRichText::create();
  m_pRtMsg->readFromPlist(section, "Msg");
  m_pBtnCancel = VButton::create(this, &WNotice::onBtnCancelClick);
  m_pBtnCancel->readFromPlist(section, "btnCancel");
  m_pBack->addChild(m_pRtMsg.get());
  m_pBack->addChild(m_pBtnCancel.get());
  m_pNoticeBack->setVisible(false);
  m_pGiftPane->setVisible(false);
  m_pBtnOpNotice->setVisible(false);
}

void WNotice::onBtnCancelClick(VControl*, Point) { setVisible(false); }
