#pragma once

#include <string>
#include <vector>

namespace screens {

// One of the six layout lists: the window size that makes the client choose
// it and the channel that puts it in the D-pad folder.
struct ScreenShape {
  const char* list;  // also the folder of its pictures
  int width;
  int height;
  const char* channel;  // empty: the default channel
};

const std::vector<ScreenShape>& screenShapes();
// The shape of a list's name; null for an unknown name.
const ScreenShape* screenShapeNamed(const std::string& list);

}  // namespace screens
