/*
 * Checks the ranking window of a match: how rank updates shift the other players, how removals and
 * empty lists act, how rows are sorted and worded, and how the window slides. Most tests pass
 * records from ranked() to matchPlayerListHandle() and read the result through rankOf(), players()
 * or rowTexts(). The window and the room are singletons, so SetUp() and TearDown() reset the state
 * that tests share. Rankings that arrive away from the room take another path: they wait in the
 * player's message list until applyKeptLists() is called. The table test goes through a loopback
 * connection and compares the bytes sent.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/MatchTestSupport.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/actions/ActionManager.h"
#include "Platform/render/LabelTTF.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

// Starts from a zeroed record, so fields not set here are 0. snprintf cuts a name that is too long
// for the field and still ends it with a null.
MATCHPLAYERORD ranked(const char* name, std::uint16_t rank, int points = 0, std::uint8_t state = 0) {
  MATCHPLAYERORD record{};
  std::snprintf(record.m_sNickName, sizeof record.m_sNickName, "%s", name);
  record.m_wRank = rank;
  record.m_nScore = points;
  record.m_btState = state;
  return record;
}

class WMatchPlayerListTest : public matchtest::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    list = WMatchPlayerList::singleton();
    list->clearMatchPlayers();
    // The room supplies the match id, state and flags the list works with. Id 150 stands for an
    // ordinary match here, while tests that need a rest break switch to id 5.
    room = SceneRoom::singleton();
    room->m_wMatchID = 150;
    room->m_btMatchState = SceneRoom::kMatchRunning;
    room->m_wRoomFlags = 0;
  }
  void TearDown() override {
    list->clearMatchPlayers();
    list->setVisible(false);
    room->m_wMatchID = 0;
    MatchTest::TearDown();
  }
  // Gives players p1 to pN the ranks 1 to N, so a name tells its starting rank and any later shift
  // is easy to read.
  void fill(int count) {
    std::vector<MATCHPLAYERORD> records;
    for (int rank = 1; rank <= count; ++rank) {
      records.push_back(ranked(("p" + std::to_string(rank)).c_str(), static_cast<std::uint16_t>(rank)));
    }
    list->matchPlayerListHandle(count, 1, static_cast<std::uint16_t>(count), 0, records);
  }
  // Runs the window's slide to its end; the window stands in no running
  // scene here, so its actions wait until they are let go.
  void advanceActions() const {
    platform::ActionManager::shared().resumeTarget(list);
    for (int frame = 0; frame < kSlideFrames; ++frame) {
      platform::ActionManager::shared().update(kFrameSeconds);
    }
  }
  // Thirty frames of 1/60 second make half a second. A slide that lasts longer would still be
  // moving when the test reads the position, so raise this count if the slide gets slower.
  static constexpr int kSlideFrames = 30;
  static constexpr float kFrameSeconds = 1.0f / 60;
  int rankOf(const char* name) const {
    const MATCHPLAYERORD* record = list->getMatchPlayer(name);
    // The rank is unsigned, so -1 can only mean that the player is not in the list.
    return record != nullptr ? record->m_wRank : -1;
  }
  // Finds the row by its tag and collects the label texts directly under its first subitem, in
  // child order: rank, nickname, then points. A missing row gives an empty vector, and since
  // callers index the result at once, rows must be built with showMatchPlayerToListview() first.
  std::vector<std::string> rowTexts(int row) const {
    auto* item = dynamic_cast<VListItem*>(list->playerList()->getChildByTag(row));
    std::vector<std::string> texts;
    VControl* back = item != nullptr ? item->getSubitem(0) : nullptr;
    for (const auto& child : back != nullptr ? back->getChildren() : std::vector<platform::Ref<platform::Node>>{}) {
      if (auto* label = dynamic_cast<VLabelTTF*>(child.get())) {
        texts.push_back(label->getLabel()->getString());
      }
    }
    return texts;
  }
  WMatchPlayerList* list = nullptr;
  SceneRoom* room = nullptr;
};

TEST_F(WMatchPlayerListTest, OnePlayerMovesAndTheOthersMakeRoom) {
  fill(6);
  // A single record is a move, not a new list. p5 goes from 5 to 2, so ranks 2 to 4 each go down
  // one place, while p1 and p6 lie outside that span and stay.
  list->matchPlayerListHandle(1, 1, 6, 0, {ranked("p5", 2)});
  EXPECT_EQ(rankOf("p5"), 2);
  EXPECT_EQ(rankOf("p2"), 3);
  EXPECT_EQ(rankOf("p3"), 4);
  EXPECT_EQ(rankOf("p4"), 5);
  EXPECT_EQ(rankOf("p1"), 1);
  EXPECT_EQ(rankOf("p6"), 6);

  // The order is now p1, p5, p2, p3, p4, p6. Moving p2 from 3 to 5 brings p3 from 4 to 3 and p4
  // from 5 to 4.
  list->matchPlayerListHandle(1, 1, 6, 0, {ranked("p2", 5)});
  EXPECT_EQ(rankOf("p2"), 5);
  EXPECT_EQ(rankOf("p3"), 3) << "moving down moves the ones between up";
  EXPECT_EQ(rankOf("p4"), 4);
  EXPECT_EQ(rankOf("p6"), 6);

  // A name not yet in the list is inserted. It has no old rank to bound the shift, so everyone
  // from rank 2 on moves down one, and six players become seven.
  list->matchPlayerListHandle(1, 1, 6, 0, {ranked("new", 2)});
  EXPECT_EQ(rankOf("new"), 2);
  EXPECT_EQ(rankOf("p5"), 3) << "a newcomer pushes the rest down";
  EXPECT_EQ(list->players().size(), 7u);
}

TEST_F(WMatchPlayerListTest, RemovalsCloseTheGapUnlessUnranked) {
  fill(5);
  // Rank 0 in a record means the player leaves. p3 held rank 3, so p4 and p5 each move up one.
  list->matchPlayerListHandle(1, 1, 5, 0, {ranked("p3", 0)});
  EXPECT_EQ(rankOf("p3"), -1);
  EXPECT_EQ(rankOf("p4"), 3);
  EXPECT_EQ(rankOf("p5"), 4);

  list->addMatchPlayer("odd", "", WMatchPlayerList::kUnranked, 0, 0);
  // Passing kRemoveFirst removes the player named in the record. That player holds no place in the
  // order, so there is no gap to close.
  list->matchPlayerListHandle(1, WMatchPlayerList::kRemoveFirst, 5, 0, {ranked("odd", 0)});
  EXPECT_EQ(rankOf("odd"), -1);
  EXPECT_EQ(rankOf("p4"), 3) << "an unranked removal moves nobody";
  // An unknown name must be ignored, which leaves p1, p2, p4 and p5.
  list->delMatchPlayer("nobody");
  EXPECT_EQ(list->players().size(), 4u);
}

TEST_F(WMatchPlayerListTest, ARemovalWithoutARecordAndAnEmptyListAreSafe) {
  fill(3);
  // kRemoveFirst names its player through the first record, so an empty vector must be handled
  // before that record is read.
  EXPECT_EQ(list->matchPlayerListHandle(0, WMatchPlayerList::kRemoveFirst, 3, 0, {}), EXECUTE_DONE);
  EXPECT_EQ(list->players().size(), 3u) << "nothing to remove";
  room->m_wMatchID = 5;
  // Without kRemoveFirst, zero records mean an empty ranking: the players are cleared, and in a
  // rest break the room's match id and state are reset too.
  list->matchPlayerListHandle(0, 2, 0, 0, {});
  EXPECT_TRUE(list->players().empty());
  EXPECT_EQ(room->m_wMatchID, 0) << "a rest break ends with its ranking";
  EXPECT_EQ(room->m_btMatchState, SceneRoom::kMatchEnded);
}

TEST_F(WMatchPlayerListTest, MeFirstThenMyTableMatesInRankOrder) {
  Player* myself = me(0, "p2");
  CLIENTUSER mate = {};
  mate.m_nChrId = 8;
  std::snprintf(mate.m_sNickName, sizeof mate.m_sNickName, "%s", "p3");
  Player* neighbour = PlayerManager::Singleton()->newPlayer(&mate);
  // Sitting in the seat array is what makes p3 a table mate. The array belongs to a singleton, so
  // the seat is emptied again at the end of the test.
  PlayerManager::Singleton()->m_apSeat[1] = neighbour;
  list->matchPlayerListHandle(3, 2, 3, 0, {ranked("p3", 3), ranked("p1", 1), ranked("p2", 2)});
  list->sortMatchPlayer();
  ASSERT_EQ(list->players().size(), 3u);
  // p1 leads the match but comes last here, because my own row and my table's rows go before rank
  // is considered.
  EXPECT_STREQ(list->players()[0]->m_sNickName, "p2");
  EXPECT_STREQ(list->players()[1]->m_sNickName, "p3");
  EXPECT_STREQ(list->players()[2]->m_sNickName, "p1");
  EXPECT_EQ(myself->m_nMatchOrd, 2);
  PlayerManager::Singleton()->m_apSeat[1] = nullptr;
}

TEST_F(WMatchPlayerListTest, RanksShownInTheRoomAndRowsOfARestBreak) {
  // The third argument is my rank, the fourth the number of records and the fifth the total shown
  // after the slash. A total of 0 reads as ∞; a rank of 7 with 5 records, or match id 0, gives a
  // single space.
  EXPECT_EQ(WMatchPlayerList::rankText(150, 2, 3, 10, 40), "您的排名：3/40");
  EXPECT_EQ(WMatchPlayerList::rankText(5, 2, 3, 10, 0), "您的排名：3/∞");
  EXPECT_EQ(WMatchPlayerList::rankText(5, 2, 7, 5, 0), " ") << "a rank beyond the records";
  EXPECT_EQ(WMatchPlayerList::rankText(0, 2, 3, 10, 0), " ");

  room->m_wMatchID = 5;
  me(0, "p9");
  std::vector<MATCHPLAYERORD> records = {ranked("p1", 1, 30), ranked("p2", 5, 20, 3), ranked("p9", 7, 10)};
  // My record is last in the vector, but my row comes first, so row 0 is p9, row 1 is p1 and row 2
  // is p2.
  list->matchPlayerListHandle(3, 7, 3, 0, records);
  list->showMatchPlayerToListview();
  EXPECT_EQ(rowTexts(0)[0], "无") << "my rank 7 of 3 records: ranks from 3 on read none";
  EXPECT_EQ(rowTexts(1)[0], "1");
  EXPECT_EQ(rowTexts(2)[2], "20") << "out but beyond the limit shows its points";

  // The flag is read when rows are built, so the same records shown again hide every nickname, my
  // own included.
  room->m_wRoomFlags = SceneRoom::kHideNicknames;
  list->showMatchPlayerToListview();
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(rowTexts(row)[1], "昵称已隐藏");
  }
}

TEST_F(WMatchPlayerListTest, ARankingAfterTheEndAwayFromTheRoomWaitsForTheRoomAndDoesNotPileUp) {
  Player* myself = me(0, "p1");
  // Leaving the room's scene is what makes the handler keep the message instead of applying it.
  SceneManager::singleton()->changeScene(SceneHall::singleton());
  room->m_wMatchID = 150;
  room->m_btMatchState = SceneRoom::kMatchEnded;
  for (int i = 0; i < 3; ++i) {
    platform::Ref<Packets::SCMatchPlayerList> message(new Packets::SCMatchPlayerList());
    // The Ref holds its own reference, so this gives up the one from new and leaves the Ref as the
    // owner.
    message->release();
    message->m_wMyRank = 1;
    // The scores 100, 101 and 102 tell the three messages apart, so reading 102 at the end proves
    // that the last one was kept.
    message->m_Players = {ranked("p1", 1, 100 + i), ranked("p2", 2)};
    EXPECT_EQ(Packets::SCMatchPlayerListHandle::Execute(message.get(), myself), EXECUTE_KEEP);
  }
  EXPECT_EQ(myself->m_vecMsgs.size(), 1u) << "only the last ranking is kept";
  EXPECT_TRUE(list->players().empty()) << "not applied yet";
  list->applyKeptLists();
  EXPECT_TRUE(myself->m_vecMsgs.empty());
  ASSERT_NE(list->getMatchPlayer("p1"), nullptr);
  EXPECT_EQ(list->getMatchPlayer("p1")->m_nScore, 102);
}

// Tables 0, 2 and 3 play; the rows' pictures and buttons watch their own
// table, with seat 0.
TEST_F(WMatchPlayerListTest, ATableRowsPictureAndButtonWatchThatTable) {
  // The lists take their places once the table lays the window out.
  list->showInMatchInfo(false);
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();  // the last test's connection closing
  CommonLayout::singleton()->hideWaiting();
  // The index is the table number and a zero entry gets no row. Table 1 is skipped, so row 1 is
  // table 2 and row 2 is table 3; a mix-up of row and table numbers would show in the bytes sent.
  room->m_abRoomData = {1, 0, 1, 1};
  list->setVisible(true);
  list->tablesTab()->setChecked(true);
  list->onCbxTableListClicked(list->tablesTab(), {});
  list->showTables();
  ASSERT_EQ(list->tableList()->getCount(), 3);
  VListItem* second = matchtest::rowOf(list->tableList(), 1);
  ASSERT_NE(second, nullptr);
  matchtest::tapThrough(list, second->getSubitem(0));
  std::vector<LoopbackServer::Bytes> requests = sent(Packets::CSEnterTable::kId);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], (LoopbackServer::Bytes{2, 0, 0})) << "the picture: table 2, seat 0";

  VListItem* third = matchtest::rowOf(list->tableList(), 2);
  auto* watch = matchtest::childOf<VButton>(third->getSubitem(0));
  ASSERT_NE(watch, nullptr);
  matchtest::tapThrough(list, watch);
  // The earlier request was already taken by the first sent() call, so exactly one new one is
  // expected.
  requests = sent(Packets::CSEnterTable::kId);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], (LoopbackServer::Bytes{3, 0, 0})) << "the button: table 3";
  room->m_abRoomData.clear();
}

// An empty list shows or hides the room's caption, and leaves its words as
// the match information set them.
TEST_F(WMatchPlayerListTest, AnEmptyListOnlyShowsOrHidesTheRoomCaption) {
  room->m_btMatchState = SceneRoom::kMatchRunning;
  room->matchStateLabel()->setCaption("比赛已经进行：");
  room->matchStateLabel()->setVisible(false);
  list->matchPlayerListHandle(0, 1, 0, 0, {});
  EXPECT_TRUE(room->matchStateLabel()->isVisible());
  EXPECT_EQ(room->matchStateLabel()->getLabel()->getString(), "比赛已经进行：") << "the words stay";
}

// At the table the ranking slides in to a place inside the screen and, once
// slid out past the right edge, is hidden rather than left parked there.
TEST_F(WMatchPlayerListTest, AtTheTableItSlidesInInsideTheScreenAndHidesOnceOut) {
  list->showInMatchInfo(false);
  list->slideIn();
  // The final place is reached only when the actions have run, so this must come before the
  // position is read.
  advanceActions();
  ASSERT_TRUE(list->isVisible());
  platform::Point at = list->getPosition();
  EXPECT_EQ(at.x, list->tablePosition().x);
  float width = platform::Director::shared().designSize().width;
  EXPECT_GE(at.x, 0);
  EXPECT_LE(at.x + list->getContentSize().width, width) << "the whole window stands inside the screen";
  list->slideOut();
  // Hiding happens at the end of the slide, not in slideOut() itself, so the frames must run
  // first.
  advanceActions();
  EXPECT_FALSE(list->isVisible()) << "out past the edge, it is hidden";
}

}  // namespace
