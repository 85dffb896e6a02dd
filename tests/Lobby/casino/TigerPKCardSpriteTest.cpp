/*
 * Checks how card faces are cut from two sprite sheets and how card bytes are mapped to them. The
 * fixture writes small PNG headers into a temporary directory, and a dictionary names the sheets
 * to load. Faces are kept statically by the class and textures in a shared cache, so both are
 * emptied around each test. The tests tell faces apart by the origin of their texture rectangle,
 * or by comparing sprite pointers.
 */
#include "Lobby/casino/TigerPKCardSprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Platform/render/TextureCache.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/support/TempDir.h"

namespace {

// The point sits in the high four bits and the colour in the low four: card(12, 3) is 0xC3.
std::uint8_t card(int point, int colour) { return static_cast<std::uint8_t>(point << 4 | colour); }

// PNG stores its numbers with the highest byte first: 280 is written as 00 00 01 18.
void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xff));
  }
}

// Two sheets whose faces are 10 x 20 points: only the headers, which is all
// that cutting reads.
class TigerPKCardSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::FileUtils::shared().setResourceRoot(dir.path() + "/");
    // Fourteen columns of faces 10 wide: thirteen points and one for the special cards. The small
    // sheet has only the thirteen, with faces of 6 x 8.
    writeSheet("large.png", 14 * 10, 4 * 20);
    writeSheet("small.png", 13 * 6, 4 * 8);
    TigerPKCardSprite::unloadResource();
    platform::TextureCache::shared().removeAll();
  }
  void TearDown() override {
    TigerPKCardSprite::unloadResource();
    platform::TextureCache::shared().removeAll();
  }

  void writeSheet(const std::string& name, int w, int h) {
    // The lengths are passed explicitly because the pieces below contain zero bytes, at which a
    // plain C string would end.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR", 8);
    // The header holds pixels, two for each point, so a width of 140 points is written as 280.
    appendBigEndian(png, static_cast<std::uint32_t>(w * 2));
    appendBigEndian(png, static_cast<std::uint32_t>(h * 2));
    // Eight bits a channel with colour type 6, which is RGBA, then the compression, filter and
    // interlace bytes.
    png += std::string("\x08\x06\0\0\0", 5);
    png += std::string("\0\0\0\0", 4);
    dir.write(name, png);
  }

  platform::Ref<platform::Dictionary> layout(bool withSmall) {
    auto root = platform::Dictionary::make();
    auto sheets = platform::Dictionary::make();
    sheets->set("TigerPKCardfilename", "large.png");
    if (withSmall) {
      sheets->set("MiniPKCardfilename", "small.png");
    }
    root->set("PKCard", platform::Value(sheets.get()));
    return root;
  }

  // In points, so on the large sheet x / 10 is the column and y / 20 the row.
  static platform::Point cutAt(platform::Sprite* face) { return face->getTextureRect().origin; }

  platform::testing::TempDir dir;
};

TEST_F(TigerPKCardSpriteTest, LoadingHappensOnceAndNeedsItsSection) {
  auto empty = platform::Dictionary::make();
  EXPECT_EQ(TigerPKCardSprite::loadResource(empty.get(), "PKCard"), 0);
  EXPECT_FALSE(TigerPKCardSprite::isLoaded()) << "a later call tries again";
  EXPECT_EQ(TigerPKCardSprite::loadResource(layout(true).get(), "PKCard"), 1);
  // The section asked for is not even there: once faces are loaded, the arguments no longer
  // matter.
  EXPECT_EQ(TigerPKCardSprite::loadResource(empty.get(), "another"), 1) << "already loaded";
}

TEST_F(TigerPKCardSpriteTest, SlotFacesSitInTheRowOfTheirColour) {
  ASSERT_EQ(TigerPKCardSprite::loadResource(layout(true).get(), "PKCard"), 1);
  struct Case {
    std::uint8_t card;
    float x, y;
  };
  // Colour 3 is the top row, colour 0 the bottom; point 0 (the ace) is the
  // first column.
  for (const Case& c :
       {Case{card(0, 3), 0, 0}, Case{card(12, 3), 120, 0}, Case{card(5, 0), 50, 60}, Case{card(13, 1), 130, 40}}) {
    // x is point * 10 and y is (3 - colour) * 20, so card(5, 0) is cut at 50, 60.
    platform::Sprite* face = TigerPKCardSprite::getFaceSpr2(c.card);
    ASSERT_NE(face, nullptr) << int(c.card);
    EXPECT_FLOAT_EQ(cutAt(face).x, c.x);
    EXPECT_FLOAT_EQ(cutAt(face).y, c.y);
    EXPECT_FLOAT_EQ(face->getAnchorPoint().x, 0);
  }
  // Point 14 lies past the last column, and colour 4 in the next check has no row.
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr2(card(14, 0)), nullptr);
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr2(card(1, 4)), nullptr);
  EXPECT_EQ(TigerPKCardSprite::getMiniFaceSpr(card(13, 2)), nullptr) << "the small sheet has no special column";
  ASSERT_NE(TigerPKCardSprite::getMiniFaceSpr(card(12, 0)), nullptr);
  // Column 12 of faces 6 wide.
  EXPECT_FLOAT_EQ(cutAt(TigerPKCardSprite::getMiniFaceSpr(card(12, 0))).x, 72);
}

TEST_F(TigerPKCardSpriteTest, BlackjackFacesCountFromTheTwoAndShowTheSpecials) {
  ASSERT_EQ(TigerPKCardSprite::loadResource(layout(true).get(), "PKCard"), 1);
  // Bytes 0 and 255 are special: they share the face in the bottom row, so 0 is not the two of
  // colour 0, nor is 255 the big joker or the face-down card.
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr(0), TigerPKCardSprite::getFaceSpr(255));
  EXPECT_FLOAT_EQ(cutAt(TigerPKCardSprite::getFaceSpr(0)).y, 60);
  EXPECT_FLOAT_EQ(cutAt(TigerPKCardSprite::getFaceSpr(card(3, 15))).y, 40) << "face down";
  EXPECT_FLOAT_EQ(cutAt(TigerPKCardSprite::getFaceSpr(card(14, 0))).y, 20) << "small joker";
  EXPECT_FLOAT_EQ(cutAt(TigerPKCardSprite::getFaceSpr(card(15, 0))).y, 0) << "big joker";
  // Blackjack's ace (12) and the slot game's ace (0) are the same face.
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr(card(12, 2)), TigerPKCardSprite::getFaceSpr2(card(0, 2)));
  // Blackjack's point p is the slot game's (p + 1) % 13: 0 and 13 both give 1, 11 gives 12, and 12
  // gives 0.
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr(card(13, 2)), TigerPKCardSprite::getFaceSpr2(card(1, 2)));
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr(card(0, 2)), TigerPKCardSprite::getFaceSpr2(card(1, 2)));
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr(card(11, 1)), TigerPKCardSprite::getFaceSpr2(card(12, 1)));
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr(card(4, 6)), nullptr);
}

TEST_F(TigerPKCardSpriteTest, WithoutTheSmallSheetTheLargeFacesStillLoad) {
  // Loading still reports success, so the small faces are optional and a user of them must be
  // ready for null.
  ASSERT_EQ(TigerPKCardSprite::loadResource(layout(false).get(), "PKCard"), 1);
  EXPECT_NE(TigerPKCardSprite::getFaceSpr2(card(2, 2)), nullptr);
  EXPECT_EQ(TigerPKCardSprite::getMiniFaceSpr(card(2, 2)), nullptr);
}

TEST_F(TigerPKCardSpriteTest, ASheetTooSmallToCutLeavesNoFaces) {
  // Ten points across fourteen columns and two across four rows leave less than one point for a
  // face. Loading returns 1 all the same, so success does not promise that a face exists.
  writeSheet("large.png", 10, 2);
  // The sheet was rewritten under the same name, so a texture cached under that name has to go.
  platform::TextureCache::shared().removeAll();
  ASSERT_EQ(TigerPKCardSprite::loadResource(layout(false).get(), "PKCard"), 1);
  EXPECT_EQ(TigerPKCardSprite::getFaceSpr2(card(2, 2)), nullptr);
}

TEST_F(TigerPKCardSpriteTest, TheSpriteTakesItsFaceAndSize) {
  ASSERT_EQ(TigerPKCardSprite::loadResource(layout(true).get(), "PKCard"), 1);
  TigerPKCardSprite* sprite = TigerPKCardSprite::create(card(12, 3));
  ASSERT_NE(sprite, nullptr);
  // The sprite uses blackjack's numbering, in which point 12 is the ace, and takes its width of 10
  // from the face.
  EXPECT_EQ(sprite->face(), TigerPKCardSprite::getFaceSpr(card(12, 3)));
  EXPECT_FLOAT_EQ(sprite->getContentSize().width, 10);
}

}  // namespace
