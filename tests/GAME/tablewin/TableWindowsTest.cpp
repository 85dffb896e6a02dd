/*
 * Drives the windows of the game table by calling their handlers directly: the stake chooser, the
 * auto-play overlay, the control panel, the pool and the network and battery indicator. What the
 * player sees is read back from the controls or from the notes of a drawn frame. What the client
 * sends is read back from the loopback server, so a test that checks requests has to connect
 * first. Timed behaviour is stepped by advancing the test clock. Two further fixtures build on the
 * plain one: one installs a device whose readings the test sets, the other repeats a layout check
 * for several frame sizes.
 */
#include <gtest/gtest.h>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/tablewin/TableWindowTest.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/tablewin/WHandselPool.h"
#include "GAME/tablewin/WNetBattery.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WEmotion.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/host/Host.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

using platform::Ref;
using Bytes = LoopbackServer::Bytes;

// Request ids as they appear on the wire; sent() and sentIds() compare them with the frames the
// server received.
constexpr std::uint16_t kPiaoRequest = 166;
constexpr std::uint16_t kAutoPlayRequest = 44;

// Adds nothing to its base; it gives these tests their suite name and is the parent of the battery
// and screen-size fixtures below.
class TableWindowsTest : public tablewintest::TableWindowTest {};

// The three stakes are the room's rate times 1, 2 and 5, so a rate of 200 gives 200, 400 and 1000.
// The request carries the multiplier and not the button's index or the amount: the third button,
// index 2, sends the single byte 5.
TEST_F(TableWindowsTest, PiaoStakesFollowTheRateAndTheChoiceIsSent) {
  ASSERT_TRUE(connect());
  SceneRoom::singleton()->m_nRate = 200;
  Ref<WPiao> piao(WPiao::create());
  piao->readFromPlist(layoutSection("game"), WPiao::kSection);
  WEmotion* emotions = table::emotionPanel();
  ASSERT_NE(emotions, nullptr);
  emotions->setVisible(true);
  piao->showModal();
  EXPECT_FALSE(emotions->isVisible()) << "the emotions make way";
  EXPECT_EQ(piao->stakeLabel(0)->getCaption(), "200");
  EXPECT_EQ(piao->stakeLabel(1)->getCaption(), "400");
  EXPECT_EQ(piao->stakeLabel(2)->getCaption(), "1000");
  clock.advance(3500);
  EXPECT_EQ(piao->countdown(), 2);
  drawAndShoot(piao.get(), "piao-1280x720");
  // 3500 + 2500 = 6000 ms after the window opened the countdown has stopped at 0, yet the window
  // still waits for a click.
  clock.advance(2500);
  EXPECT_EQ(piao->countdown(), 0);
  EXPECT_TRUE(piao->isVisible()) << "the countdown alone does not answer";
  piao->onBtnPiaoClick(piao->stakeButton(2), {});
  EXPECT_FALSE(piao->isVisible());
  // Only the next frame is read here, so a different request sent before the answer would take its
  // place and leave the result empty.
  EXPECT_EQ(sent(kPiaoRequest), (std::vector<Bytes>{{5}}));
}

// Closing without a choice still answers the server, with a stake of 0; the window must not just
// vanish.
TEST_F(TableWindowsTest, PiaoClosedByTheBackKeyAnswersNoStake) {
  ASSERT_TRUE(connect());
  Ref<WPiao> piao(WPiao::create());
  piao->readFromPlist(layoutSection("game"), WPiao::kSection);
  piao->showModal();
  piao->onClose();
  EXPECT_FALSE(piao->isVisible());
  EXPECT_EQ(sent(kPiaoRequest), (std::vector<Bytes>{{0}}));
}

TEST_F(TableWindowsTest, TheServersAutoPlayMessageShowsAndHidesTheOverlay) {
  WAutoOutCard* overlay = CommonLayout::singleton()->m_pAutoOutCard.get();
  ASSERT_NE(overlay, nullptr);
  struct Case {
    std::uint8_t state;
    bool shown;
    int tableState;
  };
  // The rows run in order on the shared overlay. States 1 and 2 both show it but leave the table's
  // button with tag 0 and 1. State 0 hides it and expects tag 1 again, the value the row before
  // already left.
  for (Case c : {Case{1, true, 0}, Case{2, true, 1}, Case{0, false, 1}}) {
    Packets::SCAutoOutCard message;
    message.m_btState = c.state;
    EXPECT_EQ(Packets::SCAutoOutCardHandle::Execute(&message, nullptr), EXECUTE_DONE);
    EXPECT_EQ(overlay->isShown(), c.shown) << int(c.state);
    EXPECT_EQ(overlay->closeButton()->isVisible(), c.shown) << int(c.state);
    EXPECT_EQ(scene->autoOutCardButton()->getTag(), c.tableState) << int(c.state);
  }
}

TEST_F(TableWindowsTest, ClosingTheOverlayAsksTheServerToStopEvenWhenItWasOff) {
  ASSERT_TRUE(connect());
  WAutoOutCard* overlay = CommonLayout::singleton()->m_pAutoOutCard.get();
  VControl* tableButton = scene->autoOutCardButton();
  ASSERT_NE(tableButton, nullptr);
  // Touch is switched off beforehand so that the check after show() proves show() itself switches
  // it on.
  tableButton->setCanTouch(false);
  overlay->setVisible(true);
  overlay->show();
  EXPECT_TRUE(tableButton->isCanTouch()) << "the table's auto-play button stays usable";
  overlay->onEnter();
  drawAndShoot(overlay, "autoplay-1280x720");
  overlay->onExit();
  overlay->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(overlay->isShown());
  // The overlay is already off after the close button, and onClose still sends its own stop. That
  // is why two frames with body 0 are expected.
  overlay->onClose();
  EXPECT_EQ(sent(kAutoPlayRequest, 2), (std::vector<Bytes>{{0}, {0}}));
  // The overlay belongs to CommonLayout and outlives this test, so it is hidden again by hand.
  overlay->setVisible(false);
}

TEST_F(TableWindowsTest, TheControlPanelHidesAfterAChoiceUnlessKeptOpen) {
  ASSERT_TRUE(connect());
  for (bool kept : {false, true}) {
    Ref<WTableControlPanel> panel(WTableControlPanel::create());
    panel->readFromPlist(layoutSection("CommonBox"), WTableControlPanel::kSection);
    Ref<platform::Dictionary> keep = platform::Dictionary::make();
    // 1 keeps the panel open after a choice and 0 lets it hide. This small second layout is read
    // over the real one, so the panel keeps its buttons and just this setting changes.
    keep->set("isCheckedHide", kept ? 1 : 0);
    Ref<platform::Dictionary> root = platform::Dictionary::make();
    root->set("ctrlPnl", keep.get());
    panel->readFromPlist(root.get(), "ctrlPnl");
    panel->setVisible(true);
    panel->autoOutCardButton()->setTag(0);
    panel->onBtnAutoOutCardClick(nullptr, {});
    EXPECT_EQ(panel->isVisible(), kept);
    // In the round that hides the panel, the first choice has just closed it; it is shown again so
    // that the second choice is judged by itself.
    panel->setVisible(true);
    panel->onBtnReturnRoomClick(nullptr, {});
    EXPECT_EQ(panel->isVisible(), kept);
  }
  // Two rounds of two clicks give four frames, and the comparison fixes their order as well as
  // their ids.
  EXPECT_EQ(sentIds(4),
            (std::vector<std::uint16_t>{kAutoPlayRequest, kEnterRoomRequest, kAutoPlayRequest, kEnterRoomRequest}))
      << "each choice is sent, and return leaves the room";
}

TEST_F(TableWindowsTest, TheControlPanelsButtonsOpenTheSharedWindows) {
  Ref<WTableControlPanel> panel(WTableControlPanel::create());
  panel->readFromPlist(layoutSection("CommonBox"), WTableControlPanel::kSection);
  panel->setVisible(true);
  panel->onEnter();
  platform::DrawList frame = drawAndShoot(panel.get(), "controlpanel-1280x720");
  panel->onExit();
  // The keys are looked up among the control notes of the drawn frame, so a button that exists but
  // is hidden or left out of the layout fails here.
  for (const char* key : {"btnSetup", "btnShop", "btnBag", "btnEmotion", "btnAutoOutCard", "btnReturnRoom"}) {
    EXPECT_TRUE(drew(frame, key)) << key;
  }
}

TEST_F(TableWindowsTest, AutoPlayIsOfferedOnlyWhileAHandRuns) {
  Ref<WTableControlPanel> panel(WTableControlPanel::create());
  VButton* button = panel->autoOutCardButton();
  struct Case {
    int state;
    bool enabled;
  };
  button->setTag(0);
  // The order of the rows matters because state 9 leaves the button as it was. After state 3 it
  // stays enabled, after TABLE_CLOSED it stays disabled. Moving a row changes what the next one
  // proves.
  for (Case c : {Case{TABLE_IDLE, false}, Case{3, true}, Case{9, true}, Case{TABLE_CLOSED, false}, Case{9, false},
                 Case{TABLE_PLAYING, true}}) {
    panel->onGameStateChanged(static_cast<TABLESTATE>(c.state));
    EXPECT_EQ(button->isEnabled(), c.enabled) << c.state;
  }
  EXPECT_EQ(button->getTag(), WTableControlPanel::kAutoPlayTag);
}

TEST_F(TableWindowsTest, ThePoolAnnouncesOncePerMillionWhileArmed) {
  Ref<WHandselPool> pool(WHandselPool::create());
  pool->readFromPlist(layoutSection("game"), WHandselPool::kSection);
  pool->setHandselPoolState(true);
  EXPECT_TRUE(pool->isVisible());
  struct Case {
    int value;
    bool announced;
    const char* text;
  };
  // The distance counts from the last announced value, not from whole millions. 1500000 is
  // announced as 150, in units of ten thousand. 2400000 is only 900000 further and stays quiet
  // although it passes two million. 2600000 is 1100000 further and is announced as 260.
  for (Case c :
       {Case{900000, false, ""}, Case{1500000, true, "150"}, Case{2400000, false, "150"}, Case{2600000, true, "260"}}) {
    // Cleared in each round, since the text of an earlier announcement would otherwise look like a
    // new one.
    pool->announcementLabel()->setCaption("");
    pool->setCurrentValue(c.value);
    pool->ActionForRadioForHandselPool(c.value);
    EXPECT_EQ(pool->announcementLabel()->getCaption(), c.announced ? c.text : "") << c.value;
  }
  pool->setHandselPoolState(false);
  EXPECT_FALSE(pool->isVisible());
  pool->announcementLabel()->setCaption("");
  // Far more than a million past the last announcement, so only the disarmed state can keep it
  // quiet.
  pool->setCurrentValue(9000000);
  pool->ActionForRadioForHandselPool(9000000);
  EXPECT_EQ(pool->announcementLabel()->getCaption(), "") << "a disarmed pool stays quiet";
}

TEST_F(TableWindowsTest, ThePoolsQuestionButtonTogglesItsRules) {
  Ref<WHandselPool> pool(WHandselPool::create());
  pool->readFromPlist(layoutSection("game"), WHandselPool::kSection);
  pool->setPoolMonyNum("1234567");
  EXPECT_EQ(pool->amountLabel()->getCaption(), "1234567");
  // Reading the layout a second time must not rebuild the label, or the amount set above would be
  // lost.
  pool->readFromPlist(layoutSection("game"), WHandselPool::kSection);
  EXPECT_EQ(pool->amountLabel()->getCaption(), "1234567") << "the layout is read once";
  pool->setHandselPoolState(true);
  pool->onBtnQuestionClick(nullptr, {});
  EXPECT_TRUE(pool->isRulesShown());
  pool->onEnter();
  drawAndShoot(pool.get(), "pool-1280x720");
  pool->onExit();
  pool->onControlNeedClose(pool.get());
  EXPECT_FALSE(pool->isRulesShown()) << "a touch elsewhere closes the rules";
  EXPECT_TRUE(pool->isVisible());
}

class NetBatteryTest : public TableWindowsTest {
 protected:
  void SetUp() override {
    TableWindowsTest::SetUp();
    platform::DesktopHost::Settings settings;
    device = std::make_unique<tablewintest::DeviceHost>(settings);
    platform::Host::install(device.get());
  }
  void TearDown() override {
    // The host holds a plain pointer to the device, so it is taken out before the fixture and its
    // device are destroyed.
    platform::Host::install(nullptr);
    TableWindowsTest::TearDown();
  }
  std::unique_ptr<tablewintest::DeviceHost> device;
};

TEST_F(NetBatteryTest, RefreshesAtMostEveryTenSeconds) {
  Ref<WNetBattery> indicator(WNetBattery::create());
  indicator->readFromPlist(layoutSection("game"), WNetBattery::kSection);
  // Taken before the first visit, because a visit resizes the battery picture to the charge. A
  // width of 0 would make the half-width check below meaningless, hence the assertion.
  const float full = indicator->fullChargeSize().width;
  ASSERT_GT(full, 0);
  device->battery = 50;
  device->net = WNetBattery::kWifi;
  // The first visit reads the device at once: a level of 50 draws half of the full width.
  indicator->visit();
  EXPECT_FLOAT_EQ(indicator->battery()->getContentSize().width, full / 2);
  EXPECT_TRUE(indicator->wifiIcon()->isVisible());
  EXPECT_FALSE(indicator->mobileIcon()->isVisible());
  device->battery = -1;
  device->net = WNetBattery::kMobileData;
  // At 9000 ms the changed readings are still ignored; the further 1001 ms make 10001 and the next
  // visit takes them over.
  clock.advance(9000);
  indicator->visit();
  EXPECT_FLOAT_EQ(indicator->battery()->getContentSize().width, full / 2);
  clock.advance(1001);
  indicator->visit();
  EXPECT_FLOAT_EQ(indicator->battery()->getContentSize().width, 0) << "an unknown level shows an empty battery";
  EXPECT_TRUE(indicator->mobileIcon()->isVisible());
  device->net = 7;
  // The interval must run out again here, or the icon would stay the same simply because nothing
  // was read.
  clock.advance(10001);
  indicator->visit();
  EXPECT_TRUE(indicator->mobileIcon()->isVisible()) << "an unknown network changes nothing";
}

}  // namespace

namespace {

class TableWindowScreensTest : public TableWindowsTest, public ::testing::WithParamInterface<platform::Size> {
 protected:
  void expectOnScreen(const platform::DrawList& list, const std::string& window) {
    // Asked for on each call, since useScreen changes the design resolution with the frame size.
    const platform::Size design = platform::Director::shared().designSize();
    for (const platform::DrawNote& note : list.notes()) {
      // Only control notes are checked; pictures and texts inside a control are not measured on
      // their own.
      if (note.kind != platform::DrawNote::Kind::Control) {
        continue;
      }
      const platform::Rect& r = note.rect;
      // One design point of slack on each side absorbs rounding. The checks do not stop at the
      // first failure, so one run names each part that sticks out.
      EXPECT_GE(r.origin.x, -1) << window << " " << note.name;
      EXPECT_GE(r.origin.y, -1) << window << " " << note.name;
      EXPECT_LE(r.origin.x + r.size.width, design.width + 1) << window << " " << note.name;
      EXPECT_LE(r.origin.y + r.size.height, design.height + 1) << window << " " << note.name;
    }
  }
};

// The chooser, the control panel, the pool and the auto-play overlay keep
// every part on the screen at each of the client's heights.
TEST_P(TableWindowScreensTest, EveryWindowStaysOnTheScreen) {
  const platform::Size frame = GetParam();
  useScreen(frame.width, frame.height);
  // Gives each size its own picture name, for example piao-1024x768.
  const std::string size =
      std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height));
  SceneRoom::singleton()->m_nRate = 500;
  Ref<WPiao> piao(WPiao::create());
  piao->readFromPlist(layoutSection("game"), WPiao::kSection);
  piao->showModal();
  // The settling loop in drawAndShoot steps the action manager and not this clock, so kPopMs is
  // passed here before the window is measured.
  clock.advance(WPiao::kPopMs);
  expectOnScreen(drawAndShoot(piao.get(), "piao-" + size), "piao");
  piao->setVisible(false);

  Ref<WTableControlPanel> panel(WTableControlPanel::create());
  panel->readFromPlist(layoutSection("CommonBox"), WTableControlPanel::kSection);
  panel->setVisible(true);
  expectOnScreen(drawAndShoot(panel.get(), "controlpanel-" + size), "control panel");

  Ref<WHandselPool> pool(WHandselPool::create());
  pool->readFromPlist(layoutSection("game"), WHandselPool::kSection);
  pool->setHandselPoolState(true);
  // Eight digits make a wide amount, which tests the pool's label harder than a short one.
  pool->setPoolMonyNum("99999999");
  expectOnScreen(drawAndShoot(pool.get(), "pool-" + size), "pool");

  // The test's own overlay, not the one CommonLayout holds, so the shared one is left as it was.
  Ref<WAutoOutCard> overlay(WAutoOutCard::create());
  overlay->setVisible(true);
  overlay->onEnter();
  overlay->show();
  expectOnScreen(drawAndShoot(overlay.get(), "autoplay-" + size), "auto-play");
  overlay->onExit();
}

INSTANTIATE_TEST_SUITE_P(Screens, TableWindowScreensTest,
                         ::testing::Values(platform::Size{1280, 720}, platform::Size{1280, 800},
                                           platform::Size{1024, 768}));

}  // namespace
