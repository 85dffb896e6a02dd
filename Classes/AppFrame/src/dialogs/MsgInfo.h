#pragma once

#include <cstddef>
#include <cstdint>

#include "VKControls/base/VControl.h"

// One message waiting for the common message box.
struct msgInfo {
  static constexpr std::size_t kTextBytes = 512;
  static constexpr std::size_t kMaxTextLength = kTextBytes - 1;

  char text[kTextBytes] = {};
  bool showOk = false;
  bool showCancel = false;
  // The target and its member, called with the box when the message is answered.
  VSenderCallback selector;
  std::int32_t autoCloseMs = 0;
  // Indexes into the caption pictures; out of range keeps the current caption.
  std::int32_t okImage = -1;
  std::int32_t cancelImage = -1;
};
