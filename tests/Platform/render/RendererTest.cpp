#include <gtest/gtest.h>

#include "Platform/render/ClippingNode.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawPrimitives.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/render/Renderer.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/TestResources.h"
#include "Platform/render/TextTexture.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

constexpr Size kDesign{20, 10};

Color4B pixelAt(const Pixels& pixels, int x, int y) {
  const std::uint8_t* p = &pixels.rgba[(static_cast<std::size_t>(y) * pixels.width + x) * 4];
  return Color4B{p[0], p[1], p[2], p[3]};
}

DrawList drawn(Node* node) {
  DrawList list;
  DrawContext::current().begin(&list);
  node->visit();
  DrawContext::current().end();
  return list;
}

// Left half: a red rectangle; right half: a blue picture of 10 x 10 points.
DrawList redAndBlue(const testing::ResourceFolder& folder) {
  folder.writeSolid("blue.png", 20, 20, {0, 0, 255, 255});
  Ref<Node> root = Node::create();
  Sprite* blue = Sprite::create("blue.png");
  blue->setPosition(15, 5);
  root->addChild(blue);
  DrawList list;
  DrawContext::current().begin(&list);
  drawSolidRect({0, 0}, {10, 10}, Color4B{255, 0, 0, 255});
  root->visit();
  DrawContext::current().end();
  return list;
}

TEST(RendererTest, CapturesAFrameOffScreenAndSavesIt) {
  testing::ResourceFolder folder;
  DrawList list = redAndBlue(folder);
  OffscreenTarget target;
  ASSERT_TRUE(target.resize(40, 20));  // two pixels a point
  ASSERT_TRUE(target.render(list, kDesign));
  Pixels pixels;
  ASSERT_TRUE(target.readPixels(pixels));
  EXPECT_EQ(pixelAt(pixels, 5, 10), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(pixels, 30, 10), (Color4B{0, 0, 255, 255}));
  std::string png = folder.file("shot.png");
  ASSERT_TRUE(target.save(png, OffscreenTarget::Format::Png));
  std::optional<std::string> bytes = FileUtils::shared().readFile(png);
  ASSERT_TRUE(bytes);
  Pixels reloaded;
  ASSERT_TRUE(decodePicture(*bytes, reloaded));
  EXPECT_EQ(reloaded.width, 40);
  EXPECT_EQ(pixelAt(reloaded, 39, 0), (Color4B{0, 0, 255, 255}));
  EXPECT_EQ(pixelAt(reloaded, 0, 19), (Color4B{255, 0, 0, 255}));
  std::string jpeg = folder.file("shot.jpg");
  ASSERT_TRUE(captureFrame(list, kDesign, 40, 20, jpeg, OffscreenTarget::Format::Jpeg));
  bytes = FileUtils::shared().readFile(jpeg);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 2), "\xff\xd8");
  // The JPEG reads back as a picture of 20 x 10 points whose right half is blue.
  Texture* picture = TextureCache::shared().addImage(jpeg);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->size(), (Size{20, 10}));
  ASSERT_TRUE(picture->realise(1, reloaded));
  Color4B blueish = pixelAt(reloaded, 35, 10);
  EXPECT_LT(blueish.r, 30);
  EXPECT_GT(blueish.b, 220);
  Ref<Sprite> scene = Sprite::create("blue.png");
  scene->setPosition(5, 5);
  ASSERT_TRUE(captureNode(scene, kDesign, 40, 20, folder.file("node.png"), OffscreenTarget::Format::Png));
  ASSERT_TRUE(decodePicture(*FileUtils::shared().readFile(folder.file("node.png")), reloaded));
  EXPECT_EQ(pixelAt(reloaded, 10, 10), (Color4B{0, 0, 255, 255}));
  EXPECT_EQ(pixelAt(reloaded, 30, 10), (Color4B{0, 0, 0, 255}));
  EXPECT_FALSE(target.save(folder.file("no/such/dir/shot.png"), OffscreenTarget::Format::Png));
}

TEST(RendererTest, ClipGrayAndTintChangeThePixels) {
  testing::ResourceFolder folder;
  folder.writeSolid("white.png", 40, 20, {255, 255, 255, 255});
  Sprite* sprite = Sprite::create("white.png");
  sprite->setAnchorPoint({0, 0});
  DrawList list;
  DrawContext& context = DrawContext::current();
  context.begin(&list);
  context.pushClip(Rect{{0, 0}, {10, 10}});
  sprite->setColor({255, 0, 0});
  sprite->visit();  // red, left half only
  context.popClip();
  folder.writeSolid("red.png", 40, 20, {255, 0, 0, 255});
  Sprite* red = Sprite::create("red.png");
  red->setAnchorPoint({0, 0});
  red->setGrayScale(true);
  red->setScale(0.25f);  // a small gray square at the bottom left, over the red
  red->visit();
  DrawQuad graySolid;  // a red rectangle in gray mode, top right
  graySolid.tint = Color4B{255, 0, 0, 255};
  graySolid.gray = true;
  const Point corners[4] = {{18, 8}, {20, 8}, {20, 10}, {18, 10}};
  for (int i = 0; i < 4; ++i) {
    graySolid.corners[i].position = corners[i];
  }
  context.addQuad(graySolid);
  context.end();
  OffscreenTarget target;
  ASSERT_TRUE(target.resize(40, 20));
  target.render(list, kDesign, Color4B{0, 0, 0, 255});
  Pixels pixels;
  target.readPixels(pixels);
  EXPECT_EQ(pixelAt(pixels, 39, 0), (Color4B{76, 76, 76, 255}));
  EXPECT_EQ(pixelAt(pixels, 15, 5), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(pixels, 30, 5), (Color4B{0, 0, 0, 255}));     // clipped away
  EXPECT_EQ(pixelAt(pixels, 2, 18), (Color4B{76, 76, 76, 255}));  // the gray copy of red
}

TEST(RendererTest, PiecesSideBySideLeaveNoGapAtAFractionalScale) {
  // Thirteen white pieces cover the design's width edge to edge, as the
  // slices of a frame or the runs of a line of text do; drawn at 1.25 pixels
  // a point, every pixel of a row is white and none is drawn twice.
  constexpr int kPieces = 13;
  DrawList list;
  DrawContext& context = DrawContext::current();
  context.begin(&list);
  float width = kDesign.width / kPieces;
  for (int i = 0; i < kPieces; ++i) {
    DrawQuad piece;
    piece.tint = Color4B{255, 255, 255, 128};
    const Point corners[4] = {{i * width, 2}, {(i + 1) * width, 2}, {(i + 1) * width, 8}, {i * width, 8}};
    for (int c = 0; c < 4; ++c) {
      piece.corners[c].position = corners[c];
    }
    context.addQuad(piece);
  }
  context.end();
  OffscreenTarget target;
  ASSERT_TRUE(target.resize(25, 13));
  target.render(list, kDesign, Color4B{0, 0, 0, 255});
  Pixels pixels;
  target.readPixels(pixels);
  Color4B once = pixelAt(pixels, 0, 6);
  EXPECT_GT(once.r, 100);
  for (int x = 0; x < 25; ++x) {
    EXPECT_EQ(pixelAt(pixels, x, 6), once) << "pixel " << x;
  }
}

// A picture of 10 x 6 points, red on its left half and blue on its right:
// an arrow whose tip is blue.
void writeRedToBlue(const testing::ResourceFolder& folder, const std::string& name) {
  Pixels pixels;
  pixels.width = 20;
  pixels.height = 12;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      std::uint8_t blue = x < pixels.width / 2 ? 0 : 255;
      pixels.rgba.insert(pixels.rgba.end(), {static_cast<std::uint8_t>(255 - blue), 0, blue, 255});
    }
  }
  savePixelsToPng(pixels, folder.file(name));
}

TEST(RendererTest, QuarterTurnedPicturesTurnTheirPixels) {
  // Turned about the middle of its left edge at the middle of a 20 x 20
  // design, the picture's blue half lies the way it points.
  testing::ResourceFolder folder;
  writeRedToBlue(folder, "arrow.png");
  struct Case {
    float degrees;
    int redX, redY, blueX, blueY;  // pixels, two a point, from the top left
  };
  const Case cases[] = {
      {0, 24, 20, 36, 20}, {90, 20, 24, 20, 36}, {-90, 20, 16, 20, 4}, {180, 16, 20, 4, 20}, {270, 20, 16, 20, 4}};
  for (const Case& c : cases) {
    Ref<Sprite> arrow = Sprite::create("arrow.png");
    arrow->setAnchorPoint({0, 0.5f});
    arrow->setPosition(10, 10);
    arrow->setRotation(c.degrees);
    OffscreenTarget target;
    ASSERT_TRUE(target.resize(40, 40));
    target.render(drawn(arrow.get()), Size{20, 20}, Color4B{0, 0, 0, 255});
    Pixels pixels;
    target.readPixels(pixels);
    EXPECT_EQ(pixelAt(pixels, c.redX, c.redY), (Color4B{255, 0, 0, 255})) << c.degrees << " degrees";
    EXPECT_EQ(pixelAt(pixels, c.blueX, c.blueY), (Color4B{0, 0, 255, 255})) << c.degrees << " degrees";
  }
}

TEST(RendererTest, MaskShowsTheLightOnlyWhereTheMaskIsOpaque) {
  testing::ResourceFolder folder;
  Pixels half;
  half.width = 40;
  half.height = 20;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      half.rgba.insert(half.rgba.end(), {0, 0, 0, static_cast<std::uint8_t>(x < 20 ? 255 : 0)});
    }
  }
  savePixelsToPng(half, folder.file("mask.png"));
  folder.writeSolid("light.png", 40, 20, {255, 255, 255, 255});
  Sprite* mask = Sprite::create("mask.png");
  mask->setAnchorPoint({0, 0});
  Ref<ClippingNode> clip = ClippingNode::create(mask);
  clip->setAlphaThreshold(0.5f);
  Sprite* light = Sprite::create("light.png");
  light->setAnchorPoint({0, 0});
  light->setPosition(5, 0);  // covers x 5..25 of the 20-point mask
  light->setBlendMode(BlendMode::Additive);
  clip->addChild(light);
  DrawList list = drawn(clip);
  ASSERT_EQ(list.quads().size(), 1u);
  EXPECT_EQ(list.quads()[0].blend, BlendMode::Additive);
  OffscreenTarget target;
  ASSERT_TRUE(target.resize(40, 20));
  target.render(list, kDesign, Color4B{0, 0, 0, 255});
  Pixels pixels;
  target.readPixels(pixels);
  EXPECT_EQ(pixelAt(pixels, 4, 10), (Color4B{0, 0, 0, 255}));         // mask opaque, no light yet
  EXPECT_EQ(pixelAt(pixels, 15, 10), (Color4B{255, 255, 255, 255}));  // light through the mask
  EXPECT_EQ(pixelAt(pixels, 30, 10), (Color4B{0, 0, 0, 255}));        // light, but the mask is clear
  // Unmoved, the composite keeps its version: the frame is unchanged.
  DrawList again = drawn(clip);
  EXPECT_TRUE(again.sameQuadsAs(list));
  light->setPosition(6, 0);
  EXPECT_FALSE(drawn(clip).sameQuadsAs(list));
}

class TextScene : public Scene {
 public:
  static TextScene* make() { return createAutoreleased<TextScene>(); }
  bool init() override {
    Scene::init();
    label = LabelTTF::create("一局", "sans", 4);
    label->setPosition(10, 5);
    addChild(label);
    return true;
  }
  LabelTTF* label = nullptr;
};

TEST(RendererTest, UnchangedFrameRasterisesNothingAndReRendersNoText) {
  Director& director = Director::shared();
  Size design = director.designSize();
  director.setDesignResolution(kDesign);
  TextScene* scene = TextScene::make();
  director.replaceScene(scene);
  OffscreenTarget target;
  ASSERT_TRUE(target.resize(40, 20));
  Renderer& renderer = *target.renderer();
  director.drawFrame(0.03f);
  target.render(director.lastFrame(), kDesign);
  int realised = renderer.realiseCount();
  int rastered = TextTexture::rasterCount();
  EXPECT_EQ(realised, 1);
  director.drawFrame(0.03f);
  EXPECT_FALSE(director.lastFrameChanged());
  target.render(director.lastFrame(), kDesign);
  EXPECT_EQ(renderer.realiseCount(), realised);
  EXPECT_EQ(TextTexture::rasterCount(), rastered);
  // A new colour is a new tint, not new pixels.
  scene->label->setColor({255, 0, 0});
  director.drawFrame(0.03f);
  EXPECT_TRUE(director.lastFrameChanged());
  target.render(director.lastFrame(), kDesign);
  EXPECT_EQ(TextTexture::rasterCount(), rastered);
  scene->label->setString("两局");
  director.drawFrame(0.03f);
  target.render(director.lastFrame(), kDesign);
  EXPECT_EQ(TextTexture::rasterCount(), rastered + 1);
  director.replaceScene(nullptr);
  director.drawFrame(0.03f);
  director.setDesignResolution(design);
}

}  // namespace
}  // namespace platform
