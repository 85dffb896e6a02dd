#pragma once

#include <vector>

#include "Platform/core/Ref.h"

namespace platform {

// The system's own key codes.
enum class KeyCode : int {
  Back = 1,
  Menu = 2,
  Left = 3,
  Right = 4,
  Up = 5,
  Down = 6,
  Centre = 7,
};

// Receives the back and menu keys and the D-pad.
class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
  virtual void keyLeftClicked() {}
  virtual void keyRightClicked() {}
  virtual void keyUpClicked() {}
  virtual void keyDownClicked() {}
  virtual void keyCentreClicked() {}
};

// Hands each key to every registered delegate, in the order they were added.
// Delegates are counted objects held weakly.
class KeypadDispatcher {
 public:
  static KeypadDispatcher& shared();

  void addDelegate(Object* owner, KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  void removeAll() { handlers_.clear(); }
  bool isRegistered(KeypadDelegate* delegate) const;
  // False for a code outside 1..7 (logged).
  bool dispatch(KeyCode key);
  bool dispatch(int code);

 private:
  struct Handler {
    Weak<Object> owner;
    KeypadDelegate* delegate = nullptr;
  };
  static void call(KeypadDelegate* delegate, KeyCode key);

  std::vector<Handler> handlers_;
};

}  // namespace platform
