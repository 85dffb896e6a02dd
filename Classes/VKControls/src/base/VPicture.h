#pragma once

#include <string_view>

#include "Platform/core/Geometry.h"
#include "Platform/render/Sprite.h"

// Sprites for the toolkit's picture slots. A slot stays empty when its picture
// cannot be loaded, so these give null rather than a sprite that draws nothing.
namespace vpicture {

// The whole picture, anchored at `anchor`; null for an empty name or a
// picture that cannot be loaded.
platform::Sprite* load(std::string_view file, platform::Point anchor);
platform::Sprite* load(platform::Texture* texture, platform::Point anchor);
platform::Sprite* load(platform::Texture* texture, platform::Rect rect, platform::Point anchor);

// Colours of a darkened (held) picture.
inline constexpr platform::Color3B kDarkened{192, 192, 192};

// Draws a sprite slot at a place of the current coordinates; nothing for an
// empty slot.
void drawAt(platform::Sprite* sprite, platform::Point at);

// Grays or tints a sprite slot; nothing for an empty slot.
void setGray(platform::Sprite* sprite, bool gray);
void setTint(platform::Sprite* sprite, platform::Color3B color);

}  // namespace vpicture
