/*
 * Steps the queue animation with a hand-driven clock and works the room chooser's tabs and arrows
 * by calling their handlers. Both act on time or input only when visited, so a test changes the
 * clock or holds an arrow and then calls visit(). The chooser is the hall's own and also shows or
 * hides the hall's room list, which is why the tests look at both.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WChooseRoom.h"
#include "Lobby/room/WRoomAnimation.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/render/Sprite.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

class RoomPanelsTest : public apptest::AppTestEnvironment {
 protected:
  platform::Ref<WRoomAnimation> animationFrom(const char* frameSize) {
    platform::Ref<WRoomAnimation> animation(WRoomAnimation::create());
    platform::Dictionary* room = UIConfig::sharedDict()->dictionary("room");
    platform::Dictionary* section = room->dictionary(WRoomAnimation::kSection);
    // The size is written into the shared section before the animation reads it, since it decides
    // between walking and changing in place; null keeps the configured size.
    if (frameSize != nullptr) {
      section->set("animationSize", platform::Value(frameSize));
    }
    animation->readFromPlist(room, WRoomAnimation::kSection);
    return animation;
  }

  // One frame of the clock and one visit.
  void after(WRoomAnimation* animation, unsigned ms) {
    clock.advance(ms);
    animation->visit();
  }
};

TEST_F(RoomPanelsTest, WithoutItsSectionTheQueueAnimationStaysHidden) {
  platform::Ref<WRoomAnimation> animation(WRoomAnimation::create());
  // The "hall" dictionary has no section for the animation.
  animation->readFromPlist(UIConfig::sharedDict()->dictionary("hall"), WRoomAnimation::kSection);
  EXPECT_FALSE(animation->isVisible());
}

TEST_F(RoomPanelsTest, TheRunnerWalksInStepsThenTheHousesBlink) {
  platform::Ref<WRoomAnimation> animation = animationFrom("{78,87}");
  animation->Lighting(true);
  animation->Runing(true);
  float start = animation->runner()->getPositionX();
  // The interval must be exceeded, not just reached: at 100 ms nothing moves, at 101 ms the runner
  // advances by 2 and shows frame 1.
  after(animation.get(), 100);
  EXPECT_EQ(animation->runner()->getPositionX(), start) << "not more than 100 ms yet";
  after(animation.get(), 1);
  EXPECT_EQ(animation->runner()->getPositionX(), start + 2);
  EXPECT_EQ(animation->frameIndex(), 1);
  // Put at the end of the walk, the runner waits for the slower blink: 300 ms is too short, but
  // 300 + 200 = 500 passes 400. The blink then takes the runner out of sight and switches the
  // house from lit to dark.
  animation->runner()->setPosition(WRoomAnimation::kWalkEndX, 0);
  after(animation.get(), 300);
  EXPECT_EQ(animation->runner()->getPositionX(), WRoomAnimation::kWalkEndX) << "blinks wait 400 ms";
  after(animation.get(), 200);
  EXPECT_EQ(animation->runner()->getPositionX(), WRoomAnimation::kOutOfSightX);
  EXPECT_FALSE(animation->isLit());
  EXPECT_TRUE(animation->darkHouse()->isVisible());
  EXPECT_FALSE(animation->litHouse()->isVisible());
}

TEST_F(RoomPanelsTest, AShortFrameChangesInPlaceEveryFourHundredMilliseconds) {
  platform::Ref<WRoomAnimation> animation = animationFrom("{100,78}");
  animation->Runing(true);
  EXPECT_EQ(animation->runner()->getPositionX(), WRoomAnimation::kShortFrameX);
  after(animation.get(), 200);
  EXPECT_EQ(animation->frameIndex(), 0);
  // The two waits add up to 401 ms, just past 400, and the frame changes without a step.
  after(animation.get(), 201);
  EXPECT_EQ(animation->frameIndex(), 1);
  EXPECT_EQ(animation->runner()->getPositionX(), WRoomAnimation::kShortFrameX) << "it does not move";
}

TEST_F(RoomPanelsTest, ARunnerWithoutAPictureNeverAnimates) {
  platform::Ref<WRoomAnimation> animation(WRoomAnimation::create());
  // No layout was read, so the runner has no picture; a whole second, longer than both intervals,
  // must still change nothing.
  animation->Runing(true);
  after(animation.get(), 1000);
  EXPECT_EQ(animation->frameIndex(), 0);
  EXPECT_EQ(animation->runner()->getPositionX(), 0);
}

TEST_F(RoomPanelsTest, TheChooserOpensOnTheAskedTabAndATabTappedAgainStays) {
  WChooseRoom* chooser = SceneHall::singleton()->chooser();
  chooser->show(ROOMINDEX_MOREGAMES);
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_FALSE(chooser->getOrdinaryTab()->isChecked());
  EXPECT_FALSE(chooser->getMatchTab()->isChecked());
  EXPECT_FALSE(SceneHall::singleton()->roomList()->isVisible());
  EXPECT_FALSE(chooser->isNeverShown());

  // The value 0 belongs to none of these tabs, so all four have to be unchecked.
  chooser->show(static_cast<RoomIndex>(0));
  for (VCheckBox* tab : {chooser->getOrdinaryTab(), chooser->getOrdinary2Tab(), chooser->getMatchTab(),
                         chooser->getEntertainmentTab()}) {
    EXPECT_FALSE(tab->isChecked());
  }

  chooser->show(ROOMINDEX_ORDINARY);
  EXPECT_TRUE(chooser->getOrdinaryTab()->isChecked());
  EXPECT_TRUE(SceneHall::singleton()->roomList()->isVisible());
  // A check box flips before its callback runs: tapped again, it reads unchecked.
  chooser->getOrdinaryTab()->setChecked(false);
  chooser->onCbOrdinaryClick(chooser->getOrdinaryTab(), {});
  EXPECT_TRUE(chooser->getOrdinaryTab()->isChecked());
  EXPECT_TRUE(SceneHall::singleton()->roomList()->isVisible());

  chooser->updateForTheCasino();
  EXPECT_FALSE(chooser->getEntertainmentTab()->isVisible());
  // The casino page opens even though its tab is hidden: the tab is still checked, and the quick
  // start button and the room list make way.
  chooser->show(ROOMINDEX_CASINO);
  EXPECT_TRUE(chooser->getEntertainmentTab()->isChecked());
  EXPECT_FALSE(chooser->getQuickstartButton()->isVisible());
  EXPECT_FALSE(SceneHall::singleton()->roomList()->isVisible());

  chooser->hide();
  EXPECT_FALSE(chooser->isVisible());
}

TEST_F(RoomPanelsTest, AHeldArrowWithNoListShownDoesNothingAndStopsOnRelease) {
  WChooseRoom* chooser = SceneHall::singleton()->chooser();
  // This page hides the room list, so a held arrow has nothing to scroll; the direction is still
  // kept until the release.
  chooser->show(ROOMINDEX_MOREGAMES);
  chooser->onbtnNextTouchBegan(nullptr, {});
  chooser->visit();
  EXPECT_EQ(chooser->getScrollDirection(), WChooseRoom::SCROLL_RIGHT);
  chooser->onbtnNextTouchEnd(nullptr, {});
  EXPECT_EQ(chooser->getScrollDirection(), WChooseRoom::SCROLL_NONE);
}

TEST_F(RoomPanelsTest, AHeldArrowDragsTheStripOfRoomsItsWay) {
  std::vector<ROOMINFO> rooms(8);
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    rooms[i].m_nRoomId = static_cast<std::int16_t>(i);
    std::snprintf(rooms[i].m_sName, sizeof rooms[i].m_sName, "房%zu", i);
    rooms[i].m_nMaxGold = ROOMINFO::kNoUpperLimit;
  }
  SceneHall* hall = SceneHall::singleton();
  hall->setRoomCount(static_cast<int>(rooms.size()), rooms.data());
  WChooseRoom* chooser = hall->chooser();
  chooser->show(ROOMINDEX_ORDINARY);
  VListView* strip = hall->roomList()->getThisLListView();
  ASSERT_FALSE(strip->isVertical()) << "the rooms lie side by side";
  // Starting from offset 0, any positive value afterwards comes from the right arrow.
  strip->setScrollOffset(0);

  chooser->onbtnNextTouchBegan(nullptr, {});
  // The strip moves during visit() for as long as the arrow is held, so three calls stand for
  // three frames.
  for (int frame = 0; frame < 3; ++frame) {
    chooser->visit();
  }
  float afterRight = strip->getScrollOffset();
  EXPECT_GT(afterRight, 0) << "the right arrow brings later rooms in";
  chooser->onbtnNextTouchEnd(nullptr, {});

  chooser->onbtnPrevTouchBegan(nullptr, {});
  chooser->visit();
  EXPECT_LT(strip->getScrollOffset(), afterRight) << "the left arrow goes back";
  chooser->onbtnPrevTouchEnd(nullptr, {});
  chooser->hide();
  // The hall is a singleton, so the eight rooms are taken out again; with a count of 0 no records
  // are needed.
  hall->setRoomCount(0, nullptr);
}

}  // namespace
