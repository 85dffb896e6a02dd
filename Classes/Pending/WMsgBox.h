#pragma once

#include <string>
#include <vector>

#include "Platform/core/Object.h"
#include "VKControls/base/VControl.h"

// Stands in for the common message box until it is built: it keeps the
// texts it was asked to show, in order, logs each, and answers the newest
// one when told to (the real box answers from its buttons).
class WMsgBox : public platform::Object {
 public:
  enum ModalResult : int { kResultOutside = 0, kResultOk = 1, kResultCancel = 2 };
  static constexpr std::size_t kMaxText = 511;

  struct Shown {
    std::string text;
    bool ok = false;
    bool cancel = false;
    VSenderCallback callback;
  };

  void showMsg(const char* text, bool ok, bool cancel, VSenderCallback callback = {}, int autoCloseMs = 0,
               int okImage = -1, int cancelImage = -1);
  template <class T>
  void showMsg(const char* text, bool ok, bool cancel, T* target, void (T::*member)(VControl*), int autoCloseMs = 0,
               int okImage = -1, int cancelImage = -1) {
    showMsg(text, ok, cancel, VSenderCallback(target, member), autoCloseMs, okImage, cancelImage);
  }
  int getModalResult() const { return m_nModalResult; }
  // A message waits for its answer.
  bool isShowing() const { return !pending_.empty(); }
  // Answers the oldest waiting message and runs its callback.
  void answer(int result);
  std::vector<Shown> takeShown();
  void hide();

 private:
  std::vector<Shown> shown_;
  std::vector<Shown> pending_;
  int m_nModalResult = kResultCancel;
};
