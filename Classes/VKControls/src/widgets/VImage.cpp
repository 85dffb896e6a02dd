#include "VKControls/widgets/VImage.h"

#include <algorithm>
#include <string>

#include "Platform/core/Log.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/TextureCache.h"
#include "VKControls/base/VPicture.h"

using platform::Point;
using platform::Size;
using platform::Sprite;

VFocusFrame VImage::m_defFocusImg;

namespace {

const Point kCentre{0.5f, 0.5f};

}  // namespace

VImage* VImage::create() { return platform::createAutoreleased<VImage>(); }

bool VImage::init() { return VControl::init(); }

void VImage::readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key) {
  m_defFocusImg.readFromPlist(dict, key);
}

// --- pictures -------------------------------------------------------------------

bool VImage::loadImage(const char* file) {
  m_pSprite.reset();
  m_pTexture.reset();
  if (file == nullptr || *file == '\0') {
    return false;
  }
  m_pTexture = platform::TextureCache::shared().addImage(file);
  m_pSprite = vpicture::load(m_pTexture.get(), kCentre);
  m_bDirty = true;
  adjustImage();
  return m_pSprite != nullptr;
}

void VImage::setSprite(Sprite* sprite) {
  m_pSprite = sprite;
  m_pTexture = sprite != nullptr ? sprite->getTexture() : nullptr;
  if (sprite != nullptr) {
    sprite->setAnchorPoint(kCentre);
  }
  m_bDirty = true;
  adjustImage();
}

Size VImage::getTextureSize() const { return m_pTexture != nullptr ? m_pTexture->size() : Size{}; }

bool VImage::setFocusFileName(const char* file) {
  m_pFocus = vpicture::load(file ? file : "", Point{0, 0});
  return m_pFocus != nullptr;
}

void VImage::setAutoSize(bool on) {
  m_bAutoSize = on;
  m_bDirty = true;
}

void VImage::setStretch(bool on) {
  m_bStretch = on;
  if (on) {
    m_bAutoSize = false;
  }
  m_bDirty = true;
}

void VImage::setCenter(bool on) {
  m_bCenter = on;
  if (on) {
    m_bAutoSize = false;
  }
  m_bDirty = true;
}

void VImage::setBlendFunc(platform::BlendMode blend) {
  m_blend = blend;
  if (m_pSprite != nullptr) {
    m_pSprite->setBlendMode(blend);
  }
}

void VImage::setBlendFunc(int source, int destination) {
  if (source == kBlendDestinationColor) {
    setBlendFunc(platform::BlendMode::DestinationColor);
  } else if (destination == kBlendOne && (source == kBlendOne || source == kBlendSourceAlpha)) {
    setBlendFunc(platform::BlendMode::Additive);
  } else {
    setBlendFunc(platform::BlendMode::Normal);
  }
}

// --- layout -----------------------------------------------------------------------

void VImage::adjustImage() {
  m_bDirty = false;
  m_laidScale = Point{getScaleX(), getScaleY()};
  if (m_pSprite == nullptr) {
    return;
  }
  handOnToPicture();
  Point origin = getPosition();
  Size control = getContentSize();
  Size picture = m_pSprite->getContentSize();
  if (m_bAutoSize) {
    // Through the base, so that taking the picture's size does not mark the
    // layout dirty again.
    VControl::setContentSize(picture);
    m_pSprite->setScaleX(getScaleX());
    m_pSprite->setScaleY(getScaleY());
    m_pSprite->setPosition(origin + Point{picture.width / 2, picture.height / 2});
    return;
  }
  if (m_bStretch) {
    float scaleX = picture.width > 0 ? control.width / picture.width : 1;
    float scaleY = picture.height > 0 ? control.height / picture.height : 1;
    m_pSprite->setScaleX(scaleX * getScaleX());
    m_pSprite->setScaleY(scaleY * getScaleY());
    m_pSprite->setPosition(origin + Point{control.width / 2, control.height / 2});
    return;
  }
  m_pSprite->setScaleX(getScaleX());
  m_pSprite->setScaleY(getScaleY());
  if (m_bCenter) {
    m_pSprite->setPosition(origin + Point{control.width / 2, control.height / 2});
    return;
  }
  clipToControl();
}

void VImage::clipToControl() {
  if (m_pTexture == nullptr) {
    return;
  }
  Size texture = m_pTexture->size();
  Size control = getContentSize();
  Size cut{std::min(texture.width, control.width), std::min(texture.height, control.height)};
  m_pSprite->setTextureRect(platform::Rect{Point{0, 0}, cut});
  m_pSprite->setAnchorPoint(kCentre);
  m_pSprite->setScale(1);
  Point origin = getPosition();
  m_pSprite->setPosition(origin.x + cut.width / 2, origin.y + control.height - cut.height / 2);
}

void VImage::readFromPlist(platform::Dictionary* dict, const char* key) {
  VControl::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::string autosize = section->string("autosize");
  if (!autosize.empty()) {
    setAutoSize(section->integer("autosize") != 0);
  }
  std::string center = section->string("center");
  if (!center.empty()) {
    setCenter(section->integer("center") != 0);
  }
  std::string stretch = section->string("stretch");
  if (!stretch.empty()) {
    setStretch(section->integer("stretch") != 0);
  }
  std::string file = section->string("filename");
  if (!file.empty()) {
    loadImage(file.c_str());
  }
  std::string textureRect = section->string("textureRect");
  if (!textureRect.empty() && m_pSprite != nullptr) {
    if (auto rect = platform::parseRect(textureRect)) {
      m_pSprite->setTextureRect(*rect);
      setContentSize(m_pSprite->getContentSize());
    } else {
      platform::Log::write("layout %s: bad textureRect \"%s\"", key, textureRect.c_str());
    }
  }
  std::string focus = section->string("filefocus");
  if (!focus.empty() && AllowNavigate) {
    setFocusFileName(focus.c_str());
  }
}

void VImage::setPosition(Point position) {
  VControl::setPosition(position);
  m_bDirty = true;
}

void VImage::setContentSize(Size size) {
  VControl::setContentSize(size);
  m_bDirty = true;
}

void VImage::handOnToPicture() {
  if (m_pSprite == nullptr) {
    return;
  }
  m_pSprite->setRotationX(getRotationX());
  m_pSprite->setRotationY(getRotationY());
  m_pSprite->setSkewX(getSkewX());
  m_pSprite->setSkewY(getSkewY());
  if (m_blend) {
    m_pSprite->setBlendMode(*m_blend);
  }
}

void VImage::setRotation(float degrees) {
  VControl::setRotation(degrees);
  handOnToPicture();
}

void VImage::setRotationX(float degrees) {
  VControl::setRotationX(degrees);
  handOnToPicture();
}

void VImage::setRotationY(float degrees) {
  VControl::setRotationY(degrees);
  handOnToPicture();
}

void VImage::setSkewX(float degrees) {
  VControl::setSkewX(degrees);
  handOnToPicture();
}

void VImage::setSkewY(float degrees) {
  VControl::setSkewY(degrees);
  handOnToPicture();
}

// --- looks ------------------------------------------------------------------------

void VImage::setColor(platform::Color3B color) {
  if (m_pSprite != nullptr) {
    m_pSprite->setColor(color);
  }
  VControl::setColor(color);
}

void VImage::setOpacity(std::uint8_t opacity) {
  VControl::setOpacity(opacity);
  if (m_pSprite != nullptr) {
    m_pSprite->setOpacity(opacity);
  }
}

void VImage::dark(bool flag) {
  VControl::dark(flag);
  if (m_pSprite != nullptr) {
    m_pSprite->setColor(flag ? vpicture::kDarkened : getColor());
  }
}

void VImage::setGrayScale(bool gray) {
  if (m_pSprite != nullptr) {
    m_pSprite->setGrayScale(gray);
  }
  VControl::setGrayScale(gray);
}

bool VImage::isGrayScale() const { return m_pSprite != nullptr && m_pSprite->isGrayScale(); }

// --- drawing ------------------------------------------------------------------------

void VImage::drawPictureAndFrame() {
  bool focused = AllowNavigate && showsFocus();
  if (focused && m_pFocus != nullptr) {
    vpicture::drawAt(m_pFocus, getPosition());
    return;
  }
  if (m_pSprite != nullptr) {
    m_pSprite->visit();
  }
  if (focused) {
    int margin = VFocusFrame::pulseMargin();
    Size size = getContentSize();
    Point origin = getPosition();
    m_defFocusImg.draw(Point{origin.x - margin, origin.y + size.height * getScaleY() + margin},
                       Size{size.width + 2 * margin, size.height + 2 * margin}, VFocusFrame::pulseOpacity());
  }
}

platform::Rect VImage::drawnBox() const {
  bool turned = getRotationX() != 0 || getRotationY() != 0;
  if (!turned || m_pSprite == nullptr) {
    return VControl::drawnBox();
  }
  // The picture is drawn in the parent's space, before the control's own
  // transform is applied.
  platform::Affine parent = platform::DrawContext::current().transform() * nodeToParentTransform().inverse();
  return boxUnder(parent * m_pSprite->nodeToParentTransform(), m_pSprite->getContentSize());
}

void VImage::visit() {
  if (!isVisible()) {
    return;
  }
  // Scale setters of the node are not hooks, so a changed scale is caught here.
  bool rescaled = m_laidScale != Point{getScaleX(), getScaleY()};
  if (m_bDirty || rescaled) {
    adjustImage();
  }
  drawPictureAndFrame();
  VControl::visit();
}
