/*
 * Drives the other-games window end to end against a loopback HTTP server that answers the list,
 * details and reward requests. A test feeds games in, either by a fetch through the server or by
 * parsing XML directly, and then taps entries by index. Network replies take effect only while
 * settle() polls the client, so a test settles before it looks at requests or at boxes that a
 * reply causes. Results are read from the window's game list, the shown boxes, the server's
 * recorded requests and the host call log. A last test covers the string checks for addresses,
 * package names and file names on their own.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "ClientCore/text/FileAPI.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/casino/WebAddress.h"
#include "Platform/host/HostCallLog.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "Platform/support/LoopbackServer.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

using apptest::ShownBox;
using apptest::takeShownBoxes;

// Builds one list entry. The texts go in unescaped, so they must hold no XML special characters.
// The package follows from the id: game 11 becomes com.example.g11, the name the launch test
// expects to find in the host call log.
std::string game(int id, const char* name, const char* download, const char* pic = "ddz.png",
                 const char* size = "15M") {
  return "<game id=\"" + std::to_string(id) + "\"><name>" + name + "</name><downurl>" + download +
         "</downurl><package>com.example.g" + std::to_string(id) + "</package><pic>" + pic + "</pic><size>" + size +
         "</size></game>";
}

class MoreGamesTest : public apptest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    platform::Deployment::shared().set("webBase", server.url("/"));
    // The reward test recomputes the digest with this same secret, so the two strings must stay
    // equal.
    platform::Deployment::shared().set("signingSecret", "test-secret-0001");
    UIConfig::discardLoadedLists();
    CLIENTUSER me = apptest::userRecord(77, "青竹", 0);
    manager->newPlayer(&me);
    // This id, not the player record's 77, is the one that shows up in the signed reward fields as
    // 5150.
    manager->m_nChrDBID = 5150;
    games = platform::Ref<WOtherGame>(WOtherGame::create());
    games->readFromPlist(UIConfig::sharedDict()->dictionary("hall"), WOtherGame::kSection);
    // Drops the host calls made during set-up, so a test sees those of its own actions.
    platform::HostCallLog::shared().takeAll();
  }
  void TearDown() override {
    // Pending requests go first, while the window and the server are still alive; both are members
    // and outlast this method.
    platform::HttpClient::shared().cancelAll();
    PlayerTest::TearDown();
  }
  // Polls until no request is pending. The count is read anew each round, so a request started
  // while a reply is being handled is waited for too. The limit of 100 rounds makes a request that
  // never completes fail the test's expectations instead of hanging it.
  void settle() {
    for (int round = 0; round < 100 && platform::HttpClient::shared().pendingCount() > 0; ++round) {
      platform::HttpClient::shared().waitForActivity(20);
      platform::HttpClient::shared().poll();
    }
  }
  // Goes straight to the parser, without cache or network, and adds the root element that the
  // entries need.
  bool readGames(const std::string& entries) {
    TiXmlDocument document;
    document.Parse(("<gamelist>" + entries + "</gamelist>").c_str());
    return games->loadGameListFromXML(&document);
  }
  // Calls the click handler with a bare control that carries just the tag. The handler takes the
  // tag as the index into games(), so a tap works even when showGames() has built no rows.
  void tap(int index) {
    platform::Ref<VControl> button(VControl::create());
    button->setTag(index);
    games->onBtnGameClicked(button.get(), {});
  }
  std::vector<platform::testing::LoopbackServer::Request> requests(const std::string& path) {
    std::vector<platform::testing::LoopbackServer::Request> found;
    for (const auto& request : server.requests()) {
      // rfind with position 0 is a prefix test, so "/moregames/list" also matches a target with a
      // query string behind it.
      if (request.target.rfind(path, 0) == 0) {
        found.push_back(request);
      }
    }
    return found;
  }

  // Read when a request is answered, so a test can change the reply between two taps. The part
  // after the bar is the text that gets shown.
  std::string reward = "1|安装后即可获得奖励";
  // Declared after reward, which its handler reads, and so destroyed before it. Any path that is
  // neither list nor details gets the reward reply.
  platform::testing::LoopbackServer server{[this](const platform::testing::LoopbackServer::Request& request) {
    platform::testing::LoopbackServer::Reply reply;
    if (request.target.rfind("/moregames/list", 0) == 0) {
      reply.body =
          "<gamelist>" + game(11, "斗地主", "http://x/ddz.apk") + game(4, "本游戏", "http://x/mj.apk") + "</gamelist>";
    } else if (request.target.rfind("/moregames/details", 0) == 0) {
      reply.body = "<gameconfig><game><gameid>11</gameid><intro>好玩</intro><gold>2000</gold></game></gameconfig>";
    } else {
      reply.body = reward;
    }
    return reply;
  }};
  platform::Ref<WOtherGame> games;
};

TEST_F(MoreGamesTest, TodaysCachedListIsUsedAndYesterdaysIsFetchedAgain) {
  std::string cached = "<gamelist>" + game(21, "缓存的", "http://x/c.apk") + "</gamelist>";
  FileAPI::writeStrToFile(WOtherGame::gameListPath().c_str(), cached.data(), static_cast<unsigned>(cached.size()));
  // The cached file counts as today's through this stored day number, so both must be in place
  // before loadGames().
  UIConfig::writeInt("gamelist_time4", TimeManager::singleton()->GetDayTime());
  games->loadGames();
  settle();
  EXPECT_TRUE(requests("/moregames/list").empty());
  EXPECT_EQ(games->games().at(0)->name, "缓存的");
  EXPECT_EQ(requests("/moregames/details").size(), 1u) << "the details had no cache";

  UIConfig::writeInt("gamelist_time4", TimeManager::singleton()->GetDayTime() - 1);
  games->loadGames();
  settle();
  // The server's record is never emptied, so this one request covers both loads: none for the
  // first, one for the second.
  ASSERT_EQ(requests("/moregames/list").size(), 1u);
  EXPECT_NE(requests("/moregames/list")[0].target.find("v=" + UIConfig::versionName), std::string::npos);
  // The server lists ids 11 and 4, and the entry with id 4 is dropped.
  ASSERT_EQ(games->games().size(), 1u) << "this game itself is never listed";
  EXPECT_EQ(games->games()[0]->name, "斗地主");
  EXPECT_EQ(UIConfig::readInt("gamelist_time4", 0), TimeManager::singleton()->GetDayTime());
}

TEST_F(MoreGamesTest, GamesFillRowsOfTheListsColumns) {
  games->listView()->setColumnCount(3);
  // Four games in three columns give two rows, the first with three cells and the second with one.
  readGames(game(1, "一", "http://x/1") + game(2, "二", "http://x/2") + game(3, "三", "http://x/3") +
            game(5, "五", "http://x/5"));
  games->showGames();
  ASSERT_EQ(games->listView()->getCount(), 2);
  EXPECT_EQ(games->listView()->getChildByTag(0)->getChildren().size(), 3u);
  EXPECT_EQ(games->listView()->getChildByTag(1)->getChildren().size(), 1u);
  games->listView()->setColumnCount(0);
  games->showGames();
  EXPECT_EQ(games->listView()->getCount(), 0) << "no columns, no grid";
}

TEST_F(MoreGamesTest, AnInstalledGameWithoutADownloadIsGreyAndNotReleased) {
  readGames(game(1, "捕鱼", "") + game(2, "围棋", "http://x/2", "../../etc/x.png"));
  // Even with the installed flag set, the empty download address decides the outcome: the tap
  // brings the not-released message and no launch.
  games->games()[0]->installed = true;
  games->showGames();
  tap(0);
  std::vector<ShownBox> shown = takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "亲！【捕鱼】还没有正式发布，我们正在努力开发中，敬请期待。");
  EXPECT_FALSE(shown[0].ok);
  tap(7);
  EXPECT_TRUE(takeShownBoxes().empty()) << "a tag out of range does nothing";
}

TEST_F(MoreGamesTest, DownloadingAsksWithTheSizeAfterSendingTheSignedReward) {
  readGames(game(11, "斗地主", "http://x/ddz.apk", "ddz.png", "15M") +
            game(12, "象棋", "http://x/xq.apk", "xq.png", ""));
  tap(0);
  settle();
  std::vector<ShownBox> shown = takeShownBoxes();
  ASSERT_EQ(shown.size(), 2u);
  // The question appears during the tap itself, while the reward text has to wait for the reply
  // that settle() delivers, hence this order.
  EXPECT_EQ(shown[0].text, "您还未安装“斗地主”，是否立即下载并安装(大小：15M)？");
  EXPECT_EQ(shown[1].text, "安装后即可获得奖励") << "the reward's answer follows the question";
  auto sent = requests("/moregames/gift");
  ASSERT_EQ(sent.size(), 1u);
  std::string target = sent[0].target;
  // The 7 is the length of "fields=", taken off both the start and the length, which leaves the
  // text between it and "&auth=".
  std::string fields = target.substr(target.find("fields=") + 7, target.find("&auth=") - target.find("fields=") - 7);
  std::string decoded = URLDecode(fields);
  // These twelve characters hold the player's id 5150 and the game id 11; the fields after them
  // are not compared.
  EXPECT_EQ(decoded.substr(0, 12), "1|5150|2|11|");
  // The digest is made over the decoded fields with one more bar appended, not over the
  // percent-encoded text. It is the last parameter, so the rest of the target is the digest.
  EXPECT_EQ(target.substr(target.find("&auth=") + 6), SignedRequest::digest(decoded + "|", "test-secret-0001"));
  EXPECT_EQ(fields.find('|'), std::string::npos) << "the fields travel percent-encoded";

  reward = "1";
  tap(1);
  settle();
  shown = takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u) << "a one-field reward reply shows nothing";
  // With an empty size the bracketed part of the question falls away.
  EXPECT_EQ(shown[0].text, "您还未安装“象棋”，是否立即下载并安装 ？");
}

TEST_F(MoreGamesTest, ConfirmingStartsTheDownloadOfAWebAddressOnly) {
  readGames(game(11, "斗地主", "http://x/ddz.apk") + game(12, "坏", "ftp://x/bad.apk"));
  games->showGames();
  // OK is pressed for both games, so the single startDownLoad call counted below shows that the
  // ftp address never reaches the host. The presses come before takeShownBoxes(), which answers
  // the boxes itself.
  for (int index : {0, 1}) {
    tap(index);
    WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
    box->onBtnClicked(box->okButton(), {});
  }
  settle();
  takeShownBoxes();
  int downloads = 0;
  for (const auto& call : platform::HostCallLog::shared().takeAll()) {
    downloads += call.method == "startDownLoad" ? 1 : 0;
  }
  EXPECT_EQ(downloads, 1);
  EXPECT_TRUE(games->needsShow()) << "the list is rebuilt to show the download";
}

TEST_F(MoreGamesTest, AGameThatDoesNotStartLeavesTheLobbyRunning) {
  readGames(game(11, "斗地主", "http://x/ddz.apk"));
  games->games()[0]->installed = true;
  WLogin* login = WLogin::shared();
  // Set by hand so that a disconnect on launching would show. It is put back to false below
  // because the login object is shared beyond this test.
  login->m_bConnected = true;
  tap(0);
  EXPECT_TRUE(login->m_bConnected) << "the desktop host starts no other game, so the player stays";
  // Changed after parsing, so it is the check made at the tap that has to stop this name.
  games->games()[0]->package = "com.x; rm -rf /";
  tap(0);
  login->m_bConnected = false;
  std::vector<std::string> started;
  for (const auto& call : platform::HostCallLog::shared().takeAll()) {
    if (call.method == "startOtherApp") {
      started.push_back(call.args.at(0));
    }
  }
  EXPECT_EQ(started, (std::vector<std::string>{"com.example.g11"}))
      << "a package name that is not one is never handed on";
}

// The refused addresses have another scheme, an empty host or a space, and the scheme may be in
// capitals. A package name needs text around each dot, so "com..x" and ".com" fail. The name ".."
// is refused although it has no slash.
TEST(OutsideValues, AddressesPackagesAndFileNamesAreChecked) {
  EXPECT_TRUE(isWebAddress("https://a.example/x"));
  EXPECT_TRUE(isWebAddress("HTTP://a"));
  EXPECT_FALSE(isWebAddress("javascript:alert(1)"));
  EXPECT_FALSE(isWebAddress("http:///etc"));
  EXPECT_FALSE(isWebAddress("http://a b"));
  EXPECT_TRUE(isPackageName("com.mozhuwan.ddz_2"));
  EXPECT_FALSE(isPackageName("com..x"));
  EXPECT_FALSE(isPackageName("com.x;ls"));
  EXPECT_FALSE(isPackageName(".com"));
  EXPECT_TRUE(isBareFileName("ddz.png"));
  EXPECT_FALSE(isBareFileName("../ddz.png"));
  EXPECT_FALSE(isBareFileName(".."));
}

}  // namespace
