/*
 * Routes typed text, backspace and return to one attached target and switches SDL's text input
 * along with it. The target is a bare pointer, so a weak reference to its owner decides whether it
 * may still be used. Each of the three input calls asks attached() first and returns false without
 * a target.
 */
#include "Platform/input/TextInput.h"

#include <SDL.h>

namespace platform {
namespace {

void setSystemTextInput(bool on) {
  // Without a video system (tests, the driver) there is nothing to switch.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    return;
  }
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

TextInput& TextInput::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* input = new TextInput();
  return *input;
}

void TextInput::attach(Object* owner, TextInputTarget* target) {
  if (owner == nullptr || target == nullptr) {
    return;
  }
  owner_ = owner;
  target_ = target;
  setSystemTextInput(true);
}

void TextInput::detach(TextInputTarget* target) {
  // A late detach from a field that another attach() has already replaced must not cut off the new
  // one.
  if (target != target_) {
    return;
  }
  owner_.reset();
  target_ = nullptr;
  setSystemTextInput(false);
}

TextInputTarget* TextInput::attached() const { return owner_.get() != nullptr ? target_ : nullptr; }

bool TextInput::insertText(std::string_view utf8) {
  TextInputTarget* target = attached();
  if (target == nullptr || utf8.empty()) {
    return false;
  }
  // Holds the owner through the call, as the target may drop the last other reference to it while
  // handling the text.
  Ref<Object> keep(owner_.get());
  target->insertText(utf8);
  return true;
}

bool TextInput::deleteBackward() {
  TextInputTarget* target = attached();
  if (target == nullptr) {
    return false;
  }
  Ref<Object> keep(owner_.get());
  target->deleteBackward();
  return true;
}

bool TextInput::returnPressed() {
  TextInputTarget* target = attached();
  if (target == nullptr) {
    return false;
  }
  Ref<Object> keep(owner_.get());
  target->returnPressed();
  return true;
}

}  // namespace platform
