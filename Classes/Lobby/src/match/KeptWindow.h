#pragma once

// The one window of its kind, made on first use and kept for the process:
// the reference from create's pool is taken over here for good.
template <class Window>
Window* keptWindow() {
  static Window* window = [] {
    Window* made = Window::create();
    made->retain();
    return made;
  }();
  return window;
}
