/*
 * Checks what a sprite hands to the draw list, how unusable picture files are treated, and how a
 * picture's size is read from its header bytes. The drawing tests write their files to a temporary
 * resource folder before creating sprites by name, then inspect the recorded quads and notes. The
 * header test works on byte strings in memory and needs neither folder nor draw context.
 */
#include <gtest/gtest.h>

#include "Platform/core/MissingResources.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/TestResources.h"

namespace platform {
namespace {

DrawList drawn(Node* node) {
  DrawList list;
  DrawContext::current().begin(&list);
  node->visit();
  DrawContext::current().end();
  return list;
}

TEST(SpriteTest, QuadCoversTheTextureRectAtItsPlaceWithTintAndLooks) {
  testing::ResourceFolder folder;
  folder.writeSolid("card.png", 200, 100, {255, 255, 255, 255});  // 100 x 50 points
  Sprite* sprite = Sprite::create("card.png", Rect{{20, 10}, {40, 30}});
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), (Size{40, 30}));
  sprite->setPosition(100, 200);  // anchored at its centre
  sprite->setColor({10, 20, 30});
  sprite->setOpacity(128);
  sprite->setBlendMode(BlendMode::Additive);
  sprite->setGrayScale(true);
  DrawList list = drawn(sprite);
  ASSERT_EQ(list.quads().size(), 1u);
  const DrawQuad& quad = list.quads()[0];
  // The centre at (100, 200) less half of 40 x 30 gives (80, 185), and plus that half gives (120,
  // 215).
  EXPECT_EQ(quad.corners[0].position, (Point{80, 185}));
  EXPECT_EQ(quad.corners[2].position, (Point{120, 215}));
  // Texture coordinates run from the top left: the bottom corner shows the
  // rect's lower edge.
  EXPECT_FLOAT_EQ(quad.corners[0].u, 0.2f);
  // The rect's y range of 10 to 40 over a picture height of 50 gives v from 0.2 to 0.8. Likewise x
  // from 20 to 60 over 100 gives u from 0.2 to 0.6.
  EXPECT_FLOAT_EQ(quad.corners[0].v, 0.8f);
  EXPECT_FLOAT_EQ(quad.corners[2].u, 0.6f);
  EXPECT_FLOAT_EQ(quad.corners[2].v, 0.2f);
  EXPECT_EQ(quad.tint, (Color4B{10, 20, 30, 128}));
  EXPECT_EQ(quad.blend, BlendMode::Additive);
  EXPECT_TRUE(quad.gray);
  EXPECT_FALSE(quad.clipped);
  ASSERT_EQ(list.notes().size(), 1u);
  EXPECT_EQ(list.notes()[0].name, "card.png");
  EXPECT_EQ(list.notes()[0].rect, (Rect{{80, 185}, {40, 30}}));
}

TEST(SpriteTest, FlipSwapsTextureCoordinatesAndScissorClips) {
  testing::ResourceFolder folder;
  folder.writeSolid("flag.png", 20, 20, {255, 0, 0, 255});
  Sprite* sprite = Sprite::create("flag.png");
  sprite->setFlipX(true);
  DrawList list;
  DrawContext& context = DrawContext::current();
  context.begin(&list);
  // The scissor is context state that each quad records when it is drawn, so it has to be set
  // before the visit. Resetting it to nullopt leaves the second quad unclipped while the first
  // keeps its clip.
  context.setScissor(Rect{{0, 0}, {5, 5}});
  sprite->visit();
  context.setScissor(std::nullopt);
  sprite->setFlipX(false);
  sprite->setFlipY(true);
  sprite->visit();
  context.end();
  ASSERT_EQ(list.quads().size(), 2u);
  EXPECT_FLOAT_EQ(list.quads()[0].corners[0].u, 1.0f);
  EXPECT_TRUE(list.quads()[0].clipped);
  EXPECT_EQ(list.quads()[0].clip, (Rect{{0, 0}, {5, 5}}));
  EXPECT_FLOAT_EQ(list.quads()[1].corners[0].v, 0.0f);
  EXPECT_FALSE(list.quads()[1].clipped);
}

TEST(SpriteTest, MissingAndCorruptPicturesDrawNothingAndAreReportedOnce) {
  testing::ResourceFolder folder;
  // The report list is shared by the whole process, so names left by earlier tests are taken out
  // first.
  MissingResources::takeAll();
  // A PNG header that promises a picture, followed by garbage.
  std::string damaged("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10garbage-not-a-picture", 41);
  folder.writeBytes("damaged.png", damaged);
  folder.writeBytes("text.png", "not a picture at all");
  Sprite* missing = Sprite::create("nowhere.png");
  Sprite* notPicture = Sprite::create("text.png");
  Sprite* corrupt = Sprite::create("damaged.png");
  ASSERT_NE(corrupt->getTexture(), nullptr);
  EXPECT_EQ(corrupt->getContentSize(), (Size{8, 8}));  // from the header alone
  // Creating a sprite from an unusable file still gives a node that can be visited; it just adds
  // no quads.
  EXPECT_TRUE(drawn(missing).quads().empty());
  EXPECT_TRUE(drawn(notPicture).quads().empty());
  Pixels pixels;
  // The header gave a size, but the pixel data cannot be decoded. The second try fails too and
  // must not add a second report.
  EXPECT_FALSE(corrupt->getTexture()->realise(1, pixels));
  EXPECT_FALSE(corrupt->getTexture()->realise(1, pixels));
  // Asks for the same missing name again, to show that the repeat is not reported.
  Sprite::create("nowhere.png");
  std::vector<std::string> reported = MissingResources::takeAll();
  // Names come back in the order in which they were first reported, and taking them empties the
  // list.
  EXPECT_EQ(reported, (std::vector<std::string>{"nowhere.png", "text.png", "damaged.png"}));
  EXPECT_TRUE(MissingResources::takeAll().empty());
}

TEST(SpriteTest, HeaderSizesOfPngAndJpegNeedNoDecoding) {
  // The explicit length is needed because the bytes contain NULs, at which a string built from the
  // bare literal would end.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\xc8", 24);
  auto pngSize = PictureTexture::readHeaderSize(png);
  ASSERT_TRUE(pngSize);
  EXPECT_EQ(pngSize->width, 300);
  EXPECT_EQ(pngSize->height, 200);
  // SOI, an APP0 segment, then SOF0 with height 480 and width 640.
  std::string jpeg("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\x01\xe0\x02\x80", 17);
  auto jpegSize = PictureTexture::readHeaderSize(jpeg);
  ASSERT_TRUE(jpegSize);
  EXPECT_EQ(jpegSize->width, 640);
  EXPECT_EQ(jpegSize->height, 480);
  // The data ends before any frame header states a size, so the result is empty.
  EXPECT_FALSE(PictureTexture::readHeaderSize(std::string("\xff\xd8\xff\xe0\x00\x01", 6)));
  EXPECT_FALSE(PictureTexture::readHeaderSize("GIF89a"));
  // A header that asks for an enormous picture is refused before decoding.
  std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x13\x88\0\0\x13\x88", 24);
  EXPECT_FALSE(PictureTexture::readHeaderSize(huge));
}

}  // namespace
}  // namespace platform
