#include "Lobby/hall/WHallCircular.h"

#include "AppFrame/config/UIConfig.h"
#include "Lobby/hall/HallTestSupport.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

class WHallCircularTest : public halltest::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    hall = SceneHall::singleton();
    // The lobby's nodes run their actions only inside a running scene.
    hall->onEnter();
    carousel = hall->carousel();
    frameHeight = platform::Director::shared().frameSize().height;
    showTheContentUnturned();
  }
  void TearDown() override {
    showTheContentUnturned();
    WMatchInfo::singleton()->setVisible(false);
    hall->onExit();
    UIConfig::closeTheCasino = false;
    HallTest::TearDown();
  }
  void turnTo(HallCotentIndex index) {
    carousel->setRotationIndex(index, false);
    runFor(1100);
  }
  // The lobby keeps its carousel for the run and every turn adds half a
  // turn to the disc: back on the content, the disc stands as it started
  // only after an even number of turns.
  void showTheContentUnturned() {
    runFor(1100);
    if (carousel->currentIndex() == kHallContent && carousel->angle() % 360 == 0) {
      return;
    }
    if (carousel->currentIndex() == kHallContent) {
      turnTo(kHallMatchList);
    }
    if (carousel->angle() % 360 == 0) {
      turnTo(carousel->currentIndex() == kHallRoomList ? kHallMatchList : kHallRoomList);
    }
    carousel->setRotationIndex(kHallContent, true);
    runFor(1100);
  }

  SceneHall* hall = nullptr;
  WHallCircular* carousel = nullptr;
  float frameHeight = 0;
};

TEST_F(WHallCircularTest, ATurnIgnoresAnotherUntilItEnds) {
  carousel->setRotationIndex(kHallRoomList, false);
  EXPECT_TRUE(carousel->isTurning());
  carousel->setRotationIndex(kHallMatchList, false);
  runFor(1100);
  EXPECT_FALSE(carousel->isTurning());
  EXPECT_EQ(carousel->currentIndex(), kHallRoomList);
  EXPECT_EQ(carousel->angle(), 180);
  VWindow* rooms = hall->panel(kHallRoomList);
  EXPECT_TRUE(rooms->isVisible());
  EXPECT_EQ(rooms->getPosition(), (platform::Point{0, WHallCircular::kPanelDrop}));
  EXPECT_FALSE(hall->panel(kHallContent)->isVisible());
  EXPECT_TRUE(carousel->titleButton(kHallRoomList)->isVisible());
  EXPECT_TRUE(carousel->downPicture()->isVisible());
}

TEST_F(WHallCircularTest, TheMoreGamesWindowSlidesAllTheWayDown) {
  turnTo(kHallMoreGames);
  EXPECT_EQ(hall->panel(kHallMoreGames)->getPosition(), (platform::Point{0, 0}));
}

TEST_F(WHallCircularTest, TurningBackShowsTheContentAtOnceAndLiftsTheListAway) {
  turnTo(kHallMatchList);
  VWindow* matches = hall->panel(kHallMatchList);
  carousel->setRotationIndex(kHallContent, true);
  EXPECT_TRUE(hall->panel(kHallContent)->isVisible()) << "at once";
  EXPECT_FALSE(carousel->titleButton(kHallMatchList)->isVisible());
  runFor(1100);
  EXPECT_EQ(matches->getPosition(), (platform::Point{0, frameHeight - WHallCircular::kPanelDrop}));
  EXPECT_FALSE(matches->isVisible());
  EXPECT_EQ(carousel->currentIndex(), kHallContent);
  EXPECT_EQ(carousel->angle(), 0);
  EXPECT_FALSE(carousel->downPicture()->isVisible());
}

TEST_F(WHallCircularTest, TheJumpListPlacesItsButtonsAndWaitsForTheMatchWindow) {
  turnTo(kHallMatchList);
  WMatchInfo::singleton()->setVisible(true);
  carousel->onbtnTitlteClick(carousel->titleButton(kHallMatchList), {});
  EXPECT_FALSE(carousel->jumpList()->isVisible());
  WMatchInfo::singleton()->setVisible(false);
  carousel->onbtnTitlteClick(carousel->titleButton(kHallMatchList), {});
  ASSERT_TRUE(carousel->jumpList()->isVisible());
  EXPECT_TRUE(carousel->upPicture()->isVisible());
  EXPECT_FALSE(carousel->downPicture()->isVisible());
  // On the match list the match button takes the third place and the casino the first.
  EXPECT_GT(carousel->listButton(3)->getPositionY(), carousel->listButton(1)->getPositionY());
  carousel->onbtnListClick(carousel->listButton(2), {});
  EXPECT_FALSE(carousel->jumpList()->isVisible()) << "a turn hides the list";
  runFor(1100);
  EXPECT_EQ(carousel->currentIndex(), kHallRoomList) << "btn2 names the room list";
}

TEST_F(WHallCircularTest, WithTheCasinoClosedTheTitleButtonsTakeNoTouch) {
  UIConfig::closeTheCasino = true;
  platform::Ref<WHallCircular> closed = WHallCircular::create();
  for (int index = kHallMatchList; index <= kHallCasinoList; ++index) {
    EXPECT_FALSE(closed->titleButton(index)->isCanTouch()) << index;
  }
  EXPECT_TRUE(carousel->titleButton(kHallMatchList)->isCanTouch());
}

}  // namespace
