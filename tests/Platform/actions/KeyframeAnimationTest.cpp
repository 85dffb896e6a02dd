/*
 * Plays keyframe animations parsed from JSON text and checks the poses of their part sprites and
 * the reports sent to a listener. Movements are played by their index in the file. Most tests step
 * the animation directly, while one puts it in a node tree and lets the shared scheduler drive it.
 * The rest cover damaged files and the shared caches, which the test that fills them must empty
 * again.
 */
#include "Platform/actions/KeyframeAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/render/SpriteFrame.h"
#include "Platform/render/TestResources.h"
#include "Platform/scene/Scheduler.h"

namespace platform {
namespace {

// Movement 0 is "play", one second and once; movement 1 is "spin", 0.4 s and looping. The events
// of "play" are listed with the later one first, so arriving in order means sorted by time, not by
// place in the file. The last title key leaves out scale and opacity.
constexpr const char* kTitle = R"({
  "name": "aniDuiju", "size": [200, 100],
  "parts": [ { "name": "title", "image": "pic/none/title.png" },
             { "name": "star", "image": "pic/none/star.png" } ],
  "movements": [
    { "name": "play", "duration": 1000, "loop": false,
      "tracks": [ { "part": "title",
                    "keys": [ { "t": 0, "x": 0, "y": 40, "scale": 0.5, "opacity": 0 },
                              { "t": 500, "x": 20, "y": 0, "scale": 1.0, "opacity": 255 },
                              { "t": 1000, "x": 20, "y": 0, "rotation": 90, "ease": "sineIn" } ] } ],
      "events": [ { "t": 600, "name": "hit" }, { "t": 0, "name": "begin" } ] },
    { "name": "spin", "duration": 400, "loop": true,
      "tracks": [ { "part": "star", "keys": [ { "t": 0, "rotation": 0 }, { "t": 400, "rotation": 360 } ] } ],
      "events": [ { "t": 200, "name": "half" } ] } ] })";

// Writes down what the animation reported, and can react to it.
class Listener : public Object {
 public:
  void onEvent(KeyframeAnimation* animation, KeyframeEventKind kind, const std::string& movement,
               const std::string& event) {
    // Indexed by the value of the event kind, so the words must stay in the order of that enum.
    static const char* kKinds[] = {"start", "complete", "loop", "event"};
    std::string line = std::string(kKinds[static_cast<int>(kind)]) + ":" + movement;
    if (!event.empty()) {
      line += ":" + event;
    }
    // Written down before the reaction below, because play reports its own start through this same
    // method. The other way round, "start" would come before "complete".
    seen.push_back(line);
    if (kind == KeyframeEventKind::Complete && playNextOnComplete >= 0) {
      animation->play(playNextOnComplete);
    }
  }
  KeyframeListener listener() { return KeyframeListener(this, &Listener::onEvent); }

  std::vector<std::string> seen;
  // The movement to start when one completes; a negative value means no reaction.
  int playNextOnComplete = -1;
};

class KeyframeAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink is shared by the whole program, so TearDown puts the normal one back.
    Log::setSink([](std::string_view) {});  // the pictures are absent on purpose
    data_ = KeyframeData::parse(kTitle, "title.anim");
    ASSERT_TRUE(data_);
    animation_ = KeyframeAnimation::createWithData(data_.get());
    listener_ = Ref<Listener>::adopt(new Listener());
    animation_->setListener(listener_->listener());
  }
  void TearDown() override {
    Log::resetSink();
    animation_.reset();
    AutoreleasePool::current().drain();
  }
  // Steps the animation itself, without the scheduler, so it need not be in a node tree.
  void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      animation_->update(dt);
    }
  }

  Ref<KeyframeData> data_;
  Ref<KeyframeAnimation> animation_;
  Ref<Listener> listener_;
};

TEST_F(KeyframeAnimationTest, EventsArriveInOrderAndTheMovementCompletesOnce) {
  animation_->play(0);
  frames(30, 1.0f / 30);  // one second
  // Thirty floats of 1/30 may add up to just under one second. The extra frames cover that, and
  // would also bring out a second completion.
  frames(5, 1.0f / 30);
  EXPECT_EQ(listener_->seen,
            (std::vector<std::string>{"start:play", "event:play:begin", "event:play:hit", "complete:play"}));
  EXPECT_FALSE(animation_->isPlaying());
}

TEST_F(KeyframeAnimationTest, PartsFollowTheirKeysAndPartsWithoutATrackStayHidden) {
  Sprite* title = animation_->partSprite("title");
  Sprite* star = animation_->partSprite("star");
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->isVisible()) << "nothing shows before a movement plays";
  animation_->play(0);
  EXPECT_TRUE(title->isVisible());
  EXPECT_FALSE(star->isVisible());
  EXPECT_EQ(title->getPosition(), (Point{100, 90}));  // the centre plus (0, 40)
  frames(1, 0.25f);
  // Half way between the keys at 0 and 500 ms: x is the centre 100 plus 10, and the scale lies
  // between 0.5 and 1.
  EXPECT_NEAR(title->getPositionX(), 110, 1e-3);
  EXPECT_NEAR(title->getScale(), 0.75f, 1e-3);
  // The exact value is 127.5, so either whole neighbour is accepted.
  EXPECT_NEAR(title->getOpacity(), 127, 1);
  frames(1, 0.5f);  // 750 ms: half way to the sine-in key
  // The key at 500 ms names no rotation, which counts as 0. The ease written on the 1000 ms key
  // bends the stretch leading up to it, giving 90 * 0.2929, about 26.4 degrees and not 45.
  EXPECT_NEAR(title->getRotation(), 90 * (1 - std::cos(3.14159265f / 4)), 0.01f);
  frames(1, 1.0f);
  EXPECT_NEAR(title->getRotation(), 90, 1e-3) << "a finished movement keeps its last pose";
}

TEST_F(KeyframeAnimationTest, ALoopingMovementReportsEachPassAndCarriesTime) {
  animation_->play(1);
  Sprite* star = animation_->partSprite("star");
  frames(1, 0.3f);
  frames(1, 0.25f);  // 550 ms: one pass and 150 ms of the next
  EXPECT_EQ(listener_->seen, (std::vector<std::string>{"start:spin", "event:spin:half", "loop:spin"}));
  // 150 of 400 ms into the second pass: 360 * 150 / 400 = 135.
  EXPECT_NEAR(star->getRotation(), 135, 1e-3);
  frames(1, 0.1f);
  // Now 250 ms into the second pass, past the event at 200 ms, so events fire again in each pass.
  EXPECT_EQ(listener_->seen.back(), "event:spin:half");
  EXPECT_TRUE(animation_->isPlaying());
  // A thousand seconds would be 2500 passes; only that it returns and still plays is checked.
  frames(1, 1000);  // a stalled frame ends in bounded work
  EXPECT_TRUE(animation_->isPlaying());
}

TEST_F(KeyframeAnimationTest, AListenerMayStartTheNextMovement) {
  listener_->playNextOnComplete = 1;
  animation_->play(0);
  // Runs 100 ms past the end of the first movement. Had the next one received that time, the star
  // would stand at 90 degrees.
  frames(1, 1.1f);
  EXPECT_EQ(animation_->currentMovement(), 1);
  EXPECT_EQ(listener_->seen, (std::vector<std::string>{"start:play", "event:play:begin", "event:play:hit",
                                                       "complete:play", "start:spin"}));
  EXPECT_NEAR(animation_->partSprite("star")->getRotation(), 0, 1e-3) << "the new movement starts at 0";
}

TEST_F(KeyframeAnimationTest, PlayingAMissingMovementChangesNothing) {
  // The file has movements 0 and 1, so both calls are out of range. They neither start anything
  // nor report to the listener.
  animation_->play(7);
  animation_->play(-1);
  EXPECT_FALSE(animation_->isPlaying());
  EXPECT_TRUE(listener_->seen.empty());
}

// The frame drives an animation that is on the screen, also after it was
// taken away with cleanup and put back.
TEST_F(KeyframeAnimationTest, TheFrameDrivesItAgainAfterItIsPutBack) {
  auto completes = [this] { return std::count(listener_->seen.begin(), listener_->seen.end(), "complete:play"); };
  Ref<Node> holder = Node::create();
  holder->onEnter();
  holder->addChild(animation_);
  animation_->play(0);
  // 35 frames are about 1.17 s, enough for the one-second movement. Nothing here calls update on
  // the animation directly.
  for (int i = 0; i < 35; ++i) {
    Scheduler::shared().update(1.0f / 30);
  }
  EXPECT_EQ(completes(), 1);
  holder->removeChild(animation_);
  holder->addChild(animation_);
  animation_->play(0);
  for (int i = 0; i < 35; ++i) {
    Scheduler::shared().update(1.0f / 30);
  }
  // A second completion can only come from the scheduler, so putting the animation back must have
  // hooked it up again.
  EXPECT_EQ(completes(), 2);
  holder->removeChild(animation_);
  holder->onExit();
}

TEST(KeyframeDataTest, DamagedFilesAreRefusedWithALogLine) {
  // Each text is broken in its own way: empty, bad syntax, an array at the top, no animation name,
  // no movements, a negative duration, a track for an unlisted part, a track without keys, a part
  // without an image.
  const char* damaged[] = {
      "",
      "{ not json",
      "[]",
      R"({"parts": [], "movements": [{"name": "a", "duration": 10}]})",
      R"({"name": "x", "parts": [], "movements": []})",
      R"({"name": "x", "parts": [], "movements": [{"name": "a", "duration": -5}]})",
      R"({"name": "x", "parts": [], "movements": [{"name": "a", "duration": 10,
          "tracks": [{"part": "ghost", "keys": [{"t": 0}]}]}]})",
      R"({"name": "x", "parts": [{"name": "p", "image": "a.png"}], "movements": [{"name": "a", "duration": 10,
          "tracks": [{"part": "p", "keys": []}]}]})",
      R"({"name": "x", "parts": [{"name": "p"}], "movements": [{"name": "a", "duration": 10}]})",
  };
  int lines = 0;
  Log::setSink([&lines](std::string_view) { ++lines; });
  for (const char* text : damaged) {
    EXPECT_FALSE(KeyframeData::parse(text, "bad.anim")) << text;
  }
  Log::resetSink();
  // The lines are counted over the whole set, so a text that is refused silently or logs twice
  // shifts the total.
  EXPECT_EQ(lines, static_cast<int>(std::size(damaged)));
}

TEST(KeyframeDataTest, TheCacheFindsAnimationsByTheirName) {
  // The fixture parses a file with this very name, but parsing alone does not put it in the cache.
  EXPECT_EQ(KeyframeCache::shared().find("aniDuiju"), nullptr);
  EXPECT_EQ(KeyframeAnimation::create("aniDuiju"), nullptr);
  Log::setSink([](std::string_view) {});
  EXPECT_EQ(KeyframeCache::shared().addFile("/nonexistent/title.anim"), nullptr);
  Log::resetSink();
}

// Layouts name some animations by three files: the animation, an atlas list
// and its picture. The parts then draw the atlas frames named in the file.
TEST(KeyframeDataTest, PartsOfAnAnimationWithItsOwnAtlasDrawItsFrames) {
  testing::ResourceFolder folder;
  folder.writeSolid("duiju.png", 200, 100, {255, 255, 255, 255});
  // The list names another picture on purpose. The one passed to addFile must win, or the texture
  // check below fails.
  folder.writeBytes("duiju.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>elsewhere.png</string>
  <key>frames</key><dict>
    <key>duiju_title.png</key><dict><key>rect</key><string>{{100,0},{100,100}}</string></dict>
  </dict>
</dict></plist>)");
  folder.writeBytes("duiju.anim", R"({ "name": "aniStart", "size": [100, 50],
    "parts": [ { "name": "title", "image": "duiju_title.png" } ],
    "movements": [ { "name": "play", "duration": 100, "loop": false,
                     "tracks": [ { "part": "title", "keys": [ { "t": 0 } ] } ] } ] })");
  folder.writeBytes("broken.anim", "{ not an animation");
  // Throws away what was reported earlier, so the lists read below hold only this test's names.
  MissingResources::takeAll();

  ASSERT_NE(KeyframeCache::shared().addFile("duiju.anim", "duiju.plist", "duiju.png"), nullptr);
  Ref<KeyframeAnimation> animation(KeyframeAnimation::create("aniStart"));
  ASSERT_TRUE(animation);
  Sprite* title = animation->partSprite("title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getTexture(), TextureCache::shared().addImage("duiju.png"));
  // The frame is 100 by 100 in the picture and the sprite 50 by 50, so two pixels make one unit
  // here.
  EXPECT_EQ(title->getContentSize(), (Size{50, 50}));
  EXPECT_TRUE(MissingResources::takeAll().empty());

  // A name is reported once a run: these are named for this test alone.
  Log::setSink([](std::string_view) {});
  EXPECT_EQ(KeyframeCache::shared().addFile("noduiju.anim", "noduiju.plist", "noduiju.png"), nullptr);
  EXPECT_EQ(KeyframeCache::shared().addFile("broken.anim"), nullptr);
  Log::resetSink();
  // The atlas list is tried before the animation, and its picture is not reported. A file that
  // exists but cannot be parsed is reported like an absent one.
  EXPECT_EQ(MissingResources::takeAll(), (std::vector<std::string>{"noduiju.plist", "noduiju.anim", "broken.anim"}));
  animation.reset();
  // The caches are shared, so without this "aniStart" and its frames would still be found by later
  // tests.
  KeyframeCache::shared().removeAll();
  SpriteFrameCache::shared().removeAll();
}

}  // namespace
}  // namespace platform
