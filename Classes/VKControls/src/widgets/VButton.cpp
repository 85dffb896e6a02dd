/*
 * Draws a clickable picture with an optional caption and swaps or tints its sprites as the button
 * is pressed, disabled or focused. Pictures come from setters or a layout section, and the normal
 * one sets the size that caption centring and the focus frame rely on, so it should be loaded
 * before the caption. Selecting and unselecting both go through setDown(), which records the
 * pressed state for doDraw() and passes the darkening to dark(). The default focus frame is static
 * and shared by all buttons, while a focus picture belongs to one button.
 */
#include "VKControls/widgets/VButton.h"

#include <string>

#include "VKControls/base/VPicture.h"

using platform::Point;
using platform::Sprite;
using vpicture::setGray;
using vpicture::setTint;

VFocusFrame VButton::m_defFocusImg;

namespace {

const Point kCorner{0, 0};

}  // namespace

VButton* VButton::create() { return platform::createAutoreleased<VButton>(); }

void VButton::readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key) {
  m_defFocusImg.readFromPlist(dict, key);
}

// --- pictures ----------------------------------------------------------------

bool VButton::takeNormal(Sprite* sprite) {
  // The slot is overwritten before the test, so a failed load leaves the button with no normal
  // picture but with its former size. A new sprite knows nothing of the button's state, hence the
  // gray setting here.
  m_pNormal = sprite;
  if (sprite == nullptr) {
    return false;
  }
  setContentSize(sprite->getContentSize());
  sprite->setGrayScale(!isEnabled());
  return true;
}

bool VButton::takeDown(Sprite* sprite) {
  m_pDown = sprite;
  if (sprite == nullptr) {
    return false;
  }
  // The normal picture owns the size. A pressed picture of 90x30 leaves a 100x40 button at 100x40,
  // and sets 90x30 only when there is no normal picture.
  if (m_pNormal == nullptr) {
    setContentSize(sprite->getContentSize());
  }
  return true;
}

bool VButton::setFileName(const char* file) { return takeNormal(vpicture::load(file ? file : "", kCorner)); }

bool VButton::setFileWithTexture(platform::Texture* texture) { return takeNormal(vpicture::load(texture, kCorner)); }

bool VButton::setFileWithTexture(platform::Texture* texture, platform::Rect rect) {
  return takeNormal(vpicture::load(texture, rect, kCorner));
}

bool VButton::setDownFileName(const char* file) { return takeDown(vpicture::load(file ? file : "", kCorner)); }

bool VButton::setDownFileWithTexture(platform::Texture* texture) { return takeDown(vpicture::load(texture, kCorner)); }

bool VButton::setDownFileWithTexture(platform::Texture* texture, platform::Rect rect) {
  return takeDown(vpicture::load(texture, rect, kCorner));
}

void VButton::placeLabel(Sprite* sprite) {
  platform::Size box = getContentSize();
  platform::Size image = sprite->getContentSize();
  // Half the spare room goes on each side: a 60x20 caption in a 100x40 button lands at (20, 10).
  // The place is worked out once, so a later change of size does not move the caption.
  sprite->setPosition((box.width - image.width) / 2, (box.height - image.height) / 2);
}

bool VButton::setLabelFileName(const char* file) {
  m_pLabel = vpicture::load(file ? file : "", kCorner);
  if (m_pLabel == nullptr) {
    return false;
  }
  placeLabel(m_pLabel);
  m_pLabel->setGrayScale(!isEnabled());
  return true;
}

bool VButton::setLabelFileName(const char* file, Point at) {
  if (!setLabelFileName(file)) {
    return false;
  }
  // Overrides the centred place that the one-argument overload has just set.
  m_pLabel->setPosition(at);
  return true;
}

bool VButton::setFocusFileName(const char* file) {
  m_pFocus = vpicture::load(file ? file : "", kCorner);
  return m_pFocus != nullptr;
}

void VButton::readFromPlist(platform::Dictionary* dict, const char* key) {
  VControl::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::string file = section->string("filename");
  if (!file.empty()) {
    setFileName(file.c_str());
  }
  std::string label = section->string("filelabel");
  if (!label.empty()) {
    // Without a readable "posLabel" the caption is centred, using the size that "filename" has set
    // above; reading the caption first would centre it in the old size.
    std::optional<Point> at = platform::parsePoint(section->string("posLabel"));
    if (at) {
      setLabelFileName(label.c_str(), *at);
    } else {
      setLabelFileName(label.c_str());
    }
  }
  std::string down = section->string("filedown");
  if (!down.empty()) {
    setDownFileName(down.c_str());
  }
  std::string focus = section->string("filefocus");
  // Outside D-pad mode doDraw() never shows the focus picture, so it is not loaded.
  if (!focus.empty() && AllowNavigate) {
    setFocusFileName(focus.c_str());
  }
}

// --- states ------------------------------------------------------------------

void VButton::select() {
  VControl::select();
  setDown(true);
}

void VButton::unselect() {
  VControl::unselect();
  setDown(false);
}

void VButton::doTouchCanceled() { setDown(false); }

void VButton::setDown(bool down) {
  m_bDown = down;
  // A disabled button never darkens, but one disabled while held must still
  // lose the darkening when it is let go.
  if (isEnabled() || !down) {
    dark(down);
  }
}

void VButton::dark(bool flag) {
  VControl::dark(flag);
  // Letting go returns to the button's own colour rather than plain white, so a tint given through
  // setColor() survives a press. The pressed picture is left untinted.
  platform::Color3B tint = flag ? vpicture::kDarkened : getColor();
  setTint(m_pNormal, tint);
  setTint(m_pLabel, tint);
}

void VButton::setEnabled(bool enabled) {
  VControl::setEnabled(enabled);
  setGray(m_pNormal, !enabled);
  setGray(m_pLabel, !enabled);
  setGray(m_pFocus, !enabled);
}

void VButton::setGrayScale(bool gray) {
  // A disabled button stays gray even when asked for colour, so setGrayScale(false) cannot make it
  // look usable.
  bool shown = gray || !isEnabled();
  setGray(m_pNormal, shown);
  setGray(m_pLabel, shown);
  VControl::setGrayScale(gray);
}

// Reads the normal picture, so a disabled button with one reports gray too, and a button without
// one reports false.
bool VButton::isGrayScale() const { return m_pNormal != nullptr && m_pNormal->isGrayScale(); }

void VButton::setColor(platform::Color3B color) {
  VControl::setColor(color);
  setTint(m_pNormal, color);
  setTint(m_pDown, color);
}

void VButton::setOpacity(std::uint8_t opacity) {
  VControl::setOpacity(opacity);
  if (m_pNormal != nullptr) {
    m_pNormal->setOpacity(opacity);
  }
  if (m_pLabel != nullptr) {
    m_pLabel->setOpacity(opacity);
  }
}

void VButton::doUpdate(float dt) {
  if (m_pNormal != nullptr) {
    m_pNormal->update(dt);
  }
  VControl::doUpdate(dt);
}

// --- click and drawing -------------------------------------------------------

void VButton::doTouchEnd(Point local) {
  if (m_bClickSound) {
    playClickSound();
  }
}

void VButton::drawFocusFrame() {
  int margin = VFocusFrame::pulseMargin();
  platform::Size size = getContentSize();
  // The frame's corner is its top left with y growing upwards. For a 100x40 button at scale 1 and
  // a margin of 4, it starts at (-4, 44) and measures 108x48, which leaves 4 on every side.
  Point topLeft{static_cast<float>(-margin), size.height * getScaleY() + margin};
  m_defFocusImg.draw(topLeft, platform::Size{size.width + 2 * margin, size.height + 2 * margin},
                     VFocusFrame::pulseOpacity());
}

void VButton::doDraw() {
  bool focused = AllowNavigate && showsFocus();
  // The button's own focus picture replaces the normal or pressed one. Without it the usual
  // picture is drawn and the shared frame goes over it. The caption comes last in both cases, so
  // neither covers it.
  if (focused && m_pFocus != nullptr) {
    vpicture::drawAt(m_pFocus, kCorner);
  } else {
    Sprite* image = (m_pDown != nullptr && m_bDown) ? m_pDown.get() : m_pNormal.get();
    vpicture::drawAt(image, kCorner);
    if (focused) {
      drawFocusFrame();
    }
  }
  if (m_pLabel != nullptr) {
    m_pLabel->visit();
  }
}
