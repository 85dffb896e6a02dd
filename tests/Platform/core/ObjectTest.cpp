/*
 * Checks the ownership rules of reference-counted objects through a probe that adds to a counter
 * when it is destroyed. The same counter serves references, the autorelease pool, weak handles,
 * callbacks and arrays, so each test can tell exactly when the last owner let go.
 */
#include <gtest/gtest.h>

#include "Platform/core/Array.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Callback.h"

namespace platform {
namespace {

// Counts its own deaths, so that a test can see when the last reference went.
class Probe : public Object {
 public:
  explicit Probe(int* deaths) : deaths_(deaths) {}
  ~Probe() override { ++*deaths_; }
  bool init() { return true; }
  int twice(int value) { return 2 * value; }
  // Gives up the caller's reference and then still touches its own members, so whoever makes the
  // call has to hold another reference until it returns.
  void dropSelf(Ref<Probe>* holder) {
    holder->reset();
    alive = referenceCount() > 0;
  }
  bool alive = false;

 private:
  int* deaths_;
};

TEST(ObjectTest, RefAndPoolShareOwnership) {
  int deaths = 0;
  Probe* probe = createAutoreleased<Probe>(&deaths);
  Ref<Probe> owner(probe);
  // One reference belongs to the pool and one to the owner; draining gives up only the first.
  EXPECT_EQ(probe->referenceCount(), 2);
  AutoreleasePool::current().drain();
  EXPECT_EQ(deaths, 0);
  owner.reset();
  EXPECT_EQ(deaths, 1);
}

TEST(ObjectTest, WeakHandleClearsWhenTheObjectDies) {
  int deaths = 0;
  auto strong = Ref<Probe>::adopt(new Probe(&deaths));
  Weak<Probe> weak(strong.get());
  Weak<Probe> copy = weak;
  EXPECT_EQ(weak.get(), strong.get());
  strong.reset();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_EQ(copy.get(), nullptr);
}

TEST(ObjectTest, CallbackFiresOnlyWhileItsTargetLives) {
  int deaths = 0;
  auto target = Ref<Probe>::adopt(new Probe(&deaths));
  Callback<int(int)> doubler(target.get(), &Probe::twice);
  ASSERT_TRUE(doubler);
  EXPECT_EQ(doubler(21), 42);
  target.reset();
  EXPECT_FALSE(doubler);
  // A call on a dead target does not reach the member and gives the zero value of the return type.
  EXPECT_EQ(doubler(21), 0);
}

TEST(ObjectTest, CallbackKeepsItsTargetAliveUntilTheMemberReturns) {
  int deaths = 0;
  auto holder = Ref<Probe>::adopt(new Probe(&deaths));
  Probe* raw = holder.get();
  Callback<void(Ref<Probe>*)> drop(raw, &Probe::dropSelf);
  drop(&holder);
  EXPECT_EQ(deaths, 1);
}

TEST(ObjectTest, ArraySnapshotSurvivesRemovalDuringTheWalk) {
  int deaths = 0;
  Array<Probe> array;
  for (int i = 0; i < 3; ++i) {
    auto probe = Ref<Probe>::adopt(new Probe(&deaths));
    array.add(probe.get());
  }
  int walked = 0;
  // The snapshot holds its own references, so clearing the array in the first step neither ends
  // the walk nor kills a probe. All three die when the snapshot goes, after the loop.
  for (const Ref<Probe>& probe : array.snapshot()) {
    array.clear();
    EXPECT_GT(probe->referenceCount(), 0);
    ++walked;
  }
  EXPECT_EQ(walked, 3);
  EXPECT_EQ(deaths, 3);
  EXPECT_EQ(array.at(0), nullptr);
}

}  // namespace
}  // namespace platform
