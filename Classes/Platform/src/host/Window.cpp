/*
 * Shows the director's frames in an SDL window and feeds the user's input back into the client.
 * open() sets up the video subsystem, window and renderer, and run() then repeats runFrame() until
 * the window or the director ends. Each frame first drains the SDL queue through translate() and
 * deliverInput(), then lets the director draw, and presents only when the picture changed or
 * redraw_ asks for it. SDL counts y downwards from the top while design points count upwards from
 * the bottom, so positions are flipped in both directions.
 */
#include "Platform/host/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "Platform/core/Log.h"
#include "Platform/input/TextInput.h"
#include "Platform/render/PictureTexture.h"
#include "Platform/render/Renderer.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"

namespace platform {
namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

// Keys that type characters fall to the default here and reach the client as SDL_TEXTINPUT events
// instead, so one key press is not delivered twice.
std::optional<InputKey> keyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return InputKey::Back;
    case SDLK_F1:
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return InputKey::Menu;
    case SDLK_LEFT:
      return InputKey::Left;
    case SDLK_RIGHT:
      return InputKey::Right;
    case SDLK_UP:
      return InputKey::Up;
    case SDLK_DOWN:
      return InputKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return InputKey::Return;
    case SDLK_BACKSPACE:
      return InputKey::Backspace;
    default:
      return std::nullopt;
  }
}

InputEvent pointer(InputEvent::Kind kind, Point location) {
  InputEvent event;
  event.kind = kind;
  event.location = location;
  return event;
}

InputEvent simple(InputEvent::Kind kind) {
  InputEvent event;
  event.kind = kind;
  return event;
}

// SDL falls back to drivers that show nothing when there is no display; a
// window on one of them counts as no window unless it was asked for by name
// (tests ask for the dummy driver).
bool onInvisibleDriverByDefault() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    return true;
  }
  std::string_view name(driver);
  if (name != "offscreen" && name != "dummy") {
    return false;
  }
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The hint has to equal the driver's name exactly. With the hint "dummy" the dummy driver is
  // accepted; with "x11,dummy" the same driver counts as a fallback and the window is refused.
  return asked == nullptr || name != asked;
}

// A variable that is set but empty counts as not set.
bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Without a display named and no video system asked for, there is nothing to
// try; asking SDL anyway only adds the display libraries' own complaints.
bool nothingToShowOn() {
  return !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER") &&
         SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

constexpr const char* kNoDisplay =
    "no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER for another video system)";

}  // namespace

Window::Window() = default;

Window::~Window() { close(); }

// Each failure undoes the steps already taken. Until the window exists the video subsystem is
// released directly; from then on close() releases both.
bool Window::open(int width, int height, const std::string& title) {
  if (nothingToShowOn()) {
    Log::write("%s", kNoDisplay);
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::write("no display to open a window on: %s", SDL_GetError());
    return false;
  }
  if (onInvisibleDriverByDefault()) {
    Log::write("%s", kNoDisplay);
    // Balances the successful SDL_InitSubSystem() above. close() could not do it, because it
    // releases the subsystem only together with a window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    Log::write("the window cannot be opened: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (target_ == nullptr) {
    // Software rendering is the second choice, for systems where no renderer with vertical sync
    // can be created.
    target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (target_ == nullptr) {
    Log::write("the window has no renderer: %s", SDL_GetError());
    close();
    return false;
  }
  renderer_ = std::make_unique<Renderer>(target_);
  // Has to follow the creation of target_, because pixelSize() answers 0 by 0 without it.
  Director::shared().setFrameSize(pixelSize());
  // SDL starts with text input on; a text field switches it on when attached.
  if (TextInput::shared().attached() == nullptr) {
    SDL_StopTextInput();
  }
  // Forces the first animated frame onto the screen even if the director reports no change.
  redraw_ = true;
  return true;
}

// Can be called repeatedly, as after run() and again from the destructor, because every pointer is
// cleared once its object is gone. The order matters: renderer_ was built on target_, and target_
// belongs to window_, so they go in reverse order of creation.
void Window::close() {
  renderer_.reset();
  if (target_ != nullptr) {
    SDL_DestroyRenderer(target_);
    target_ = nullptr;
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// Measured in output pixels, which can outnumber the window's own units on a high-density display.
// Mouse positions use window units, so toDesign() asks for the window size instead.
Size Window::pixelSize() const {
  int width = 0;
  int height = 0;
  if (target_ != nullptr) {
    SDL_GetRendererOutputSize(target_, &width, &height);
  }
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Scales a mouse position to design points and flips y. With a 1280 by 720 design in a 640 by 360
// window, (160, 90) becomes x = 160 * 1280 / 640 = 320 and, being 180 from the top, y = 720 - 180
// = 540.
Point Window::toDesign(int x, int y) const {
  int width = 1;
  int height = 1;
  if (window_ != nullptr) {
    SDL_GetWindowSize(window_, &width, &height);
  }
  Size design = Director::shared().designSize();
  // The lower bound of 1 avoids a division by zero for a window without extent.
  float designX = static_cast<float>(x) * design.width / static_cast<float>(std::max(width, 1));
  float fromTop = static_cast<float>(y) * design.height / static_cast<float>(std::max(height, 1));
  return Point{designX, design.height - fromTop};
}

// Gives nothing for events the client does not hear. It is more than a conversion: window events
// also update minimised_, redraw_ and the director's frame size, so each event should pass through
// once.
std::optional<InputEvent> Window::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return simple(InputEvent::Kind::Quit);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
      }
      return pointer(InputEvent::Kind::PointerDown, toDesign(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
      }
      return pointer(InputEvent::Kind::PointerUp, toDesign(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, since a finger that does not touch has
      // no position.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) {
        return std::nullopt;
      }
      return pointer(InputEvent::Kind::PointerMove, toDesign(event.motion.x, event.motion.y));
    case SDL_KEYDOWN: {
      // Repeats that SDL sends for a held key are passed on like first presses, so holding
      // backspace keeps deleting.
      std::optional<InputKey> key = keyOf(event.key.keysym.sym);
      if (!key) {
        return std::nullopt;
      }
      InputEvent converted = simple(InputEvent::Kind::Key);
      converted.key = *key;
      return converted;
    }
    case SDL_TEXTINPUT: {
      InputEvent converted = simple(InputEvent::Kind::Text);
      converted.text = event.text.text;
      return converted;
    }
    case SDL_WINDOWEVENT:
      // minimised_ pairs the two events: Foreground is sent only after a Background. SDL also
      // reports RESTORED when a maximised window returns to normal size, and without the flag that
      // would look like a return from the background.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        return simple(InputEvent::Kind::Background);
      }
      if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
        minimised_ = false;
        redraw_ = true;
        return simple(InputEvent::Kind::Foreground);
      }
      // Exposure may have lost the window's contents and a new size needs a new picture, so the
      // next animated frame is presented even if the scene stands still.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw_ = true;
        Director::shared().setFrameSize(pixelSize());
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Empties the whole queue before the frame is drawn. The result is false once a quit event was
// seen or the director has ended by itself, for instance from a scene's own exit button.
bool Window::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    std::optional<InputEvent> converted = translate(event);
    if (!converted) {
      continue;
    }
    // Remembered here and still delivered below, so the director is told to end as well.
    if (converted->kind == InputEvent::Kind::Quit) {
      quit_ = true;
    }
    deliverInput(*converted);
  }
  return !quit_ && !Director::shared().hasEnded();
}

// Tells SDL where the text field is, so that the system can place its input window beside it. An
// unchanged field rectangle skips the call.
void Window::placeInputMethod() {
  if (TextInput::shared().attached() == nullptr) {
    return;
  }
  Rect field = TextInput::shared().fieldRect();
  if (field == inputRect_) {
    return;
  }
  inputRect_ = field;
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  Size design = Director::shared().designSize();
  float sx = design.width > 0 ? static_cast<float>(width) / design.width : 1;
  float sy = design.height > 0 ? static_cast<float>(height) / design.height : 1;
  // The top edge comes from maxY(), because design y grows upwards. With a 1280 by 720 design in a
  // 640 by 360 window, a field at x 100 to 300 and y 600 to 640 gives x 50, y (720 - 640) * 0.5 =
  // 40, width 100 and height 20.
  SDL_Rect area{static_cast<int>(field.minX() * sx), static_cast<int>((design.height - field.maxY()) * sy),
                static_cast<int>(field.size.width * sx), static_cast<int>(field.size.height * sy)};
  SDL_SetTextInputRect(&area);
}

// False tells run() to stop. While the director is not animating, events are still handled but
// nothing is drawn, and the result stays true so the loop goes on.
bool Window::runFrame(float dt) {
  if (!isOpen() || !pumpEvents()) {
    return false;
  }
  Director& director = Director::shared();
  if (!director.isAnimating()) {
    return true;
  }
  director.drawFrame(dt);
  // Follows drawFrame(), so a field moved by this frame is reported at its new place.
  placeInputMethod();
  if (director.lastFrameChanged() || redraw_) {
    renderer_->render(director.lastFrame(), director.designSize());
    SDL_RenderPresent(target_);
    ++presents_;
    redraw_ = false;
    announceShownScene();
  }
  return !director.hasEnded();
}

// One line when a scene first reaches the screen, so that whoever reads the
// log (the start-up measure, the window check) knows what is on it.
void Window::announceShownScene() {
  Scene* scene = Director::shared().getRunningScene();
  // With no running scene the name is empty, so the same scene is announced again when it comes
  // back.
  std::string name = scene != nullptr ? scene->getName() : std::string();
  if (name == shownScene_) {
    return;
  }
  shownScene_ = name;
  Log::write("shown: %s", name.c_str());
}

bool Window::saveScreenshot(const std::string& path) {
  if (target_ == nullptr) {
    return false;
  }
  Director& director = Director::shared();
  // Drawn afresh because the back buffer's contents are undefined after a present; for the same
  // reason the pixels are read before SDL_RenderPresent() below.
  renderer_->render(director.lastFrame(), director.designSize());
  Size size = pixelSize();
  Pixels pixels;
  pixels.width = static_cast<int>(size.width);
  pixels.height = static_cast<int>(size.height);
  // Four bytes per pixel with no padding between rows, matching the pitch of width * 4 passed
  // below: 640 by 360 needs 921600 bytes.
  pixels.rgba.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4);
  if (SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4) != 0) {
    Log::write("the window's pixels cannot be read: %s", SDL_GetError());
    return false;
  }
  SDL_RenderPresent(target_);
  return savePixelsToPng(pixels, path);
}

void Window::run() {
  Director& director = Director::shared();
  std::uint64_t previous = SDL_GetTicks64();
  while (isOpen()) {
    std::uint64_t now = SDL_GetTicks64();
    // Measured from the start of one frame to the start of the next, so the delay at the end of
    // the loop is included. The first dt is close to 0.
    auto dt = static_cast<float>(static_cast<double>(now - previous) / kMillisecondsPerSecond);
    previous = now;
    if (!runFrame(dt)) {
      break;
    }
    double interval = director.animationInterval() * kMillisecondsPerSecond;
    std::uint64_t spent = SDL_GetTicks64() - now;
    // Sleeps only for what is left of the interval. At 1/60 second, about 16.7 ms, a frame that
    // took 5 ms waits 11 ms, as the fraction is cut off; a frame that overran does not wait.
    if (static_cast<double>(spent) < interval) {
      SDL_Delay(static_cast<std::uint32_t>(interval - static_cast<double>(spent)));
    }
  }
  close();
}

}  // namespace platform
