#include <gtest/gtest.h>

#include <string>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/TextLayout.h"
#include "Platform/render/TextTexture.h"

namespace platform {
namespace {

// Whether any pixel of the picture's last column carries ink.
bool lastColumnInked(const Pixels& pixels) {
  int x = pixels.width - 1;
  for (int y = 0; y < pixels.height; ++y) {
    std::size_t alpha = (static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) + x) * 4 + 3;
    if (pixels.rgba[alpha] != 0) {
      return true;
    }
  }
  return false;
}

// A line measured at one density and drawn at another keeps its last glyph
// whole: nothing of it runs into the picture's edge. The first case was a
// nickname cut off in the room's player panel at 1280x720.
TEST(TextFitTest, ALeftAlignedLineKeepsItsLastGlyphAtTheWindowsDensity) {
  struct Case {
    const char* text;
    float points;
    float pixelsPerPoint;
  };
  const Case cases[] = {
      {"K672256022", 21, 4.0f / 3},  {"K672256022", 21, 1.6f},           {"K985318268", 20, 4.0f / 3},
      {"手气:20,000", 18, 4.0f / 3}, {"1234567890", 14, 1280.0f / 1136},
  };
  for (const Case& each : cases) {
    TextStyle style{"sans", each.points};
    TextTexture* texture = TextTexture::create();
    texture->setText(layoutText(each.text, style, 0), style, TextAlignment::Left);
    Pixels pixels;
    ASSERT_TRUE(texture->realise(each.pixelsPerPoint, pixels)) << each.text;
    EXPECT_FALSE(lastColumnInked(pixels)) << each.text << " at " << each.points << " points, " << each.pixelsPerPoint;
  }
  AutoreleasePool::current().drain();
}

}  // namespace
}  // namespace platform
