/*
 * Plays the lobby's sharing, welfare code, activity, notice and treasure box windows against the
 * practice service and compares what the client shows with what the service paid or counted. Each
 * test logs in through the fixture, acts by taps or direct handler calls, then steps the session
 * so that requests, answers and frames can run before it checks. The switch
 * UIConfig::closeShareActivity decides where the share button leads: to the channel chooser when
 * true, to the welfare code window when false. Shown message boxes pile up in a shared record that
 * a test empties by taking them, so the order of takes matters. A derived fixture at the end takes
 * pictures of the windows at three screen sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WChooseRoom.h"
#include "ShopRewards/notice/WActivity.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/share/Share.h"
#include "ShopRewards/share/WShareActivity.h"
#include "ShopRewards/share/WShareNotice.h"
#include "ShopRewards/share/WTreasureBox.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "journeys/support/LobbyJourney.h"
#include "src/share/ShareService.h"

namespace {

// 24 x 3600 x 1000 = 86400000 ms, the amount that moves the session clock to the same time on the
// next day.
constexpr std::uint64_t kDayMs = 24ULL * 3600 * 1000;
// The practice texts of the lobby's place on the WeChat timeline.
constexpr int kTimelineRewards[] = {5000, 3000, 2000};

class ShareJourneyTest : public journey::LobbyJourney {
 protected:
  // Taking the boxes at the end throws away whatever the login showed, so a later check on shown
  // boxes sees those of its own test alone.
  void enterLobby(const std::string& name, int width = 1280, int height = 720) {
    logInToLobby(name, width, height, "sharer01", "secret1");
    session->step(2000);
    apptest::takeShownBoxes();
  }
  // The gold as the client holds it, so a check on it also covers the message that carries an
  // award from the service to the client.
  static int gold() { return PlayerManager::Singleton()->Myself()->m_User.m_nGold; }
  static Share* share() { return Share::singleton(); }
  practice::ShareService* service() { return session->service()->module<practice::ShareService>(); }
  std::filesystem::path screenshotFile() const { return data / "sharePic.png"; }

  // The lobby's share button with the welfare code switched off, then the
  // timeline button; the host answers through the practice kit.
  void shareToTimeline() {
    UIConfig::closeShareActivity = true;
    // An earlier share leaves its picture behind; with the file removed first, its presence
    // afterwards proves that this share wrote it.
    std::filesystem::remove(screenshotFile());
    ASSERT_TRUE(session->tapControl("btnShare"));
    session->step(300);
    ASSERT_TRUE(share()->chooser()->isVisible());
    ASSERT_TRUE(session->tapControl("btnWXTimeline"));
    session->step(3000);
    EXPECT_TRUE(std::filesystem::exists(screenshotFile())) << "every share makes a real screenshot";
    // Drops the boxes of this share, so a test that wants to check their text has to tap through
    // the share itself.
    apptest::takeShownBoxes();
  }
};

TEST_F(ShareJourneyTest, ASharePaysUpToItsDailyCountAcrossARestartAndAgainTheNextDay) {
  enterLobby("share-daily");
  ASSERT_TRUE(share()->isConfigLoaded());
  int before = gold();
  // The expected gold grows with each round: 5000, then 8000, then 10000 above the start. A reward
  // paid late, twice or in another order fails in its own round.
  for (int reward : kTimelineRewards) {
    shareToTimeline();
    before += reward;
    EXPECT_EQ(gold(), before) << "the award reaches the client as a gold change";
  }
  EXPECT_EQ(service()->kitShares(), 3);

  // A new run reads today's counts from its file.
  share()->resetRun();
  // resetRun drops what the client holds in memory, so the count of 3 checked below has to come
  // from the saved file. The configuration has to be loaded again as well before a share can be
  // sent.
  share()->loadShareConfig();
  session->step(1000);
  ASSERT_TRUE(share()->isConfigLoaded());
  EXPECT_EQ(share()->todayShares(), 3);
  shareToTimeline();
  EXPECT_EQ(gold(), before) << "the fourth share of the day pays nothing";
  EXPECT_EQ(share()->m_nAwardGold, 0);

  // The clock jumps a full day and the step then lets the client run at the new time. The next
  // share is paid the first reward, 5000, and the day's count starts over at 1.
  session->clock().advance(kDayMs);
  session->step(1000);
  shareToTimeline();
  EXPECT_EQ(gold(), before + kTimelineRewards[0]) << "a new day pays again";
  EXPECT_EQ(share()->todayShares(), 1);
}

TEST_F(ShareJourneyTest, ACancelledShareCountsForNothing) {
  enterLobby("share-cancel");
  // The kit still receives the share and counts it, which tells a cancelled share from one that
  // was not sent: one kit share, no gold and a daily count of 0.
  service()->setKitAnswer(practice::ShareService::KitAnswer::cancel);
  int before = gold();
  shareToTimeline();
  EXPECT_EQ(gold(), before);
  EXPECT_EQ(share()->todayShares(), 0);
  EXPECT_EQ(service()->kitShares(), 1);
}

TEST_F(ShareJourneyTest, AWelfareCodeIsClaimedAndSharingOnesOwnCodePaysOnceADay) {
  enterLobby("share-welfare");
  // A second account is written straight into the service's store, because the code to claim has
  // to belong to somebody other than the logged-in player.
  practice::Accounts accounts(session->service()->store());
  auto owner = accounts.create(practice::NewAccount{"owner01", practice::md5Hex("pw"), "竹友", 0, 0});
  ASSERT_TRUE(owner.has_value());
  std::string code = service()->codeOf(owner->id);
  // With the switch off, the same button opens the welfare code window instead of the channel
  // chooser.
  UIConfig::closeShareActivity = false;
  ASSERT_TRUE(session->tapControl("btnShare"));
  session->step(1000);
  WShareActivity* activity = WShareActivity::shared();
  ASSERT_TRUE(activity->isVisible());
  int before = gold();
  activity->codeBox()->setInputText(code);
  ASSERT_TRUE(session->tapControl("btnReceiveAwards"));
  session->step(2000);
  EXPECT_EQ(gold(), before + practice::ShareService::kCodeGold);
  // This take also empties the record, so the single box expected at the end of the test can come
  // from the share alone.
  EXPECT_TRUE(apptest::takeShownBoxes().empty()) << "a claimed code shows nothing";
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());

  activity->httpRequest(WShareActivity::kListWinners, false);
  session->step(1000);
  // The claim heads the list, over the practice world's earlier winners.
  ASSERT_GT(activity->winners().size(), 1u);
  EXPECT_EQ(activity->winners()[0].name, "青竹");
  EXPECT_TRUE(journey::shows(frame(), "青竹"));

  // The player's own code goes to WeChat and its share is paid once a day.
  before = gold();
  ASSERT_TRUE(session->tapControl("btnShare"));
  session->step(1500);
  ASSERT_TRUE(share()->chooser()->isVisible());
  EXPECT_FALSE(share()->channelButton(Share::kChannelQQ)->isVisible());
  // Tapped here and not through shareToTimeline, which would turn the welfare code off and discard
  // the box whose text is checked below.
  ASSERT_TRUE(session->tapControl("btnWXTimeline"));
  session->step(3000);
  // The shared title has to carry the player's own code, since that is what a friend would type
  // in.
  EXPECT_NE(share()->sharedTitle().find(activity->getAwardsCode()), std::string::npos);
  EXPECT_EQ(gold(), before + practice::ShareService::kShareCodeGold);
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "恭喜您分享成功获得3万手气！");
}

TEST_F(ShareJourneyTest, ActivitiesWithCachedPicturesNoticesAndATimedNotice) {
  enterLobby("share-activities");
  WActivity* activities = WActivity::shared();
  ASSERT_EQ(activities->activities().size(), 3u) << "asked for at login";
  EXPECT_TRUE(std::filesystem::exists(data / "actpicact1.png")) << "pictures are downloaded into the cache";
  // The click handlers are called directly with no sender, as if the lobby's button had been
  // tapped.
  SceneHall::singleton()->onbtnActivityClick(nullptr, {});
  session->step(500);
  ASSERT_TRUE(activities->isVisible());
  EXPECT_TRUE(journey::shows(frame(), "新春对局赛"));
  EXPECT_EQ(activities->openHint(), 0) << "looking clears the lobby's mark";
  activities->setVisible(false);

  WNotice* notice = WNotice::shared();
  SceneHall::singleton()->onNoticeClick(nullptr, {});
  session->step(500);
  ASSERT_TRUE(notice->isVisible());
  EXPECT_TRUE(journey::shows(frame(), "新春对局赛")) << "the free-gift tab features the best activity";
  ASSERT_TRUE(session->tapControl("cbNotice"));
  session->step(300);
  EXPECT_TRUE(journey::shows(frame(), "欢迎来到墨竹湾练习场"));
  // A stored 0 makes the share notice count as not yet shown today. It has to be written before
  // the close button is tapped, because the closing is what brings the notice up.
  UIConfig::writeInt(WNotice::kLastShareNoticeKey, 0);
  UIConfig::closeShareActivity = false;
  ASSERT_TRUE(session->tapControl("btnclose"));
  session->step(300);
  EXPECT_TRUE(WShareNotice::shared()->isVisible()) << "the day's first closing shows the share notice";
  WShareNotice::shared()->onBtnCloseClicked(nullptr, {});

  // A timed notice opens the notice tab by itself when its time comes.
  std::time_t now = static_cast<std::time_t>(session->clock().epochSeconds());
  std::tm calendar = session->clock().localTime();
  char stamps[64];
  // Start and end are written to the minute. The window opens in the current minute, so the
  // session is already inside it when the time is set.
  std::strftime(stamps, sizeof stamps, "%Y.%m.%d.%H.%M", &calendar);
  std::tm later = calendar;
  later.tm_hour += 1;
  // Called for its side effect of bringing the fields back into range: at 23:30 the added hour
  // gives 24:30, which becomes 00:30 of the next day. Without it the end stamp could hold an hour
  // of 24.
  timegm(&later);
  char end[32];
  std::strftime(end, sizeof end, "%Y.%m.%d.%H.%M", &later);
  notice->setShowTime(std::string(stamps) + "-" + end);
  (void)now;
  // Setting the time shows nothing by itself; the notice comes up while the session steps, within
  // the 11000 ms below.
  EXPECT_FALSE(notice->isVisible());
  session->step(11000);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(journey::shows(frame(), "欢迎来到墨竹湾练习场"));
}

TEST_F(ShareJourneyTest, EveryFailingServiceLeavesNoWaitingBoxAndGrantsNothing) {
  enterLobby("share-failures");
  int before = gold();
  WShareActivity* activity = WShareActivity::shared();
  WActivity* activities = WActivity::shared();
  for (auto fault : {practice::ShareService::Fault::status500, practice::ShareService::Fault::empty,
                     practice::ShareService::Fault::garbage}) {
    service()->setFault(fault);
    // Each round starts with the configuration forgotten, otherwise the result of the round before
    // would hide how this fault is handled.
    share()->resetRun();
    share()->loadShareConfig();
    // The configuration, the code and the activity list are all requested under the same fault, so
    // one step covers the three failing answers.
    activity->httpRequest(WShareActivity::kGetOwnCode, true);
    activities->httpRequest(WActivity::kListKind, true);
    session->step(2000);
    // A status-200 answer settles the texts for the run, even one that is
    // empty or no XML; only a failed request is asked again.
    EXPECT_EQ(share()->isConfigLoaded(), fault != practice::ShareService::Fault::status500) << static_cast<int>(fault);
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown()) << static_cast<int>(fault);
    EXPECT_FALSE(share()->chooser()->isVisible());
    EXPECT_EQ(activities->activities().size(), 3u) << "the list from login stays";
    EXPECT_TRUE(apptest::takeShownBoxes().empty());
    UIConfig::closeShareActivity = true;
    ASSERT_TRUE(session->tapControl("btnShare"));
    session->step(300);
    // The channel handler is called directly, so the check that nothing is sent does not depend on
    // the chooser having opened.
    share()->onBtnChannelClick(share()->channelButton(Share::kChannelTimeline), {});
    session->step(2000);
    EXPECT_EQ(service()->kitShares(), 0) << "without texts no share is sent";
  }
  service()->setFault(practice::ShareService::Fault::none);
  // No answer at all: the welfare service's port is closed.
  platform::Ref<platform::Dictionary> boxes = platform::Dictionary::make();
  platform::Ref<platform::Dictionary> own = platform::Dictionary::make();
  own->set("url", platform::Value(std::string("http://127.0.0.1:1/code?%d%d%s%s%s%s")));
  boxes->set(WShareActivity::kSection, platform::Value(own.get()));
  // Replaces the request address with one on a closed port, so the failure comes from the
  // connection and not from a service answer.
  activity->readFromPlist(boxes.get(), WShareActivity::kSection);
  activity->httpRequest(WShareActivity::kClaimShareReward, true);
  session->step(2000);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  // The request type has to be cleared after a failed connection too, and the gold is compared
  // with its value from before the first fault, which covers all the rounds above.
  EXPECT_EQ(activity->pendingType(), WShareActivity::kNoRequest);
  EXPECT_EQ(gold(), before);
}

// The texts failed to load: a trip to a room and back asks for them again,
// until one answer settles them.
TEST_F(ShareJourneyTest, AFailedConfigurationIsAskedForAgainWhenTheLobbyOpensAgain) {
  enterLobby("share-retry");
  // Goes into a room and returns, which makes the lobby open again. A failed assertion ends the
  // lambda alone, and the last one proves that the hall is back on screen.
  auto visitRoom = [this] {
    // The room chooser may still be open from an earlier visit, and then the button that opens it
    // is not tapped again.
    if (!SceneHall::singleton()->chooser()->isVisible()) {
      ASSERT_TRUE(session->tapControl("btnOrdinary"));
      session->step(1000);
    }
    // The room is found by its drawn name, so the tap follows the layout; an empty result means
    // the text is not on screen.
    std::string room = journey::centreOfText(frame(), "中级房");
    ASSERT_FALSE(room.empty());
    ASSERT_TRUE(session->execute("tap " + room)["ok"].asBool());
    session->step(1000);
    ASSERT_TRUE(session->tapControl("btnReturn"));
    session->step(2000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  };
  service()->setFault(practice::ShareService::Fault::status500);
  // The login has already loaded the configuration, so it is forgotten here to make the first
  // visit ask again, this time under the fault.
  share()->resetRun();
  visitRoom();
  EXPECT_FALSE(share()->isConfigLoaded());
  service()->setFault(practice::ShareService::Fault::none);
  visitRoom();
  EXPECT_TRUE(share()->isConfigLoaded());
}

TEST_F(ShareJourneyTest, TheTreasureBoxOpensByDirectCallsOnly) {
  enterLobby("share-treasure");
  WTreasureBox* box = WTreasureBox::shared();
  EXPECT_EQ(box->state(), WTreasureBox::kNoBox) << "no path sets a box";
  // State, prize and visibility are set by hand before the click, since no box exists after login.
  box->setState(WTreasureBox::kReady);
  box->setPrizeKind(WTreasureBox::kPhoneCardKind);
  box->setVisible(true);
  session->step(300);
  shot("treasure-box-closed.png");
  // Box 1 is the one picked, so the prize has to appear at index 1 of the shown kinds.
  box->onBoxClick(box->box(1), {});
  session->step(2000);
  shot("treasure-box-open.png");
  EXPECT_EQ(box->shownKinds()[1], WTreasureBox::kPhoneCardKind);
  session->step(12000);
  EXPECT_FALSE(box->isVisible()) << "it closes itself after the pick";
}

// Each window as the player sees it, at one screen size.
class ShareWindowsAtSize : public ShareJourneyTest {
 protected:
  // Brings the windows up one after another and closes each before the next, so that a picture is
  // not covered by the window before it. The free gifts and the notices are two tabs of one window
  // and need no closing in between.
  void shootEveryWindow(int width, int height) {
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    enterLobby("share-shots-" + size, width, height);
    UIConfig::closeShareActivity = true;
    share()->setSharePoint(Share::kWelfarePoint);
    share()->showChooseChannel();
    session->step(300);
    shot("share-chooser-" + size + ".png");
    share()->chooser()->setVisible(false);

    UIConfig::closeShareActivity = false;
    ASSERT_TRUE(session->tapControl("btnShare"));
    session->step(1000);
    shot("welfare-code-" + size + ".png");
    WShareActivity::shared()->onBtnCloseClicked(nullptr, {});

    SceneHall::singleton()->onbtnActivityClick(nullptr, {});
    session->step(500);
    shot("activities-" + size + ".png");
    WActivity::shared()->setVisible(false);

    WNotice::shared()->showFreeGift();
    session->step(300);
    shot("free-gifts-" + size + ".png");
    WNotice::shared()->showNotice();
    session->step(300);
    shot("notices-" + size + ".png");
    // Makes this closing count as the first of the day, so the share notice follows it and can be
    // pictured.
    UIConfig::writeInt(WNotice::kLastShareNoticeKey, 0);
    WNotice::shared()->onBtnCloseClick(WNotice::shared()->closeButton(), {});
    session->step(300);
    shot("share-notice-" + size + ".png");
    WShareNotice::shared()->onBtnCloseClicked(nullptr, {});

    WTreasureBox::shared()->setState(WTreasureBox::kReady);
    WTreasureBox::shared()->setVisible(true);
    session->step(300);
    shot("treasure-box-" + size + ".png");
  }
};

// The three sizes have the ratios 16:9, 16:10 and 4:3.
TEST_F(ShareWindowsAtSize, Wide) { shootEveryWindow(1280, 720); }
TEST_F(ShareWindowsAtSize, Taller) { shootEveryWindow(1280, 800); }
TEST_F(ShareWindowsAtSize, Square) { shootEveryWindow(1024, 768); }

}  // namespace
