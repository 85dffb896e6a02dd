#include <gtest/gtest.h>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/render/Renderer.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/TestResources.h"
#include "Platform/scene/Director.h"

namespace platform {
namespace {

constexpr Size kDesign{20, 10};

DrawList drawnSprites(std::initializer_list<Sprite*> sprites) {
  DrawList list;
  DrawContext::current().begin(&list);
  for (Sprite* sprite : sprites) {
    sprite->visit();
  }
  DrawContext::current().end();
  return list;
}

// The lobby's picture is held by a node of the scene left (scenes are kept),
// the shared panel by both scenes, and a third picture by nothing at all.
class SceneChangeReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The director's frames tell a renderer the switch has happened.
    Director::shared().startAnimation();
    folder_.writeSolid("lobby.png", 20, 20, {0, 0, 255, 255});
    folder_.writeSolid("panel.png", 20, 20, {255, 0, 0, 255});
    folder_.writeSolid("loose.png", 20, 20, {0, 255, 0, 255});
    lobby_ = Sprite::create("lobby.png");
    panel_ = Sprite::create("panel.png");
    lobby_->setPosition(5, 5);
    panel_->setPosition(15, 5);
    TextureCache::shared().addImage("loose.png");
    AutoreleasePool::current().drain();
    ASSERT_TRUE(target_.resize(40, 20));
  }

  Renderer& renderer() { return *target_.renderer(); }

  testing::ResourceFolder folder_;
  Ref<Sprite> lobby_;
  Ref<Sprite> panel_;
  OffscreenTarget target_;
};

TEST_F(SceneChangeReleaseTest, DropsWhatTheNewSceneDoesNotDrawAndKeepsWhatItDoes) {
  ASSERT_TRUE(target_.render(drawnSprites({lobby_.get(), panel_.get()}), kDesign));
  ASSERT_EQ(renderer().uploadCount(), 2u);
  std::size_t bothScenes = renderer().uploadBytes();
  ASSERT_EQ(TextureCache::shared().count(), 3u);

  TextureCache::shared().removeUnusedTextures();
  // Only the picture nothing held leaves the cache.
  EXPECT_EQ(TextureCache::shared().count(), 2u);
  EXPECT_NE(TextureCache::shared().addImage("lobby.png"), nullptr);
  // A list built before the switch may still show the old scene: kept.
  ASSERT_TRUE(target_.render(drawnSprites({panel_.get()}), kDesign));
  EXPECT_EQ(renderer().uploadCount(), 2u);

  Director::shared().drawFrame(0);
  int realised = renderer().realiseCount();
  ASSERT_TRUE(target_.render(drawnSprites({panel_.get()}), kDesign));
  EXPECT_EQ(renderer().uploadCount(), 1u);
  EXPECT_EQ(renderer().uploadBytes(), bothScenes / 2);
  // The panel was not uploaded again, and stays over the next frames.
  EXPECT_EQ(renderer().realiseCount(), realised);
  for (int frame = 0; frame < 3; ++frame) {
    Director::shared().drawFrame(0);
    ASSERT_TRUE(target_.render(drawnSprites({panel_.get()}), kDesign));
  }
  EXPECT_EQ(renderer().uploadCount(), 1u);
  EXPECT_EQ(renderer().realiseCount(), realised);
}

TEST_F(SceneChangeReleaseTest, ASceneShownAgainIsUploadedAgainOnceAndIsDrawnRight) {
  ASSERT_TRUE(target_.render(drawnSprites({lobby_.get(), panel_.get()}), kDesign));
  TextureCache::shared().removeUnusedTextures();
  Director::shared().drawFrame(0);
  ASSERT_TRUE(target_.render(drawnSprites({panel_.get()}), kDesign));
  ASSERT_EQ(renderer().uploadCount(), 1u);

  // Back to the lobby: its picture comes back once, then stays.
  TextureCache::shared().removeUnusedTextures();
  Director::shared().drawFrame(0);
  int realised = renderer().realiseCount();
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(target_.render(drawnSprites({lobby_.get(), panel_.get()}), kDesign));
  }
  EXPECT_EQ(renderer().uploadCount(), 2u);
  EXPECT_EQ(renderer().realiseCount(), realised + 1);
  Pixels pixels;
  ASSERT_TRUE(target_.readPixels(pixels));
  const std::uint8_t* left = &pixels.rgba[(10u * 40u + 10u) * 4u];
  EXPECT_EQ(left[2], 255);  // the lobby's blue
  EXPECT_EQ(left[0], 0);
}

TEST_F(SceneChangeReleaseTest, ARendererMadeAfterTheChangeKeepsItsFirstFrame) {
  TextureCache::shared().removeUnusedTextures();
  Director::shared().drawFrame(0);
  OffscreenTarget later;
  ASSERT_TRUE(later.resize(40, 20));
  ASSERT_TRUE(later.render(drawnSprites({lobby_.get()}), kDesign));
  ASSERT_TRUE(later.render(drawnSprites({panel_.get()}), kDesign));
  // Only the idle sweep lets the lobby's upload go now, not a past change.
  EXPECT_EQ(later.renderer()->uploadCount(), 2u);
}

}  // namespace
}  // namespace platform
