/*
 * Plays small text scripts through VAnimation and checks what the sprites do frame by frame. A
 * script names textures, then sprites built on them, then time points with commands; an animation
 * section makes a looping sprite directly. Loading parses the text and logs lines it cannot use,
 * play() starts the clock, and due points run as frames pass. The fixture catches log lines in a
 * list and places the control at (100, 50), so expected positions carry that offset wherever a
 * command works in world coordinates.
 */
#include "VKControls/animation/VAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/actions/ActionManager.h"
#include "Platform/core/Log.h"
#include "VKControls/support/ToolkitHarness.h"

using platform::Point;
using platform::Ref;

namespace {

class VAnimationTest : public vktest::ToolkitTest {
 protected:
  // The pictures are written before any script names them. The log sink captures this fixture,
  // which ties its life to TearDown.
  void SetUp() override {
    ToolkitTest::SetUp();
    picture("logo.png", 80, 40);
    picture("f0.png", 10, 10);
    picture("f1.png", 10, 10);
    platform::Log::setSink([this](std::string_view line) { logged.emplace_back(line); });
    anim = VAnimation::create(host->root);
    anim->setPosition(Point{100, 50});
  }
  // The sink goes first, since it holds a pointer to this fixture. The control is released before
  // the remaining actions and the base harness are cleared.
  void TearDown() override {
    platform::Log::resetSink();
    anim.reset();
    platform::ActionManager::shared().removeAllActions();
    ToolkitTest::TearDown();
  }

  // Puts a texture and a sprite, both called logo, in front of the body, so a body can start
  // directly with its time points.
  void load(const std::string& body) { anim->loadFromText("[Tex]\nlogo logo.png\n[Spr]\nlogo logo\n" + body); }

  // One frame: time passes, actions step, the control draws.
  void frame(std::uint64_t ms) {
    // The clock takes milliseconds and the action manager seconds. Actions step before the draw,
    // so an action started by a command during the draw begins to move in a later frame.
    advance(ms);
    platform::ActionManager::shared().update(static_cast<float>(ms) / 1000.0f);
    host->frame();
  }

  // Looks the sprite up on each call, because loading another script replaces the list. It relies
  // on logo being the first sprite.
  platform::Sprite* logo() { return anim->sprites().at(0).sprite.get(); }

  bool logMentions(std::string_view text) const {
    for (const std::string& line : logged) {
      if (line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  Ref<VAnimation> anim;
  std::vector<std::string> logged;
};

// Pos 10 20 plus the control's (100, 50) gives (110, 70).
TEST_F(VAnimationTest, FirstPointAtZeroShowsInTheFirstFrameAndPosUsesTheWorldPosition) {
  load("[Time:0]\nShow logo\nPos logo 10 20\n");
  ASSERT_EQ(anim->sprites().size(), 1u);
  EXPECT_EQ(logo()->getContentSize(), (platform::Size{80, 40}));
  frame(0);
  EXPECT_TRUE(anim->shownSprites().empty()) << "not playing yet";
  anim->play();
  frame(0);
  ASSERT_EQ(anim->shownSprites().size(), 1u);
  EXPECT_EQ(logo()->getPosition(), (Point{110, 70}));
  platform::DrawList list = host->frame();
  EXPECT_TRUE(drewPicture(list, "logo.png"));
}

// Two points at 0 ms need two frames, giving 101 and then 102. At 200 ms the last point is due and
// runs, which moves past the 500 ms point listed before it, so even 700 ms in total leaves x at
// 103.
TEST_F(VAnimationTest, OnePointRunsAFrameAndPointsOutOfOrderArePassedOver) {
  load("[Time:0]\nPosX logo 1\n[Time:0]\nPosX logo 2\n[Time:500]\nPosX logo 5\n[Time:200]\nPosX logo 3\n");
  anim->play();
  frame(0);
  EXPECT_FLOAT_EQ(logo()->getPositionX(), 101);
  frame(0);
  EXPECT_FLOAT_EQ(logo()->getPositionX(), 102);
  frame(200);
  EXPECT_FLOAT_EQ(logo()->getPositionX(), 103);
  frame(400);
  frame(100);
  EXPECT_FLOAT_EQ(logo()->getPositionX(), 103) << "the 500 ms point listed before 200 never runs";
}

// Pos puts the sprite at x 200 and MoveTo takes it to 100 in one second, both with the offset. In
// sequence the fade has not begun by then, so opacity is still 255; combined, both actions end
// together at opacity 0.
TEST_F(VAnimationTest, CollectedActionsRunInSequenceOrTogether) {
  struct Case {
    const char* end;
    float xAtOne;
    int opacityAtOne;
  };
  for (const Case& c : {Case{"EndSeq", 100, 255}, Case{"EndCombine", 100, 0}}) {
    SCOPED_TRACE(c.end);
    load(std::string("[Time:0]\nShow logo\nAlpha logo 255\nPos logo 100 100\nSeqAction logo\nMoveTo logo 0 0 1\n"
                     "FadeOut logo 1\n") +
         c.end + " logo\n");
    anim->play();
    frame(0);
    frame(0);  // the actions take their start
    for (int i = 0; i < 10; ++i) {
      frame(100);
    }
    EXPECT_NEAR(logo()->getPositionX(), c.xAtOne, 0.01);
    EXPECT_EQ(logo()->getOpacity(), c.opacityAtOne);
  }
}

// The jump lands on (10, 20) itself, not on (110, 70). Eleven steps of 100 ms pass the one-second
// length with some margin.
TEST_F(VAnimationTest, JumpToIgnoresTheWorldOffsetAndSkewByOnlySkews) {
  load("[Time:0]\nShow logo\nJumpTo logo 1 10 20 30 2\nSkewBy logo 1 15 5\n");
  anim->play();
  frame(0);
  for (int i = 0; i < 11; ++i) {
    frame(100);
  }
  EXPECT_NEAR(logo()->getPositionX(), 10, 0.01);
  EXPECT_NEAR(logo()->getPositionY(), 20, 0.01);
  EXPECT_NEAR(logo()->getSkewX(), 15, 0.01);
  EXPECT_NEAR(logo()->getSkewY(), 5, 0.01);
  EXPECT_FLOAT_EQ(logo()->getScaleX(), 1);
  EXPECT_FLOAT_EQ(logo()->getRotation(), 0);
}

// Repeat clears the shown sprites in its own frame but keeps playing, so the first point shows
// logo again one frame later. Stop clears them and ends the play.
TEST_F(VAnimationTest, StopHidesEverythingAndRepeatStartsOverWithNothingShown) {
  load("[Time:0]\nShow logo\n[Time:100]\nRepeat\n");
  anim->play();
  frame(0);
  EXPECT_EQ(anim->shownSprites().size(), 1u);
  frame(100);
  EXPECT_TRUE(anim->shownSprites().empty());
  EXPECT_TRUE(anim->isPlaying());
  frame(0);
  EXPECT_EQ(anim->shownSprites().size(), 1u) << "the first point runs again";

  load("[Time:0]\nShow logo\n[Time:100]\nStop\n");
  anim->play();
  frame(0);
  frame(100);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FALSE(drewPicture(host->frame(), "logo.png"));
}

// Two frames of 0.1 s over 3 loops give 0.6 s. The section without an interval line yields no
// sprite, and the valid one already has its action, tag 0, running before play().
TEST_F(VAnimationTest, FrameAnimationSectionMakesALoopingSprite) {
  anim->loadFromText("[Ani:spin]\nf0.png\nf1.png\nInterval 0.1 Loops 3\n[Ani:noInterval]\nf0.png\n");
  ASSERT_EQ(anim->sprites().size(), 1u);
  const VAnimation::AniSprite& spin = anim->sprites()[0];
  EXPECT_EQ(spin.name, "spin");
  ASSERT_NE(spin.animation, nullptr);
  EXPECT_EQ(spin.animation->frames().count(), 2u);
  EXPECT_EQ(spin.animation->getLoops(), 3u);
  EXPECT_FLOAT_EQ(spin.animation->getDuration(), 0.6f);
  EXPECT_NE(spin.sprite->getActionByTag(0), nullptr);
}

// Of the commands under the time point, RepeatAni, Sound and MoveTo survive, which makes MoveTo
// index 2. The doubled space in the Show line gives an empty sprite name, hence the gap in the
// logged text.
TEST_F(VAnimationTest, BadLinesAreLoggedAndSkipped) {
  anim->loadFromText(
      "Show logo\n[Tex]\nlogo logo.png\nlogo f0.png\n[Spr]\nlogo logo\nghost nowhere\n[Time:0]\nShow  logo\n"
      "Wobble logo 1\nStop logo\nRepeatAni logo\nSound sfx/ding\nLoneWord\nMoveTo logo nan inf 1e30");
  EXPECT_TRUE(logMentions("纹理 nowhere 未定义"));
  EXPECT_TRUE(logMentions("精灵  未定义。"));
  EXPECT_TRUE(logMentions("命令 Wobble 在命令行Wobble logo 1 未定义"));
  EXPECT_TRUE(logMentions("命令 Stop"));
  ASSERT_EQ(anim->sprites().size(), 1u);
  EXPECT_EQ(logo()->getContentSize(), (platform::Size{80, 40})) << "the first texture of a name wins";
  ASSERT_EQ(anim->timeLines().size(), 1u);
  ASSERT_EQ(anim->timeLines()[0].commands.size(), 3u);
  EXPECT_FLOAT_EQ(anim->timeLines()[0].commands[2].args[0], 0) << "non-numbers read as 0";

  // RepeatAni passes the parser and fails only when it runs, as the sprite has no repeating action
  // to find. The sound after it still plays, with its extension added.
  anim->play();
  frame(0);
  EXPECT_TRUE(logMentions("未找到 RepeatAni RepeatForever action"));
  ASSERT_EQ(vktest::playedEffects().size(), 1u);
  EXPECT_EQ(vktest::playedEffects()[0], "sfx/ding.ogg");
}

TEST_F(VAnimationTest, SoundNeedsTheSwitchAndReadingAMissingFileGivesAnEmptyScript) {
  VControl::setEnableClickSound(false);
  anim->loadFromText("[Time:0]\nSound sfx/ding\n");
  anim->play();
  frame(0);
  EXPECT_TRUE(vktest::playedEffects().empty());

  // The four numbers after the texture name cut a part out of it, so the sprite measures 20 x 10
  // instead of 80 x 40. The missing file that follows must also clear what this script loaded.
  dir.write("title.ani", "[Tex]\nlogo logo.png\n[Spr]\nlogo logo 0 0 20 10\n");
  auto dict = vktest::layout({{"aniTitle", {{"filename", "title.ani"}}}});
  anim->readFromPlist(dict, "aniTitle");
  ASSERT_EQ(anim->sprites().size(), 1u);
  EXPECT_EQ(logo()->getContentSize(), (platform::Size{20, 10}));
  anim->loadFromFile("missing.ani");
  EXPECT_TRUE(anim->sprites().empty());
  EXPECT_TRUE(anim->timeLines().empty());
}

}  // namespace
