/*
 * Checks the notice window: the texts it builds, the hours at which it opens by itself, and what
 * its buttons and tabs do. The text builders are static and are tested on plain maps and structs,
 * with results that come back through reference arguments. The timed tests move the manual clock
 * and then call updateTimer() themselves. The window, the stored settings and the current scene
 * outlive a test, so TearDown hides the window and the test that changes the scene puts the old
 * one back.
 */
#include "ShopRewards/notice/WNotice.h"

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/time/TimeManager.h"
#include "ShopRewards/share/ShareTestEnvironment.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

// In seconds; the manual clock advances in milliseconds, so its callers multiply by 1000.
constexpr std::int64_t kHour = 3600;

// Epoch seconds of a wall-clock time in the manual clock's zone (UTC).
long long at(int year, int month, int day, int hour, int minute) {
  // A tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0. The
  // braces leave the seconds at 0. timegm reads the fields as UTC, where mktime would apply the
  // zone of the machine.
  std::tm calendar{};
  calendar.tm_year = year - 1900;
  calendar.tm_mon = month - 1;
  calendar.tm_mday = day;
  calendar.tm_hour = hour;
  calendar.tm_min = minute;
  return static_cast<long long>(timegm(&calendar));
}

// Url and text are derived from the id, so that an expected string can be written down from the id
// alone.
NOTICEITEM notice(int id, int view, const std::string& title, int op) {
  NOTICEITEM item;
  item.id = id;
  item.view = view;
  item.title = title;
  item.url = "http://web/n" + std::to_string(id);
  item.text = "正文" + std::to_string(id);
  item.op = op;
  return item;
}

class WNoticeTest : public sharetest::ShareTestEnvironment {
 protected:
  void SetUp() override {
    ShareTestEnvironment::SetUp();
    window = WNotice::shared();
    ASSERT_NE(window, nullptr);
  }

  void TearDown() override {
    window->setVisible(false);
    ShareTestEnvironment::TearDown();
  }

  WNotice* window = nullptr;
};

TEST_F(WNoticeTest, NoticesJoinInIdOrderAndTheLastOneGivesTheAction) {
  std::map<int, NOTICEITEM> notices;
  // Put in as 2 before 1 on purpose: the map walks its keys in order, so notice 1 comes first in
  // the text and notice 2, as the last, supplies op and url.
  notices[2] = notice(2, 0, "链接", 3);
  notices[1] = notice(1, 1, "标题", 1);
  int op = -1;
  std::string url;
  // View 1 gives a coloured title with the text below it, while view 0 turns the title into a link
  // and leaves its text out.
  EXPECT_EQ(WNotice::noticeText(notices, op, url), "<C=$00ffff>标题</>\n正文1\n<URL=http://web/n2>链接</>\n\n");
  EXPECT_EQ(op, 3);
  EXPECT_EQ(url, "http://web/n2");
  EXPECT_EQ(WNotice::noticeText({}, op, url), WNotice::kNoNotices);
}

TEST_F(WNoticeTest, TheLoginGiftBoxReadsTodayOrTomorrowAndABlankPastAShortList) {
  NoticeLoginGift gift;
  gift.loaded = true;
  // Days count from 1, so day 1 reads the first entry, and tomorrow's gift is the entry at index
  // day. With day 1 picked that is {2, 3}, shown as 3; with day 3 picked it would be index 3, past
  // this list of three.
  gift.gifts = {{0, 100}, {2, 3}, {0, 300}};
  struct Case {
    int day;
    bool picked;
    const char* text;
    bool enabled;
  };
  const Case cases[] = {
      {1, false, "今日奖励：\n    100手气", true},
      {2, false, "今日奖励：\n    3 ", true},
      {1, true, "明日奖励：\n    3 ", false},
      {3, true, " ", false},  // tomorrow is past the list's end
  };
  for (const Case& c : cases) {
    gift.day = c.day;
    gift.pickedToday = c.picked;
    // Both flags start at the opposite of what is expected, so a builder that failed to write them
    // would be noticed.
    bool enabled = !c.enabled;
    bool unchanged = true;
    EXPECT_EQ(WNotice::loginGiftText(gift, enabled, unchanged), c.text) << c.day << c.picked;
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_FALSE(unchanged);
  }
  // Pads the list to seven entries and keeps the first three. On day 7 with the gift picked there
  // is no tomorrow left to announce.
  gift.gifts.resize(7, {0, 700});
  gift.day = 7;
  gift.pickedToday = true;
  bool enabled = true;
  bool unchanged = false;
  EXPECT_EQ(WNotice::loginGiftText(gift, enabled, unchanged), "今日奖励已领取");
  gift.day = 8;
  WNotice::loginGiftText(gift, enabled, unchanged);
  EXPECT_TRUE(unchanged) << "a list shorter than the day changes nothing";
  gift.day = 1;
  // Day 1 is within the list again, so the blank text and the disabled button come from the
  // missing load alone.
  gift.loaded = false;
  EXPECT_EQ(WNotice::loginGiftText(gift, enabled, unchanged), " ");
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(unchanged);
  gift.gifts.clear();
  WNotice::loginGiftText(gift, enabled, unchanged);
  EXPECT_TRUE(unchanged) << "an empty list changes nothing, loaded or not";
}

TEST_F(WNoticeTest, ATimedNoticeOpensTheNoticeTabOnceInItsHours) {
  std::int64_t morning = at(2026, 1, 1, 10, 0);
  // The difference is cast to unsigned, so the clock must not already stand past the morning
  // chosen here.
  clock.advance(static_cast<std::uint64_t>(morning - clock.epochSeconds()) * 1000);
  // Stamps are year.month.day.hour.minute, joined by a dash.
  window->setShowTime("2026.1.1.20.0-2026.1.1.22.0");
  ASSERT_EQ(window->showTimes().size(), 2u);
  EXPECT_TRUE(window->isTimerScheduled());
  window->updateTimer(10);
  EXPECT_FALSE(window->isVisible());
  // Ten hours and thirty seconds on, the clock reads 20:00:30, within the minute that belongs to
  // the first stamp.
  clock.advance(10 * kHour * 1000 + 30000);
  window->updateTimer(10);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->noticeTab()->isChecked());
  window->setVisible(false);
  // The clock still stands in the same minute, so it is the delivery being used up that keeps the
  // window shut.
  window->updateTimer(10);
  EXPECT_FALSE(window->isVisible()) << "once per delivery";
  EXPECT_FALSE(window->isTimerScheduled());

  // A stamp covers 60 seconds from its start: 59 seconds later still counts, 60 no longer does.
  EXPECT_TRUE(WNotice::isShowTime({at(2026, 1, 1, 20, 0)}, at(2026, 1, 1, 20, 0) + 59));
  EXPECT_FALSE(WNotice::isShowTime({at(2026, 1, 1, 20, 0)}, at(2026, 1, 1, 20, 0) + 60));
  EXPECT_FALSE(WNotice::isShowTime({1, 2, 3}, 2));
  window->setShowTime("2025.1.1.20.0");
  EXPECT_FALSE(window->isTimerScheduled()) << "a single time in the past schedules nothing";
  window->setShowTime("2026.1.1.20");
  EXPECT_TRUE(window->showTimes().empty()) << "a stamp needs five fields";
  // The first stamp is readable and still ahead, so it is kept, but the second has three fields
  // and is dropped.
  window->setShowTime("2026.1.1.23.0-2026.1.1");
  EXPECT_EQ(window->showTimes().size(), 1u);
  EXPECT_FALSE(window->isTimerScheduled()) << "an unreadable last stamp sets no timer";
}

TEST_F(WNoticeTest, ClosingShowsTheShareNoticeOnlyOnceADay) {
  UIConfig::closeShareActivity = false;
  // A stored 0 differs from today's day number, so closing the window counts as the first time
  // today and writes today's number.
  UIConfig::writeInt(WNotice::kLastShareNoticeKey, 0);
  int today = TimeManager::singleton()->GetDayTime();
  window->showFreeGift();
  window->onBtnCloseClick(window->closeButton(), {});
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(UIConfig::readInt(WNotice::kLastShareNoticeKey, 0), today);
  // Yesterday's number would be overwritten if the notice were due, so finding it unchanged shows
  // that the switch stopped the marking.
  UIConfig::writeInt(WNotice::kLastShareNoticeKey, today - 1);
  UIConfig::closeShareActivity = true;
  window->showFreeGift();
  window->onBtnCloseClick(window->closeButton(), {});
  EXPECT_EQ(UIConfig::readInt(WNotice::kLastShareNoticeKey, 0), today - 1) << "with the activity off nothing is marked";
}

TEST_F(WNoticeTest, AGiftButtonOnTheLoginPageBringsTheAccountBoxesBack) {
  GameScene* before = SceneManager::singleton()->scene();
  SceneManager::singleton()->changeScene(SceneLogin::singleton());
  WLogin* login = WLogin::shared();
  ASSERT_NE(login, nullptr);
  login->setAccountText("notice01");
  login->setPasswordText("secret1");
  window->showFreeGift();
  // Hidden beforehand, so that finding the boxes visible after the click proves that the click
  // brought them back.
  login->setEditBoxesVisible(false);
  window->onBtnClicked(window->giftButton(WNotice::kGiftQuickSeat), {});
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(login->accountBox()->isVisible()) << "closed as the close button closes it";
  EXPECT_TRUE(login->passwordBox()->isVisible());
  // Ends any connection that the quick seat button may have begun with the account above, before
  // the old scene returns and the window's pending action is run.
  NetManager::Singleton()->Close();
  SceneManager::singleton()->changeScene(before);
  window->runPendingAction();
}

TEST_F(WNoticeTest, TheFreeGiftTabOffersTheFeaturedActivity) {
  window->showFreeGift();
  EXPECT_TRUE(window->giftTab()->isChecked());
  EXPECT_FALSE(window->noticeRichText()->isVisible());
  // No list is loaded in this test, and the button depends on a featured activity.
  EXPECT_FALSE(window->activityButton()->isEnabled()) << "no activity yet";
  window->showNotice();
  EXPECT_TRUE(window->noticeTab()->isChecked());
  EXPECT_FALSE(window->giftTab()->isChecked());
  EXPECT_TRUE(window->actionButton()->isVisible());
}

TEST_F(WNoticeTest, ThePlainNoticeListIsASecondWindowThatCancelCloses) {
  WNotice* list = WNotice::showNoticesList("维护公告");
  ASSERT_NE(list, nullptr);
  EXPECT_NE(list, window);
  EXPECT_TRUE(list->isVisible());
  EXPECT_FALSE(window->isVisible());
  // The second call returns the same pointer, so the list window is kept and reused and is not
  // made anew for each text.
  EXPECT_EQ(WNotice::showNoticesList("again"), list) << "made once";
  list->onBtnCancelClick(nullptr, {});
  EXPECT_FALSE(list->isVisible());
}

}  // namespace
