#include "VKControls/widgets/VCursorBar.h"

#include "Platform/render/DrawPrimitives.h"

VCursorBar* VCursorBar::create() { return platform::createAutoreleased<VCursorBar>(); }

void VCursorBar::draw() {
  platform::Color3B color = getColor();
  platform::Size size = getContentSize();
  platform::drawSolidRect(platform::Point{0, 0}, platform::Point{size.width, size.height},
                          platform::Color4B{color.r, color.g, color.b, getOpacity()});
}
