/*
 * Queues each accepted message twice: takeShown drains one list, while answer works through the
 * other.
 */
#include "Pending/WMsgBox.h"

#include <cstring>
#include <utility>

#include "Platform/core/Log.h"

void WMsgBox::showMsg(const char* text, bool ok, bool cancel, VSenderCallback callback, int, int, int) {
  std::string shown = text != nullptr ? text : "";
  // A text of 511 bytes passes; 512 is logged and dropped.
  if (shown.size() > kMaxText) {
    platform::Log::write("message box: a text of %zu bytes is too long", shown.size());
    return;
  }
  shown_.push_back({shown, ok, cancel, callback});
  pending_.push_back(shown_.back());
  platform::Log::write("message box (not built yet): %s", shown.c_str());
}

void WMsgBox::answer(int result) {
  if (pending_.empty()) {
    return;
  }
  // Copied and erased before the callback runs, so the callback may queue another message.
  Shown first = pending_.front();
  pending_.erase(pending_.begin());
  m_nModalResult = result;
  first.callback(nullptr);
}

void WMsgBox::hide() { pending_.clear(); }

std::vector<WMsgBox::Shown> WMsgBox::takeShown() { return std::exchange(shown_, {}); }
