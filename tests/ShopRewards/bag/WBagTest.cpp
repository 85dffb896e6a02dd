/*
 * Drives the bag through its packet handlers and its own methods, then checks the records it
 * keeps, the texts and rows it shows, the notices it queues and the request it sends. The bag and
 * the popup are shared objects that outlast a test, so the fixture empties both around every case.
 * Additions and count increases end up in the popup's queue, which notices() reads and drains; a
 * test that calls it twice therefore sees just the later arrivals the second time. Records come
 * from item(), whose type, limit and countable arguments select the behaviour under test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ClientCore/protocol/BagShopMessages.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/bag/WGetTheProps.h"
#include "ShopRewards/rewards/WLottery.h"
#include "VKControls/lists/VListView.h"

namespace {

// Type, limit and countable together decide how the bag treats a record, so a test spells out just
// those it depends on. Limit 0 with countable 1 gives a plain counted item.
CLIENTITEM item(std::int64_t guid, const char* name, std::uint8_t type, int count, int limit = 0,
                std::uint16_t countable = 1) {
  CLIENTITEM record = {};
  record.m_nItemId = guid;
  // Copies at most one byte less than the array holds; the record was zeroed above, so the name
  // stays terminated even when it is cut.
  std::strncpy(record.m_sName, name, sizeof record.m_sName - 1);
  record.m_btKind = type;
  record.m_wCountMode = countable;
  record.m_wIconId = 1;
  record.m_anValue[CLIENTITEM::kValueCount] = count;
  record.m_anValue[CLIENTITEM::kValueLimit] = limit;
  return record;
}

class WBagTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    bag->setVisible(false);
    bag->clearItems();
    popup->setVisible(false);
    // Makes the next showing apply the layout again, whatever an earlier test left behind.
    WBag::resetLayoutApplied();
  }
  void TearDown() override {
    bag->setVisible(false);
    bag->clearItems();
    goodstest::drainPopup();
    GoodsTestEnvironment::TearDown();
  }

  // What the popup was given since the last call, front first.
  std::vector<std::pair<std::string, int>> notices() {
    // The entries are copied before the queue is drained, because LateOverComplete() shortens the
    // very queue being read. The loop relies on each call removing an entry.
    std::vector<std::pair<std::string, int>> given;
    for (const ADDITME& notice : popup->queue()) {
      given.emplace_back(notice.name, notice.count);
    }
    while (!popup->queue().empty()) {
      popup->LateOverComplete();
    }
    return given;
  }

  WBag* bag = WBag::singleton();
  WGetTheProps* popup = WGetTheProps::shared();
};

TEST_F(WBagTest, TheListKeepsWhatTheBagShowsAndRaisesNoPopup) {
  CLIENTITEM records[] = {item(1, "喇叭", 1, 3), item(2, "系统", 200, 1), item(3, "记牌器", 30, 1)};
  Packets::SCBagItems list;
  list.m_nCount = 3;
  std::copy(std::begin(records), std::end(records), list.m_aItems);
  // The handler reaches the bag without its second argument, so null is enough here.
  EXPECT_EQ(Packets::SCBagItemsHandle::Execute(&list, nullptr), EXECUTE_DONE);
  ASSERT_EQ(bag->items().size(), 2u) << "type 200 is not the bag's";
  EXPECT_TRUE(popup->queue().empty());
  bag->addItems(records, 1);
  EXPECT_EQ(bag->items().size(), 1u) << "a new list replaces the old one";
}

TEST_F(WBagTest, AdditionsAndUpdatesAnnounceWhatArrived) {
  bag->addItem(item(1, "喇叭", 1, 3));
  bag->addItem(item(2, "卡", 1, 2, 5, 0));
  EXPECT_EQ(notices(), (std::vector<std::pair<std::string, int>>{{"喇叭", 3}, {"卡", 2}}))
      << "a new record raises its full count whatever countable says";
  // Known items announce the increase and not the total: 3 to 5 gives 2, then 5 to 9 gives 4. Item
  // 2 rises from 2 to 4 silently because its countable is 0, and the drop of item 1 from 9 to 2 is
  // silent too.
  bag->addItem(item(1, "喇叭", 1, 5));
  bag->updateItem(item(1, "喇叭", 1, 9));
  bag->updateItem(item(2, "卡", 1, 4, 5, 0));
  bag->updateItem(item(1, "喇叭", 1, 2));
  EXPECT_EQ(notices(), (std::vector<std::pair<std::string, int>>{{"喇叭", 2}, {"喇叭", 4}}));
  EXPECT_EQ(bag->findItem(1)->m_anValue[CLIENTITEM::kValueCount], 2);
  CLIENTITEM foreign = item(3, "外", 1, 1);
  // A record placed at kFirstForeignPlace is neither stored nor announced. The update after it
  // shows that an unknown id does not create a record.
  foreign.m_btPlace = WBag::kFirstForeignPlace;
  bag->addItem(foreign);
  bag->updateItem(item(99, "无", 1, 1));
  EXPECT_EQ(bag->items().size(), 2u);
  EXPECT_TRUE(notices().empty());
}

TEST_F(WBagTest, RemovalKeepsTheOrderOfTheOthers) {
  for (std::int64_t guid : {1, 2, 3}) {
    bag->addItem(item(guid, "物", 1, 1));
  }
  Packets::SCDelItem removal;
  removal.m_nItemId = 2;
  Packets::SCDelItemHandle::Execute(&removal, nullptr);
  // Deleting an id the bag does not hold leaves the records alone.
  bag->delItem(77);
  ASSERT_EQ(bag->items().size(), 2u);
  EXPECT_EQ(bag->items()[0].m_nItemId, 1);
  EXPECT_EQ(bag->items()[1].m_nItemId, 3);
}

TEST_F(WBagTest, HoldingCountsGoldItemsAndTimeLimitedOnes) {
  // The first two names asked for below belong to no record: their amounts come from the login,
  // 500 and 3.
  logIn(500, 3);
  bag->addItem(item(1, "券", 1, 2));
  bag->addItem(item(2, "券", 1, 2));
  bag->addItem(item(3, "月卡", 30, 999999, -86400));
  EXPECT_TRUE(bag->haveItem("手气", 500));
  EXPECT_FALSE(bag->haveItem("手气", 501));
  EXPECT_TRUE(bag->haveItem("墨竹点", 3));
  // Records of the same name are summed: 2 + 2 covers 4 but not 5.
  EXPECT_TRUE(bag->haveItem("券", 4));
  EXPECT_FALSE(bag->haveItem("券", 5));
  EXPECT_TRUE(bag->haveItem("月卡", 1));
  EXPECT_FALSE(bag->haveItem("月卡", 2)) << "a time-limited item counts as one";
  // An amount of 0 is met even by a name the bag does not hold.
  EXPECT_TRUE(bag->haveItem("无", 0));
  // With two records of one name the first one's id is returned. The name must match exactly, so a
  // trailing space yields 0, the answer for not found.
  EXPECT_EQ(bag->getItemId("券"), 1);
  EXPECT_EQ(bag->getItemId("券 "), 0);
}

TEST_F(WBagTest, CountTextsFollowTheKindOfItem) {
  bag->addItem(item(1, "a", 5, 3));
  // For type 30 a negative limit is a duration in seconds and a non-zero count is the expiry as a
  // Unix time: 1700000000 reads 2023-11-14 22:13:20 in UTC.
  bag->addItem(item(2, "b", 30, 1700000000, -3600));
  // Count 0 means not yet started, so the duration is shown: 86400 + 3600 + 60 + 1 seconds become
  // 1:01:01:01, days first.
  bag->addItem(item(3, "c", 30, 0, -(86400 + 3600 + 60 + 1)));
  bag->addItem(item(4, "d", 30, 2, 5, 0));
  bag->addItem(item(5, "e", 30, 7));
  // The negative of INT32_MIN does not fit in 32 bits, so this is the extreme duration; the check
  // asks for some text, not a particular one.
  bag->addItem(item(6, "f", 30, 0, INT32_MIN));
  EXPECT_EQ(bag->getItemNumByidx(0), "数量:3");
  EXPECT_EQ(bag->getItemNumByidx(1), "有效期至:2023-11-14 22:13:20");
  EXPECT_EQ(bag->getItemNumByidx(2), "未开启(有效期:1:01:01:01)");
  EXPECT_EQ(bag->getItemNumByidx(3), "可用次数:2/5");
  EXPECT_EQ(bag->getItemNumByidx(4), "数量:7");
  EXPECT_FALSE(bag->getItemNumByidx(5).empty());
  // Six records occupy indexes 0 to 5, so 6 and -1 lie just outside and give an empty text.
  EXPECT_EQ(bag->getItemNumByidx(6), "");
  EXPECT_EQ(bag->getItemNumByidx(-1), "");
}

TEST_F(WBagTest, ShowingPutsUsableItemsFirstInTheirOrder) {
  logIn(0, 0);
  bag->addItem(item(1, "a", 30, 1));
  bag->addItem(item(2, "b", 2, 1));
  bag->addItem(item(3, "c", 0, 1));
  bag->addItem(item(4, "d", 20, 1));
  bag->setVisible(true);
  std::vector<std::int64_t> order;
  for (const CLIENTITEM& held : bag->items()) {
    order.push_back(held.m_nItemId);
  }
  // Types 2 and 20 move ahead of 30 and 0, and each group keeps its order of arrival: 1, 2, 3, 4
  // becomes 2, 4, 1, 3.
  EXPECT_EQ(order, (std::vector<std::int64_t>{2, 4, 1, 3}));
  EXPECT_EQ(bag->itemList()->getCount(), 2) << "two cells a row";
}

TEST_F(WBagTest, ASinglyAddedRecordOfTheSystemIsKeptButNotListed) {
  logIn(0, 0);
  bag->addItem(item(1, "喇叭", 1, 3));
  bag->addItem(item(2, "系统", 200, 1));
  bag->addItem(item(3, "记牌器", 30, 1));
  // The update changes the type from 30 to 201, which takes a listed record out of the list
  // without removing it from the bag. Unlike the list packet, addItem() keeps type 200.
  bag->updateItem(item(3, "记牌器", 201, 1));
  bag->setVisible(true);
  EXPECT_NE(bag->findItem(2), nullptr) << "the record is kept as the server sent it";
  ASSERT_EQ(bag->items().size(), 3u);
  EXPECT_EQ(bag->items()[0].m_nItemId, 1) << "the listed one stands first";
  EXPECT_EQ(bag->itemList()->getCount(), 1) << "one listed cell: one row";
}

TEST_F(WBagTest, UsingSendsTheRequestAndTheLotteryCardOpensTheLottery) {
  ASSERT_TRUE(connect());
  logIn(0, 0);
  bag->addItem(item(41, WBag::kLotteryCard, 3, 1));
  bag->addItem(item(42, "不可用", 30, 1));
  bag->setVisible(true);
  // The shared windows may have been made before this test's layout.
  if (!common->m_pLottery) {
    common->m_pLottery = WLottery::create();
  }
  WLottery* lottery = WLottery::shared();
  ASSERT_NE(lottery, nullptr);
  VButton use;
  // The button's tag is the index of the record to use, so it must match the order after showing:
  // 0 is the lottery card.
  use.setTag(0);
  bag->onBtnUseClick(&use, {});
  EXPECT_EQ(lottery->m_llCardItemId, 41);
  EXPECT_TRUE(CommonLayout::singleton()->isWaitingShown()) << "the draw is asked for behind the waiting box";
  CommonLayout::singleton()->hideWaiting();
  std::vector<LoopbackServer::Bytes> uses = sent(Packets::CSUseItem::kId);
  ASSERT_EQ(uses.size(), 1u);
  ASSERT_EQ(uses[0].size(), 12u);
  // The id 41 fits in one byte, so finding it first shows the low byte leading.
  EXPECT_EQ(uses[0][0], 41);
  // With two records, tags 5 and -1 name none and must send nothing.
  use.setTag(5);
  bag->onBtnUseClick(&use, {});
  use.setTag(-1);
  bag->onBtnUseClick(&use, {});
  EXPECT_TRUE(sent(Packets::CSUseItem::kId, 1).empty());
  EXPECT_EQ(bag->items().size(), 2u) << "the bag waits for the server's answer";
}

TEST_F(WBagTest, ScreenshotsOfTheBag) {
  logIn(0, 0);
  bag->addItem(item(1, "喇叭", 1, 3));
  bag->addItem(item(2, WBag::kLotteryCard, 3, 1));
  bag->addItem(item(3, "记牌器", 30, 1700000000, -86400));
  bag->addItem(item(4, "月卡", 30, 0, -86400 * 30));
  bag->addItem(item(5, "话费券", 30, 2, 5, 0));
  for (auto [width, height] : {std::pair{1280.0f, 720.0f}, {1280.0f, 800.0f}, {1024.0f, 768.0f}}) {
    useScreen(width, height);
    // The layout is applied once until reset, so each screen size needs the reset followed by a
    // hide and a show.
    WBag::resetLayoutApplied();
    bag->setVisible(false);
    bag->setVisible(true);
    platform::DrawList list =
        drawAndShoot(bag, "bag-" + std::to_string(int(width)) + "x" + std::to_string(int(height)));
    EXPECT_TRUE(drewText(list, "数量:3"));
    EXPECT_TRUE(drewText(list, "可用次数:2/5"));
  }
}

}  // namespace
