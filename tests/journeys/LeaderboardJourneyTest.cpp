/*
 * Checks the leaderboard, the casino list and the page of other games through a logged-in client
 * and the practice service behind it. The tests compare three views: what the frame shows, what
 * the window objects hold, and how many requests the service has counted. Those counters add up
 * over a session, so an unchanged number proves that a cache was used. The last tests walk through
 * the same windows at three sizes for screenshots.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/SceneManager.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/room/WChooseRoom.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "journeys/support/LobbyJourney.h"
#include "src/login/Accounts.h"
#include "src/web/GameListsWeb.h"
#include "src/web/LeaderboardWeb.h"
#include "src/web/Signature.h"

namespace {

// Used for the first login and for accounts made later, which store its MD5 digest while the login
// window is given the plain text.
constexpr const char* kPassword = "bamboo";

class LeaderboardJourneyTest : public journey::LobbyJourney {
 protected:
  WLeaderboard* leaderboard() { return CommonLayout::singleton()->m_pLeaderboard.get(); }
  practice::LeaderboardWeb* rankings() { return session->service()->module<practice::LeaderboardWeb>(); }
  practice::GameListsWeb* lists() { return session->service()->module<practice::GameListsWeb>(); }

  // Reads the service's stored account, not the client's figure, so it proves that a prize was
  // really booked. The account must exist, as the result is used without a check.
  long long goldOf(const std::string& account) {
    return practice::Accounts(session->service()->store()).byName(account)->gold;
  }
  // Leaves the lobby for the login page and logs in again as `account`.
  void logInAgain(const std::string& account, const std::string& nickname) {
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{account, practice::md5Hex(kPassword), nickname, 0, 0});
    // Leaving the hall takes a step before the login scene is current, and the login window is
    // touched only after that is confirmed. The session itself goes on, so request counters and
    // cached rankings carry over from the earlier login.
    SceneHall::singleton()->leaveHall();
    session->step(1000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneLogin::singleton());
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    window->setAccountText(account);
    window->setPasswordText(kPassword);
    ASSERT_TRUE(session->tapControl("btnStart"));
    session->step(3000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  }
  void openLeaderboard() {
    ASSERT_TRUE(session->tapControl("btnLeaderboard"));
    session->step(500);
    ASSERT_TRUE(leaderboard()->isVisible());
  }
  // Gives an empty name when the window has no own entry in the gold ranking, so a comparison
  // fails with a readable message instead of crashing.
  std::string ownName() {
    const RankInfo* own = leaderboard()->personalOf(RANKTYPE_GOLD);
    return own != nullptr ? own->m_szNickName : "";
  }
  // The windows of the issue at one window size, for looking at.
  void shootEveryWindow(int width, int height) {
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    logInToLobby("social-" + size, width, height, "shots01", kPassword);
    openLeaderboard();
    shot("leaderboard-gold-" + size + ".png");
    // The tab is checked first and then passed to its handler, so the handler finds it in the
    // state that a switch to this tab would leave.
    leaderboard()->earningsTab()->setChecked(true);
    leaderboard()->onCbYesterdayEarn(leaderboard()->earningsTab(), {});
    session->step(500);
    shot("leaderboard-earnings-" + size + ".png");
    leaderboard()->onBtnSeePrize(nullptr, {});
    session->step(200);
    shot("leaderboard-prizes-" + size + ".png");
    leaderboard()->onBackTouchEnd(nullptr, {});
    leaderboard()->onBtnCloseClick(nullptr, {});
    SceneHall::singleton()->chooser()->show(ROOMINDEX_CASINO);
    session->step(1500);
    shot("casino-list-" + size + ".png");
    // The chooser is hidden, with a short step after it, before the button in the hall is tapped
    // for the next window.
    SceneHall::singleton()->chooser()->hide();
    session->step(200);
    ASSERT_TRUE(session->tapControl("btnGame"));
    session->step(1500);
    shot("more-games-" + size + ".png");
  }
};

TEST_F(LeaderboardJourneyTest, RankingsComeFromTheServiceThenFromTheDayCacheThenAfreshForAnotherAccount) {
  logInToLobby("leaderboard", 1280, 720, "rank01", kPassword);
  session->step(1000);
  EXPECT_EQ(rankings()->queries(), 4) << "the gold tab's lists and own entries were asked for at login";
  EXPECT_FALSE(leaderboard()->isVisible()) << "a full-screen leaderboard waits for its button";
  openLeaderboard();
  Json::Value frame = session->frame();
  EXPECT_TRUE(journey::shows(frame, "小李飞刀")) << "the service's first place";
  EXPECT_TRUE(journey::shows(frame, "1,200W")) << "ten million and more is shortened";
  EXPECT_EQ(ownName(), "青竹");
  // The list control holds one row more than the ranking has entries, hence the 1 added to the
  // size.
  EXPECT_EQ(leaderboard()->listOf(RANKTYPE_GOLD)->getCount(),
            static_cast<int>(leaderboard()->shownList(RANKTYPE_GOLD).size()) + 1);

  // The counter must stay at 4 through this second login, while the tab still shows the first
  // place. With rank02 it goes from 4 to 8, since a cached answer also contains the own entry and
  // so must not serve another account.
  logInAgain("rank01", "青竹");
  session->step(1000);
  EXPECT_EQ(rankings()->queries(), 4) << "the same account on the same day reads the day cache";
  openLeaderboard();
  EXPECT_TRUE(journey::shows(session->frame(), "小李飞刀"));

  logInAgain("rank02", "白鹭");
  session->step(1000);
  EXPECT_EQ(rankings()->queries(), 8) << "another account asks afresh";
  openLeaderboard();
  EXPECT_EQ(ownName(), "白鹭");
  EXPECT_TRUE(journey::shows(session->frame(), "白鹭"));
}

TEST_F(LeaderboardJourneyTest, APlacedPlayerPicksTheWeeklyPrizeOnce) {
  logInToLobby("leaderboard-pick", 1280, 720, "rich01", kPassword);
  session->step(1000);
  openLeaderboard();
  EXPECT_TRUE(leaderboard()->canPickWkGift()) << "placed among the first fifty this week";
  leaderboard()->onBtnSeePrize(nullptr, {});
  session->step(200);
  ASSERT_TRUE(leaderboard()->pickButton()->isEnabled());
  // Taken from the store just before the tap, so the later comparison covers the prize alone. One
  // successful pick must show in three places: the button is disabled, the state is PICK_PICKED
  // and the stored gold has grown.
  long long before = goldOf("rich01");
  ASSERT_TRUE(session->tapControl("btnReceiveAwards"));
  session->step(1000);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_TRUE(journey::shows(session->frame(), "恭喜您获得第")) << "the service's answer is shown";
  EXPECT_FALSE(leaderboard()->pickButton()->isEnabled());
  EXPECT_EQ(leaderboard()->m_nWkGoldPickState, WLeaderboard::PICK_PICKED);
  EXPECT_GT(goldOf("rich01"), before);
  shot("leaderboard-picked-1280x720.png");
}

TEST_F(LeaderboardJourneyTest, TheCasinoListAndMoreGamesComeFromTheService) {
  logInToLobby("casino", 1280, 720, "casino01", kPassword);
  session->step(1000);
  // The casino list is requested once during login, before anyone opens it. The list of other
  // games is different: its counter is checked after its button was tapped.
  EXPECT_EQ(lists()->casinoRequests(), 1);
  WEntertainment* casino = SceneHall::singleton()->casinoList();
  ASSERT_TRUE(casino->isLoaded());
  EXPECT_TRUE(casino->haveMiniGame(WEntertainment::MINIGAME_BLACKJACK));
  SceneHall::singleton()->chooser()->show(ROOMINDEX_CASINO);
  session->step(500);
  Json::Value frame = session->frame();
  EXPECT_TRUE(journey::shows(frame, "欢乐21点"));
  EXPECT_TRUE(journey::shows(frame, "扑克老虎机"));
  // The service's casino list alone does not decide what is shown; a match entry also has to be
  // found in the match list.
  EXPECT_FALSE(journey::shows(frame, "周末争霸赛")) << "a match the match list does not hold is left out";
  SceneHall::singleton()->chooser()->hide();
  session->step(200);

  ASSERT_TRUE(session->tapControl("btnGame"));
  session->step(1500);
  WOtherGame* games = SceneHall::singleton()->moreGames();
  ASSERT_TRUE(games->isVisible());
  EXPECT_EQ(lists()->gameListRequests(), 1);
  frame = session->frame();
  EXPECT_TRUE(journey::shows(frame, "欢乐斗地主"));
  EXPECT_TRUE(journey::shows(frame, "下载奖励2000手气"));
  EXPECT_FALSE(journey::shows(frame, "墨竹湾麻将")) << "this game is not offered to itself";
}

// Each size is a test of its own and so gets a new fixture and login, which keeps windows left
// open at one size out of the next.
TEST_F(LeaderboardJourneyTest, EveryWindowAt1280x720) { shootEveryWindow(1280, 720); }

TEST_F(LeaderboardJourneyTest, EveryWindowAt1280x800) { shootEveryWindow(1280, 800); }

TEST_F(LeaderboardJourneyTest, EveryWindowAt1024x768) { shootEveryWindow(1024, 768); }

}  // namespace
