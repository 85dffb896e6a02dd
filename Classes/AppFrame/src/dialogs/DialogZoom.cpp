#include "AppFrame/dialogs/DialogZoom.h"

#include "VKControls/windows/VWindow.h"

namespace DialogZoom {

float scaleAt(unsigned elapsedMs, unsigned lengthMs) {
  if (lengthMs == 0 || elapsedMs >= lengthMs) {
    return 1.0f;
  }
  return static_cast<float>(elapsedMs) / static_cast<float>(lengthMs);
}

void apply(VWindow& window, platform::Point layoutPosition, unsigned elapsedMs, unsigned lengthMs) {
  float scale = scaleAt(elapsedMs, lengthMs);
  platform::Size size = window.getContentSize();
  // Controls are placed by their lower-left corner: shift it by half of the
  // size they lose so that the centre does not move.
  platform::Point shift{size.width * (1.0f - scale) * 0.5f, size.height * (1.0f - scale) * 0.5f};
  window.setScale(scale);
  window.setPosition(layoutPosition + shift);
}

}  // namespace DialogZoom
