/*
 * Plays notices through the popup and checks its two outlets: ordinary items queue for an animated
 * banner, while keepsakes are gathered in one line of a prompt box. Time moves only when settle()
 * steps the animations and the clock, so queue sizes can be checked at chosen moments. The popup
 * is shared, and the fixture drains it, lets its animations finish and closes the box before each
 * test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/bag/WGetTheProps.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VImage.h"

namespace {

ADDITME notice(const char* name, int count, std::uint16_t icon = 1) {
  ADDITME given;
  std::strncpy(given.name, name, sizeof given.name - 1);
  given.count = count;
  given.iconId = icon;
  return given;
}

class WGetThePropsTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    // Its animations run as they do in a running scene.
    if (!popup->isRunning()) {
      // Entered once only, since the shared popup may still be running from an earlier test.
      popup->onEnter();
    }
    goodstest::drainPopup();
    popup->readFromPlist(goodstest::boxes(), WGetTheProps::kSection);
    // Ten seconds let a leftover closing animation end before the box is closed.
    settle(10);
    popup->onBtnCloseBoxClick(nullptr, {});
  }

  // Small steps let an animation that ends start the next one within the same call. The action
  // manager takes seconds and the clock milliseconds, so 0.1 and 100 must stay in step.
  void settle(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      platform::ActionManager::shared().update(0.1f);
      clock.advance(100);
      popup->visit();
    }
  }

  WGetTheProps* popup = WGetTheProps::shared();
};

TEST_F(WGetThePropsTest, ItemsPlayOneAfterAnotherAndTheWindowClosesAfterwards) {
  popup->setProps(notice("喇叭", 3));
  popup->setProps(notice("卡", 0));
  popup->setProps(notice("宝箱", 1));
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(popup->isPlaying());
  // The item being played stays in the queue until its turn is over, hence 3 and not 2.
  EXPECT_EQ(popup->queue().size(), 3u);
  EXPECT_EQ(popup->nameLabel()->getCaption(), "喇叭");
  EXPECT_EQ(popup->numberLabel()->getCaption(), "X3");
  // 3.5 s passes the first item's 3 s but ends well inside the second one's 2 s.
  settle(3.5f);
  ASSERT_EQ(popup->queue().size(), 2u) << "slide in (1 s) and hold (2 s)";
  EXPECT_EQ(popup->nameLabel()->getCaption(), "卡");
  EXPECT_FALSE(popup->numberLabel()->isVisible()) << "no count, no number";
  settle(2.3f);
  EXPECT_EQ(popup->queue().size(), 1u) << "later items only pop up, 2 s each";
  settle(2.3f);
  EXPECT_TRUE(popup->queue().empty());
  EXPECT_FALSE(popup->isPlaying());
  // The window outlives its last item by a closing animation, which gets another second.
  settle(1);
  EXPECT_FALSE(popup->isClosing());
  EXPECT_FALSE(popup->isVisible());
}

TEST_F(WGetThePropsTest, KeepsakesGoToTheBoxInOneLine) {
  popup->setProps(notice(WGetTheProps::kMedal, 1));
  EXPECT_TRUE(popup->promptBox()->isVisible());
  EXPECT_FALSE(popup->background()->isVisible()) << "no banner for a keepsake";
  EXPECT_TRUE(popup->queue().empty());
  // A second keepsake is appended while the box is open; closing the box empties the line.
  popup->setProps(notice(WGetTheProps::kStarterPack, 2));
  EXPECT_EQ(popup->promptLabel()->getCaption(), "墨竹湾纪念勋章 X 1      1级大礼包 X 2");
  popup->onBtnCloseBoxClick(nullptr, {});
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(popup->promptLabel()->getCaption(), "");
}

TEST_F(WGetThePropsTest, ClosingTheBoxLeavesARunningBanner) {
  popup->setProps(notice("喇叭", 1));
  popup->setProps(notice(WGetTheProps::kMedal, 1));
  popup->onBtnCloseBoxClick(nullptr, {});
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(popup->isPlaying());
}

TEST_F(WGetThePropsTest, ScreenshotsOfTheBannerAndTheBox) {
  for (auto [width, height] : {std::pair{1280.0f, 720.0f}, {1280.0f, 800.0f}, {1024.0f, 768.0f}}) {
    useScreen(width, height);
    popup->readFromPlist(goodstest::boxes(), WGetTheProps::kSection);
    popup->setProps(notice("喇叭", 3));
    std::string size = std::to_string(int(width)) + "x" + std::to_string(int(height));
    // At 1.6 s the banner has finished its 1 s slide and is still being held.
    platform::DrawList banner = drawAndShoot(popup, "itempopup-" + size, 1.6f);
    EXPECT_TRUE(drewText(banner, "喇叭"));
    settle(8);
    popup->setProps(notice(WGetTheProps::kMedal, 1));
    drawAndShoot(popup, "itempopup-box-" + size, 0);
    popup->onBtnCloseBoxClick(nullptr, {});
  }
}

}  // namespace
