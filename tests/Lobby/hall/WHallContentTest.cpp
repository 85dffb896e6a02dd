#include "Lobby/hall/WHallContent.h"

#include "AppFrame/config/UIConfig.h"
#include "Lobby/hall/HallTestSupport.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WChooseRoom.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

platform::Ref<platform::Dictionary> at(const char* pos, const char* pos1 = nullptr) {
  platform::Ref<platform::Dictionary> entry = platform::Dictionary::make();
  entry->set("pos", pos);
  entry->set("size", "{100,100}");
  if (pos1 != nullptr) {
    entry->set("pos1", pos1);
  }
  return entry;
}

// A panel of four buttons and no animations.
platform::Ref<platform::Dictionary> plainPanel() {
  platform::Ref<platform::Dictionary> panel = platform::Dictionary::make();
  panel->set("btnOrdinary", at("{0,0}", "{50,5}").get());
  panel->set("btnOrdinary2", at("{110,0}").get());
  panel->set("btnMatch", at("{220,0}", "{300,5}").get());
  panel->set("btnEntertainment", at("{330,0}").get());
  panel->set("btnBRNN", at("{440,0}").get());
  platform::Ref<platform::Dictionary> layout = platform::Dictionary::make();
  layout->set("panel", panel.get());
  return layout;
}

class WHallContentTest : public halltest::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    hall = SceneHall::singleton();
    pretendLoggedIn();
    chooser = hall->chooser();
    chooser->hide();
  }
  void TearDown() override {
    chooser->hide();
    UIConfig::closeTheCasino = false;
    HallTest::TearDown();
  }
  // Plays an animation on until the chooser opens (or a second has gone).
  void playOut(platform::KeyframeAnimation* animation) {
    for (int frame = 0; frame < 30 && !chooser->isVisible(); ++frame) {
      animation->update(1.0f / 30);
    }
  }

  SceneHall* hall = nullptr;
  WChooseRoom* chooser = nullptr;
};

TEST_F(WHallContentTest, WithoutCheckAnimationsEveryButtonOpensTheChooserAtOnce) {
  platform::Ref<WHallContent> panel = WHallContent::create();
  panel->readFromPlist(plainPanel().get(), "panel");
  panel->onbtnMatchClick(panel->matchButton(), {});
  ASSERT_TRUE(chooser->isVisible());
  EXPECT_TRUE(chooser->getMatchTab()->isChecked());
  chooser->hide();
  panel->onbtnEntertainmentClick(panel->casinoButton(), {});
  EXPECT_TRUE(chooser->getEntertainmentTab()->isChecked());
}

TEST_F(WHallContentTest, AClickDuringACheckIsIgnoredAndTheFirstButtonsTabOpens) {
  WHallContent* panel = hall->content();
  platform::KeyframeAnimation* check = panel->ownCheck(WHallContent::kOrdinaryTab);
  ASSERT_NE(check, nullptr) << "the lobby's layout gives the ordinary card its own check";
  panel->onbtnOrdinaryClick(panel->ordinaryButton(), {});
  EXPECT_FALSE(chooser->isVisible()) << "the check plays first";
  check->update(1.0f / 30);
  EXPECT_FALSE(panel->ordinaryButton()->isVisible()) << "the check stands in for its card";
  EXPECT_EQ(panel->matchButton()->getTag(), WHallContent::kLocked);
  panel->onbtnMatchClick(panel->matchButton(), {});
  playOut(check);
  ASSERT_TRUE(chooser->isVisible());
  EXPECT_FALSE(chooser->getMatchTab()->isChecked()) << "opened on the first card's tab";
  EXPECT_TRUE(panel->ordinaryButton()->isVisible());
  EXPECT_FALSE(check->isVisible());
  EXPECT_EQ(panel->matchButton()->getTag(), WHallContent::kFree);
  EXPECT_FALSE(panel->ownCheck(WHallContent::kMatchTab)->isVisible()) << "the match check never ran";
}

TEST_F(WHallContentTest, TheSecondOrdinaryCardUsesTheSharedCheck) {
  WHallContent* panel = hall->content();
  platform::KeyframeAnimation* shared = panel->sharedCheck();
  ASSERT_NE(shared, nullptr);
  panel->onbtnOrdinary2Click(panel->ordinary2Button(), {});
  EXPECT_EQ(shared->getTag(), WHallContent::kOrdinary2Tab);
  EXPECT_EQ(shared->currentMovement(), 2);
  playOut(shared);
  EXPECT_TRUE(chooser->isVisible());
}

TEST_F(WHallContentTest, InDpadModeButtonsOpenAtOnceAndEventsChangeNothing) {
  VControl::AllowNavigate = true;
  WHallContent* panel = hall->content();
  panel->onbtnOrdinaryClick(panel->ordinaryButton(), {});
  EXPECT_TRUE(chooser->isVisible());
  chooser->hide();
  platform::KeyframeAnimation* check = panel->ownCheck(WHallContent::kMatchTab);
  panel->AnimotionCompleteEvent(check, platform::KeyframeEventKind::Start, "check", "");
  EXPECT_TRUE(panel->matchButton()->isVisible());
  EXPECT_EQ(panel->ordinaryButton()->getTag(), WHallContent::kFree);
}

TEST_F(WHallContentTest, WithTheCasinoClosedTheOtherCardsMoveToTheirSecondPlaces) {
  UIConfig::closeTheCasino = true;
  platform::Ref<WHallContent> panel = WHallContent::create();
  panel->readFromPlist(plainPanel().get(), "panel");
  EXPECT_FALSE(panel->casinoButton()->isVisible());
  EXPECT_FALSE(panel->brnnButton()->isVisible());
  EXPECT_EQ(panel->ordinaryButton()->getPosition(), (platform::Point{50, 5}));
  EXPECT_EQ(panel->matchButton()->getPosition(), (platform::Point{300, 5}));
  EXPECT_EQ(panel->ordinary2Button()->getPosition(), (platform::Point{110, 0}));
}

}  // namespace
