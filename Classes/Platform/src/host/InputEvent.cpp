/*
 * Routes input events from the window or the driver to the part of the client that handles them.
 * deliverInput() chooses by kind: pointer events become touches of a single finger, keys go to the
 * keypad or the text input, and the remaining kinds go to the text input, the application or the
 * director. The pointer path keeps one flag between events, so a press has to come before its
 * moves and its release.
 */
#include "Platform/host/InputEvent.h"

#include <array>
#include <utility>

#include "Platform/input/KeypadDispatcher.h"
#include "Platform/input/TextInput.h"
#include "Platform/input/TouchDispatcher.h"
#include "Platform/scene/Application.h"
#include "Platform/scene/Director.h"

namespace platform {
namespace {

constexpr int kMouseFinger = 0;

// True between a press and its release. It is shared by all event sources, so the window and the
// driver act as the same finger.
bool pointerDown = false;

void deliverKey(InputKey key) {
  KeypadDispatcher& keypad = KeypadDispatcher::shared();
  switch (key) {
    case InputKey::Back:
      keypad.dispatch(KeyCode::Back);
      break;
    case InputKey::Menu:
      keypad.dispatch(KeyCode::Menu);
      break;
    case InputKey::Left:
      keypad.dispatch(KeyCode::Left);
      break;
    case InputKey::Right:
      keypad.dispatch(KeyCode::Right);
      break;
    case InputKey::Up:
      keypad.dispatch(KeyCode::Up);
      break;
    case InputKey::Down:
      keypad.dispatch(KeyCode::Down);
      break;
    case InputKey::Centre:
      keypad.dispatch(KeyCode::Centre);
      break;
    case InputKey::Backspace:
      TextInput::shared().deleteBackward();
      break;
    case InputKey::Return:
      // returnPressed() both offers the key to the text input and tells whether it was taken, so
      // one press never also reaches the keypad as Centre.
      if (!TextInput::shared().returnPressed()) {
        keypad.dispatch(KeyCode::Centre);
      }
      break;
  }
}

void deliverPointer(const InputEvent& event) {
  TouchDispatcher& touches = TouchDispatcher::shared();
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      pointerDown = true;
      touches.touchBegan(kMouseFinger, event.location);
      break;
    case InputEvent::Kind::PointerMove:
      // Without a press there is no touch to continue, so hovering moves are dropped here.
      if (pointerDown) {
        touches.touchMoved(kMouseFinger, event.location);
      }
      break;
    case InputEvent::Kind::PointerUp:
      if (pointerDown) {
        // Cleared before the touch is delivered, so input delivered from within a touch handler
        // already finds the finger lifted. A second release without a new press does nothing.
        pointerDown = false;
        touches.touchEnded(kMouseFinger, event.location);
      }
      break;
    default:
      break;
  }
}

}  // namespace

// The match is exact and case-sensitive: "back" gives InputKey::Back, "Back" gives nothing.
std::optional<InputKey> inputKeyNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, InputKey>, 9> kNames = {{
      {"back", InputKey::Back},
      {"menu", InputKey::Menu},
      {"left", InputKey::Left},
      {"right", InputKey::Right},
      {"up", InputKey::Up},
      {"down", InputKey::Down},
      {"centre", InputKey::Centre},
      {"backspace", InputKey::Backspace},
      {"return", InputKey::Return},
  }};
  for (const auto& [text, key] : kNames) {
    if (text == name) {
      return key;
    }
  }
  return std::nullopt;
}

void deliverInput(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerMove:
    case InputEvent::Kind::PointerUp:
      deliverPointer(event);
      break;
    case InputEvent::Kind::Key:
      deliverKey(event.key);
      break;
    case InputEvent::Kind::Text:
      TextInput::shared().insertText(event.text);
      break;
    case InputEvent::Kind::Background:
      // With no application present the event is dropped; the same holds for Foreground.
      if (Application* application = Application::shared()) {
        application->onBackground();
      }
      break;
    case InputEvent::Kind::Foreground:
      if (Application* application = Application::shared()) {
        application->onForeground();
      }
      break;
    case InputEvent::Kind::Quit:
      Director::shared().end();
      break;
  }
}

}  // namespace platform
