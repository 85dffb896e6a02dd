/*
 * Checks how the casino list gets its entries, lays them out in rows and opens what they stand
 * for. Entries come either from XML handed straight to the parser or through loadCasinosInfo,
 * which uses the cache file or fetches from a loopback server. Making the list visible builds its
 * rows from the entries read before. The build variant and the auditing flag are static and change
 * what is offered, so the fixture resets both after each test.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/text/FileAPI.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WBlackJack.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/hall/HallTestSupport.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/host/HostCallLog.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "Platform/support/LoopbackServer.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"

namespace {

// The classid decides how detail is read: for 1 it is the number of a mini-game, for 2 a room id
// and for 3 a page address. Detail goes into the XML unescaped.
std::string entry(int posid, int classid, const std::string& detail, const char* name = "项") {
  return "<pos><posid>" + std::to_string(posid) + "</posid><sname>" + name + "</sname><classid>" +
         std::to_string(classid) + "</classid><detail>" + detail + "</detail><status>1</status><pic/></pos>";
}

class CasinoListTest : public halltest::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    platform::Deployment::shared().set("webBase", server.url("/"));
    // Lists already loaded are dropped once webBase points at the test server, before the casino
    // is created.
    UIConfig::discardLoadedLists();
    casino = platform::Ref<WEntertainment>(WEntertainment::create());
    casino->readFromPlist(UIConfig::sharedDict()->dictionary("hall"), WEntertainment::kSection);
  }
  void TearDown() override {
    platform::HttpClient::shared().cancelAll();
    UIConfig::verType = 0;
    UIConfig::auditing = false;
    HallTest::TearDown();
  }
  bool read(const std::string& entries) {
    TiXmlDocument document;
    document.Parse(("<casinolist>" + entries + "</casinolist>").c_str());
    return casino->loadCasinosInfoFromXML(&document);
  }
  // The save time is the present less the age, so an age of -5 puts it five seconds in the future.
  void cache(const std::string& entries, long long age) {
    std::string text = "<casinolist>" + entries + "</casinolist>";
    FileAPI::writeStrToFile(WEntertainment::cachePath().c_str(), text.data(), static_cast<unsigned>(text.size()));
    UIConfig::writeInt("casinolist_time4", static_cast<int>(TimeManager::singleton()->GetANSITime() - age));
  }
  // The result counts all requests since the test began, not those of this call alone. The limit
  // on rounds keeps an unanswered request from hanging the test.
  std::size_t requestsAfterLoading() {
    casino->loadCasinosInfo();
    for (int round = 0; round < 100 && platform::HttpClient::shared().pendingCount() > 0; ++round) {
      platform::HttpClient::shared().waitForActivity(20);
      platform::HttpClient::shared().poll();
    }
    return server.requests().size();
  }
  // The items of each row, after the list was shown.
  std::vector<int> rowSizes() {
    std::vector<int> sizes;
    for (const auto& row : casino->getThisLListView()->getChildren()) {
      sizes.push_back(static_cast<int>(row->getChildren().size()));
    }
    return sizes;
  }
  // Hiding first makes the second call a real change from hidden to visible, even when the list
  // was already shown.
  void show() {
    casino->setVisible(false);
    casino->setVisible(true);
  }

  // The server's handler reads this text at each request. Members are destroyed in reverse order,
  // so declaring it first keeps it alive as long as the server.
  std::string served = "<casinolist>" + entry(1, 1, "1", "新的") + "</casinolist>";
  platform::testing::LoopbackServer server{[this](const platform::testing::LoopbackServer::Request&) {
    platform::testing::LoopbackServer::Reply reply;
    reply.body = served;
    return reply;
  }};
  platform::Ref<WEntertainment> casino;
};

TEST_F(CasinoListTest, ACacheIsUsedForHalfAnHour) {
  struct Case {
    long long age;
    std::size_t requests;
  };
  // Request counts add up: 1799 s is still fresh, 1800 s fetches once, and a save time in the
  // future fetches again, making 2. The cache is rewritten each time because a fetch replaces it.
  for (const Case& c : {Case{1799, 0}, Case{1800, 1}, Case{-5, 2}}) {
    cache(entry(9, 1, "0", "缓存"), c.age);
    EXPECT_EQ(requestsAfterLoading(), c.requests) << "saved " << c.age << " s ago";
  }
  EXPECT_EQ(casino->entries().at(0)->sname, "新的");
  std::optional<std::string> saved = platform::FileUtils::shared().readFile(WEntertainment::cachePath());
  EXPECT_EQ(saved, served) << "a fetched list replaces the cache";
}

TEST_F(CasinoListTest, EntriesAreSortedByPosition) {
  ASSERT_TRUE(read(entry(30, 1, "0") + entry(10, 1, "1") + entry(20, 3, "http://x/y")));
  std::vector<int> order;
  for (const auto& info : casino->entries()) {
    order.push_back(info->posid);
  }
  EXPECT_EQ(order, (std::vector<int>{10, 20, 30}));
  EXPECT_TRUE(casino->isLoaded());
}

TEST_F(CasinoListTest, ADocumentWithoutEntriesKeepsTheOldOnesAndEmptyElementsReadAsNothing) {
  ASSERT_TRUE(read("<pos><posid>4</posid><sname/><classid/></pos>"));
  EXPECT_EQ(casino->entries().at(0)->sname, "");
  EXPECT_EQ(casino->entries().at(0)->classid, 0);
  // A root element without entries still counts as read and leaves the old entry in place; a
  // document with no root fails.
  ASSERT_TRUE(read("<other/>"));
  EXPECT_EQ(casino->entries().size(), 1u);
  TiXmlDocument empty;
  EXPECT_FALSE(casino->loadCasinosInfoFromXML(&empty));
}

TEST_F(CasinoListTest, ASkippedEntryStillCountsForTheColumns) {
  casino->getThisLListView()->setColumnCount(3);
  // Class 9 is not shown but uses up its column. Entries 1 to 3 fill the first row with two items,
  // and 4 and 5 make the second; counting shown items alone would give 3 and 1.
  read(entry(1, 1, "0") + entry(2, 9, "0") + entry(3, 1, "1") + entry(4, 3, "http://a/b") + entry(5, 1, "1"));
  show();
  EXPECT_EQ(rowSizes(), (std::vector<int>{2, 2}));
  casino->getThisLListView()->setColumnCount(0);
  show();
  EXPECT_TRUE(rowSizes().empty()) << "no columns, no grid";
}

TEST_F(CasinoListTest, BuildVariantSevenShowsNoMiniGamesOrPages) {
  WRoomList* rooms = SceneHall::singleton()->roomList();
  ROOMINFO room{};
  room.m_nRoomId = 0;
  rooms->setRoomCount(1, &room);
  UIConfig::verType = 7;
  // Detail 0 of the class 2 entry matches the room id set above, so that entry alone has something
  // to show.
  read(entry(1, 1, "0") + entry(2, 3, "http://a/b") + entry(3, 2, "0"));
  show();
  EXPECT_EQ(rowSizes(), (std::vector<int>{1})) << "only the room";
  rooms->setRoomCount(0, nullptr);
}

TEST_F(CasinoListTest, MiniGamesAreOfferedAndOpenedUnlessTheCasinoIsClosed) {
  // The class 2 entry comes first but is no mini-game, so the next one, with detail 1 for
  // blackjack, is what MINIGAME_ANY opens.
  read(entry(1, 2, "0") + entry(2, 1, "1") + entry(3, 1, "0"));
  EXPECT_TRUE(casino->haveMiniGame(WEntertainment::MINIGAME_ANY));
  EXPECT_TRUE(casino->haveMiniGame(WEntertainment::MINIGAME_TIGER));
  EXPECT_FALSE(casino->haveMiniGame(5));
  CommonLayout* common = CommonLayout::singleton();
  common->hideMiniGameWindows();
  casino->playMiniGame(WEntertainment::MINIGAME_ANY);
  ASSERT_TRUE(common->m_pBlackJack);
  EXPECT_TRUE(common->m_pBlackJack->isVisible()) << "the first mini-game entry decides";
  common->hideMiniGameWindows();
  UIConfig::auditing = true;
  EXPECT_FALSE(casino->haveMiniGame(WEntertainment::MINIGAME_ANY));
  casino->playMiniGame(WEntertainment::MINIGAME_ANY);
  EXPECT_FALSE(common->m_pBlackJack->isVisible());
  show();
  EXPECT_FALSE(common->m_pBlackJack->isVisible()) << "showing the list hides the mini-games";
  // The blackjack tests make their own window.
  common->m_pBlackJack->removeFromParent();
  common->m_pBlackJack = nullptr;
}

TEST_F(CasinoListTest, APageOpensOnlyWhenItIsAWebAddress) {
  read(entry(1, 3, "https://example.test/page", "活动") + entry(2, 3, "file:///etc/passwd", "坏"));
  // Calls logged earlier are thrown away, so that the count below covers only the two clicks.
  platform::HostCallLog::shared().takeAll();
  platform::Ref<VControl> item(VControl::create());
  // The clicked item carries the posid of its entry, by which the handler finds the address and
  // title.
  item->setUserValue(1);
  casino->onBtnCasinoClicked(item.get(), {});
  item->setUserValue(2);
  casino->onBtnCasinoClicked(item.get(), {});
  auto calls = platform::HostCallLog::shared().takeAll();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "WebBrowser");
  EXPECT_EQ(calls[0].args.at(1), "活动");
}

}  // namespace
