#include "WindowChecker.h"

#include <algorithm>
#include <cstdio>

#include "Platform/core/MissingResources.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/GlyphCoverage.h"
#include "Platform/render/LabelTTF.h"
#include "VKControls/base/MissingSections.h"
#include "VKControls/base/VControl.h"
#include "VKControls/lists/VLabelTTF.h"

namespace screens {
namespace {

// Drawing rounds to whole pixels: a control may reach this far past the
// edge, and a text this far past its box, before it counts.
constexpr float kSlackPoints = 1.0f;

std::string rectText(const platform::Rect& rect) {
  char text[96];
  std::snprintf(text, sizeof text, "[%.0f, %.0f, %.0f, %.0f]", rect.origin.x, rect.origin.y, rect.size.width,
                rect.size.height);
  return text;
}

std::string nameOf(const platform::Node* node) {
  const auto* control = dynamic_cast<const VControl*>(node);
  if (control != nullptr && !control->layoutKey().empty()) {
    return control->layoutKey();
  }
  return "(no layout key)";
}

std::string codePoint(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

void checkGlyphs(const platform::LabelTTF& label, const std::string& owner, std::vector<Fault>& faults) {
  platform::TextStyle style{label.getFontName(), label.getFontSize()};
  std::vector<char32_t> missing = platform::missingGlyphs(label.getString(), style);
  if (missing.empty()) {
    return;
  }
  std::string list;
  for (char32_t character : missing) {
    list += (list.empty() ? "" : " ") + codePoint(character);
  }
  faults.push_back({"glyphs " + owner + " " + label.getString(), "label " + owner + ": font \"" + style.fontName +
                                                                     "\" cannot draw " + list + " of \"" +
                                                                     label.getString() + "\""});
}

// A label with a box: left-aligned text stands on one line and must not run
// past the box's width; centred and right-aligned text wraps inside the box
// and must not run past its height.
void checkFit(const VLabelTTF& label, std::vector<Fault>& faults) {
  platform::Size box = label.getBoxSize();
  const platform::LabelTTF* text = label.getLabel();
  if (box.width <= 0 || text == nullptr || text->getString().empty()) {
    return;
  }
  const platform::TextBlock& block = text->textBlock();
  float widest = 0;
  for (const platform::TextBlock::Line& line : block.lines) {
    widest = std::max(widest, line.width);
  }
  char measure[96];
  if (widest > box.width + kSlackPoints) {
    std::snprintf(measure, sizeof measure, "%.0f wide in a box %.0f wide", widest, box.width);
    faults.push_back({"wide " + label.layoutKey() + " " + text->getString(),
                      "label " + label.layoutKey() + ": \"" + text->getString() + "\" is " + measure});
    return;
  }
  bool wraps = text->getDimensions().width > 0 && block.lines.size() > 1;
  if (wraps && box.height > 0 && block.size.height > box.height + kSlackPoints) {
    std::snprintf(measure, sizeof measure, "%zu lines, %.0f high, in a box %.0f high", block.lines.size(),
                  block.size.height, box.height);
    faults.push_back({"tall " + label.layoutKey() + " " + text->getString(),
                      "label " + label.layoutKey() + ": \"" + text->getString() + "\" wraps to " + measure});
  }
}

}  // namespace

namespace {

// Gaps whose controls have not been shown yet; a control may be shown only
// by a window opened much later than it was read.
std::vector<MissingSection>& unshownGaps() {
  static std::vector<MissingSection> gaps;
  return gaps;
}

// Visible itself and under every ancestor, up to the root.
bool isShownUnder(const platform::Node* node, const platform::Node* root) {
  for (; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) {
      return false;
    }
    if (node == root) {
      return true;
    }
  }
  return false;
}

}  // namespace

void WindowChecker::forgetMissing() {
  platform::MissingResources::takeAll();
  takeMissingSections();
  unshownGaps().clear();
}

std::vector<Fault> WindowChecker::check(const platform::Node* root, const platform::DrawList& frame) const {
  std::vector<Fault> faults;
  checkMissingSections(root, faults);
  checkMissingFiles(faults);
  checkControlsOnScreen(frame, faults);
  if (root != nullptr) {
    checkTexts(root, faults);
  }
  return faults;
}

// A part read from a section that is not there matters once it is shown: a
// window may leave a part out of a layout on purpose, and then hides it.
void WindowChecker::checkMissingSections(const platform::Node* root, std::vector<Fault>& faults) {
  std::vector<MissingSection>& gaps = unshownGaps();
  for (MissingSection& gap : takeMissingSections()) {
    gaps.push_back(std::move(gap));
  }
  std::vector<MissingSection> still;
  for (MissingSection& gap : gaps) {
    VControl* control = gap.control.get();
    if (control == nullptr) {
      continue;
    }
    if (isShownUnder(control, root)) {
      faults.push_back({"section " + gap.description, "layout section " + gap.description + " is missing"});
    } else {
      still.push_back(std::move(gap));
    }
  }
  gaps.swap(still);
}

void WindowChecker::checkMissingFiles(std::vector<Fault>& faults) {
  for (const std::string& file : platform::MissingResources::takeAll()) {
    faults.push_back({"file " + file, "file \"" + file + "\" does not exist"});
  }
}

void WindowChecker::checkControlsOnScreen(const platform::DrawList& frame, std::vector<Fault>& faults) const {
  for (const platform::DrawNote& note : frame.notes()) {
    if (note.kind != platform::DrawNote::Kind::Control) {
      continue;
    }
    const platform::Rect& rect = note.rect;
    bool inside = rect.origin.x >= -kSlackPoints && rect.origin.y >= -kSlackPoints &&
                  rect.origin.x + rect.size.width <= screen_.width + kSlackPoints &&
                  rect.origin.y + rect.size.height <= screen_.height + kSlackPoints;
    if (!inside) {
      faults.push_back(
          {"outside " + note.name, "control " + note.name + " at " + rectText(rect) + " lies outside the screen"});
    }
  }
}

void WindowChecker::checkTexts(const platform::Node* node, std::vector<Fault>& faults) {
  if (!node->isVisible()) {
    return;
  }
  if (const auto* label = dynamic_cast<const VLabelTTF*>(node)) {
    checkFit(*label, faults);
  }
  if (const auto* text = dynamic_cast<const platform::LabelTTF*>(node)) {
    const platform::Node* owner = text->getParent() != nullptr ? text->getParent() : text;
    checkGlyphs(*text, nameOf(owner), faults);
  }
  for (const platform::Ref<platform::Node>& child : node->getChildren()) {
    checkTexts(child.get(), faults);
  }
}

}  // namespace screens
