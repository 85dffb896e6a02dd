#include "Lobby/hall/WMsgBanner.h"

#include "Lobby/hall/HallTestSupport.h"
#include "VKControls/richtext/VRichText.h"

namespace {

class WMsgBannerTest : public halltest::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    banner = WMsgBanner::create();
    ASSERT_NE(banner, nullptr);
  }
  // One frame of the banner after ms on the clock.
  void frameAfter(unsigned ms) {
    clock.advance(ms);
    banner->visit();
  }
  float textX() const { return banner->textControl()->getPositionX(); }

  platform::Ref<WMsgBanner> banner;
};

TEST_F(WMsgBannerTest, TextsPassOneAfterAnotherAndTheBannerHidesWhenDone) {
  banner->addMsg("第一条");
  banner->addMsg("第二条");
  ASSERT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->queuedCount(), 1u);
  EXPECT_EQ(banner->textControl()->getLine(0).size(), 1u);

  // The first text runs until it is 50 points past the strip's left edge.
  float gone = banner->viewportOrigin().x - banner->textControl()->getContentSize().width - WMsgBanner::kTrailingRoom;
  int frames = 0;
  while (banner->queuedCount() == 1 && frames < 10000) {
    EXPECT_GE(textX(), gone);
    frameAfter(30);
    ++frames;
  }
  EXPECT_EQ(banner->queuedCount(), 0u) << "the second started";
  EXPECT_TRUE(banner->isVisible());
  while (banner->isVisible() && frames < 20000) {
    frameAfter(30);
    ++frames;
  }
  EXPECT_FALSE(banner->isVisible()) << "nothing left to show";
}

TEST_F(WMsgBannerTest, AFrameGapOf200MsMovesTheTextTwentyPoints) {
  banner->addMsg("系统公告");
  float start = textX();
  frameAfter(200);
  EXPECT_FLOAT_EQ(textX(), start - 20);
  frameAfter(15);
  EXPECT_FLOAT_EQ(textX(), start - 20) << "steps come at most every 20 ms";
}

TEST_F(WMsgBannerTest, EmptyTextsAreIgnoredAndClearingHides) {
  banner->addMsg("");
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(banner->queuedCount(), 0u);
  banner->addMsg("一");
  banner->addMsg("二");
  banner->clearMsg();
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(banner->queuedCount(), 0u);
}

}  // namespace
