#include "AppFrame/config/ScreenShape.h"

namespace {

constexpr double kFourByThreeLimit = 1.4;
constexpr double kSixteenByTenLimit = 1.6375;

}  // namespace

double aspectRatioOf(double width, double height) {
  if (width <= 0 || height <= 0) {
    return 0;
  }
  return width / height;
}

ScreenShape screenShapeOf(double width, double height) {
  double ratio = aspectRatioOf(width, height);
  if (ratio <= 0) {
    return ScreenShape::kSixteenByNine;
  }
  if (ratio < kFourByThreeLimit) {
    return ScreenShape::kFourByThree;
  }
  if (ratio < kSixteenByTenLimit) {
    return ScreenShape::kSixteenByTen;
  }
  return ScreenShape::kSixteenByNine;
}

int designHeightOf(ScreenShape shape) {
  switch (shape) {
    case ScreenShape::kFourByThree:
      return 720;
    case ScreenShape::kSixteenByTen:
      return 640;
    case ScreenShape::kSixteenByNine:
      break;
  }
  return 540;
}

const char* layoutFileOf(ScreenShape shape) {
  switch (shape) {
    case ScreenShape::kFourByThree:
      return "ipad.plist";
    case ScreenShape::kSixteenByTen:
      return "iphone4.plist";
    case ScreenShape::kSixteenByNine:
      break;
  }
  return "iphone.plist";
}
