/*
 * Checks the geometry and texture coordinates that bitmap fonts, character grids and sprite
 * atlases produce from small pictures written to a temporary resource folder. Nodes are visited
 * into a DrawList and the recorded quads are compared, so no pixels need to be rendered. Sizes on
 * screen are half the picture's pixels, while texture coordinates are shares of the whole picture.
 * Damaged entries and absent files are mixed in to show that they are left out without stopping
 * the rest.
 */
#include <gtest/gtest.h>

#include "Platform/core/MissingResources.h"
#include "Platform/render/AtlasReader.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/LabelAtlas.h"
#include "Platform/render/LabelBMFont.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/SpriteFrame.h"
#include "Platform/render/TestResources.h"

namespace platform {
namespace {

// end() comes before the return, so the context no longer records into this local list when it is
// handed over.
DrawList drawn(Node* node) {
  DrawList list;
  DrawContext::current().begin(&list);
  node->visit();
  DrawContext::current().end();
  return list;
}

TEST(BitmapFontTest, PlacesOneQuadPerGlyphAndSkipsUnknownCharacters) {
  testing::ResourceFolder folder;
  folder.writeSolid("digits.png", 40, 20, {255, 255, 255, 255});
  // In each entry the fifth number shifts the glyph and the last advances the pen. The entries
  // "bad", whose key is longer than one character, and "3", whose width is text, must not keep the
  // sound glyphs from loading.
  folder.writeBytes("digits.fnt", R"({ "image": "digits.png", "lineHeight": 20, "base": 16,
      "glyphs": { "1": [0, 0, 10, 20, 0, 0, 12], "2": [10, 0, 10, 20, 2, 0, 12], "万": [20, 0, 20, 20, 0, 0, 20],
                  "bad": [0, 0, 1, 1, 0, 0, 1], "3": [0, 0, "x", 1, 0, 0, 1] } })");
  LabelBMFont* label = LabelBMFont::create("12x万", "digits.fnt");
  label->setAnchorPoint({0, 0});
  EXPECT_EQ(label->getContentSize(), (Size{22, 10}));  // advances 12 + 12 + 20 pixels, halved
  DrawList list = drawn(label);
  ASSERT_EQ(list.quads().size(), 3u);
  EXPECT_EQ(list.quads()[1].corners[0].position, (Point{7, 0}));  // pen 12 + offset 2, halved
  // Glyph "2" starts at pixel 10 of 40, hence 0.25; the last glyph ends at 20 + 20 of 40, hence 1.
  EXPECT_FLOAT_EQ(list.quads()[1].corners[0].u, 0.25f);
  EXPECT_FLOAT_EQ(list.quads()[2].corners[2].u, 1.0f);
  label->setString("1\n2");
  // The widest line counts for the width, 12 / 2 = 6, and two lines of 20 pixels give 40 / 2 = 20
  // in height.
  EXPECT_EQ(label->getContentSize(), (Size{6, 20}));
  // Empties the list of earlier entries so that the check below sees only the font asked for next.
  MissingResources::takeAll();
  LabelBMFont* missing = LabelBMFont::create("1", "nothing.fnt");
  EXPECT_TRUE(drawn(missing).quads().empty());
  EXPECT_EQ(MissingResources::takeAll(), (std::vector<std::string>{"nothing.fnt"}));
}

TEST(LabelAtlasTest, CellsComeFromTheStartCharacterRowByRow) {
  testing::ResourceFolder folder;
  folder.writeSolid("numbers.png", 40, 40, {255, 255, 255, 255});  // 2 x 2 cells of 20 px
  // A cell's index is the character's distance from '0'. With 40 / 20 = 2 cells a row, "2" falls
  // on row 1, column 0, so its top edge lies at 20 / 40 = 0.5.
  LabelAtlas* label = LabelAtlas::create("0213", "numbers.png", 20, 20, '0');
  EXPECT_EQ(label->getContentSize(), (Size{40, 10}));
  DrawList list = drawn(label);
  ASSERT_EQ(list.quads().size(), 4u);
  // "2" is the first cell of the second row.
  EXPECT_FLOAT_EQ(list.quads()[1].corners[3].u, 0.0f);
  EXPECT_FLOAT_EQ(list.quads()[1].corners[3].v, 0.5f);
  EXPECT_EQ(list.quads()[1].corners[0].position, (Point{10, 0}));
  label->setString("09");  // "9" is outside the map
  EXPECT_EQ(drawn(label).quads().size(), 1u);
}

TEST(AtlasReaderTest, FramesBecomeSpritesOfPartsOfTheSheet) {
  testing::ResourceFolder folder;
  folder.writeSolid("sheet.png", 200, 100, {255, 255, 255, 255});
  folder.writeBytes("faces.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>sheet.png</string>
  <key>frames</key><dict>
    <key>smile.png</key><dict><key>rect</key><string>{{100,0},{100,100}}</string></dict>
    <key>broken.png</key><dict><key>rect</key><string>{{1,2}}</string></dict>
  </dict>
</dict></plist>)");
  ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("faces.plist"));
  // Its rect has only one pair of numbers, so this frame is missing although the file as a whole
  // loaded.
  EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("broken.png"), nullptr);
  Sprite* smile = Sprite::createWithSpriteFrameName("smile.png");
  EXPECT_EQ(smile->getContentSize(), (Size{50, 50}));
  smile->setAnchorPoint({0, 0});
  DrawList list = drawn(smile);
  ASSERT_EQ(list.quads().size(), 1u);
  // The frame begins at pixel 100 of a sheet 200 wide, so u runs from 0.5 to 1.
  EXPECT_FLOAT_EQ(list.quads()[0].corners[0].u, 0.5f);
  EXPECT_FLOAT_EQ(list.quads()[0].corners[2].u, 1.0f);
  EXPECT_TRUE(smile->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName("smile.png")));
  // The frame cache is shared by the process; clearing it keeps these frames out of other tests.
  SpriteFrameCache::shared().removeAll();
  // Well-formed, but its root is an array where an atlas needs a dictionary.
  EXPECT_FALSE(parseAtlas("<plist><array/></plist>", "array.plist"));
  EXPECT_FALSE(parseAtlas("\x01\x02 not a list", "noise.plist"));
  EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("absent.plist"));
}

}  // namespace
}  // namespace platform
