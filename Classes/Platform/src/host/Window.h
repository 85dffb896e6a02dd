#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/host/InputEvent.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

class Renderer;

// The desktop window: opens at a size, turns SDL events into the client's
// input events, runs the frames (30 a second by the director's interval) and
// shows a frame only when it differs from the one before. Closes on quit or
// when the director ends.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Window size in screen units; the design resolution is stretched over it.
  // False, with one clear log line, when there is no display.
  bool open(int width, int height, const std::string& title);
  void close();
  bool isOpen() const { return window_ != nullptr; }

  // Until the window closes or the director ends.
  void run();
  // One frame: the waiting events, the director's frame, and the picture
  // when it changed (or the window needs it drawn again). False once the
  // window should close.
  bool runFrame(float dt);

  // SDL's event in the client's terms, with pointer places in design points;
  // nothing for events the client does not hear.
  std::optional<InputEvent> translate(const SDL_Event& event);
  Renderer* renderer() const { return renderer_.get(); }
  // Pixels of the drawable area (larger than the window size on dense screens).
  Size pixelSize() const;
  int presentCount() const { return presents_; }
  // Draws the last frame again, reads it back from the window's renderer
  // and writes it as a PNG.
  bool saveScreenshot(const std::string& path);

 private:
  Point toDesign(int x, int y) const;
  bool pumpEvents();
  void placeInputMethod();
  void announceShownScene();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool minimised_ = false;
  bool redraw_ = true;
  bool quit_ = false;
  int presents_ = 0;
  Rect inputRect_;
  std::string shownScene_;
};

}  // namespace platform
