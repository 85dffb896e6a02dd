// The platform layer's frame costs, for 300 sprites and 30 labels at
// 960 x 540 on the software renderer (no display needed):
//   BuildDrawList  the scene's visit into a draw list (moving sprites)
//   WholeFrame     building and rendering that frame
//   BareSdlLoop    SDL drawing the same rectangles with nothing around it
//   UnchangedFrame a still screen: built, found equal, not rendered
//   LightSweep     a light sliding through a 300 x 100 point mask, each
//                  frame composed and rendered
// Run headless: SDL_VIDEODRIVER=dummy bench_platform

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/ClippingNode.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/render/PictureTexture.h"
#include "Platform/render/Renderer.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/TextTexture.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"
#include "Platform/storage/FileUtils.h"

using namespace platform;

namespace {

constexpr int kSprites = 300;
constexpr int kLabels = 30;
constexpr int kPictures = 10;
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr float kDelta = 1.0f / 30;

// Writes ten opaque 60 x 80 pictures under the names that BenchScene::init() asks for. Only the
// red value differs, from 0 for tile0 to 180 for tile9, so no two files hold the same pixels.
void writePictures(const std::string& folder) {
  for (int i = 0; i < kPictures; ++i) {
    Pixels pixels;
    pixels.width = 60;
    pixels.height = 80;
    for (int p = 0; p < pixels.width * pixels.height; ++p) {
      pixels.rgba.insert(pixels.rgba.end(), {static_cast<std::uint8_t>(20 * i), 200, 100, 255});
    }
    savePixelsToPng(pixels, folder + "/tile" + std::to_string(i) + ".png");
  }
}

class BenchScene : public Scene {
 public:
  static BenchScene* make() { return createAutoreleased<BenchScene>(); }
  bool init() override {
    Scene::init();
    // A fixed seed gives the same layout on each run of a build, so timings can be compared. The
    // unsigned arithmetic wraps at 32 bits by definition, and the shift drops the low bits, which
    // repeat soonest in such a generator. The first call with a range of 960 gives 918.
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < kSprites; ++i) {
      // Three hundred sprites share ten pictures, thirty sprites to each.
      Sprite* sprite = Sprite::create("tile" + std::to_string(i % kPictures) + ".png");
      sprite->setPosition(next(kWidth), next(kHeight));
      addChild(sprite);
      sprites.push_back(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
      // The number makes each label's text different, so no two labels show the same string.
      LabelTTF* label = LabelTTF::create("玩家" + std::to_string(i) + " 金币 12,345", "sans", 18);
      label->setPosition(next(kWidth), next(kHeight));
      addChild(label);
    }
    return true;
  }
  // Every sprite moves: the frame differs from the last one.
  void move(int frame) {
    // Odd frames step left and even ones right, so two frames in a row cancel out and the sprites
    // never drift off, however many iterations run. The counter starts at 0 and is incremented
    // before the call, so the first step is -1.
    float step = (frame % 2 == 0) ? 1.0f : -1.0f;
    for (Sprite* sprite : sprites) {
      sprite->setPosition(sprite->getPositionX() + step, sprite->getPositionY());
    }
  }
  // Plain pointers for move(), which hold no reference of their own; a sprite taken out of the
  // scene must leave this list too.
  std::vector<Sprite*> sprites;
};

// The setup shared by the benchmarks. Its order matters: the pictures must be on disk and the
// resource root set before the scene is made, because init() creates sprites by bare file name.
struct Fixture {
  Fixture() {
    std::string folder = (std::filesystem::temp_directory_path() / "bench_platform_res").string();
    std::filesystem::create_directories(folder);
    writePictures(folder);
    FileUtils::shared().setResourceRoot(folder + "/");
    Director& director = Director::shared();
    director.setDesignResolution({kWidth, kHeight});
    scene = BenchScene::make();
    director.runWithScene(scene);
    target.resize(kWidth, kHeight);
    // One frame is built and rendered here, ahead of the timed loops, so the first drawing of the
    // scene is not part of their figures.
    director.drawFrame(kDelta);
    target.render(director.lastFrame(), director.designSize());
  }
  BenchScene* scene = nullptr;
  OffscreenTarget target;
  int frame = 0;
};

Fixture& fixture() {
  // Made by whichever benchmark runs first and kept through the library's repeated calls of each
  // function. It is never deleted, so neither scene nor target is torn down while the process's
  // statics are being destroyed.
  static auto* shared = new Fixture();
  return *shared;
}

void BuildDrawList(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    f.scene->move(++f.frame);
    Director::shared().drawFrame(kDelta);
    benchmark::DoNotOptimize(Director::shared().lastFrame().quads().data());
  }
  // Read once after the loop, to show how many quads the timed frames held.
  state.counters["quads"] = static_cast<double>(Director::shared().lastFrame().quads().size());
}
BENCHMARK(BuildDrawList)->Unit(benchmark::kMillisecond);

// Makes the same moves as BuildDrawList and renders as well, so the difference between the two is
// the cost of rendering.
void WholeFrame(benchmark::State& state) {
  Fixture& f = fixture();
  Director& director = Director::shared();
  for (auto _ : state) {
    f.scene->move(++f.frame);
    director.drawFrame(kDelta);
    f.target.render(director.lastFrame(), director.designSize());
  }
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond);

// The same rectangles straight through SDL: textures uploaded once, each
// quad copied with its tint, as a hand-written SDL program would.
void BareSdlLoop(benchmark::State& state) {
  // Called only for its effect: the scene must be running before its quads can be copied.
  fixture();
  Director& director = Director::shared();
  director.drawFrame(kDelta);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect area;
    Color4B tint;
  };
  std::unordered_map<Texture*, SDL_Texture*> uploads;
  std::vector<Copy> copies;
  for (const DrawQuad& quad : director.lastFrame().quads()) {
    // A texture seen for the first time gets a null entry here, and the reference lets the block
    // below fill it in. Quads that share a texture then share one upload.
    SDL_Texture*& upload = uploads[quad.texture.get()];
    if (upload == nullptr) {
      Pixels pixels;
      quad.texture->realise(1.0f, pixels);
      upload =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
      SDL_UpdateTexture(upload, nullptr, pixels.rgba.data(), pixels.width * 4);
      SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(upload, SDL_ScaleModeLinear);
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(upload, nullptr, nullptr, &width, &height);
    // Corners 0 and 2 serve as the lower left and upper right. The scene's y axis points up and
    // SDL's down, so the top edge is the height less the upper y: a quad from (70, 60) to (130,
    // 140) becomes x 70, y 400, 60 wide and 80 high.
    Point low = quad.corners[0].position;
    Point high = quad.corners[2].position;
    copies.push_back(Copy{upload, SDL_Rect{0, 0, width, height},
                          SDL_FRect{low.x, kHeight - high.y, high.x - low.x, high.y - low.y}, quad.tint});
  }
  int frame = 0;
  for (auto _ : state) {
    // The same one-unit swing as BenchScene::move(), applied to every copy, labels included.
    float step = (++frame % 2 == 0) ? 1.0f : -1.0f;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (Copy& copy : copies) {
      copy.area.x += step;
      // The tint is state of the SDL texture, and several copies share one texture, so it has to
      // be set before each copy.
      SDL_SetTextureColorMod(copy.texture, copy.tint.r, copy.tint.g, copy.tint.b);
      SDL_SetTextureAlphaMod(copy.texture, copy.tint.a);
      SDL_RenderCopyF(renderer, copy.texture, &copy.source, &copy.area);
    }
    SDL_RenderPresent(renderer);
  }
  // Textures go first, since they belong to the renderer, then the renderer, and last the surface
  // it draws on.
  for (auto& [texture, upload] : uploads) {
    SDL_DestroyTexture(upload);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BareSdlLoop)->Unit(benchmark::kMillisecond);

void UnchangedFrame(benchmark::State& state) {
  Fixture& f = fixture();
  Director& director = Director::shared();
  // Takes in whatever an earlier benchmark moved, so the loop starts from a frame that has already
  // been built and rendered.
  director.drawFrame(kDelta);
  f.target.render(director.lastFrame(), director.designSize());
  // Both counts run on from earlier work, so their values before the loop are subtracted from the
  // ones reported. A counter of 0 means the still screen caused none of that work.
  int realised = f.target.renderer()->realiseCount();
  int rastered = TextTexture::rasterCount();
  int renders = 0;
  for (auto _ : state) {
    director.drawFrame(kDelta);
    if (director.lastFrameChanged()) {
      f.target.render(director.lastFrame(), director.designSize());
      ++renders;
    }
  }
  state.counters["renders"] = renders;
  state.counters["realised"] = f.target.renderer()->realiseCount() - realised;
  state.counters["rasterised"] = TextTexture::rasterCount() - rastered;
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMillisecond);

}  // namespace

void writeSolid(const std::string& path, int width, int height, Color4B colour) {
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  for (int p = 0; p < width * height; ++p) {
    pixels.rgba.insert(pixels.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
  }
  savePixelsToPng(pixels, path);
}

// The lobby's quick-start light: every frame the light moves, so the masked
// picture is composed again.
void LightSweep(benchmark::State& state) {
  fixture();
  // The same folder the fixture set as resource root, which is why the sprites below can be
  // created by bare file name.
  std::string folder = (std::filesystem::temp_directory_path() / "bench_platform_res").string();
  writeSolid(folder + "/sweepMask.png", 600, 200, {0, 0, 0, 255});
  writeSolid(folder + "/sweepLight.png", 120, 200, {255, 255, 200, 180});
  Sprite* mask = Sprite::create("sweepMask.png");
  mask->setAnchorPoint({0, 0});
  // This node is added to no scene, so the Ref is what holds it while the loop runs.
  Ref<ClippingNode> clip = ClippingNode::create(mask);
  // The mask is opaque throughout, alpha 255 or 1.0, which lies above the threshold everywhere.
  clip->setAlphaThreshold(0.9f);
  clip->setPosition(300, 200);
  Sprite* light = Sprite::create("sweepLight.png");
  light->setAnchorPoint({0, 0});
  light->setBlendMode(BlendMode::Additive);
  clip->addChild(light);
  OffscreenTarget target;
  target.resize(kWidth, kHeight);
  int frame = 0;
  for (auto _ : state) {
    // The light runs from -60 to 299 and then starts over: frame 0 gives -60, frame 359 gives 299
    // and frame 360 gives -60 again.
    light->setPosition(static_cast<float>(frame++ % 360) - 60, 0);
    DrawList list;
    // The node is visited straight into a list of its own, without the Director, so the fixture's
    // sprites and labels are not in this figure. The visit has to fall between begin and end,
    // which set where its quads go.
    DrawContext::current().begin(&list);
    clip->visit();
    DrawContext::current().end();
    target.render(list, {kWidth, kHeight});
  }
  // Drained only after the last visit, so that no node is released by it while the loop still uses
  // it.
  AutoreleasePool::current().drain();
}
BENCHMARK(LightSweep)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
