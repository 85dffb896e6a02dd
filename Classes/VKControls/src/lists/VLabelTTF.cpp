/*
 * Shows text through a platform TrueType label that the control owns and draws inside its own box.
 * Two sizes are in play: getContentSize gives the text's size and getBoxSize the control's, and
 * alignment, vertical centring and truncation work from the box. Setters pass their values to both
 * the control and the label. The label is created in init, which must run before any of them. A
 * layout section is applied in a fixed order, because later steps read the sizes set by earlier
 * ones.
 */
#include "VKControls/lists/VLabelTTF.h"

#include "ClientCore/text/StringUtils.h"
#include "Platform/core/Log.h"

using platform::Point;
using platform::Size;

namespace {

constexpr const char* kDefaultFont = "sans";
constexpr int kDefaultFontSize = 24;
constexpr const char* kEllipsis = "...";
constexpr platform::Color3B kNoStress{0, 0, 0};
constexpr platform::Color3B kDarkTint{192, 192, 192};

platform::TextAlignment textAlignmentOf(int alignment) {
  switch (alignment) {
    case ALIGN_CENTER:
      return platform::TextAlignment::Center;
    case ALIGN_RIGHT:
      return platform::TextAlignment::Right;
    // Any other value is treated as left.
    default:
      return platform::TextAlignment::Left;
  }
}

}  // namespace

VLabelTTF* VLabelTTF::create() { return platform::createAutoreleased<VLabelTTF>(); }

VLabelTTF* VLabelTTF::create(const char* text, const char* fontName, int fontSize) {
  VLabelTTF* label = create();
  // Set without truncation because the truncation width is still 0 at this point. A null font name
  // or a size of 0 or less keeps the defaults given in init.
  label->setCaption(text != nullptr ? text : "", false);
  label->setFontName(fontName);
  label->setFontSize(fontSize);
  return label;
}

VLabelTTF::VLabelTTF() { m_bCanTouch = false; }

bool VLabelTTF::init() {
  // Created before VControl::init, so that any override reached from there finds a label.
  m_pLabel = platform::LabelTTF::create("", kDefaultFont, kDefaultFontSize);
  m_pLabel->setAnchorPoint(Point{0, 0});
  m_pLabel->setVerticalAlignment(platform::VerticalAlignment::Center);
  return VControl::init();
}

void VLabelTTF::setCaption(const std::string& text, bool truncate) {
  if (!truncate) {
    m_pLabel->setString(text);
    return;
  }
  std::string result;
  // Adds one character at a time and measures the label after each. With a width of 100, if "Hel"
  // measures 90 and "Hell" 110, the result is "Hel...". The dots are not measured, so the result
  // may exceed the width. At width 0 the first visible character already gives just "...".
  for (const std::string& character : parseUTF8(text.c_str())) {
    m_pLabel->setString(result + character);
    if (m_pLabel->getContentSize().width > static_cast<float>(m_nTruncateWidth)) {
      result += kEllipsis;
      break;
    }
    result += character;
  }
  m_pLabel->setString(result);
}

void VLabelTTF::setIntCaption(int value) { m_pLabel->setString(std::to_string(value)); }

void VLabelTTF::setFontName(const char* name) {
  if (name != nullptr && *name != '\0') {
    m_pLabel->setFontName(name);
  }
}

void VLabelTTF::setFontSize(int size) {
  if (size > 0) {
    m_pLabel->setFontSize(static_cast<float>(size));
  }
}

// An unknown value is stored but not passed to the label. Centre and right also need the box as
// the label's dimensions, since the label aligns its text within them.
void VLabelTTF::setAlignment(int alignment) {
  m_nAlignment = alignment;
  if (alignment == ALIGN_CENTER || alignment == ALIGN_RIGHT || alignment == ALIGN_LEFT) {
    m_pLabel->setHorizontalAlignment(textAlignmentOf(alignment));
  }
  if (alignment == ALIGN_CENTER || alignment == ALIGN_RIGHT) {
    m_pLabel->setDimensions(getBoxSize());
  }
}

void VLabelTTF::setStressColor(platform::Color3B color) {
  m_stressColor = color;
  // Black is the marker for no outline, so a nearly black one has to be asked for with a value
  // such as {1, 1, 1}.
  if (color == kNoStress) {
    m_pLabel->setStrokeColor(std::nullopt);
  } else {
    m_pLabel->setStrokeColor(color);
  }
}

// --- transforms and looks --------------------------------------------------------

void VLabelTTF::setScaleX(float scale) {
  VControl::setScaleX(scale);
  m_pLabel->setScaleX(scale);
}

void VLabelTTF::setScaleY(float scale) {
  VControl::setScaleY(scale);
  m_pLabel->setScaleY(scale);
}

void VLabelTTF::setScale(float scale) {
  VControl::setScale(scale);
  m_pLabel->setScale(scale);
}

void VLabelTTF::setSkewX(float degrees) {
  VControl::setSkewX(degrees);
  m_pLabel->setSkewX(degrees);
}

void VLabelTTF::setSkewY(float degrees) {
  VControl::setSkewY(degrees);
  m_pLabel->setSkewY(degrees);
}

void VLabelTTF::setRotation(float degrees) {
  VControl::setRotation(degrees);
  m_pLabel->setRotation(degrees);
}

void VLabelTTF::setContentSize(Size size) {
  VControl::setContentSize(size);
  m_pLabel->setContentSize(size);
  // The label holds its own copy of the box for these two alignments, so it must follow each
  // change of size.
  if (m_nAlignment == ALIGN_CENTER || m_nAlignment == ALIGN_RIGHT) {
    m_pLabel->setDimensions(size);
  }
}

Size VLabelTTF::getContentSize() const { return m_pLabel->getContentSize(); }

void VLabelTTF::setOpacity(std::uint8_t opacity) {
  VControl::setOpacity(opacity);
  m_pLabel->setOpacity(opacity);
}

void VLabelTTF::setColor(platform::Color3B color) {
  VControl::setColor(color);
  m_pLabel->setColor(color);
}

void VLabelTTF::dark(bool flag) {
  VControl::dark(flag);
  // Computed from getColor, not from the label's present colour, so this step does not add up over
  // repeated calls.
  m_pLabel->setColor(flag ? MulCcc3(getColor(), kDarkTint) : getColor());
}

void VLabelTTF::setGrayScale(bool gray) {
  m_bGrayScale = gray;
  m_pLabel->setGrayScale(gray);
  VControl::setGrayScale(gray);
}

void VLabelTTF::doUpdate(float dt) {
  m_pLabel->update(dt);
  VControl::doUpdate(dt);
}

Point VLabelTTF::textPlace() const {
  // Without a box's height the text stands on the control's place, as its
  // reported size says; with one it is centred in the box.
  Size box = getBoxSize();
  if (box.height <= 0) {
    return Point{0, 0};
  }
  Size text = m_pLabel->getContentSize();
  // In a box 40 high, text 24 high stands at 8. Text 50 high stands at -5 and sticks out equally
  // above and below.
  return Point{0, (box.height - text.height) * 0.5f};
}

void VLabelTTF::doDraw() {
  // Drawn once, inside the control's own box, and aligned horizontally by
  // the label itself when it has the box's width.
  Point place = textPlace();
  if (!(m_pLabel->getPosition() == place)) {
    m_pLabel->setPosition(place);
  }
  m_pLabel->visit();
}

// --- layout --------------------------------------------------------------------------

void VLabelTTF::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VControl::readFromPlist(dict, key);
  if (auto color = platform::parseColor(section->string("fontcolor"))) {
    setColor(*color);
  }
  if (auto stress = platform::parseColor(section->string("stresscolor"))) {
    setStressColor(*stress);
  }
  // A size of 0 or less is ignored by setFontSize and keeps the present one.
  setFontSize(static_cast<int>(section->integer("fontsize")));
  std::string align = section->string("align");
  if (!align.empty()) {
    // The size goes in before the alignment, because setAlignment copies the box into the label's
    // dimensions.
    if (auto size = platform::parseSize(section->string("size"))) {
      setContentSize(*size);
    }
    setAlignment(static_cast<int>(section->integer("align")));
    bool boxed = m_nAlignment == ALIGN_CENTER || m_nAlignment == ALIGN_RIGHT;
    // Left-aligned text gets empty dimensions, which also clears a box left from an earlier
    // centred or right alignment.
    m_pLabel->setDimensions(boxed ? getBoxSize() : Size{});
  }
  setFontName(section->string("fontName").c_str());
  // Captions are cut at the control's width.
  float width = getBoxSize().width > 0 ? getBoxSize().width : getContentSize().width;
  // Comes last because, without a box, the width is that of the text in its final font and size.
  // The fraction is dropped: 120.7 becomes 120.
  m_nTruncateWidth = static_cast<int>(width);
}
