/*
 * Loads one stretchable picture from a layout section and draws it around whatever rectangle the
 * caller passes. The sprite is not added to a node here, so draw sizes, places and visits it
 * directly. The static pulse helpers read the action node that VControl shares and fall back to a
 * fixed margin or no opacity when there is none.
 */
#include "VKControls/base/VFocusFrame.h"

#include <string>

#include "Platform/core/Log.h"
#include "VKControls/base/VControl.h"

namespace {

// A new frame is this much larger than the section's size each way.
constexpr float kInitialGrowth = 20.0f;
constexpr int kPulseBase = 5;
constexpr float kPulseSpread = 5.0f;

// A missing rectangle gives an empty one silently, while malformed text gives the same result but
// is logged.
platform::Rect readRect(platform::Dictionary* section, const char* key) {
  std::string text = section->string(key);
  if (text.empty()) {
    return {};
  }
  if (auto rect = platform::parseRect(text)) {
    return *rect;
  }
  platform::Log::write("focus frame: bad %s \"%s\"", key, text.c_str());
  return {};
}

}  // namespace

void VFocusFrame::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = VControl::getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::string file = section->string("filename9");
  if (file.empty()) {
    return;
  }
  m_pFrame.reset();
  platform::Scale9Sprite* frame =
      platform::Scale9Sprite::create(file, readRect(section, "imgRect"), readRect(section, "inRect"));
  // With y pointing up, anchor (0, 1) is the top-left corner, which lets draw use topLeft as the
  // position unchanged.
  frame->setAnchorPoint(platform::Point{0, 1});
  platform::Size size = platform::parseSize(section->string("size")).value_or(platform::Size{});
  frame->setContentSize(platform::Size{size.width + kInitialGrowth, size.height + kInitialGrowth});
  m_pFrame = frame;
}

void VFocusFrame::draw(platform::Point topLeft, platform::Size size, std::optional<std::uint8_t> opacity) const {
  if (m_pFrame == nullptr) {
    return;
  }
  m_pFrame->setContentSize(size);
  m_pFrame->setPosition(topLeft);
  if (opacity) {
    m_pFrame->setOpacity(*opacity);
  }
  m_pFrame->visit();
}

int VFocusFrame::pulseMargin() {
  VControl* node = VControl::m_actionNode.get();
  if (node == nullptr) {
    return kPulseBase;
  }
  // The cast drops the fraction: scale 1 gives 5, and scale 1.5 gives 7.5, so 7.
  return static_cast<int>((node->getScaleX() - 1) * kPulseSpread + kPulseBase);
}

std::optional<std::uint8_t> VFocusFrame::pulseOpacity() {
  VControl* node = VControl::m_actionNode.get();
  if (node == nullptr) {
    return std::nullopt;
  }
  return node->getOpacity();
}
