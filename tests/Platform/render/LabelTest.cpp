/*
 * Covers text from measuring and line breaking through alignment and outline to the final picture.
 * Layout works on sizes alone, and pixels are made only when a texture is realised, which the
 * raster counter makes visible. Expected widths rest on Chinese characters being about as wide as
 * the font size, with tolerances for the actual font. Labels are autoreleased, so several tests
 * drain the pool at their end.
 */
#include <gtest/gtest.h>

#include "Platform/core/MissingResources.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/TestResources.h"
#include "Platform/render/TextTexture.h"

namespace platform {
namespace {

// Lines are joined with nothing between them, so equality with the source shows that wrapping
// neither lost nor repeated a character. This suits Chinese text; at a Latin break the blank is
// dropped.
std::string joined(const TextBlock& block) {
  std::string all;
  for (const TextBlock::Line& line : block.lines) {
    all += line.text;
  }
  return all;
}

TEST(LabelTest, MeasuresChineseWithoutRasterising) {
  // The counter belongs to the whole process, so the test compares it with this starting value and
  // not with zero.
  int rastered = TextTexture::rasterCount();
  LabelTTF* label = LabelTTF::create("四川麻将", "黑体", 20);
  Size size = label->getContentSize();
  // Chinese characters are about one em wide.
  EXPECT_NEAR(size.width, 80, 4);
  EXPECT_GT(size.height, 20);
  EXPECT_LT(size.height, 32);
  EXPECT_NEAR(measureTextWidth("麻将", TextStyle{"Arial", 20}), 40, 2);
  EXPECT_EQ(TextTexture::rasterCount(), rastered);
  AutoreleasePool::current().drain();
}

TEST(LabelTest, WrapsChineseBetweenCharactersAndLatinAtBlanks) {
  const std::string text = "血战到底胡牌后继续打直到三家胡牌";
  // About five characters of 20 points fit into 100, so these 16 characters need around four
  // lines.
  TextBlock chinese = layoutText(text, TextStyle{"sans", 20}, 100);
  ASSERT_GE(chinese.lines.size(), 3u);
  for (std::size_t i = 0; i < chinese.lines.size(); ++i) {
    EXPECT_LE(chinese.lines[i].width, 100);
    // The last line holds whatever remains and may be short, so only the others must be nearly
    // full.
    if (i + 1 < chinese.lines.size()) {
      EXPECT_GT(chinese.lines[i].width, 80);  // filled, not one character a line
    }
  }
  EXPECT_EQ(joined(chinese), text);
  // The width is chosen to hold "alpha beta" but not the third word as well.
  TextBlock latin =
      layoutText("alpha beta gamma", TextStyle{"sans", 20}, measureTextWidth("alpha beta", {}) * 0.5f + 60);
  ASSERT_EQ(latin.lines.size(), 2u);
  EXPECT_EQ(latin.lines[0].text, "alpha beta");
  EXPECT_EQ(latin.lines[1].text, "gamma");
  // Five characters fit a line; the comma after them takes the fifth along.
  TextBlock marks = layoutText("一二三四五，六七", TextStyle{"sans", 20}, 100);
  ASSERT_EQ(marks.lines.size(), 2u);
  EXPECT_EQ(marks.lines[0].text, "一二三四");
  EXPECT_EQ(marks.lines[1].text, "五，六七");
  // A width of 0 turns wrapping off, so only the line breaks count. The empty line between them
  // keeps its full height.
  TextBlock broken = layoutText("一\n\n二", TextStyle{"sans", 20}, 0);
  EXPECT_EQ(broken.lines.size(), 3u);
  EXPECT_FLOAT_EQ(broken.size.height, broken.lineHeight * 3);
}

TEST(LabelTest, AlignsTheTextInsideItsDimensions) {
  // y is measured upward from the bottom edge, so text at the top has all the spare height below
  // it and a share of 1.
  struct Case {
    TextAlignment horizontal;
    VerticalAlignment vertical;
    float x;  // share of the spare width left of the text
    float y;  // share of the spare height below it
  };
  const Case cases[] = {
      {TextAlignment::Left, VerticalAlignment::Top, 0, 1},
      {TextAlignment::Center, VerticalAlignment::Center, 0.5f, 0.5f},
      {TextAlignment::Right, VerticalAlignment::Bottom, 1, 0},
  };
  for (const Case& test : cases) {
    LabelTTF* label = LabelTTF::create("牌", "sans", 20, Size{200, 100}, test.horizontal, test.vertical);
    EXPECT_EQ(label->getContentSize(), (Size{200, 100}));
    Rect text = label->textRect();
    // With a text 20 points wide, centring would leave (200 - 20) * 0.5 = 90 points on its left.
    EXPECT_NEAR(text.minX(), (200 - text.size.width) * test.x, 0.01);
    EXPECT_NEAR(text.minY(), (100 - text.size.height) * test.y, 0.01);
  }
  AutoreleasePool::current().drain();
}

TEST(LabelTest, OutlineDrawsFourShiftedCopiesBeneathTheText) {
  LabelTTF* label = LabelTTF::create("胡", "sans", 20);
  label->setAnchorPoint({0, 0});
  label->setColor({255, 255, 0});
  label->setStrokeColor(Color3B{0, 0, 0});
  DrawList list;
  DrawContext::current().begin(&list);
  label->visit();
  DrawContext::current().end();
  // The four outline copies come first and the text last, so the text is drawn on top of them.
  ASSERT_EQ(list.quads().size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.quads()[i].tint, (Color4B{0, 0, 0, 255}));
    // All five share one texture and differ in tint and position, so an outline costs no second
    // rasterising.
    EXPECT_EQ(list.quads()[i].texture.get(), list.quads()[4].texture.get());
  }
  EXPECT_EQ(list.quads()[4].tint, (Color4B{255, 255, 0, 255}));
  EXPECT_FLOAT_EQ(list.quads()[0].corners[0].position.x, -1);
  // The text is noted once, not once for each copy.
  ASSERT_EQ(list.notes().size(), 1u);
  EXPECT_EQ(list.notes()[0].kind, DrawNote::Kind::Text);
  EXPECT_EQ(list.notes()[0].name, "胡");
  AutoreleasePool::current().drain();
}

TEST(LabelTest, AVeryLongLineIsRasterisedWholeWithinTheLargestPicture) {
  std::string text;
  for (int i = 0; i < 600; ++i) {
    text += "麻将";
  }
  TextTexture* texture = TextTexture::create();
  TextStyle style{"sans", 24};
  texture->setText(layoutText(text, style, 0), style, TextAlignment::Left);
  // 1200 characters at 24 points come to about 28,800 points, far beyond the largest picture.
  EXPECT_GT(texture->size().width, 24 * 1000);
  Pixels pixels;
  // At scale 2 the line would need about 57,600 pixels, so it has to be made at a smaller scale to
  // fit 8192. The lower bound of 8000 shows that nearly all the room allowed is used.
  ASSERT_TRUE(texture->realise(2, pixels));
  EXPECT_LE(pixels.width, 8192);
  EXPECT_GT(pixels.width, 8000);
  AutoreleasePool::current().drain();
}

TEST(LabelTest, DamagedFontFileFallsBackToTheDefaultFace) {
  testing::ResourceFolder folder;
  // The file exists and can be read but holds no font, so the failure comes from opening the face,
  // not from finding the file.
  folder.writeBytes("broken.ttf", "this is no font");
  MissingResources::takeAll();
  LabelTTF* label = LabelTTF::create("牌局", "broken.ttf", 20);
  // Two characters at 20 points still measure about 40, so the fallback face was really used for
  // layout.
  EXPECT_NEAR(label->getContentSize().width, 40, 2);
  std::vector<std::string> missing = MissingResources::takeAll();
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("broken.ttf"), std::string::npos);
}

}  // namespace
}  // namespace platform
