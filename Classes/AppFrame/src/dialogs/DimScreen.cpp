#include "AppFrame/dialogs/DimScreen.h"

#include "Platform/render/DrawPrimitives.h"
#include "Platform/scene/Director.h"

namespace DimScreen {

void draw(std::uint8_t opacity) {
  platform::Size design = platform::Director::shared().designSize();
  platform::drawSolidRect(platform::Point{0, 0}, platform::Point{design.width, design.height},
                          platform::Color4B{0, 0, 0, opacity});
}

}  // namespace DimScreen
