/*
 * Runs actions on a node by handing chosen time steps to the shared action manager and compares
 * the node with values worked out beforehand. No real time passes, so a test decides exactly where
 * in an action each frame lands. Long steps that cross several parts check that leftover time is
 * carried on. The manager is shared by the tests, so each one must leave it empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/actions/ActionManager.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/Ease.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/scene/Node.h"

namespace platform {
namespace {

// A running node and a way to advance the shared action manager.
class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    node_ = Node::create();
    // The node has no scene above it, so it is entered by hand, and left by hand in TearDown.
    node_->onEnter();
  }
  void TearDown() override {
    // Actions go first, while their node still exists. The zero step lets the manager run once
    // more without moving time, and the pool is drained last, after the node's reference is gone.
    ActionManager::shared().removeAllActions();
    ActionManager::shared().update(0);
    node_->onExit();
    node_.reset();
    AutoreleasePool::current().drain();
  }
  // The step size matters as well as the sum: one long step may cross several parts of an action
  // at once.
  void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      ActionManager::shared().update(dt);
    }
  }

  Ref<Node> node_;
};

// Records calls in order, for callbacks inside sequences.
class Recorder : public Object {
 public:
  void first() { calls += "a"; }
  void second() { calls += "b"; }
  void third() { calls += "c"; }
  // Writes "n" for a real node and "0" for null, so the string also shows whether the node was
  // passed along.
  void withNode(Node* node) { calls += node != nullptr ? "n" : "0"; }
  std::string calls;
};

// One row of the value table: how to build a one-second action, which property to read, and what
// it should be after 0.25, 0.5 and 1 second. The action is built only when its row runs.
struct ValueCase {
  std::string name;
  std::function<Action*()> make;
  std::function<float(const Node&)> read;
  float at25;
  float at50;
  float at100;
};

TEST_F(ActionsTest, FamiliesReachTheirValuesAtChosenTimes) {
  auto x = [](const Node& n) { return n.getPositionX(); };
  auto y = [](const Node& n) { return n.getPositionY(); };
  // The numbers follow from the state reset in the loop: x 10, scale 1, white, opaque. RotateTo
  // 350 turns back 10 degrees rather than forward 350, so a quarter of the way is -2.5. TintBy
  // takes green from 255 to 155, then 55, and holds at 0 where the sum would be -145.
  const std::vector<ValueCase> cases = {
      {"moveTo",
       [] {
         // From x 10 there are 90 to go, so a quarter of the way is 10 + 22.5 = 32.5.
         return MoveTo::create(1, {100, 0});
       },
       x, 32.5f, 55, 100},
      {"moveBy",
       [] {
         // The 100 is an offset here, so the end is 110, not 100.
         return MoveBy::create(1, {100, 0});
       },
       x, 35, 60, 110},
      {"scaleTo", [] { return ScaleTo::create(1, 3); }, [](const Node& n) { return n.getScaleY(); }, 1.5f, 2, 3},
      {"scaleBy", [] { return ScaleBy::create(1, 3, 5); }, [](const Node& n) { return n.getScaleY(); }, 2, 3, 5},
      {"rotateTo short way", [] { return RotateTo::create(1, 350); }, [](const Node& n) { return n.getRotation(); },
       -2.5f, -5, -10},
      {"rotateBy", [] { return RotateBy::create(1, 400); }, [](const Node& n) { return n.getRotation(); }, 100, 200,
       400},
      {"skewTo", [] { return SkewTo::create(1, 40, 20); }, [](const Node& n) { return n.getSkewX(); }, 10, 20, 40},
      {"skewBy only skews", [] { return SkewBy::create(1, 40, 20); }, [](const Node& n) { return n.getSkewY(); }, 5, 10,
       20},
      {"jumpBy height",
       [] {
         // A hop is a parabola: 20 * 4 * 0.25 * 0.75 = 15 after a quarter, 20 at the top, and 0 on
         // landing.
         return JumpBy::create(1, {0, 0}, 20, 1);
       },
       y, 15, 20, 0},
      {"jumpBy two hops",
       [] {
         // Each hop takes half a second, so 0.25 s is the top of the first and 0.5 s the landing
         // between the two.
         return JumpBy::create(1, {100, 0}, 20, 2);
       },
       y, 20, 0, 0},
      {"jumpTo",
       [] {
         return JumpTo::create(1, {10, 20}, 0, 1);
       },
       x, 2.5f, 5, 10},
      {"tintTo", [] { return TintTo::create(1, 55, 0, 0); }, [](const Node& n) { return float(n.getColor().r); }, 205,
       155, 55},
      {"tintBy keeps within bytes", [] { return TintBy::create(1, 0, -400, 0); },
       [](const Node& n) { return float(n.getColor().g); }, 155, 55, 0},
      {"fadeIn", [] { return FadeIn::create(1); }, [](const Node& n) { return float(n.getOpacity()); }, 64, 128, 255},
      {"fadeOut", [] { return FadeOut::create(1); }, [](const Node& n) { return float(n.getOpacity()); }, 191, 128, 0},
      {"fadeTo", [] { return FadeTo::create(1, 55); }, [](const Node& n) { return float(n.getOpacity()); }, 205, 155,
       55},
      {"blink", [] { return Blink::create(1, 2); }, [](const Node& n) { return float(n.isVisible()); }, 0, 0, 1},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One node serves all rows, so every property is reset. FadeOut, for one, leaves the opacity
    // at 0 for the next row.
    node_->setPosition({10, 0});
    node_->setScale(1);
    node_->setRotation(0);
    node_->setSkewX(0);
    node_->setSkewY(0);
    node_->setColor(colors::kWhite);
    node_->setOpacity(255);
    node_->setVisible(true);
    // From x 10 this jump would start on its target and show no movement, so it starts at the
    // origin.
    if (c.name == "jumpTo") {
      node_->setPosition({0, 0});
    }
    node_->runAction(c.make());
    frames(1, 0.25f);
    // The tolerance is below 1, so a colour or opacity that is a whole step off still fails.
    EXPECT_NEAR(c.read(*node_), c.at25, 0.6f);
    frames(1, 0.25f);
    EXPECT_NEAR(c.read(*node_), c.at50, 0.6f);
    frames(2, 0.25f);
    EXPECT_NEAR(c.read(*node_), c.at100, 0.6f);
    // Four steps of 0.25 add up to exactly 1 in floating point, so the action has ended here and
    // not one frame later.
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
  }
}

TEST_F(ActionsTest, InstantActionsActOnTheirFirstStep) {
  node_->runAction(Hide::create());
  // Running an action changes nothing by itself; the next manager step does, even one of zero
  // length.
  EXPECT_TRUE(node_->isVisible());
  frames(1, 0);
  EXPECT_FALSE(node_->isVisible());
  node_->runAction(ToggleVisibility::create());
  frames(1, 0);
  EXPECT_TRUE(node_->isVisible());
  // The toggle left the node visible, so it is hidden by hand or Show would prove nothing.
  node_->setVisible(false);
  node_->runAction(Show::create());
  frames(1, 0);
  EXPECT_TRUE(node_->isVisible());
}

TEST_F(ActionsTest, SequenceOfZeroLengthActionsRunsThemInOrderInOneFrame) {
  Ref<Recorder> recorder = Ref<Recorder>::adopt(new Recorder());
  node_->runAction(
      Sequence::create({CallFunc::create(Callback<void()>(recorder.get(), &Recorder::first)), Hide::create(),
                        CallFunc::create(Callback<void()>(recorder.get(), &Recorder::second)),
                        CallFunc::create(Callback<void(Node*)>(recorder.get(), &Recorder::withNode))}));
  frames(1, 1.0f / 30);
  EXPECT_EQ(recorder->calls, "abn");
  EXPECT_FALSE(node_->isVisible());
  EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SequenceRunsPartsBackToBackAndCallsBetweenThem) {
  Ref<Recorder> recorder = Ref<Recorder>::adopt(new Recorder());
  node_->runAction(Sequence::create({MoveTo::create(0.3f, {30, 0}),
                                     CallFunc::create(Callback<void()>(recorder.get(), &Recorder::first)),
                                     MoveBy::create(0.2f, {0, 20})}));
  frames(1, 0.15f);
  EXPECT_NEAR(node_->getPositionX(), 15, 1e-3);
  EXPECT_EQ(recorder->calls, "");
  frames(1, 0.25f);  // 0.4 s: the move is done, the call ran, half the second part
  // That one step finished the move, made the call and gave the remaining 0.1 s to the second
  // move, half of its 0.2 s. Had the remainder been lost, y would still be 0.
  EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
  EXPECT_NEAR(node_->getPositionY(), 10, 1e-3);
  EXPECT_EQ(recorder->calls, "a");
  frames(1, 0.1f);
  EXPECT_NEAR(node_->getPositionY(), 20, 1e-3);
  EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SpawnRunsTogetherAndLastsAsLongAsItsLongestPart) {
  auto* spawn = Spawn::create({MoveTo::create(1, {100, 0}), FadeTo::create(0.5f, 0)});
  // The longest part sets the length: the larger of 1 and 0.5.
  EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
  node_->runAction(spawn);
  frames(1, 0.25f);
  EXPECT_NEAR(node_->getPositionX(), 25, 1e-3);
  EXPECT_NEAR(node_->getOpacity(), 128, 1);
  frames(1, 0.5f);
  // The fade ended at 0.5 s and holds its end value while the move goes on. The spawn counts as
  // one running action until both are done.
  EXPECT_EQ(node_->getOpacity(), 0);
  EXPECT_NEAR(node_->getPositionX(), 75, 1e-3);
  EXPECT_EQ(node_->numberOfRunningActions(), 1u);
  frames(1, 0.25f);
  EXPECT_NEAR(node_->getPositionX(), 100, 1e-3);
  EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatRestartsItsSequenceExactly) {
  Ref<Recorder> recorder = Ref<Recorder>::adopt(new Recorder());
  // The two calls take no time, so a pass lasts 0.5 s and three passes 1.5 s.
  auto* pass = Sequence::create({CallFunc::create(Callback<void()>(recorder.get(), &Recorder::first)),
                                 MoveBy::create(0.5f, {10, 0}),
                                 CallFunc::create(Callback<void()>(recorder.get(), &Recorder::second))});
  node_->runAction(Repeat::create(pass, 3));
  frames(1, 0.25f);
  EXPECT_EQ(recorder->calls, "a");
  EXPECT_NEAR(node_->getPositionX(), 5, 1e-3);
  frames(1, 0.5f);  // 0.75 s: first pass done, second half way
  EXPECT_EQ(recorder->calls, "aba");
  EXPECT_NEAR(node_->getPositionX(), 15, 1e-3);
  frames(1, 1.0f);  // past the end
  // The step runs from 0.75 s to 1.75 s, ending the second pass and playing the whole third. The
  // time beyond 1.5 s is dropped, so x stops at 30.
  EXPECT_EQ(recorder->calls, "ababab");
  EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
  EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverCarriesLeftoverTimeAndStopsOnlyWhenTold) {
  node_->setPosition({0, 0});
  // The returned action is tagged so that it can be stopped by number below.
  node_->runAction(RepeatForever::create(MoveBy::create(1, {100, 0})))->setTag(7);
  frames(1, 0.5f);
  EXPECT_NEAR(node_->getPositionX(), 50, 1e-3);
  frames(1, 0.75f);  // the first pass ends at 100, a quarter of the second follows
  EXPECT_NEAR(node_->getPositionX(), 125, 1e-3);
  frames(1, 1.0f);
  EXPECT_NEAR(node_->getPositionX(), 225, 1e-3);
  frames(1, 1000);  // a stalled frame does not spin
  EXPECT_EQ(node_->numberOfRunningActions(), 1u);
  node_->stopActionByTag(7);
  // The count is read after a zero step, once the manager has had a turn following the stop.
  ActionManager::shared().update(0);
  EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, StopAllEndsEveryActionOfTheNodeOnly) {
  Ref<Node> other = Node::create();
  other->onEnter();
  node_->runAction(MoveBy::create(1, {10, 0}));
  node_->runAction(FadeOut::create(1));
  other->runAction(MoveBy::create(1, {10, 0}));
  node_->stopAllActions();
  frames(1, 0.5f);
  // The actions were stopped before any step ran, so the node never left 0, while the other node
  // is half way.
  EXPECT_EQ(node_->getPositionX(), 0);
  EXPECT_NEAR(other->getPositionX(), 5, 1e-3);
  // TearDown knows nothing of this second node, so its half-finished move is taken off before it
  // exits.
  ActionManager::shared().removeAllActionsFromTarget(other);
  other->onExit();
}

TEST_F(ActionsTest, BlinkPutsVisibilityBackWhenStopped) {
  node_->runAction(Blink::create(1, 4))->setTag(3);
  frames(1, 0.05f);
  EXPECT_FALSE(node_->isVisible());
  node_->stopActionByTag(3);
  // No step runs between the stop and this check, so stopping itself restores the visibility.
  EXPECT_TRUE(node_->isVisible());
}

// One row of the ease table; atHalf is the share of the way covered at half time, which may lie
// outside 0 to 1.
struct EaseCase {
  const char* name;
  std::function<ActionInterval*(ActionInterval*)> wrap;
  float atHalf;
};

TEST_F(ActionsTest, EasesBendProgressButKeepTheEnds) {
  // At half time sineIn gives 1 - cos(45°) = 0.2929 and sineOut sin(45°) = 0.7071. Rate 2 gives
  // 0.5 squared when easing in and its square root when easing out. The back curves overshoot:
  // backIn is at x -8.77, behind its start, and backOut is past its target.
  const std::vector<EaseCase> cases = {
      {"sineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.2929f},
      {"sineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.7071f},
      {"sineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
      {"backIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0877f},
      {"backOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0877f},
      {"backInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.5f},
      {"in rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f},
      {"out rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.7071f},
      {"inOut rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.5f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    node_->setPosition({0, 0});
    auto* eased = c.wrap(MoveTo::create(1, {100, 0}));
    EXPECT_FLOAT_EQ(eased->getDuration(), 1);
    node_->runAction(eased);
    // A zero step applies progress 0, which shows that the curve starts exactly at the start.
    frames(1, 0);
    EXPECT_NEAR(node_->getPositionX(), 0, 1e-3);
    frames(1, 0.5f);
    EXPECT_NEAR(node_->getPositionX(), 100 * c.atHalf, 0.05f);
    frames(1, 0.5f);
    EXPECT_NEAR(node_->getPositionX(), 100, 1e-3);
  }
}

TEST(EaseCurvesTest, NamedCurvesOfAnimationFiles) {
  EXPECT_EQ(easeCurveNamed("backOut"), EaseCurve::BackOut);
  EXPECT_EQ(easeCurveNamed("linear"), EaseCurve::Linear);
  // An unknown name gives an empty optional and does not fall back to linear.
  EXPECT_FALSE(easeCurveNamed("bounce").has_value());
  EXPECT_NEAR(applyEase(EaseCurve::SineIn, 1), 1, 1e-6);
  EXPECT_NEAR(applyEase(EaseCurve::BackInOut, 0), 0, 1e-6);
}

}  // namespace
}  // namespace platform
