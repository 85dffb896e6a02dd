/*
 * Checks the leaderboard window by building gold rows from literal list strings and reading them
 * back through tags, label captions and star images. Other tests call the click handlers directly;
 * a handler expects the box to have toggled already, so the tests set the checked state before the
 * call. Several tests change static settings or shared singletons, which outlive the board that
 * the fixture creates for a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "Lobby/leaderboard/LeaderboardTestSupport.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

using leaderboardtest::LeaderboardTest;

class LeaderboardWindowTest : public LeaderboardTest {
 protected:
  // Rows of the gold tab from given lists, as a reply would build them.
  void goldRows(const char* list, const char* own) {
    WLeaderboard::loadLeaderboard(list, board->m_vTdGold);
    // A fresh record is made on each call, so a second build in one test does not start from the
    // first one's values. The board keeps ownership and createLeaderboard gets a plain pointer.
    board->m_pRiPersonalTdgold = std::make_unique<RankInfo>();
    WLeaderboard::loadPersonnalRankInfo(own, board->m_pRiPersonalTdgold.get());
    board->createLeaderboard(board->listOf(RANKTYPE_GOLD), board->m_vTdGold, board->m_pRiPersonalTdgold.get(),
                             RANKTYPE_GOLD);
  }
  // The list item and the bar inside it carry the same tag, the row number, hence the two lookups.
  // Row 0 is the player's own row and the listed players start at row 1. A missing row gives null.
  VControl* bar(int row) {
    auto* item = dynamic_cast<VControl*>(board->listOf(RANKTYPE_GOLD)->getChildByTag(row));
    return item != nullptr ? dynamic_cast<VControl*>(item->getChildByTag(row)) : nullptr;
  }
  // The captions of a row's labels, in the order they were added.
  std::vector<std::string> captions(VControl* row) {
    std::vector<std::string> texts;
    for (const auto& child : row->getChildren()) {
      if (auto* label = dynamic_cast<VLabelTTF*>(child.get())) {
        // An invisible label leaves a marker instead of being skipped, so a test can tell a hidden
        // change label from one that was never added.
        texts.push_back(label->isVisible() ? label->getCaption() : "(hidden)");
      }
    }
    return texts;
  }
  int stars(int row) {
    std::string key = "No" + std::to_string(row);
    for (const auto& child : bar(row)->getChildren()) {
      // The badge is recognised as the first image that has children, and those children are the
      // stars. A row without such an image counts 0; the row itself must exist, since bar(row) is
      // used without a null check.
      if (auto* badge = dynamic_cast<VImage*>(child.get()); badge != nullptr && !badge->getChildren().empty()) {
        return static_cast<int>(badge->getChildren().size());
      }
    }
    return 0;
  }
};

TEST_F(LeaderboardWindowTest, TappingTheSelectedTabKeepsItAndChangesNothing) {
  board->goldTab()->setChecked(true);
  board->onCbTotalGoldRankClick(board->goldTab(), {});
  // The first click sets the baseline: the picture's place and the request state are taken here,
  // and the second tap must leave both as they are.
  platform::Point selected = board->selectionPicture()->getPosition();
  int asked = board->m_nTdGoldState;
  board->goldTab()->setChecked(false);  // the tap's own toggle
  board->onCbTotalGoldRankClick(board->goldTab(), {});
  EXPECT_TRUE(board->goldTab()->isChecked());
  EXPECT_EQ(board->selectionPicture()->getPosition(), selected);
  EXPECT_EQ(board->m_nTdGoldState, asked);
}

TEST_F(LeaderboardWindowTest, AnEarningsTabSwitchedOffOnlyTogglesItsOwnMark) {
  board->goldTab()->setChecked(true);
  board->onCbTotalGoldRankClick(board->goldTab(), {});
  platform::Point selected = board->selectionPicture()->getPosition();
  // With this flag off the handler leaves the selection alone, so both boxes end up checked while
  // the gold list stays in view and no earnings request is made.
  board->m_bWinGold = false;
  board->earningsTab()->setChecked(true);
  board->onCbYesterdayEarn(board->earningsTab(), {});
  EXPECT_TRUE(board->earningsTab()->isChecked());
  EXPECT_TRUE(board->goldTab()->isChecked());
  EXPECT_TRUE(board->listOf(RANKTYPE_GOLD)->isVisible());
  EXPECT_EQ(board->selectionPicture()->getPosition(), selected);
  EXPECT_EQ(board->m_nWinGoldState, WLeaderboard::REQUEST_NONE);
}

TEST_F(LeaderboardWindowTest, AnUnrankedPlayerSeesThePayButtonInTheOwnRowUnlessAPrizeWaits) {
  // The leading 0 in the own record is the rank, and it is what produces the not-ranked caption.
  // The pay button is then moved into the item of row 0.
  goldRows("1,0,东风,9000000,2,1", "0,5150,青竹,20000,0,0");
  board->createPersonalRankInfo(board->personalOf(RANKTYPE_GOLD), RANKTYPE_GOLD);
  EXPECT_EQ(captions(bar(0)).front(), "未入榜");
  EXPECT_EQ(board->payButton()->getParent(), board->listOf(RANKTYPE_GOLD)->getChildByTag(0));
  EXPECT_TRUE(board->payButton()->isVisible());

  // The same board is filled twice, so the first rows are cleared before the rebuild. With a prize
  // ready to pick, the pay button is left without a parent.
  board->clearData();
  board->m_nWkGoldPickState = WLeaderboard::PICK_CAN;
  goldRows("1,0,东风,9000000,2,1", "0,5150,青竹,20000,0,0");
  board->createPersonalRankInfo(board->personalOf(RANKTYPE_GOLD), RANKTYPE_GOLD);
  EXPECT_EQ(board->payButton()->getParent(), nullptr);
}

TEST_F(LeaderboardWindowTest, RowsShowRanksChangesAndTheTopThreesStars) {
  // The fifth field is the change in rank: 2 shows as "2", -3 as "3", and 0 hides the label. Ranks
  // 1 to 3 have no number caption, so their captions begin with the name, while row 4 begins with
  // "4".
  goldRows("1,0,东风,12000000,2,1|2,0,雀神,800000,-3,0|3,0,清一色,60000,0,1|4,0,门清,5000,0,0",
           "1001,5150,青竹,20000,0,0");
  EXPECT_EQ(captions(bar(0)).front(), "") << "a rank past a thousand is not shown";
  std::vector<std::string> first = captions(bar(1));
  EXPECT_EQ(first, (std::vector<std::string>{"东风", "2"}));
  EXPECT_EQ(captions(bar(2)), (std::vector<std::string>{"雀神", "3"})) << "a fall shows its size";
  EXPECT_EQ(captions(bar(4)), (std::vector<std::string>{"4", "门清", "(hidden)"})) << "no change hides the label";
  // The star count falls as the rank grows: 4 - 1 = 3, 4 - 2 = 2 and 4 - 3 = 1.
  EXPECT_EQ(stars(1), 3);
  EXPECT_EQ(stars(2), 2);
  EXPECT_EQ(stars(3), 1);
  // The star callbacks put a star back at its place and size.
  platform::Ref<VImage> star(VImage::create());
  // Any scale other than 0.1 would do here; it lets the check see that the callback really resets
  // the size.
  star->setScale(0.3f);
  board->noRotateStarCallBack(star.get());
  EXPECT_FLOAT_EQ(star->getScale(), 0.1f);
}

TEST_F(LeaderboardWindowTest, WithoutAvatarsTheOtherRowsHaveNoHeadPicture) {
  CommonLayout::singleton()->m_nFaceCount = 0;
  goldRows("1,0,东风,9000000,2,1", "0,5150,青竹,20000,0,0");
  // The two entries are the own row and the single listed player, so leaving out the head pictures
  // does not drop a row.
  EXPECT_EQ(board->listOf(RANKTYPE_GOLD)->getCount(), 2);
}

TEST_F(LeaderboardWindowTest, OnTheDpadCloseShutsAnOpenPrizeWindowFirst) {
  VControl::AllowNavigate = true;
  board->setVisible(true);
  board->goldTab()->setChecked(true);
  // The prize window opens on the table of the checked tab, which is why the gold tab is checked
  // first.
  board->onBtnSeePrize(nullptr, {});
  ASSERT_TRUE(board->prizeWindow()->isVisible());
  EXPECT_TRUE(board->prizeTable(RANKTYPE_GOLD)->isVisible());
  EXPECT_FALSE(board->prizeTable(RANKTYPE_CHARM)->isVisible());
  board->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(board->prizeWindow()->isVisible());
  EXPECT_TRUE(board->isVisible());
  board->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(board->isVisible());
}

TEST_F(LeaderboardWindowTest, ThePrizeTablesComeFromTheLayout) {
  auto* table = board->prizeTable(RANKTYPE_GOLD);
  VListView* rows = nullptr;
  // The list view is found by its type among the table's children. The loop does not stop at a
  // match, so with several views the last would be used.
  for (const auto& child : table->getChildren()) {
    if (auto* view = dynamic_cast<VListView*>(child.get())) {
      rows = view;
    }
  }
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->getCount(), 5) << "the five weekly-gold prizes";
}

TEST_F(LeaderboardWindowTest, ReviewModeLeavesTheCharmTabAlone) {
  board->updateForIOSAuditing();
  EXPECT_FALSE(board->seePrizeButton()->isVisible());
  EXPECT_FALSE(board->goldTab()->isVisible());
  // The charm tab takes over the gold tab's place, and the same call selects it and asks for its
  // list without a tap.
  EXPECT_EQ(board->charmTab()->getPosition(), board->goldTab()->getPosition());
  EXPECT_TRUE(board->charmTab()->isChecked());
  EXPECT_EQ(board->m_nTdCharmState, WLeaderboard::REQUEST_ASKED);
}

TEST_F(LeaderboardWindowTest, BuildVariantSevenNeverShowsTheSeePrizeButton) {
  UIConfig::verType = 7;
  // The fixture's board was created in SetUp under the earlier variant, so a second one is needed
  // to see the setting at creation. EXPECT rather than ASSERT lets the reset of the static value
  // run even when the check fails.
  platform::Ref<WLeaderboard> variant(WLeaderboard::create());
  EXPECT_EQ(variant->seePrizeButton()->getParent(), nullptr);
  UIConfig::verType = 0;
}

}  // namespace

namespace {

TEST_F(LeaderboardWindowTest, TheEmbeddedWindowOpensOnTheCharmListAlone) {
  // These three are put into the opposite state first, so that the expectations below prove show()
  // changed them. The gold type is passed on purpose: its list stays hidden all the same.
  board->goldTab()->setChecked(true);
  board->payButton()->setVisible(true);
  board->pickButton()->setEnabled(true);
  board->show(RANKTYPE_GOLD);
  EXPECT_TRUE(board->isVisible());
  EXPECT_FALSE(board->listOf(RANKTYPE_GOLD)->isVisible());
  EXPECT_FALSE(board->listOf(RANKTYPE_EARNINGS)->isVisible());
  EXPECT_FALSE(board->goldTab()->isChecked());
  EXPECT_FALSE(board->payButton()->isVisible());
  EXPECT_FALSE(board->pickButton()->isEnabled());
}

}  // namespace
