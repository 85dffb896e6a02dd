#include "Pending/WMsgBox.h"

#include <utility>

#include "Platform/core/Log.h"

void WMsgBox::showMsg(const char* text, bool ok, bool cancel) {
  shown_.push_back({text != nullptr ? text : "", ok, cancel});
  platform::Log::write("message box (not built yet): %s", shown_.back().text.c_str());
}

std::vector<WMsgBox::Shown> WMsgBox::takeShown() { return std::exchange(shown_, {}); }
