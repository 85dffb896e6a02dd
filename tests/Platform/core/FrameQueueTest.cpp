#include "Platform/core/FrameQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

// Host entries and connect attempts post from their own threads; the work
// runs on the frame thread at the next drain, in the order it was posted.
TEST(FrameQueueTest, WorkFromOtherThreadsRunsAtTheNextDrainInOrder) {
  FrameQueue queue;
  std::vector<int> ran;
  constexpr int kPerThread = 200;
  std::thread first([&] {
    for (int i = 0; i < kPerThread; ++i) {
      queue.post([&ran, i] { ran.push_back(i); });
    }
  });
  std::thread second([&] {
    for (int i = 0; i < kPerThread; ++i) {
      queue.post([&ran, i] { ran.push_back(1000 + i); });
    }
  });
  first.join();
  second.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.drain(), 2u * kPerThread);
  ASSERT_EQ(ran.size(), 2u * kPerThread);
  // Each thread's work keeps its own order.
  int lastFirst = -1;
  int lastSecond = 999;
  for (int value : ran) {
    int& last = value < 1000 ? lastFirst : lastSecond;
    EXPECT_GT(value, last);
    last = value;
  }
  EXPECT_TRUE(queue.empty());
}

TEST(FrameQueueTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
  FrameQueue queue;
  int later = 0;
  queue.post([&] { queue.post([&] { ++later; }); });
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(queue.empty());
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace platform
