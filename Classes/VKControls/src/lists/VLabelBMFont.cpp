/*
 * Shows a caption through a platform bitmap label that the control owns and draws itself. Setters
 * for transforms, opacity and greyscale write to both the control and the label, which keeps the
 * two in step. On each visit the label is placed in the parent's space according to the alignment
 * and drawn after the control. The label is created in init, and the setters use it without a
 * check, so init has to run first.
 */
#include "VKControls/lists/VLabelBMFont.h"

#include "VKControls/lists/VLabelTTF.h"

using platform::Point;
using platform::Size;

namespace {

constexpr platform::Color3B kDarkTint{192, 192, 192};

}  // namespace

VLabelBMFont* VLabelBMFont::create() { return platform::createAutoreleased<VLabelBMFont>(); }

// The last argument has no effect. A null text gives an empty caption, and a null font file leaves
// the label's font as it is.
VLabelBMFont* VLabelBMFont::create(const char* text, const char* fontFile, int) {
  VLabelBMFont* label = create();
  label->setFontName(fontFile);
  label->setCaption(text != nullptr ? text : "");
  return label;
}

VLabelBMFont::VLabelBMFont() { m_bCanTouch = false; }

bool VLabelBMFont::init() {
  // Created before VControl::init, so that any override reached from there finds a label.
  m_pLabel = platform::LabelBMFont::create();
  m_pLabel->setAnchorPoint(Point{0, 0});
  m_pLabel->setColor(platform::colors::kWhite);
  return VControl::init();
}

void VLabelBMFont::setCaption(const std::string& text) { m_pLabel->setString(text); }

void VLabelBMFont::setIntCaption(int value) { m_pLabel->setString(std::to_string(value)); }

void VLabelBMFont::setFontName(const char* file) {
  // A null or empty name keeps the present font; readFromPlist relies on this for sections without
  // a font name.
  if (file != nullptr && *file != '\0') {
    m_pLabel->setFntFile(file);
  }
}

void VLabelBMFont::setNormalColor(platform::Color3B color) {
  // Stored before setColor, which reads m_normalColor when the given colour is white.
  m_normalColor = color;
  setColor(color);
}

void VLabelBMFont::setColor(platform::Color3B color) {
  // With a normal colour of {255, 200, 0}, white shows {255, 200, 0} while {255, 0, 0} is shown as
  // given. Pure white therefore appears only if it is the normal colour.
  platform::Color3B shown = color == platform::colors::kWhite ? m_normalColor : color;
  VControl::setColor(shown);
  m_pLabel->setColor(shown);
}

void VLabelBMFont::setOpacity(std::uint8_t opacity) {
  VControl::setOpacity(opacity);
  m_pLabel->setOpacity(opacity);
}

void VLabelBMFont::dark(bool flag) {
  VControl::dark(flag);
  // The tint is worked out from getColor, not from the label's present colour, so this step does
  // not add up over repeated calls.
  m_pLabel->setColor(flag ? MulCcc3(getColor(), kDarkTint) : getColor());
}

void VLabelBMFont::setGrayScale(bool gray) {
  m_bGrayScale = gray;
  m_pLabel->setGrayScale(gray);
  VControl::setGrayScale(gray);
}

void VLabelBMFont::doUpdate(float dt) {
  m_pLabel->update(dt);
  VControl::doUpdate(dt);
}

void VLabelBMFont::setScaleX(float scale) {
  VControl::setScaleX(scale);
  m_pLabel->setScaleX(scale);
}

void VLabelBMFont::setScaleY(float scale) {
  VControl::setScaleY(scale);
  m_pLabel->setScaleY(scale);
}

void VLabelBMFont::setScale(float scale) {
  VControl::setScale(scale);
  m_pLabel->setScale(scale);
}

void VLabelBMFont::setSkewX(float degrees) {
  VControl::setSkewX(degrees);
  m_pLabel->setSkewX(degrees);
}

void VLabelBMFont::setSkewY(float degrees) {
  VControl::setSkewY(degrees);
  m_pLabel->setSkewY(degrees);
}

void VLabelBMFont::setRotation(float degrees) {
  VControl::setRotation(degrees);
  m_pLabel->setRotation(degrees);
}

void VLabelBMFont::setContentSize(Size size) {
  VControl::setContentSize(size);
  m_pLabel->setContentSize(size);
}

Size VLabelBMFont::getContentSize() const {
  // Left-aligned labels report the text's size, others the control's box. Code that needs the box
  // in every case, such as visit, calls VControl::getContentSize directly.
  return m_nAlignment == ALIGN_LEFT ? m_pLabel->getContentSize() : VControl::getContentSize();
}

void VLabelBMFont::visit() {
  if (!isVisible()) {
    return;
  }
  // Holds the control through the visit, since the label is still used after VControl::visit
  // returns.
  platform::Ref<VControl> keep(this);
  VControl::visit();
  // The digits go above the control's children, in the parent's space.
  float room = VControl::getContentSize().width - m_pLabel->getContentSize().width;
  // In a box 100 wide, a label 60 wide leaves 40 of room: centred text moves by 20, right-aligned
  // text by 40. A label wider than the box gives negative room and moves left.
  float shift = 0;
  if (m_nAlignment == ALIGN_CENTER) {
    shift = room * 0.5f;
  } else if (m_nAlignment == ALIGN_RIGHT) {
    shift = room;
  }
  m_pLabel->setPosition(getPosition() + Point{shift, 0});
  m_pLabel->visit();
}

void VLabelBMFont::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VControl::readFromPlist(dict, key);
  if (auto color = platform::parseColor(section->string("fontcolor"))) {
    m_normalColor = *color;
    m_pLabel->setColor(*color);
  }
  setFontName(section->string("fontname").c_str());
  // Tested as text first, so that a section without "align" keeps the present alignment.
  if (!section->string("align").empty()) {
    m_nAlignment = static_cast<int>(section->integer("align"));
  }
}
