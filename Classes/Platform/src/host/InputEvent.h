#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/core/Geometry.h"

namespace platform {

// The keys the client hears, whatever produced them.
enum class InputKey { Back, Menu, Left, Right, Up, Down, Centre, Backspace, Return };

// One input event in the client's own terms. The window makes these from
// SDL events; the headless driver makes the same ones from its commands, so
// both go through deliverInput().
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Key, Text, Background, Foreground, Quit };
  Kind kind = Kind::PointerDown;
  Point location;  // design points, for the pointer
  InputKey key = InputKey::Back;
  std::string text;  // UTF-8, for typed text
};

// The key named as the driver names it ("back", "menu", "left", "right",
// "up", "down", "centre", "backspace", "return"); nothing for other names.
std::optional<InputKey> inputKeyNamed(std::string_view name);

// Hands the event to the touch, key and text dispatchers, the application
// (background and foreground) or the director (quit). The mouse is one
// finger: a move without a press goes nowhere. Return goes to an attached
// text field, else it is the D-pad centre.
void deliverInput(const InputEvent& event);

}  // namespace platform
