/*
 * Checks sprites that live on a clock: VSpriteEngine holds them, tells their callbacks the elapsed
 * time and reaps the ones that have ended. The fixture's frame() repeats the steps of a scene in a
 * fixed order, and the Watcher records what the callbacks report. The later tests cover frame
 * animations, where each expected list is the frame index after successive steps, and the initial
 * state of a card sprite. The engine is a singleton, so sprites left over are killed after each
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VKControls/base/CardSprite.h"
#include "VKControls/base/MultFrameSprite.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/support/ToolkitHarness.h"

using platform::Point;
using platform::Ref;

namespace {

class Watcher : public platform::Object {
 public:
  void onFrame(VControl*, int elapsed) { frames.push_back(elapsed); }
  void onDead(VControl* sender) { ++deaths; }
  // Makes another sprite from inside the engine's walk.
  void spawn(VControl*, int) {
    // The sprites made here report to onFrame, not to spawn, so the number grows by one per frame
    // at most and stops at three.
    if (spawned < 3) {
      ++spawned;
      VBaseSprite::create(nullptr, this, &Watcher::onFrame);
    }
  }
  // The new sprite gets the same death callback, so each death would lead to another without end
  // unless the engine bounds its reaping.
  void spawnOnDeath(VControl*) { VBaseSprite::create(nullptr)->setOnDead(this, &Watcher::spawnOnDeath); }
  std::vector<int> frames;
  int deaths = 0;
  int spawned = 0;
};

class TimedSpriteTest : public vktest::ToolkitTest {
 protected:
  // Sprites are killed while the watcher and the harness still exist, since their death callbacks
  // may run here.
  void TearDown() override {
    VSpriteEngine::singleton()->deadAll();
    ToolkitTest::TearDown();
  }

  // One frame as a scene runs it.
  void frame(std::uint64_t ms) {
    // Time moves first, so update() sees the new clock. Ended sprites are reaped by dead() after
    // drawing, and the pool is drained last, so that a weak pointer reads null by the end of the
    // same frame.
    advance(ms);
    VSpriteEngine* engine = VSpriteEngine::singleton();
    engine->update();
    host->frame();
    engine->visit();
    engine->dead();
    platform::AutoreleasePool::current().drain();
  }

  Ref<Watcher> watcher = Ref<Watcher>::adopt(new Watcher);
};

// Elapsed time counts from the sprite's creation, not from the last frame: 100, then 100 + 250 =
// 350. A second dead() does not repeat the callback, and a dead sprite gets no more frames.
TEST_F(TimedSpriteTest, UnlimitedSpriteSeesGrowingTimeUntilKilled) {
  Ref<VBaseSprite> sprite = VBaseSprite::create(nullptr, watcher.get(), &Watcher::onFrame);
  sprite->setOnDead(watcher.get(), &Watcher::onDead);
  frame(100);
  frame(250);
  EXPECT_EQ(watcher->frames, (std::vector<int>{100, 350}));
  sprite->dead();
  sprite->dead();
  EXPECT_EQ(watcher->deaths, 1);
  EXPECT_FALSE(sprite->isVisible());
  frame(10);
  EXPECT_FALSE(VSpriteEngine::singleton()->contains(sprite));
  EXPECT_EQ(watcher->frames.size(), 2u);
}

// At 499 ms the sprite still gets its frame callback; at 500 it dies instead, so 500 is absent
// from the list. The test keeps a weak pointer in order not to hold the sprite alive itself.
TEST_F(TimedSpriteTest, LifeLengthEndsTheSpriteInTheFirstFrameAtOrAfterIt) {
  VControl* parent = place(VControl::create(), 0, 0);
  platform::Weak<VBaseSprite> sprite = VBaseSprite::create(parent, watcher.get(), &Watcher::onFrame);
  sprite->setLifeLen(500);
  sprite->setOnDead(watcher.get(), &Watcher::onDead);
  frame(499);
  EXPECT_EQ(watcher->deaths, 0);
  frame(1);
  EXPECT_EQ(watcher->deaths, 1);
  EXPECT_EQ(watcher->frames, (std::vector<int>{499}));
  EXPECT_EQ(sprite.get(), nullptr) << "reaped and freed in the same frame";
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Two frames add two sprites to the one that makes them, hence a size of 3.
TEST_F(TimedSpriteTest, CallbacksMayMakeSpritesDuringTheWalk) {
  VBaseSprite::create(nullptr, watcher.get(), &Watcher::spawn);
  frame(10);
  frame(10);
  EXPECT_EQ(watcher->spawned, 2);
  EXPECT_EQ(VSpriteEngine::singleton()->size(), 3u);

  // Every death makes a new sprite: the reaping still ends.
  VBaseSprite::create(nullptr)->setOnDead(watcher.get(), &Watcher::spawnOnDeath);
  VSpriteEngine::singleton()->deadAll();
  EXPECT_EQ(VSpriteEngine::singleton()->size(), 0u);
}

// The last interval also serves the frames after it, so frames 2 and 3 take 200 ms as well. The
// steps fall at 100, 200, 300 ms and so on: frame 2 begins at 300, frame 3 at 500, and frame 0
// returns at 700.
TEST_F(TimedSpriteTest, FrameAnimationHoldsEachFrameForItsInterval) {
  for (int i = 0; i < 4; ++i) {
    picture("fx" + std::to_string(i) + ".png", 10, 10);
  }
  auto dict = vktest::layout({{"fx", {{"path", "fx"}, {"frames", "4"}, {"interval", "{100,200}"}, {"loop", "1"}}}});
  Ref<MultFrameSprite> fx = MultFrameSprite::create();
  fx->readFromPlist(dict, "fx");
  fx->play(0);
  std::vector<int> shown;
  for (int step = 0; step < 9; ++step) {
    // Added and removed in every step, to show that leaving the parent neither restarts the
    // animation nor loses its time.
    host->root->addChild(fx);
    frame(100);
    shown.push_back(fx->getCurrentFrame());
    fx->removeFromParent();
  }
  // 100 ms on frame 0, then 200 each on 1, 2 and 3, then round again.
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 2, 3, 3, 0, 1, 1}));
}

// Reversal starts at the last index, 2. Index 1 has no picture and a null sprite, yet it still
// takes its turn of 50 ms; without a loop the count then rests at 0.
TEST_F(TimedSpriteTest, ReversedOnceStopsAtTheFirstFrameAndGapsAreSkipped) {
  picture("rv0.png", 10, 10);
  picture("rv2.png", 10, 10);
  Ref<MultFrameSprite> fx = MultFrameSprite::create();
  fx->setFilePath("rv");
  fx->setFrames(3);
  std::uint32_t interval = 50;
  fx->setFrameIntervals(&interval, 1);
  fx->setReversal(true);
  fx->loadSprites();
  EXPECT_EQ(fx->frameSprite(1), nullptr);
  fx->play(fx->getCurrentFrame());
  EXPECT_EQ(fx->getCurrentFrame(), 2);
  std::vector<int> shown;
  for (int step = 0; step < 4; ++step) {
    frame(50);
    shown.push_back(fx->getCurrentFrame());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 0, 0, 0}));
}

// Frame 1 starts at 100 ms and holds for 300, so frame 2 starts at 400. Had setFrames dropped the
// intervals given earlier, these steps would differ.
TEST_F(TimedSpriteTest, IntervalsGivenBeforeTheFrameCountAreKept) {
  for (int i = 0; i < 3; ++i) {
    picture("early" + std::to_string(i) + ".png", 10, 10);
  }
  Ref<MultFrameSprite> fx = MultFrameSprite::create();
  fx->setFilePath("early");
  const std::uint32_t intervals[] = {100, 300};
  fx->setFrameIntervals(intervals, 2);
  fx->setFrames(3);
  fx->setLoop(true);
  fx->loadSprites();
  fx->play(0);
  host->root->addChild(fx);
  std::vector<int> shown;
  for (int step = 0; step < 5; ++step) {
    frame(100);
    shown.push_back(fx->getCurrentFrame());
  }
  fx->removeFromParent();
  // 100 ms on frame 0, then 300 on frame 1.
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 2, 2}));
}

// Attached nodes receive the card's own position, with no offset.
TEST_F(TimedSpriteTest, NewCardHasNoCardAndMovesItsAttachedNodes) {
  Ref<CardSprite> card = CardSprite::create();
  EXPECT_EQ(card->getCard(), CardSprite::kNoCard);
  EXPECT_FALSE(card->isChecked());
  EXPECT_FALSE(card->isHighLight());
  EXPECT_FALSE(card->isCanTouch());
  Ref<platform::Node> a = platform::Node::create();
  Ref<platform::Node> b = platform::Node::create();
  card->setAttachedNodes(a, b);
  card->setPosition(Point{12, 34});
  EXPECT_EQ(a->getPosition(), (Point{12, 34}));
  EXPECT_EQ(b->getPosition(), (Point{12, 34}));
}

}  // namespace
