/*
 * Plays frame animations on a sprite and percentage actions on a progress timer, stepping the
 * shared action manager by hand. A frame is recognised by the left edge of its rectangle on the
 * sheet, so no picture content is needed.
 */
#include "Platform/actions/Animate.h"

#include <gtest/gtest.h>

#include "Platform/actions/ActionManager.h"
#include "Platform/actions/ProgressActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/PixelTexture.h"
#include "Platform/render/ProgressTimer.h"
#include "Platform/render/Sprite.h"

namespace platform {
namespace {

// Makes a texture of zero bytes, four to a pixel, since only its size and rectangles matter.
Texture* blankTexture(int width, int height) {
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.rgba.assign(static_cast<std::size_t>(width * height * 4), 0);
  return PixelTexture::create(std::move(pixels));
}

class AnimateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet_ = blankTexture(40, 10);
    // This 20 by 5 rectangle differs from every 5 by 5 frame, so getting it back proves the
    // restore.
    sprite_ = Sprite::createWithTexture(sheet_.get(), Rect{{0, 0}, {20, 5}});
    sprite_->onEnter();
    animation_ = Animation::create();
    for (int i = 0; i < 4; ++i) {
      // Frame i starts at x = 5 * i, so x 10 means frame 2.
      animation_->addFrame(SpriteFrame::create(sheet_.get(), Rect{{float(i * 5), 0}, {5, 5}}));
    }
    animation_->setDelayPerUnit(0.1f);
  }
  void TearDown() override {
    ActionManager::shared().removeAllActions();
    ActionManager::shared().update(0);
    sprite_->onExit();
    sprite_.reset();
    AutoreleasePool::current().drain();
  }
  float shownX() const { return sprite_->getTextureRect().origin.x; }

  Ref<Texture> sheet_;
  Ref<Sprite> sprite_;
  Ref<Animation> animation_;
};

TEST_F(AnimateTest, FramesChangeAtTheIntervalAndTheOriginalComesBack) {
  animation_->setRestoreOriginalFrame(true);
  sprite_->runAction(Animate::create(animation_.get()));
  const float expected[] = {0, 0, 5, 10, 15};
  // The sums are 0, 0.05, 0.15, 0.25 and 0.35 s, mid-frame after the first, so rounding cannot tip
  // a step into its neighbour.
  const float steps[] = {0, 0.05f, 0.1f, 0.1f, 0.1f};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    ActionManager::shared().update(steps[i]);
    EXPECT_FLOAT_EQ(shownX(), expected[i]) << "step " << i;
  }
  ActionManager::shared().update(0.1f);
  EXPECT_EQ(sprite_->getTextureRect(), (Rect{{0, 0}, {20, 5}}));
}

TEST_F(AnimateTest, LoopsPlayTheFramesAgainWithinOneRun) {
  animation_->setLoops(3);
  Animate* animate = Animate::create(animation_.get());
  // Three loops of four frames at 0.1 s.
  EXPECT_FLOAT_EQ(animate->getDuration(), 1.2f);
  sprite_->runAction(RepeatForever::create(animate));
  ActionManager::shared().update(0.45f);  // second pass, frame 0
  EXPECT_FLOAT_EQ(shownX(), 0);
  ActionManager::shared().update(0.1f);
  EXPECT_FLOAT_EQ(shownX(), 5);
  ActionManager::shared().update(0.7f);  // 1.25 s: the repeat began again
  EXPECT_FLOAT_EQ(shownX(), 0);
  EXPECT_EQ(sprite_->numberOfRunningActions(), 1u);
}

TEST_F(AnimateTest, ProgressActionsRunATimersPercentage) {
  Ref<ProgressTimer> timer = ProgressTimer::create(sprite_.get());
  timer->onEnter();
  timer->runAction(ProgressFromTo::create(1, 20, 60));
  ActionManager::shared().update(0.5f);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 40);
  ActionManager::shared().update(0.5f);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 60);
  timer->runAction(ProgressTo::create(1, 0));
  ActionManager::shared().update(0.25f);
  // ProgressTo starts from the current 60: 60 - 60 * 0.25 = 45.
  EXPECT_FLOAT_EQ(timer->getPercentage(), 45);
  // The action is unfinished, so it is taken off before the timer exits.
  ActionManager::shared().removeAllActionsFromTarget(timer);
  timer->onExit();
}

}  // namespace
}  // namespace platform
