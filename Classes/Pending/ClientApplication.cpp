// Stands in for the client's application object until the application frame
// exists: it shows the splash picture.
#include "Platform/render/Sprite.h"
#include "Platform/scene/Application.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"

namespace {

// Launch sets the director's design size and frame interval before it builds the scene and runs
// it. Going to the background stops the animation, and coming back starts it again.
class SplashOnlyApplication : public platform::Application {
 public:
  bool onLaunch() override {
    platform::Director& director = platform::Director::shared();
    director.setDesignResolution({960, 540});
    director.setAnimationInterval(1.0 / 30);
    platform::Scene* scene = platform::Scene::create();
    scene->setName("splash");
    platform::Sprite* splash = platform::Sprite::create("pic/splash.jpg");
    // A splash picture that cannot be made leaves the scene empty, and the launch still reports
    // success.
    if (splash != nullptr) {
      // This is the middle of the 960 by 540 design area: 960 / 2 = 480 and 540 / 2 = 270.
      splash->setPosition({480, 270});
      scene->addChild(splash);
    }
    director.runWithScene(scene);
    return true;
  }
  void onBackground() override { platform::Director::shared().stopAnimation(); }
  void onForeground() override { platform::Director::shared().startAnimation(); }
};

}  // namespace

platform::Application* platform::createApplication() { return new SplashOnlyApplication(); }
