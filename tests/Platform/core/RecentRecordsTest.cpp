/*
 * Checks that a bounded record drops its oldest entries first, hands out the rest in the order
 * they were added, and is empty after a take.
 */
#include "Platform/core/RecentRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(RecentRecords, KeepsOnlyTheLatestUpToItsLimitInOrder) {
  struct Case {
    int added;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {0, {}},
      {2, {0, 1}},
      {3, {0, 1, 2}},
      {7, {4, 5, 6}},
  };
  // With a limit of 3, adding 0 to 6 pushes out 0 to 3 and leaves 4, 5, 6.
  for (const Case& c : cases) {
    RecentRecords<int> records(3);
    for (int i = 0; i < c.added; ++i) {
      records.add(i);
    }
    EXPECT_LE(records.size(), 3u) << c.added << " added";
    EXPECT_EQ(records.takeAll(), c.kept) << c.added << " added";
    EXPECT_TRUE(records.takeAll().empty()) << "a take empties the records";
  }
}

TEST(RecentRecords, ALimitOfNoneKeepsNothing) {
  // With no room at all, even the newest entry must go.
  RecentRecords<std::string> records(0);
  records.add("dropped");
  EXPECT_EQ(records.size(), 0u);
  EXPECT_TRUE(records.takeAll().empty());
}

}  // namespace
}  // namespace platform
