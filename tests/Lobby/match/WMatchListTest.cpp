/*
 * Checks the lobby's match list: how whole lists and single updates merge into its records, how
 * rows are ordered, what the state and countdown labels read, and which prize list is kept. For
 * each test the fixture lays out a new WMatchList from the hall layout; ids() and shownIds() then
 * expose its two orders, the stored one and the displayed one. Tests feed it records built by
 * match(), call showMatchList() where rows are needed, and compare ids or row counts. The update
 * test also relies on the shared WMatchInfo window.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/MatchTestSupport.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Platform/storage/Value.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VImage.h"

namespace {

using matchtest::match;

class WMatchListTest : public matchtest::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    list = WMatchList::create();
    list->readFromPlist(UIConfig::sharedDict()->dictionary("hall"), WMatchList::kSection);
  }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (const TITLEMATCHINFO& info : list->matches()) {
      out.push_back(info.m_nMatchId);
    }
    return out;
  }
  std::vector<int> shownIds() const {
    std::vector<int> out;
    for (const TITLEMATCHINFO* info : list->displayOrder()) {
      out.push_back(info->m_nMatchId);
    }
    return out;
  }
  platform::Ref<WMatchList> list;
};

TEST_F(WMatchListTest, TheLobbyRegistersTheListAsItMakesItInEveryMode) {
  ASSERT_FALSE(VControl::AllowNavigate);
  SceneHall* hall = SceneHall::singleton();
  EXPECT_EQ(hall->controlLayer()->getRegControl("matchlist"), hall->matchList()->getThisLListView())
      << "before any frame, in touch mode";
}

TEST_F(WMatchListTest, AWholeListMergesByIdAndRowsGoByState) {
  list->setMatchList({match(5, 3), match(7, 1)});
  // Match 5 is absent from this second list yet stays, so a whole list adds and updates but does
  // not drop.
  list->setMatchList({match(7, 2, "新名"), match(9, 1), match(11, 0), match(12, 1)});
  EXPECT_EQ(ids(), (std::vector<int>{5, 7, 9, 11, 12})) << "known matches updated, new ones appended";
  EXPECT_STREQ(list->getTitleMatchInfo(7)->m_sTitle, "新名");
  EXPECT_TRUE(list->listChanged());
  list->showMatchList();
  // States are 1 for 9 and 12, 2 for 7, 3 for 5 and 0 for 11. Matches of equal rank keep their
  // stored order, so 9 comes before 12 and 5 before 11.
  EXPECT_EQ(shownIds(), (std::vector<int>{9, 12, 7, 5, 11})) << "sign-up open, then running, then the rest";
  EXPECT_EQ(list->getThisLListView()->getCount(), 5) << "one row a line";
}

TEST_F(WMatchListTest, UpdatesChangeTheRecordOnlyForStateOrSignedCountAndAnEmptyNameRemoves) {
  list->setMatchList({match(5, 1), match(7, 1)});
  TITLEMATCHINFO update = match(5, 1);
  update.m_nNeeded = 99;
  matchtest::addFee(update, "手气", 100);
  // State and signed count equal the stored ones, so the record keeps its needed count of 4
  // although the update says 99. The next call changes the signed count to 3, and then 99 is taken
  // over.
  list->updateMatchInfo(&update);
  EXPECT_EQ(list->getTitleMatchInfo(5)->m_nNeeded, 4) << "only the needed count and fees changed";
  update.m_nSigned = 3;
  list->updateMatchInfo(&update);
  EXPECT_EQ(list->getTitleMatchInfo(5)->m_nNeeded, 99);

  WMatchInfo* window = WMatchInfo::singleton();
  window->showMatchInfo(7, true, false);
  ASSERT_TRUE(window->isVisible());
  TITLEMATCHINFO removal = match(7, 1, "");
  list->updateMatchInfo(&removal);
  EXPECT_EQ(ids(), (std::vector<int>{5}));
  EXPECT_FALSE(window->isVisible()) << "the window showing the removed match closes";
  // An empty name with an id the list does not hold must leave the other matches alone.
  TITLEMATCHINFO unknown = match(40, 1, "");
  list->updateMatchInfo(&unknown);
  EXPECT_EQ(ids(), (std::vector<int>{5}));
}

TEST_F(WMatchListTest, CountdownsReadDaysAndTheAbsoluteDistance) {
  const std::int64_t now = 1767225600;
  // Start times are compared on a clock shifted by kZoneOffset, so the test shifts now the same
  // way before adding each distance.
  const std::uint32_t wall = static_cast<std::uint32_t>(now + TITLEMATCHINFO::kZoneOffset);
  struct Case {
    std::int64_t ahead;
    const char* text;
  };
  // 86400 + 3600 + 61 seconds is one day, one hour, one minute and one second. Below a day the day
  // part is left out, and -125 reads as 2 minutes 5 seconds because the sign is dropped.
  const std::vector<Case> cases = {
      {86400 + 3600 + 61, "距离开赛:01天01:01:01"}, {59, "距离开赛:00:00:59"}, {-125, "距离开赛:00:02:05"}};
  for (const Case& c : cases) {
    TITLEMATCHINFO info = match(3, TITLEMATCHINFO::kStateCountdown);
    info.m_dwStartTime = static_cast<std::uint32_t>(wall + c.ahead);
    EXPECT_EQ(WMatchList::countdownText(info, now), c.text) << c.ahead;
  }
  TITLEMATCHINFO open = match(3, TITLEMATCHINFO::kStateSignUp);
  open.m_nSigned = 2;
  EXPECT_EQ(WMatchList::stateText(open), "人满开赛:2/4");
  EXPECT_EQ(WMatchList::stateText(match(3, 2)), "比赛进行中");
  EXPECT_EQ(WMatchList::stateText(match(3, 3)), "比赛已结束");
  EXPECT_EQ(WMatchList::stateText(match(3, 9)), "") << "unknown states leave the label";
}

TEST_F(WMatchListTest, TheFirstPrizeListOfAMatchIsKept) {
  EXPECT_TRUE(list->addMatchPrize(5, {"1|手气|100"}));
  // The second list for match 5 is refused, so the amount read back below is still 100 and not
  // 999.
  EXPECT_FALSE(list->addMatchPrize(5, {"1|手气|999"}));
  ASSERT_NE(list->getMatchPrize(5), nullptr);
  EXPECT_EQ(list->getMatchPrize(5)->front(), "1|手气|100");
  EXPECT_EQ(list->getMatchPrize(6), nullptr);
}

TEST_F(WMatchListTest, RowPicturesFallBackToTheDefaultAndAListWithoutColumnsStillLists) {
  platform::Ref<platform::Dictionary> layout = platform::Dictionary::make();
  platform::Ref<platform::Dictionary> section = platform::Dictionary::make();
  section->set("bar0", platform::Value(std::string("pic/match/bar_860x96.png")));
  // An empty picture name must be kept as it is in the setup while the rows are still built.
  section->set("bar1", platform::Value(std::string("")));
  layout->set("matchlist", platform::Value(section.get()));
  platform::Ref<WMatchList> bare = WMatchList::create();
  bare->readFromPlist(layout.get(), "matchlist");
  bare->setMatchList({match(5, 1), match(6, 2)});
  bare->showMatchList();
  EXPECT_EQ(bare->getThisLListView()->getCount(), 2) << "no columns: one match a line, no division by zero";
  EXPECT_EQ(bare->setup().bar1, "");
}

}  // namespace
