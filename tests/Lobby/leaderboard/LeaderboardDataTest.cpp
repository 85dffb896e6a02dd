#include <gtest/gtest.h>

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/leaderboard/LeaderboardTestSupport.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

using leaderboardtest::LeaderboardTest;
using leaderboardtest::queryOf;

platform::HttpResponse reply(const char* tag, const std::string& body, int status = 200) {
  return platform::HttpResponse{status, tag, body};
}

TEST(LeaderboardReplies, ListRecordsKeepTheirOrderAndShortRecordsAreSkipped) {
  RankList list;
  list.push_back(std::make_unique<RankInfo>());
  std::string longName(60, 'n');
  WLeaderboard::loadLeaderboard(("3,0,A1,1200,1,0|4,0,B2,900,-2,1|5,0,short|6,0," + longName + ",7,0,0").c_str(), list);
  ASSERT_EQ(list.size(), 3u) << "the list is emptied first";
  EXPECT_STREQ(list[0]->m_szNickName, "A1");
  EXPECT_EQ(list[0]->m_nRank, 3);
  EXPECT_EQ(list[0]->m_sValue, "1200");
  EXPECT_EQ(list[0]->m_nRankChange, 1);
  EXPECT_EQ(list[0]->m_nSex, 0);
  EXPECT_EQ(list[1]->m_nRankChange, -2);
  EXPECT_EQ(list[1]->m_nSex, 1);
  EXPECT_EQ(std::string(list[2]->m_szNickName), longName.substr(0, 43));
}

TEST(LeaderboardReplies, TheSeventhFieldOfAnOwnEntryDecidesThePickState) {
  struct Case {
    const char* body;
    int state;
    int value;
  };
  for (const Case& c :
       {Case{"7,0,me,100,0,1,1", WLeaderboard::PICK_CAN, 7}, Case{"8,0,me,100,0,1,0", WLeaderboard::PICK_CANNOT, 8},
        Case{"9,0,me,100,0,1", WLeaderboard::PICK_UNKNOWN, -1},
        Case{"9,0,me,100,0,1,x", WLeaderboard::PICK_UNKNOWN, 9}}) {
    int state = WLeaderboard::PICK_UNKNOWN;
    int value = -1;
    WLeaderboard::loadCanPickPrize(c.body, state, value);
    EXPECT_EQ(state, c.state) << c.body;
    EXPECT_EQ(value, c.value) << c.body;
  }
}

TEST_F(LeaderboardTest, TheGoldTabAsksForItsListsAndOwnEntriesThenBuildsItsRows) {
  board->loadGoldData();
  EXPECT_EQ(board->m_nTdGoldState, WLeaderboard::REQUEST_ASKED);
  settle(4);
  EXPECT_EQ(askedOps(), (std::vector<std::string>{"tdgold", "tdgold+me", "wkgold", "wkgold+me"}));
  auto query = queryOf(server.requests()[0].target);
  EXPECT_EQ(query["gameid"], "4");
  EXPECT_EQ(query["top"], "50");
  EXPECT_EQ(board->m_nTdGoldState, WLeaderboard::REQUEST_BUILT);
  EXPECT_EQ(board->listOf(RANKTYPE_GOLD)->getCount(), 5) << "my row and four ranked rows";
  EXPECT_TRUE(board->canPickWkGift());
  EXPECT_EQ(board->m_nWkGoldPickValue, 9);
}

TEST_F(LeaderboardTest, FreshCachesOfMineServeTheGoldTabAndOneStaleCacheAsksForAllFour) {
  board->loadGoldData();
  settle(4);
  platform::Ref<WLeaderboard> again(WLeaderboard::create());
  again->loadGoldData();
  EXPECT_EQ(server.requests().size(), 4u) << "all four caches are today's and mine";
  EXPECT_EQ(again->m_nTdGoldState, WLeaderboard::REQUEST_BUILT);
  EXPECT_EQ(again->listOf(RANKTYPE_GOLD)->getCount(), 5);

  UIConfig::writeInt("wkgold_time4", TimeManager::singleton()->GetDayTime() - 1);
  again->clearData();
  again->loadGoldData();
  settle(8);
  EXPECT_EQ(server.requests().size(), 8u);
}

TEST_F(LeaderboardTest, AnotherAccountsCacheIsNotUsed) {
  board->loadGoldData();
  settle(4);
  EXPECT_TRUE(board->loadForLocal("tdgold"));
  manager->m_nChrDBID = kMyId + 1;
  EXPECT_FALSE(board->loadForLocal("tdgold"));
  std::optional<std::string> file =
      platform::FileUtils::shared().readFile(platform::FileUtils::shared().getWritablePath() + "tdgold.dat");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->back(), '\0') << "the body is kept with its terminating zero";
}

TEST_F(LeaderboardTest, ATopAboveAThousandIsNotSent) {
  EXPECT_FALSE(board->httpRequest("tdgold", 1001, 0, false));
  EXPECT_TRUE(board->httpRequest("tdgold", 1000, 0, false));
  settle(1);
  EXPECT_EQ(queryOf(server.requests().at(0).target)["top"], "1000");
}

TEST_F(LeaderboardTest, APickIsSignedOverItsFieldsAndTheSecret) {
  board->pickGift("gwkgold");
  EXPECT_TRUE(apptest::waitingShown());
  settle(1);
  auto query = queryOf(server.requests().at(0).target);
  EXPECT_EQ(query["chrid"], "5150");
  std::string expected = SignedRequest::digest("gwkgold4" + std::to_string(kMyId) + query["rnd"], "test-secret-0001");
  EXPECT_EQ(query["auth"], expected);
  EXPECT_FALSE(apptest::waitingShown()) << "the service's refusal hides the waiting box";
}

TEST_F(LeaderboardTest, PickRepliesShowTheirTextAndOnlySuccessMarksThePrize) {
  board->m_nWkGoldPickState = WLeaderboard::PICK_CAN;
  CommonLayout::singleton()->showWaiting("wait", true);
  board->httpResponse(reply("gwkgold", "", 500));
  EXPECT_FALSE(apptest::waitingShown()) << "a failed pick does not leave the player waiting";
  board->httpResponse(reply("gwkgold", "-1|奖励已经领取过了"));
  EXPECT_EQ(apptest::takeShownMessages().at(0).text, "奖励已经领取过了");
  EXPECT_EQ(board->m_nWkGoldPickState, WLeaderboard::PICK_CAN);
  board->pickButton()->setEnabled(true);
  board->httpResponse(reply("gwkgold", "1|恭喜获得奖励"));
  EXPECT_EQ(apptest::takeShownMessages().at(0).text, "恭喜获得奖励");
  EXPECT_EQ(board->m_nWkGoldPickState, WLeaderboard::PICK_PICKED);
  EXPECT_FALSE(board->pickButton()->isEnabled());
  EXPECT_FALSE(board->loadForLocal("gwkgold")) << "pick replies are not cached";
}

TEST_F(LeaderboardTest, TheGiftButtonsQueryLeavesTheEarningsTabToLoadItsList) {
  board->queryCanPickGift();
  settle(2);
  EXPECT_EQ(askedOps(), (std::vector<std::string>{"wkgold+me", "wingold+me"}));
  EXPECT_EQ(board->m_nWinGoldState, WLeaderboard::REQUEST_NONE);
  EXPECT_EQ(board->m_nWinGoldPickState, WLeaderboard::PICK_CANNOT);
  board->earningsTab()->setChecked(true);
  board->onCbYesterdayEarn(board->earningsTab(), {});
  settle(4);
  EXPECT_EQ(board->listOf(RANKTYPE_EARNINGS)->getCount(), 2) << "my row and the one ranked row";
}

TEST_F(LeaderboardTest, ClearingForgetsTheRankingsAndTheLastAccountsPrizes) {
  board->loadGoldData();
  settle(4);
  board->clearData();
  EXPECT_TRUE(board->shownList(RANKTYPE_GOLD).empty());
  EXPECT_EQ(board->personalOf(RANKTYPE_GOLD), nullptr);
  EXPECT_EQ(board->listOf(RANKTYPE_GOLD)->getCount(), 0);
  EXPECT_EQ(board->m_nWkGoldPickState, WLeaderboard::PICK_UNKNOWN);
  EXPECT_EQ(board->m_nWkGoldPickValue, 0);
  EXPECT_EQ(board->payButton()->getParent(), nullptr);
  // A late reply is read into the emptied lists: the tag decides.
  board->httpResponse(reply("wkgold", answers["wkgold"]));
  EXPECT_EQ(board->weeklyGoldList().size(), 3u);
}

TEST_F(LeaderboardTest, WeeklyGoldPlacesDecorateNicknames) {
  WLeaderboard::loadLeaderboard("2,0,青竹,9,0,0|7,0,七对,5,0,0|51,0,五一,1,0,0|1,0,东风,9,0,0", board->m_vWkGold);
  EXPECT_EQ(board->hasInLeaderboard("东风"), 1);
  EXPECT_EQ(board->hasInLeaderboard("七对"), 4);
  EXPECT_EQ(board->hasInLeaderboard("五一"), 0);
  EXPECT_EQ(board->hasInLeaderboard("路人"), 0);
  EXPECT_EQ(board->hasInLeaderboard("青竹"), 2);
  EXPECT_EQ(board->getDecorateFileByNikename("东风"), "pic/leaderboard/crown1.png");
  EXPECT_EQ(board->getDecorateFileByNikename("五一"), "");
  board->m_nWkGoldPickState = WLeaderboard::PICK_PICKED;
  EXPECT_EQ(board->hasInLeaderboard("青竹"), 0) << "my own crown goes once my prize is picked";
  EXPECT_EQ(board->hasInLeaderboard("东风"), 1);
}

}  // namespace
