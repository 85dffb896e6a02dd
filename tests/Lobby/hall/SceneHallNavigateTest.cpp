/*
 * Tests how the lobby behaves under a remote control compared with touch. Each test builds a lobby
 * of its own after choosing the mode, since the mode decides which layout lists are read and which
 * controls are registered by name. Focus is then moved from control to control, and scale,
 * position, opacity and animations are checked both on the control that gains it and on the one
 * that loses it. The shared lobby has to be rebuilt afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppFrame/config/UIConfig.h"
#include "Lobby/hall/HallTestSupport.h"
#include "Lobby/hall/SceneHall.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/windows/VWindow.h"

namespace {

// A lobby of its own, built in the D-pad build or in the touch build, from
// that build's layout lists.
class SceneHallNavigateTest : public halltest::HallTest {
 protected:
  // The mode is set and the loaded lists are dropped before the lobby is created; otherwise it
  // would be laid out from the lists of the other mode.
  void build(bool dpad) {
    VControl::AllowNavigate = dpad;
    UIConfig::discardLoadedLists();
    lobby = SceneHall::create();
    lobby->initialize();
    lobby->controlLayer()->setInControl(true);
  }
  void TearDown() override {
    // Stays empty when a test ends before build(), and then there is nothing to put back.
    if (lobby) {
      lobby->controlLayer()->setInControl(false);
      // The focus refers to one of this lobby's controls, so it is let go before the lobby is.
      VControl::FocusControl.reset();
      lobby.reset();
      // The fresh lobby borrowed the shared banner; the lobby takes it back.
      VControl::AllowNavigate = false;
      // The lists go before the shared lobby is finalized and fetched again, so that it is laid
      // out for touch once more.
      UIConfig::discardLoadedLists();
      SceneHall::singleton()->finalize();
      SceneHall::singleton();
    }
    HallTest::TearDown();
  }
  // Null when no control was registered under the name, which is what the touch test relies on.
  VControl* named(const char* name) const { return lobby->controlLayer()->getRegControl(name); }
  // In world coordinates, so controls under different parents can be compared.
  static platform::Point centreOf(VControl* control) {
    platform::Size size = control->getContentSize();
    return control->convertToWorldSpace({size.width / 2, size.height / 2});
  }

  platform::Ref<SceneHall> lobby;
};

TEST_F(SceneHallNavigateTest, TheRemotesLobbyNamesItsControlsAndHidesWhatARemoteCannotUse) {
  build(true);
  for (const char* name : {"btnshop", "btnbag", "btnprize", "btnactivity", "faststart", "head", "huanlechang",
                           "huanlechang2", "jingjichang", "yulechang", "addgold", "hallbtnPay1", "btnnotice",
                           "btnsetup", "btnexit", "hallbtnHelp", "btnLeaderboard", "btnmenu"}) {
    EXPECT_NE(named(name), nullptr) << name;
  }
  EXPECT_NE(lobby->controlLayer()->getLayout("Main"), nullptr) << "the lobby's navigation file is read";
  // The buttons and the box have different types, and a braced list in a range loop needs a single
  // one.
  for (VControl* gone : {static_cast<VControl*>(lobby->shareButton()), static_cast<VControl*>(lobby->promotionButton()),
                         static_cast<VControl*>(lobby->controlPanelBox()), named("duihuan")}) {
    EXPECT_FALSE(gone->isVisible());
    EXPECT_FALSE(gone->isEnabled());
  }
  EXPECT_FALSE(named("btnfeedback")->isVisible());
  EXPECT_FALSE(named("addsilver")->isVisible());
  // The help and the close button are laid out for the remote.
  for (VControl* shown : {named("hallbtnHelp"), named("btnmenu")}) {
    EXPECT_TRUE(shown->isVisible());
    EXPECT_GT(shown->getContentSize().width, 0);
  }
}

TEST_F(SceneHallNavigateTest, TheFocusedButtonGrowsWithItsLightAndShrinksBack) {
  build(true);
  platform::KeyframeAnimation* light = lobby->buttonFocusAnimation();
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->isVisible()) << "no light before a button has the focus";
  // The gold pay button lies inside the top bar's caption picture: the light
  // stands on it by where it is on the screen.
  VControl* pay = named("hallbtnPay1");
  pay->setFocus();
  EXPECT_TRUE(light->isVisible());
  // The light's position is relative to the bottom bar while the pay button sits in the top bar,
  // so both are brought to world coordinates before they are compared.
  platform::Point onScreen = lobby->bottomBar()->convertToWorldSpace(light->getPosition());
  platform::Point centre = centreOf(pay);
  EXPECT_NEAR(onScreen.x, centre.x, 0.5f);
  EXPECT_NEAR(onScreen.y, centre.y, 0.5f);
  EXPECT_FLOAT_EQ(pay->getScale(), SceneHall::kFocusScale);

  VButton* quick = lobby->quickStartButton();
  // Remembered before the focus moves the button to the left.
  platform::Point rest = quick->getPosition();
  quick->setFocus();
  EXPECT_FLOAT_EQ(pay->getScale(), 1.0f) << "the pay button shrinks back";
  EXPECT_FALSE(light->isVisible()) << "the quick start has its own animation";
  EXPECT_TRUE(lobby->quickStartAnimation()->isVisible());
  EXPECT_LT(quick->getPosition().x, rest.x);
  VControl* bag = named("btnbag");
  float bagX = bag->getPosition().x;
  // Half of the width gained by growing. For a button 100 wide and a scale of 1.2 this would be
  // 10, and moving left by that much keeps the middle in place.
  float shift = bag->getContentSize().width * (SceneHall::kFocusScale - 1.0f) * 0.5f;
  bag->setFocus();
  EXPECT_FALSE(lobby->quickStartAnimation()->isVisible());
  EXPECT_FLOAT_EQ(quick->getScale(), 1.0f);
  // Compared exactly: the old position has to be restored, not calculated back with rounding.
  EXPECT_EQ(quick->getPosition().x, rest.x) << "back at its remembered place";
  EXPECT_TRUE(light->isVisible());
  EXPECT_FLOAT_EQ(bag->getPosition().x, bagX - shift) << "the grown button keeps its middle";
  named("btnshop")->setFocus();
  EXPECT_FLOAT_EQ(bag->getPosition().x, bagX);
  EXPECT_FLOAT_EQ(bag->getScale(), 1.0f);
}

// Dimming applies only while the focus is on a card. Moving to another card swaps the two, and
// moving to a button that is no card brings both back to 255.
TEST_F(SceneHallNavigateTest, AFocusedCardGlowsWhileTheOthersDim) {
  build(true);
  VControl* four = named("huanlechang");
  VControl* match = named("jingjichang");
  four->setFocus();
  EXPECT_TRUE(four->isVisible()) << "the focus rests on a card the player sees";
  EXPECT_EQ(match->getOpacity(), SceneHall::kDimmedCardOpacity);
  match->setFocus();
  EXPECT_EQ(four->getOpacity(), SceneHall::kDimmedCardOpacity);
  EXPECT_EQ(match->getOpacity(), 255);
  named("btnshop")->setFocus();
  EXPECT_EQ(four->getOpacity(), 255);
  EXPECT_EQ(match->getOpacity(), 255);
}

// Without a remote no names are registered and no navigation file or focus light is loaded, so
// code that looks them up must expect null.
TEST_F(SceneHallNavigateTest, TheTouchBuildNamesNothingAndKeepsItsButtons) {
  build(false);
  EXPECT_EQ(named("btnshop"), nullptr);
  EXPECT_EQ(named("btnmenu"), nullptr);
  EXPECT_EQ(lobby->controlLayer()->getLayout("Main"), nullptr);
  EXPECT_TRUE(lobby->shareButton()->isVisible());
  EXPECT_TRUE(lobby->promotionButton()->isVisible());
  EXPECT_EQ(lobby->buttonFocusAnimation(), nullptr);
}

}  // namespace
