/*
 * Drives the shared Scheduler by hand, one fixed step per frame, and checks which timers fire in
 * which frame. Ticker records the elapsed time passed to its callback and can alter the schedule
 * from inside it, while CountingNode counts the updates that reach a node. Because the scheduler
 * outlives a test, a timer that would repeat without end has to be stopped before the test
 * returns.
 */
#include "Platform/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/scene/Node.h"

namespace platform {
namespace {

constexpr float kFrame = 0.1f;

// Writes down when it was called, and can change the timers from inside.
class Ticker : public Object {
 public:
  void tick(float elapsed) {
    calls.push_back(elapsed);
    // The call is recorded before this check, so with a value of 2 the second call is counted and
    // then ends the timer; 0 lets it run on.
    if (stopSelfAfter > 0 && calls.size() == static_cast<std::size_t>(stopSelfAfter)) {
      Scheduler::shared().unschedule(Callback<void(float)>(this, &Ticker::tick));
    }
    if (scheduleOther != nullptr) {
      Scheduler::shared().schedule(Callback<void(float)>(scheduleOther, &Ticker::tick), 0);
      // Cleared so that the other ticker is scheduled once and not again on each later call.
      scheduleOther = nullptr;
    }
  }

  std::vector<float> calls;
  int stopSelfAfter = 0;
  Ticker* scheduleOther = nullptr;
};

class CountingNode : public Node {
 public:
  void update(float dt) override { ++updates; }
  int updates = 0;
};

void frames(int count) {
  for (int i = 0; i < count; ++i) {
    Scheduler::shared().update(kFrame);
  }
}

TEST(SchedulerTest, TimersWaitTheirDelayThenRepeatAtTheirInterval) {
  Ref<Ticker> every = Ref<Ticker>::adopt(new Ticker());
  Ref<Ticker> thrice = Ref<Ticker>::adopt(new Ticker());
  Scheduler::shared().schedule(Callback<void(float)>(every.get(), &Ticker::tick), 0);
  // One call after 0.3 s of delay and 0.2 s of interval, then two more.
  Scheduler::shared().schedule(Callback<void(float)>(thrice.get(), &Ticker::tick), 0.2f, 2, 0.3f);
  // Four frames make 0.4 s, still short of the 0.5 s at which the first delayed call falls due.
  frames(4);
  EXPECT_EQ(every->calls.size(), 4u);
  EXPECT_TRUE(thrice->calls.empty());
  frames(1);
  ASSERT_EQ(thrice->calls.size(), 1u);
  EXPECT_NEAR(thrice->calls[0], 0.5f, 1e-4);
  // The two repeats fall due at about 0.7 s and 0.9 s. Running on to 1.5 s would expose a fourth
  // call.
  frames(10);
  EXPECT_EQ(thrice->calls.size(), 3u);
  EXPECT_EQ(every->calls.size(), 15u);
  Scheduler::shared().unscheduleAllForTarget(every.get());
  frames(1);
  EXPECT_EQ(every->calls.size(), 15u);
}

TEST(SchedulerTest, CallbacksMayChangeTheTimersAndDeadTargetsAreForgotten) {
  Ref<Ticker> stopper = Ref<Ticker>::adopt(new Ticker());
  Ref<Ticker> late = Ref<Ticker>::adopt(new Ticker());
  Ref<Ticker> gone = Ref<Ticker>::adopt(new Ticker());
  stopper->stopSelfAfter = 2;
  stopper->scheduleOther = late.get();
  Scheduler::shared().schedule(Callback<void(float)>(stopper.get(), &Ticker::tick), 0);
  Scheduler::shared().schedule(Callback<void(float)>(gone.get(), &Ticker::tick), 0);
  frames(1);
  // A timer added from a callback starts with the next frame.
  EXPECT_TRUE(late->calls.empty());
  // Drops the test's reference while the timer is still scheduled; the following frames must get
  // through without an explicit unschedule.
  gone.reset();
  frames(3);
  // Of the four frames, stopper is called in the first two. It schedules late during frame 1, so
  // late is called in frames 2, 3 and 4.
  EXPECT_EQ(stopper->calls.size(), 2u);
  EXPECT_EQ(late->calls.size(), 3u);
  Scheduler::shared().unscheduleAllForTarget(late.get());
}

TEST(SchedulerTest, NodesUpdateOnlyWhileRunningAndOnceAFrame) {
  Ref<CountingNode> node = Ref<CountingNode>::adopt(new CountingNode());
  node->scheduleUpdate();
  node->scheduleUpdate();
  frames(1);
  EXPECT_EQ(node->updates, 0);
  node->onEnter();
  frames(2);
  // Two requests for updates were made above, yet two frames give 2 updates and not 4.
  EXPECT_EQ(node->updates, 2);
  node->unscheduleUpdate();
  frames(1);
  EXPECT_EQ(node->updates, 2);
  node->onExit();
  node.reset();
  frames(1);
  AutoreleasePool::current().drain();
}

}  // namespace
}  // namespace platform
