/*
 * Feeds hand-made SDL events to a Window and checks the input events, application callbacks,
 * presented frames and log lines that result. Some tests call translate() directly to see one
 * event converted; others push events or change a scene and let runFrame() do the work. The
 * fixture sets the design size before opening a window of half that size, so window coordinates
 * double. Director, log sink and environment are shared by the whole process, so tests that change
 * the scene, the sink or a variable put them back.
 */
#include <SDL.h>

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Log.h"
#include "Platform/host/Window.h"
#include "Platform/render/DrawPrimitives.h"
#include "Platform/scene/Application.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"

namespace platform {
namespace {

// Never handed to the window: constructing one is enough for the callbacks to reach it.
class CountingApplication : public Application {
 public:
  bool onLaunch() override { return true; }
  void onBackground() override { ++backgrounds; }
  void onForeground() override { ++foregrounds; }
  int backgrounds = 0;
  int foregrounds = 0;
};

// Draws one rectangle whose width can change.
class BarScene : public Scene {
 public:
  // The autorelease pool owns the new scene, so callers must not delete it.
  static BarScene* make() { return createAutoreleased<BarScene>(); }
  void draw() override { drawSolidRect({0, 0}, {width, 10}, Color4B{255, 0, 0, 255}); }
  // Read at each draw, so a new width shows in the next frame without replacing the scene.
  float width = 100;
};

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  // Motion and button data share storage inside SDL_Event, so only the member that the type
  // selects may be filled. Motion carries a mask of held buttons, a press names a single button.
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

SDL_Event key(SDL_Keycode code) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  return event;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// Puts an environment variable back as it was at the end of a scope.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) {
      // Copied before the variable is removed, as the pointer from getenv may not outlive the
      // change.
      value_ = value;
    }
    ::unsetenv(name);
  }
  ~SavedVariable() {
    // A variable that was not set beforehand stays unset.
    if (value_) {
      ::setenv(name_, value_->c_str(), 1);
    }
  }

 private:
  // Only the pointer is kept, so the name has to outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> value_;
};

TEST(WindowWithoutDisplayTest, NoDisplayIsOneClearLine) {
  SavedVariable display("DISPLAY");
  SavedVariable wayland("WAYLAND_DISPLAY");
  // A driver chosen by name could let the window open without any display, so this is hidden along
  // with the two display variables.
  SavedVariable driver("SDL_VIDEODRIVER");
  std::vector<std::string> lines;
  Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  Window window;
  EXPECT_FALSE(window.open(480, 270, "test"));
  // The sink refers to the local list, so it must go before the list does, and before an assertion
  // that can leave the test early.
  Log::resetSink();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no display"), std::string::npos);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::shared().setDesignResolution({960, 540});
    ASSERT_TRUE(window.open(480, 270, "test"));
  }
  void TearDown() override {
    window.close();
    AutoreleasePool::current().drain();
  }
  Window window;
};

TEST_F(WindowTest, MouseBecomesATouchInDesignPoints) {
  // The window is 480 by 270 and the design 960 by 540: x 120 doubles to 240, and the bottom edge
  // at y 270 becomes 0.
  std::optional<InputEvent> down = window.translate(mouse(SDL_MOUSEBUTTONDOWN, 120, 270));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, InputEvent::Kind::PointerDown);
  EXPECT_EQ(down->location, (Point{240, 0}));  // window y runs down, design y up
  std::optional<InputEvent> moved = window.translate(mouse(SDL_MOUSEMOTION, 480, 0));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->location, (Point{960, 540}));
  SDL_Event hover = mouse(SDL_MOUSEMOTION, 10, 10);
  hover.motion.state = 0;
  EXPECT_FALSE(window.translate(hover));  // no button: no finger
  SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(window.translate(right));
}

TEST_F(WindowTest, KeysMapToBackMenuAndTheDpad) {
  struct Case {
    SDL_Keycode code;
    InputKey key;
  };
  // Two keys lead to Menu and two to Return; the rest map one to one.
  const Case cases[] = {{SDLK_ESCAPE, InputKey::Back},     {SDLK_F1, InputKey::Menu},
                        {SDLK_MENU, InputKey::Menu},       {SDLK_LEFT, InputKey::Left},
                        {SDLK_RIGHT, InputKey::Right},     {SDLK_UP, InputKey::Up},
                        {SDLK_DOWN, InputKey::Down},       {SDLK_RETURN, InputKey::Return},
                        {SDLK_KP_ENTER, InputKey::Return}, {SDLK_BACKSPACE, InputKey::Backspace}};
  for (const Case& test : cases) {
    std::optional<InputEvent> event = window.translate(key(test.code));
    ASSERT_TRUE(event) << test.code;
    EXPECT_EQ(event->kind, InputEvent::Kind::Key);
    EXPECT_EQ(event->key, test.key) << test.code;
  }
  // Letters give no key event; typed text arrives separately as UTF-8, which is what the next
  // event carries.
  EXPECT_FALSE(window.translate(key(SDLK_a)));
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::strcpy(typed.text.text, "麻");
  std::optional<InputEvent> text = window.translate(typed);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "麻");
}

TEST_F(WindowTest, MinimiseAndRestoreAreBackgroundAndForeground) {
  CountingApplication application;
  SDL_Event minimised = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  SDL_Event restored = windowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(window.translate(restored));  // not minimised: nothing to come back from
  // Minimised arrives twice but may count once, since the second brings no change of state. The
  // events go through the SDL queue, so one runFrame() has to work through all three in order.
  SDL_PushEvent(&minimised);
  SDL_PushEvent(&minimised);
  SDL_PushEvent(&restored);
  window.runFrame(1.0f / 30);
  EXPECT_EQ(application.backgrounds, 1);
  EXPECT_EQ(application.foregrounds, 1);
}

TEST_F(WindowTest, PresentsOnlyFramesThatChanged) {
  BarScene* scene = BarScene::make();
  Director::shared().replaceScene(scene);
  SDL_PumpEvents();
  // Throws away events left from opening the window, so that they cannot influence the frames
  // counted below.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ASSERT_TRUE(window.runFrame(1.0f / 30));
  // Taken after the scene's first frame, so the count already includes it. Two identical frames
  // must leave it alone, and the wider bar must add exactly one.
  int shown = window.presentCount();
  window.runFrame(1.0f / 30);
  window.runFrame(1.0f / 30);
  EXPECT_EQ(window.presentCount(), shown);
  scene->width = 200;
  window.runFrame(1.0f / 30);
  EXPECT_EQ(window.presentCount(), shown + 1);
  // Closing the window asks the director to end (not delivered here: the
  // director stays ended for the rest of the process).
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  std::optional<InputEvent> closing = window.translate(quit);
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->kind, InputEvent::Kind::Quit);
  // The director outlives the test, so the scene is taken off it here.
  Director::shared().replaceScene(nullptr);
}

// The log says once which scene reached the screen, and again only when
// another scene does: not for every frame that changed.
TEST_F(WindowTest, SaysWhenEachSceneFirstReachesTheScreen) {
  std::vector<std::string> lines;
  Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  BarScene* first = BarScene::make();
  first->setName("first");
  Director::shared().replaceScene(first);
  window.runFrame(1.0f / 30);
  // Changes the picture but not the scene, so the frame differs without a second line for the same
  // name.
  first->width = 150;
  window.runFrame(1.0f / 30);
  BarScene* second = BarScene::make();
  second->setName("second");
  Director::shared().replaceScene(second);
  window.runFrame(1.0f / 30);
  Log::resetSink();
  Director::shared().replaceScene(nullptr);
  std::vector<std::string> shown;
  for (const std::string& line : lines) {
    // Other messages may reach the sink as well, so only lines with this prefix are compared.
    if (line.starts_with("shown: ")) {
      shown.push_back(line);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"shown: first", "shown: second"}));
}

// Takes a variable out of the environment and puts it back afterwards.
class HiddenVariable {
 public:
  explicit HiddenVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) {
      saved_ = value;
    }
    // Removal follows the copy above; in the other order there would be no value left to restore.
    unsetenv(name);
  }
  ~HiddenVariable() {
    // Restores only what was found, so an absent variable does not come back as an empty one.
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(WindowWithoutDisplay, RefusesWithOneLine) {
  // Declared ahead of the window, so the variables return only after the window has been
  // destroyed.
  HiddenVariable display("DISPLAY");
  HiddenVariable wayland("WAYLAND_DISPLAY");
  HiddenVariable driver("SDL_VIDEODRIVER");
  std::vector<std::string> lines;
  Log::setSink([&](std::string_view line) { lines.emplace_back(line); });
  Window window;
  EXPECT_FALSE(window.open(480, 270, "test"));
  Log::resetSink();
  // Stops here if the count is wrong, because the next check reads the first line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no display"), std::string::npos);
}

}  // namespace
}  // namespace platform
