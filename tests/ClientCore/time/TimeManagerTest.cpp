/*
 * Checks TimeManager on a manual clock whose time of day and monotonic milliseconds can be set
 * apart. Ticks follow the milliseconds, calendar values the time of day, and advance moves both.
 * Each test installs its clock before Init, which takes the starting point.
 */
#include "ClientCore/time/TimeManager.h"

#include <gtest/gtest.h>

#include "Platform/core/Clock.h"

namespace {

constexpr std::int64_t kNewYear2026 = 1767225600;  // 2026-01-01 00:00:00 UTC

TEST(TimeManager, CountsMillisecondsOnTheMonotonicClockOnly) {
  // The monotonic clock starts at 5000, yet the first tick is 0 because ticks count from Init.
  platform::ManualClock clock(kNewYear2026, 5000);
  platform::ScopedClock installed(clock);
  TimeManager time;
  time.Init();
  EXPECT_EQ(time.RunTick(), 0u);
  clock.advance(1500);
  EXPECT_EQ(time.CurrentTime(), 1500u);
  // A change of the time of day moves no timer.
  clock.setEpochSeconds(kNewYear2026 - 86400);
  EXPECT_EQ(time.RunTick(), 1500u);
  EXPECT_EQ(time.currentTick(), 1500u);
}

TEST(TimeManager, CalendarValues) {
  platform::ManualClock clock(kNewYear2026 + 13 * 3600 + 7 * 60 + 9);
  platform::ScopedClock installed(clock);
  TimeManager time;
  time.Init();
  EXPECT_EQ(time.GetANSITime(), kNewYear2026 + 13 * 3600 + 7 * 60 + 9);
  // Two digits each for year, month, day, hour and minute: 26 01 01 13 07.
  EXPECT_EQ(time.Time2DWORD(), 2601011307u);
  EXPECT_EQ(time.localTime().second, 9);
  // Two-digit year * 1000 plus the day of the year from 0: 26 * 1000 + 0 here, 25 * 1000 + 364 for
  // 31 December.
  EXPECT_EQ(time.GetDayTime(), 26000);
  clock.setEpochSeconds(kNewYear2026 - 1);  // 31 December 2025
  EXPECT_EQ(time.GetDayTime(), 25364);
}

TEST(TimeManager, TheDayStampFollowsMidnightWithoutAnotherCalendarCall) {
  platform::ManualClock clock(kNewYear2026 - 10);
  platform::ScopedClock installed(clock);
  TimeManager time;
  time.Init();
  EXPECT_EQ(time.GetDayTime(), 25364);
  // 20000 ms lead from ten seconds before midnight to ten after it.
  clock.advance(20000);
  EXPECT_EQ(time.GetDayTime(), 26000);
}

TEST(TimeManager, DurationsAreAppended) {
  // Days and hours appear only once reached; 86400 + 3600 + 61 has one of each unit.
  const std::pair<int, const char*> cases[] = {
      {59, "t 00:59"}, {3600, "t 01:00:00"}, {86400 + 3600 + 61, "t 1:01:01:01"}};
  for (auto [seconds, expected] : cases) {
    std::string out = "t ";
    TimeManager::LongTimeToStr(seconds, out);
    EXPECT_EQ(out, expected);
  }
}

}  // namespace
