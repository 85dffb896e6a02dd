#include "ScreenShapes.h"

namespace screens {

// 4:3 reads ipad.plist, 16:10 iphone4.plist and 16:9 iphone.plist; the
// D-pad channel reads the same names from pic2/.
const std::vector<ScreenShape>& screenShapes() {
  static const std::vector<ScreenShape> shapes = {
      {"ipad", 1024, 768, ""},        {"iphone4", 1280, 800, ""},        {"iphone", 1280, 720, ""},
      {"pic2-ipad", 1024, 768, "tv"}, {"pic2-iphone4", 1280, 800, "tv"}, {"pic2-iphone", 1280, 720, "tv"},
  };
  return shapes;
}

const ScreenShape* screenShapeNamed(const std::string& list) {
  for (const ScreenShape& shape : screenShapes()) {
    if (list == shape.list) {
      return &shape;
    }
  }
  return nullptr;
}

}  // namespace screens
