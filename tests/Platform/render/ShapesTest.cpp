/*
 * Tests the quads that nine-part panels, progress timers and the rectangle and line helpers put
 * into a draw list. The panel and timer tests write a plain picture to a temporary folder and let
 * drawn() collect a node's output, while the primitives test opens the draw context itself because
 * it has no node to visit. Nothing is rasterised: the checks are on positions, texture coordinates
 * and tint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawPrimitives.h"
#include "Platform/render/ProgressTimer.h"
#include "Platform/render/Scale9Sprite.h"
#include "Platform/render/TestResources.h"

namespace platform {
namespace {

// The context fills the list between begin and end, so both must surround the visit. A fresh list
// per call keeps earlier draws out of the result.
DrawList drawn(Node* node) {
  DrawList list;
  DrawContext::current().begin(&list);
  node->visit();
  DrawContext::current().end();
  return list;
}

// Corner 0 is the bottom left and corner 2 the top right, so their difference is the size. This
// suits upright rectangles; the radial slices are checked corner by corner instead.
Rect boundsOf(const DrawQuad& quad) {
  float left = quad.corners[0].position.x;
  float bottom = quad.corners[0].position.y;
  return Rect{{left, bottom}, {quad.corners[2].position.x - left, quad.corners[2].position.y - bottom}};
}

void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-4);
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-4);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-4);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-4);
}

void expectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST(Scale9SpriteTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
  testing::ResourceFolder folder;
  folder.writeSolid("panel.png", 60, 60, {255, 255, 255, 255});  // 30 x 30 points
  // Caps of 10 points on every side.
  Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect{}, Rect{{10, 10}, {10, 10}});
  panel->setAnchorPoint({0, 0});
  panel->setContentSize({100, 50});
  DrawList list = drawn(panel);
  ASSERT_EQ(list.quads().size(), 9u);
  std::set<float> columns;
  std::set<float> rows;
  for (const DrawQuad& quad : list.quads()) {
    Rect bounds = boundsOf(quad);
    columns.insert(bounds.size.width);
    rows.insert(bounds.size.height);
  }
  // Caps stay 10, so the middle column is 100 - 10 - 10 = 80 wide and the middle row 50 - 10 - 10
  // = 30 high. The set folds equal sizes together.
  EXPECT_EQ(columns, (std::set<float>{10, 80}));
  EXPECT_EQ(rows, (std::set<float>{10, 30}));
  // The first quad is the top-left corner: the picture's top-left tenth...
  const DrawQuad& topLeft = list.quads()[0];
  expectNear(boundsOf(topLeft), Rect{{0, 40}, {10, 10}});
  EXPECT_FLOAT_EQ(topLeft.corners[3].u, 0.0f);
  EXPECT_FLOAT_EQ(topLeft.corners[3].v, 0.0f);
  EXPECT_FLOAT_EQ(topLeft.corners[1].u, 1.0f / 3);
  EXPECT_FLOAT_EQ(topLeft.corners[1].v, 1.0f / 3);
  // ...and the centre stretches the middle third.
  expectNear(boundsOf(list.quads()[4]), Rect{{10, 10}, {80, 30}});
}

TEST(Scale9SpriteTest, SmallerThanItsCapsShrinksTheCapsAndDropsTheMiddle) {
  testing::ResourceFolder folder;
  folder.writeSolid("panel.png", 60, 60, {255, 255, 255, 255});
  Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect{}, Rect{{10, 10}, {10, 10}});
  panel->setAnchorPoint({0, 0});
  // The side caps want 20 points but get 10, so each shrinks to 5 and the middle column has no
  // width left. The height of 40 still fits full caps, so two columns by three rows make six
  // quads.
  panel->setContentSize({10, 40});
  DrawList list = drawn(panel);
  float widest = 0;
  for (const DrawQuad& quad : list.quads()) {
    Rect bounds = boundsOf(quad);
    widest = std::max(widest, bounds.maxX());
    EXPECT_FLOAT_EQ(bounds.size.width, 5);
  }
  EXPECT_EQ(list.quads().size(), 6u);
  EXPECT_FLOAT_EQ(widest, 10);
}

TEST(ProgressTimerTest, BarGrowsFromItsMidpointAlongItsRate) {
  testing::ResourceFolder folder;
  folder.writeSolid("bar.png", 200, 20, {255, 255, 255, 255});  // 100 x 10 points
  ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
  bar->setType(ProgressTimer::Type::Bar);
  bar->setAnchorPoint({0, 0});
  bar->setMidpoint({0, 0.5f});
  // The rate changes the bar along x alone: 30 percent of 100 points is 30 wide at the full height
  // of 10. The texture is cut at u 0.3, not squeezed.
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(30);
  DrawList list = drawn(bar);
  ASSERT_EQ(list.quads().size(), 1u);
  expectNear(boundsOf(list.quads()[0]), Rect{{0, 0}, {30, 10}});
  EXPECT_FLOAT_EQ(list.quads()[0].corners[2].u, 0.3f);
  bar->setPercentage(250);  // clamped
  EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
  bar->setPercentage(0);
  EXPECT_TRUE(drawn(bar).quads().empty());
}

TEST(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOClock) {
  testing::ResourceFolder folder;
  folder.writeSolid("dial.png", 40, 40, {255, 255, 255, 255});  // 20 x 20 points
  ProgressTimer* dial = ProgressTimer::create(Sprite::create("dial.png"));
  dial->setAnchorPoint({0, 0});
  dial->setPercentage(25);
  DrawList list = drawn(dial);
  // A quarter: from the top middle over the top-right corner to the right middle.
  ASSERT_EQ(list.quads().size(), 2u);
  // Slices fan out from the dial's centre. The sweep is split at the picture's corner, because one
  // straight edge from top middle to right middle would cut that corner off.
  expectNear(list.quads()[0].corners[0].position, Point{10, 10});
  expectNear(list.quads()[0].corners[1].position, Point{10, 20});
  expectNear(list.quads()[0].corners[2].position, Point{20, 20});
  expectNear(list.quads()[1].corners[2].position, Point{20, 10});
  dial->setReverseDirection(true);
  list = drawn(dial);
  ASSERT_EQ(list.quads().size(), 2u);
  expectNear(list.quads()[0].corners[2].position, Point{0, 20});
}

TEST(DrawPrimitivesTest, SolidRectanglesAndLinesAreUntexturedQuads) {
  DrawList list;
  DrawContext::current().begin(&list);
  drawSolidRect({10, 20}, {0, 0}, Color4F{0.1f, 0.2f, 0.3f, 0.2f});
  drawLine({0, 0}, {10, 0}, Color4B{255, 0, 0, 255}, 2);
  drawLine({0, 0}, {0, 0}, Color4B{255, 0, 0, 255}, 2);  // no length: nothing
  DrawContext::current().end();
  ASSERT_EQ(list.quads().size(), 2u);
  EXPECT_FALSE(list.quads()[0].texture);
  expectNear(boundsOf(list.quads()[0]), Rect{{0, 0}, {10, 20}});
  // Channels are rounded, not truncated: 0.1 * 255 = 25.5 becomes 26 and 0.3 * 255 = 76.5 becomes
  // 77.
  EXPECT_EQ(list.quads()[0].tint, (Color4B{26, 51, 77, 51}));
  // A width of 2 lies half on each side of the line, so y runs from -1 to 1.
  expectNear(list.quads()[1].corners[0].position, Point{0, -1});
  expectNear(list.quads()[1].corners[2].position, Point{10, 1});
}

}  // namespace
}  // namespace platform
