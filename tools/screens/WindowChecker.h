#pragma once

#include <string>
#include <vector>

#include "Platform/core/Geometry.h"

namespace platform {
class DrawList;
class Node;
}  // namespace platform

namespace screens {

// One fault: what to report, and what makes it the same fault in another
// frame (the control or text it concerns, not where it happens to be).
struct Fault {
  std::string key;
  std::string text;
};

// Looks at one drawn frame and the visible control tree under a root and
// names what falls short: controls drawn outside the screen, label texts
// that do not fit their box, characters the label's face cannot draw, the
// pictures, sounds and fonts asked for since the last look that do not
// exist, and the layout sections that shown controls were read from but
// that do not exist.
class WindowChecker {
 public:
  explicit WindowChecker(platform::Size screen) : screen_(screen) {}

  // Forgets the missing sections and files noted so far.
  static void forgetMissing();
  std::vector<Fault> check(const platform::Node* root, const platform::DrawList& frame) const;

 private:
  void checkControlsOnScreen(const platform::DrawList& frame, std::vector<Fault>& faults) const;
  static void checkTexts(const platform::Node* node, std::vector<Fault>& faults);
  static void checkMissingSections(const platform::Node* root, std::vector<Fault>& faults);
  static void checkMissingFiles(std::vector<Fault>& faults);

  platform::Size screen_;
};

}  // namespace screens
