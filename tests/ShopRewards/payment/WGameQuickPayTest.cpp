/*
 * Drives the in-game quick-pay panel from the end of a game to the purchase, with a one-room list
 * and a one-goods catalogue. Each simulated game sets the player's gold and runs the automatic
 * check, which counts poor games in a row and opens the offer in the shared message box once the
 * configured number is reached. The panel, hall, room and message box are shared objects that
 * outlive a test, so SetUp and TearDown put their state back.
 */
#include <gtest/gtest.h>

#include "ClientCore/protocol/ROOMINFO.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/scene/Node.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/payment/TableQuickPay.h"
#include "ShopRewards/payment/WGameQuickPay.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "VKControls/widgets/VButton.h"

namespace {

using goodstest::act;
using goodstest::catalogue;
using goodstest::config;
using goodstest::group;

constexpr int kRoomId = 5;
constexpr int kRoomMinimum = 1000;

class WGameQuickPayTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    UIConfig::useQuickPay = true;
    useChannels("practice");
    ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({group("g", {{"practice", 1, 200, 20000}})})));
    ROOMINFO room = {};
    room.m_nRoomId = kRoomId;
    room.m_nMinGold = kRoomMinimum;
    SceneHall::singleton()->roomList()->setRoomCount(1, &room);
    SceneRoom::singleton()->m_nRoomIndex = kRoomId;
    useGameType(0);
    closeQuickPay();
    // The card-counter count is kept apart from the poor-game count and survives an opened offer,
    // so it is zeroed by hand for every test.
    quickPay->setGameCardsNumDevicePlayNum(0);
    WQuickPayMsgBox::shared()->setVisible(false);
  }
  void TearDown() override {
    useGameType(0);
    SceneRoom::singleton()->m_nRoomIndex = -1;
    SceneHall::singleton()->roomList()->setRoomCount(0, nullptr);
    quickPay->setVisible(false);
    GoodsTestEnvironment::TearDown();
  }

  static void useGameType(int type) {
    SceneHall::singleton()->m_nGameType = type;
    SceneGame::singleton();
  }

  bool offerShown() { return WQuickPayMsgBox::shared()->isVisible(); }

  // One game ends with this much gold; the check runs.
  void gameEndsWith(int gold) {
    logIn(gold, 0);
    quickPay->IsShowNewQuickPayUIAuto();
  }

  WGameQuickPay* quickPay = WGameQuickPay::shared();
};

TEST_F(WGameQuickPayTest, ThePanelsButtonsAreLaidOutInsideIt) {
  for (auto [width, height] : {std::pair{1280.0f, 720.0f}, {1280.0f, 800.0f}, {1024.0f, 768.0f}}) {
    useScreen(width, height);
    quickPay->readFromPlist(goodstest::boxes(), WGameQuickPay::kSection);
    platform::Size panel = quickPay->panel()->getContentSize();
    for (VButton* button : {quickPay->sureButton(), quickPay->laterButton()}) {
      platform::Size size = button->getContentSize();
      platform::Point at = button->getPosition();
      EXPECT_GT(size.width, 0.0f) << width << "x" << height;
      EXPECT_LE(at.x + size.width, panel.width) << width << "x" << height;
      EXPECT_LE(at.y + size.height, panel.height) << width << "x" << height;
    }
  }
}

// With a count of 3 for point 7, 1999 and 10 are poor games one and two, 2000 puts the count back
// to 0, and three games at 0 gold then reach 3. Opening the offer sets the count to 0 again.
TEST_F(WGameQuickPayTest, TheOfferOpensAfterTheConfiguredPoorGamesInARow) {
  loadQuickPay(config(act(7, "practice", 1, "1", 3, "", 3) + act(9, "practice", 1, "1", 3, "", 2)));
  // With a room minimum of 1000, 1999 is still poor and 2000 is enough, so the limit checked is
  // twice the minimum.
  gameEndsWith(1999);
  gameEndsWith(10);
  gameEndsWith(2000);
  EXPECT_EQ(quickPay->getGamePlayNum(), 0) << "a game with enough gold starts the count again";
  gameEndsWith(0);
  gameEndsWith(0);
  EXPECT_FALSE(offerShown());
  gameEndsWith(0);
  EXPECT_TRUE(offerShown());
  EXPECT_TRUE(quickPay->isVisible());
  EXPECT_EQ(quickPay->getGamePlayNum(), 0);
  EXPECT_EQ(quickPay->offerGtimes(), 3);
  EXPECT_EQ(quickPay->cardCounterGtimes(), 2);
  // Five poor games have been played by now, and the one at 2000 did not clear this count.
  EXPECT_GE(quickPay->getGameCardsNumDevicePlayNum(), 5) << "the card-counter count is never reset";
}

TEST_F(WGameQuickPayTest, WithoutGtimesTheOfferNeverOpensByItselfButTheButtonWorks) {
  loadQuickPay(config(act(7, "practice", 1, "1")));
  for (int game = 0; game < 5; ++game) {
    gameEndsWith(0);
  }
  EXPECT_FALSE(offerShown());
  quickPay->onbtnOpenNewQuickPayClick();
  EXPECT_TRUE(offerShown());
  quickPay->onbtnNewQuickPaySureClick(nullptr, {});
  EXPECT_EQ(shop->m_nCurGoodsId, 1);
  EXPECT_FALSE(quickPay->isVisible());
}

// Point 7 would open the offer after one game and point 15 after two, so the closed box after the
// first game shows that the two-player count is used.
TEST_F(WGameQuickPayTest, TheTwoPlayerTableUsesItsOwnPoint) {
  loadQuickPay(config(act(7, "practice", 1, "1", 3, "", 1) + act(15, "practice", 1, "1", 3, "", 2)));
  useGameType(2);
  EXPECT_EQ(WGameQuickPay::offerPoint(), QuickPayment::kInGameTwoPlayer);
  gameEndsWith(0);
  EXPECT_FALSE(offerShown());
  gameEndsWith(0);
  EXPECT_TRUE(offerShown());
}

TEST_F(WGameQuickPayTest, WithQuickPayOffTheButtonOpensTheShopAndNothingCounts) {
  // A count of 1 would open the offer at the first poor game, so the switch alone keeps it shut.
  loadQuickPay(config(act(7, "practice", 1, "1", 3, "", 1)));
  UIConfig::useQuickPay = false;
  gameEndsWith(0);
  EXPECT_EQ(quickPay->getGamePlayNum(), 0);
  EXPECT_FALSE(offerShown());
  quickPay->onbtnOpenNewQuickPayClick();
  EXPECT_FALSE(offerShown());
  EXPECT_TRUE(shop->isVisible());
  shop->setVisible(false);
}

TEST_F(WGameQuickPayTest, ClosingTheTableHidesThePanelAndForgetsTheCount) {
  // The count of 5 keeps one poor game from opening the offer, so a nonzero count is left for
  // closeQuickPay() to clear.
  loadQuickPay(config(act(7, "practice", 1, "1", 3, "", 5)));
  gameEndsWith(0);
  quickPay->setVisible(true);
  closeQuickPay();
  EXPECT_FALSE(quickPay->isVisible());
  EXPECT_EQ(quickPay->getGamePlayNum(), 0);
}

TEST_F(WGameQuickPayTest, TheCheckAtTableOpenIsSkippedOnlyWhileAMatchRuns) {
  struct Case {
    std::uint16_t matchId;
    std::uint8_t state;
    bool scheduled;
  };
  const Case cases[] = {
      {0, 0, true},
      {100, 1, true},
      {100, 3, true},
      {100, SceneRoom::kMatchRunning, false},
      {12, SceneRoom::kMatchRunning, false},
  };
  SceneRoom* room = SceneRoom::singleton();
  for (const Case& c : cases) {
    room->m_wMatchID = c.matchId;
    room->m_btMatchState = c.state;
    // A fresh node has no running actions, so a count of 1 comes from the scheduled check.
    platform::Ref<platform::Node> table = platform::Node::create();
    scheduleQuickPayCheck(table.get());
    EXPECT_EQ(table->numberOfRunningActions() == 1, c.scheduled) << "match " << c.matchId << " state " << int(c.state);
  }
  // TearDown leaves the match fields alone, so they are cleared here.
  room->m_wMatchID = 0;
  room->m_btMatchState = 0;
}

}  // namespace
