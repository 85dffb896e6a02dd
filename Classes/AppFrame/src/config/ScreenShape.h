#pragma once

// The three screen shapes the client is laid out for. One rule decides both
// the design height at launch and the device layout list, so that the list
// always matches the resolution.
enum class ScreenShape {
  kFourByThree,    // ratio below 1.4: design height 720, "ipad.plist"
  kSixteenByTen,   // ratio below 1.6375: design height 640, "iphone4.plist"
  kSixteenByNine,  // otherwise, and for an unknown frame: 540, "iphone.plist"
};

// The shape of a frame of width by height pixels. The ratio is divided in
// double precision, so that exactly 1.4 and exactly 1.6375 fall on the
// wider side; a frame with no size is taken as 16:9.
ScreenShape screenShapeOf(double width, double height);
// width / height, or 0 when either is not above 0.
double aspectRatioOf(double width, double height);

int designHeightOf(ScreenShape shape);
const char* layoutFileOf(ScreenShape shape);
