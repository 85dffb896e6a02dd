#pragma once

#include <cstdint>
#include <optional>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Scale9Sprite.h"
#include "Platform/storage/Value.h"

// The shared focus frame of one control class: a stretchable picture drawn
// around the focused control. None until read from the layout.
class VFocusFrame {
 public:
  // The section under `key`: "filename9" with "imgRect" and "inRect", and
  // "size". Without a section or picture name nothing changes.
  void readFromPlist(platform::Dictionary* dict, const char* key);
  bool exists() const { return m_pFrame != nullptr; }
  void reset() { m_pFrame.reset(); }

  // Draws the frame with its top-left corner at `topLeft` in the current
  // coordinates; the opacity, when given, replaces the frame's own.
  void draw(platform::Point topLeft, platform::Size size, std::optional<std::uint8_t> opacity) const;

  // The pulsing margin of button and image frames, from the focus animation
  // node's horizontal scale, and that node's opacity.
  static int pulseMargin();
  static std::optional<std::uint8_t> pulseOpacity();

 private:
  platform::Ref<platform::Scale9Sprite> m_pFrame;
};
