#include "Platform/input/KeypadDispatcher.h"

#include <algorithm>

#include "Platform/core/Log.h"

namespace platform {

KeypadDispatcher& KeypadDispatcher::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* dispatcher = new KeypadDispatcher();
  return *dispatcher;
}

void KeypadDispatcher::addDelegate(Object* owner, KeypadDelegate* delegate) {
  if (owner == nullptr || delegate == nullptr || isRegistered(delegate)) {
    return;
  }
  handlers_.push_back(Handler{owner, delegate});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  std::erase_if(handlers_, [&](const Handler& handler) { return handler.delegate == delegate; });
}

bool KeypadDispatcher::isRegistered(KeypadDelegate* delegate) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& handler) {
    return handler.delegate == delegate && handler.owner.get() != nullptr;
  });
}

void KeypadDispatcher::call(KeypadDelegate* delegate, KeyCode key) {
  switch (key) {
    case KeyCode::Back:
      delegate->keyBackClicked();
      break;
    case KeyCode::Menu:
      delegate->keyMenuClicked();
      break;
    case KeyCode::Left:
      delegate->keyLeftClicked();
      break;
    case KeyCode::Right:
      delegate->keyRightClicked();
      break;
    case KeyCode::Up:
      delegate->keyUpClicked();
      break;
    case KeyCode::Down:
      delegate->keyDownClicked();
      break;
    case KeyCode::Centre:
      delegate->keyCentreClicked();
      break;
  }
}

bool KeypadDispatcher::dispatch(int code) {
  if (code < static_cast<int>(KeyCode::Back) || code > static_cast<int>(KeyCode::Centre)) {
    Log::write("key code %d is not one of the system's keys", code);
    return false;
  }
  return dispatch(static_cast<KeyCode>(code));
}

bool KeypadDispatcher::dispatch(KeyCode key) {
  std::vector<Handler> asked = handlers_;
  for (const Handler& handler : asked) {
    bool stillThere = std::any_of(handlers_.begin(), handlers_.end(),
                                  [&](const Handler& current) { return current.delegate == handler.delegate; });
    Object* owner = handler.owner.get();
    if (!stillThere || owner == nullptr) {
      continue;
    }
    Ref<Object> keep(owner);
    call(handler.delegate, key);
  }
  std::erase_if(handlers_, [](const Handler& handler) { return handler.owner.get() == nullptr; });
  return true;
}

}  // namespace platform
