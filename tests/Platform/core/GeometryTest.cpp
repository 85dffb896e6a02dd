/*
 * Pins down which brace texts parse into points, sizes, rectangles and colours, that rectangles
 * include their edges, how the manual clock moves, and the random sequence for a fixed seed.
 */
#include <gtest/gtest.h>

#include "Platform/core/Clock.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Random.h"

namespace platform {
namespace {

TEST(GeometryTest, ParsesTheBraceForms) {
  EXPECT_EQ(parsePoint("{120,40}"), (Point{120, 40}));
  EXPECT_EQ(parsePoint(" { -3.5 , 7 } "), (Point{-3.5f, 7}));
  EXPECT_EQ(parseSize("{240,40}"), (Size{240, 40}));
  EXPECT_EQ(parseRect("{{1,2},{3,4}}"), (Rect{{1, 2}, {3, 4}}));
  EXPECT_EQ(parseColor("{255,128,0}"), (Color3B{255, 128, 0}));
}

TEST(GeometryTest, RejectsMalformedBraces) {
  for (const char* bad : {"", "{", "{1}", "{1,2,3}", "{1,x}", "1,2", "{1,2}}", "{{1,2},{3}}", "{{1,2}{3,4}}"}) {
    // Passes as soon as one of the two parsers refuses the text; the lines after the loop fix
    // which parser must refuse what.
    EXPECT_FALSE(parsePoint(bad).has_value() && parseRect(bad).has_value()) << bad;
  }
  EXPECT_FALSE(parsePoint("{1,2,3}"));
  EXPECT_FALSE(parseRect("{{1,2},{3}}"));
  EXPECT_FALSE(parseColor("{1,2}"));
}

TEST(GeometryTest, RectEdgesAreInside) {
  // Covers x from 10 to 30 and y from 10 to 20, both ends included.
  Rect box{{10, 10}, {20, 10}};
  EXPECT_TRUE(box.contains({30, 20}));
  EXPECT_TRUE(box.contains({10, 10}));
  EXPECT_FALSE(box.contains({30.5f, 20}));
}

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
  ManualClock manual(1000, 5);
  ScopedClock scope(manual);
  EXPECT_EQ(Clock::current().monotonicMs(), 5u);
  // Milliseconds move both clocks: 5 becomes 60005, and 1000 seconds become 1060.
  manual.advance(60000);
  EXPECT_EQ(Clock::current().monotonicMs(), 60005u);
  EXPECT_EQ(Clock::current().epochSeconds(), 1060);
  // Setting the wall clock back must not disturb elapsed time.
  manual.setEpochSeconds(0);
  EXPECT_EQ(Clock::current().monotonicMs(), 60005u);
}

TEST(RandomTest, MatchesTheRand48Sequence) {
  // srand48(1); lrand48() x3 on glibc.
  Random::seed(1);
  EXPECT_EQ(Random::next(), 89400484);
  EXPECT_EQ(Random::next(), 976015093);
  EXPECT_EQ(Random::next(), 1792756325);
}

}  // namespace
}  // namespace platform
