// The road from the login page through the lobby (with the free-gift tab
// that new notices open on a first start), the chooser and its room list
// into a room's queue and back, on each screen shape, with a picture of
// every stop.
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/login/SceneLogin.h"
#include "ClientCore/app/SceneManager.h"
#include "DriveSession.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "ShopRewards/notice/WNotice.h"
#include "journeys/support/LobbyJourney.h"

namespace {

bool drawsPicture(const Json::Value& frame, const std::string& file) {
  for (const Json::Value& picture : frame["pictures"]) {
    if (picture["file"].asString() == file) {
      return true;
    }
  }
  return false;
}

bool drawsControl(const Json::Value& frame, const std::string& key) {
  for (const Json::Value& control : frame["controls"]) {
    if (control["key"].asString() == key) {
      return true;
    }
  }
  return false;
}

class LobbyRoadJourneyTest : public journey::LobbyJourney {
 protected:
  void walk(int width, int height) {
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    startClient("road-" + size, width, height);
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{"roadwalker", practice::md5Hex("walk1234"), "青竹", 1, 0});
    session->step(3000);
    journey::closeFirstStartRegistration();
    session->step(500);
    EXPECT_TRUE(drawsPicture(frame(), "pic/login/star_26.png")) << "the login page plays its animation";
    shot("road-login-" + size + ".png");
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    pointAtThisService(window);
    window->setAccountText("roadwalker");
    window->setPasswordText("walk1234");
    ASSERT_TRUE(session->tapControl("btnStart"));
    session->step(3000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
    // Every notice is new on a first start: the free-gift tab opens over
    // the lobby, and its close button leaves the bare lobby.
    session->step(1000);
    ASSERT_TRUE(WNotice::shared()->isVisible()) << "the free-gift tab on a first start";
    EXPECT_TRUE(journey::shows(frame(), "参加比赛，赢取丰厚奖品"));
    shot("road-freegift-" + size + ".png");
    ASSERT_TRUE(journey::closeFreeGiftWhenShown(*session));
    session->step(1000);
    shot("road-lobby-" + size + ".png");

    ASSERT_TRUE(run("tap btnOrdinary"));
    session->step(2000);
    Json::Value chooser = frame();
    for (const char* key : {"btnGoLeft", "btnGoRight", "btnReturn", "btnQuickstart"}) {
      EXPECT_TRUE(drawsControl(chooser, key)) << key;
    }
    shot("road-chooser-" + size + ".png");

    std::string room = journey::centreOfText(frame(), "房");
    ASSERT_FALSE(room.empty()) << "the chooser lists the rooms";
    ASSERT_TRUE(run("tap " + room));
    session->step(1500);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneRoom::singleton());
    EXPECT_TRUE(journey::shows(frame(), "正在为您寻找合适对手")) << "queued on entering";
    shot("road-room-" + size + ".png");

    ASSERT_TRUE(run("tap btnReturn"));
    session->step(1500);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
    EXPECT_FALSE(WNotice::shared()->isVisible()) << "the tab opens once, not at every opening of the lobby";
    shot("road-back-" + size + ".png");
  }
};

TEST_F(LobbyRoadJourneyTest, OnAWideScreen) { walk(1280, 720); }

TEST_F(LobbyRoadJourneyTest, OnAScreenOfSixteenByTen) { walk(1280, 800); }

TEST_F(LobbyRoadJourneyTest, OnAFourByThreeScreen) { walk(1024, 768); }

}  // namespace
