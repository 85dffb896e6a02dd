// Shows a picture, a nine-slice button with a caption, Chinese text, a
// radial timer, a light sweep and a sprite that moves every frame, in a
// window or off-screen, and saves a screenshot.
//
//   platform_demo --size 960x540 --frames 60 --shot out.png
//   platform_demo --offscreen --size 1920x1080 --shot out.png

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Platform/actions/CallFunc.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/ProgressActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/host/Window.h"
#include "Platform/render/ClippingNode.h"
#include "Platform/render/DrawPrimitives.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/render/PictureTexture.h"
#include "Platform/render/ProgressTimer.h"
#include "Platform/render/Scale9Sprite.h"
#include "Platform/render/Sprite.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"
#include "Platform/storage/FileUtils.h"

using namespace platform;

namespace {

// One step of a thirtieth of a second, used for window and off-screen frames alike, so the
// animation depends on the frame count and not on real time.
constexpr float kDelta = 1.0f / 30;

struct Options {
  int width = 960;
  int height = 540;
  int frames = 30;
  bool offscreen = false;
  std::string shot = "platform_demo.png";
};

// Calls paint once for each pixel, row by row, with a pointer to its four bytes in the order red,
// green, blue, alpha. In a picture 120 wide, pixel 1, 1 starts at byte (120 + 1) * 4 = 484. The
// sizes are widened before they are multiplied, so the product is not computed in int.
Pixels makePixels(int width, int height, auto paint) {
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      paint(x, y, &pixels.rgba[(static_cast<std::size_t>(y) * width + x) * 4]);
    }
  }
  return pixels;
}

// The demo's pictures, written as PNG files so that they go through the
// same loading as shipped art.
void writePictures(const std::string& folder) {
  savePixelsToPng(makePixels(1920, 1080,
                             [](int x, int y, std::uint8_t* p) {
                               // The glow is 1 in the middle, which gives the colour 40, 150, 90.
                               // At pixel 0, 0 the distance is about 1101, so the glow falls just
                               // below zero; the base values 10, 70 and 50 keep the results
                               // positive for the cast to a byte.
                               float glow = 1.0f - std::hypot(x - 960.0f, y - 540.0f) / 1100.0f;
                               p[0] = static_cast<std::uint8_t>(10 + 30 * glow);
                               p[1] = static_cast<std::uint8_t>(70 + 80 * glow);
                               p[2] = static_cast<std::uint8_t>(50 + 40 * glow);
                               p[3] = 255;
                             }),
                  folder + "/table.png");
  savePixelsToPng(
      makePixels(120, 120,
                 [](int x, int y, std::uint8_t* p) {
                   bool edge = x < 12 || y < 12 || x >= 108 || y >= 108;
                   // Mirroring x and y with min lets one formula round all four corners to a
                   // radius of 24. Pixel 0, 0 is about 34 away from the arc's centre and turns
                   // transparent; pixel 12, 12 is about 17 away and stays solid.
                   bool corner = (x < 24 || x >= 96) && (y < 24 || y >= 96);
                   p[0] = edge ? 255 : 220;
                   p[1] = edge ? 214 : 120;
                   p[2] = edge ? 90 : 30;
                   p[3] =
                       corner && std::hypot(std::min(x, 119 - x) - 24.0f, std::min(y, 119 - y) - 24.0f) > 24 ? 0 : 255;
                 }),
      folder + "/button.png");
  savePixelsToPng(makePixels(160, 220,
                             [](int x, int y, std::uint8_t* p) {
                               bool border = x < 8 || y < 8 || x >= 152 || y >= 212;
                               // A block 59 wide and 119 high around the middle. It does not touch
                               // the border, which the colour choices below test first.
                               bool mark = std::abs(x - 80) < 30 && std::abs(y - 110) < 60;
                               p[0] = border ? 40 : (mark ? 200 : 250);
                               p[1] = border ? 120 : (mark ? 30 : 248);
                               p[2] = border ? 60 : (mark ? 30 : 235);
                               p[3] = 255;
                             }),
                  folder + "/tile.png");
  savePixelsToPng(makePixels(80, 160,
                             [](int x, int y, std::uint8_t* p) {
                               // Brightest along the middle column and fading to both sides: alpha
                               // is 200 at x = 40, 100 at x = 20 and 0 at x = 0.
                               float light = std::max(0.0f, 1.0f - std::abs(x - 40.0f) / 40.0f);
                               p[0] = 255;
                               p[1] = 255;
                               p[2] = 255;
                               p[3] = static_cast<std::uint8_t>(200 * light);
                             }),
                  folder + "/spark.png");
}

// The scene shown by the demo. init builds the node tree and starts the actions that run by
// themselves; update moves the tile by hand, and draw adds plain shapes. The member pointers refer
// to nodes that were added to the tree, and the scene does not delete them itself.
class DemoScene : public Scene {
 public:
  static DemoScene* create() { return createAutoreleased<DemoScene>(); }

  bool init() override {
    Scene::init();
    Sprite* table = Sprite::create("table.png");
    table->setPosition(480, 270);
    // The negative order puts the background behind the nodes added with the default order.
    addChild(table, -1);
    addButton();
    addTexts();
    tile_ = Sprite::create("tile.png");
    tile_->setPosition(160, 170);
    addChild(tile_);
    timer_ = ProgressTimer::create(Sprite::create("tile.png"));
    timer_->setPosition(820, 300);
    addChild(timer_);
    // Fills the timer from 0 to 100 in two seconds, then starts over.
    timer_->runAction(RepeatForever::create(ProgressFromTo::create(2.0f, 0, 100)));
    addSweep();
    // Asks for update to be called each frame; without it the tile would stand still.
    scheduleUpdate();
    return true;
  }

  void update(float dt) override {
    // Moves the tile by hand each frame: a running animation.
    elapsed_ += dt;
    // Swings between x = 100 and x = 220, one round in about 3.1 seconds. The tilt below runs at a
    // different speed, so the two do not move in step.
    tile_->setPosition(160 + 60 * std::sin(elapsed_ * 2), 170);
    tile_->setRotation(10 * std::sin(elapsed_ * 3));
  }

  void draw() override {
    drawSolidRect({40, 40}, {920, 60}, Color4B{0, 0, 0, 120});
    // The bar's filled part over the dark track: 40 percent of 880 is 352, so it ends at x = 392.
    drawSolidRect({40, 40}, {40 + 880 * 0.4f, 60}, Color4B{255, 200, 60, 255});
    drawLine({40, 480}, {920, 480}, Color4B{255, 255, 255, 160}, 2);
  }

 private:
  void addButton() {
    Scale9Sprite* button = Scale9Sprite::create("button.png", Rect{}, Rect{{20, 20}, {20, 20}});
    button->setContentSize({240, 72});
    button->setPosition(480, 130);
    addChild(button);
    LabelTTF* caption = LabelTTF::create("开始游戏", "黑体", 30);
    caption->setColor({80, 30, 0});
    // Positions are relative to the button, so half of its 240 by 72 puts the caption in the
    // middle.
    caption->setPosition(120, 36);
    button->addChild(caption);
  }

  void addTexts() {
    LabelTTF* title = LabelTTF::create("四人麻将 · 欢迎来到牌桌", "Arial", 40);
    title->setPosition(480, 440);
    title->setStrokeColor(Color3B{90, 40, 0});
    title->setColor({255, 230, 120});
    addChild(title);
    LabelTTF* body = LabelTTF::create("二五八做将，摸到自摸胡牌，或者牌墙摸完为止。Mahjong at 30 frames a second.",
                                      "sans", 20, Size{360, 0}, TextAlignment::Center);
    body->setPosition(480, 300);
    addChild(body);
    LabelTTF* brush = LabelTTF::create("好运连连", "楷体", 34);
    brush->setPosition(820, 430);
    brush->setColor({255, 120, 120});
    addChild(brush);
  }

  // Clips a moving strip of light to the button's shape. The mask uses the button's own picture,
  // scaled as a whole, and the clip sits at 480 - 120 = 360, 130 - 36 = 94, the corner of the
  // button made in addButton.
  void addSweep() {
    Sprite* mask = Sprite::create("button.png");
    mask->setAnchorPoint({0, 0});
    mask->setScaleX(4);
    mask->setScaleY(1.2f);
    ClippingNode* clip = ClippingNode::create(mask);
    // The picture's alpha is 0 in the cut corners and 255 elsewhere, so a threshold of one half
    // keeps the light out of the rounded corners.
    clip->setAlphaThreshold(0.5f);
    clip->setPosition(360, 94);
    spark_ = Sprite::create("spark.png");
    spark_->setAnchorPoint({0, 0});
    // Adds its light to the button beneath instead of covering it.
    spark_->setBlendMode(BlendMode::Additive);
    clip->addChild(spark_);
    // The light slides across, jumps back and waits, as the lobby's sweep does.
    spark_->setPosition(-40, 0);
    // One round takes 1.5 + 0 + 0.3 = 1.8 seconds. The path from -40 to 280 begins before the
    // button's edge and ends beyond its width of 240.
    spark_->runAction(RepeatForever::create(
        Sequence::create({MoveTo::create(1.5f, {280, 0}), MoveTo::create(0, {-40, 0}), DelayTime::create(0.3f)})));
    // Order 1 keeps the light above the button, which has the default order.
    addChild(clip, 1);
  }

  Sprite* tile_ = nullptr;
  Sprite* spark_ = nullptr;
  ProgressTimer* timer_ = nullptr;
  float elapsed_ = 0;
};

// Starts from the defaults and overrides what is given. An option that needs a value is ignored
// when it comes last, and unknown arguments are skipped.
Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--offscreen") {
      options.offscreen = true;
    } else if (argument == "--size" && i + 1 < argc) {
      // Fields that do not parse keep their values: "800" alone changes the width and leaves the
      // height at 540.
      std::sscanf(argv[++i], "%dx%d", &options.width, &options.height);
    } else if (argument == "--frames" && i + 1 < argc) {
      options.frames = std::atoi(argv[++i]);
    } else if (argument == "--shot" && i + 1 < argc) {
      options.shot = argv[++i];
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = parse(argc, argv);
  std::string folder = std::filesystem::temp_directory_path() / "platform_demo_res";
  std::filesystem::create_directories(folder);
  // The pictures and the resource root must be in place before the scene is created, because its
  // init loads them by bare file name.
  writePictures(folder);
  FileUtils::shared().setResourceRoot(folder + "/");
  Director& director = Director::shared();
  director.setDesignResolution({960, 540});
  director.runWithScene(DemoScene::create());
  if (options.offscreen) {
    // Each pass moves the animation on by one step; only the last frame is then rendered, at the
    // requested size, from the 960 by 540 design.
    for (int frame = 0; frame < options.frames; ++frame) {
      director.drawFrame(kDelta);
    }
    bool saved = captureFrame(director.lastFrame(), director.designSize(), options.width, options.height, options.shot,
                              OffscreenTarget::Format::Png);
    std::printf("%s %s\n", saved ? "saved" : "failed", options.shot.c_str());
    return saved ? 0 : 1;
  }
  Window window;
  if (!window.open(options.width, options.height, "platform demo")) {
    return 1;
  }
  // Has no body because runFrame does the work in the condition. The loop ends at the frame count,
  // or earlier when runFrame returns false.
  for (int frame = 0; frame < options.frames && window.runFrame(kDelta); ++frame) {
  }
  // Taken while the window is still open, since the picture comes from it.
  bool saved = window.saveScreenshot(options.shot);
  std::printf("%s %s after %d presents\n", saved ? "saved" : "failed", options.shot.c_str(), window.presentCount());
  window.close();
  AutoreleasePool::current().drain();
  return saved ? 0 : 1;
}
