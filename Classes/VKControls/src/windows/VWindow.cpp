/*
 * Draws a window's background picture ahead of its children and keeps that picture matched to the
 * window. The background is a separate sprite, so changes of scale, rotation, colour and the like
 * go to the control first and are then passed on to it. Its position is instead brought up to date
 * at each draw. A frame starts in visit, which hands over to a callback when one is set and
 * otherwise draws directly. The fit rates are shared by all windows, while the grab point is kept
 * per window from the start of a touch.
 */
#include "VKControls/windows/VWindow.h"

#include "Platform/core/Log.h"
#include "Platform/render/TextureCache.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

// The nine-slice frame is drawn this far beyond each edge of the window.
constexpr float kFrameMargin = 5;
// Darkened backgrounds take this grey.
constexpr platform::Color3B kDarkTint{192, 192, 192};
// The nine-slice background hangs from its top-left corner.
constexpr Point kTopLeftAnchor{0, 1};

// Setting new rates touches no window. A fitted window takes them up the next time it loads a
// plain picture or setFitScreen is called on it.
float g_fitScreenRateX = 1.0f;
float g_fitScreenRateY = 1.0f;

}  // namespace

VWindow* VWindow::create() { return platform::createAutoreleased<VWindow>(); }

// Starts with an empty sprite rather than a null one, so a window without a picture still has a
// background to pass its looks to.
VWindow::VWindow() {
  m_pBackground = Ref<platform::Sprite>(platform::Sprite::create());
  m_pBackground->setAnchorPoint({0, 0});
}

VWindow::~VWindow() = default;

void VWindow::setFitScreenRate(float x, float y) {
  g_fitScreenRateX = x;
  g_fitScreenRateY = y;
}

float VWindow::getFitScreenRateX() { return g_fitScreenRateX; }

float VWindow::getFitScreenRateY() { return g_fitScreenRateY; }

bool VWindow::setFileName(const char* file) {
  m_sFileName = file != nullptr ? file : "";
  // The old picture goes first, so a failed load leaves no background rather than a stale one. The
  // name is kept even then.
  m_pBackground.reset();
  platform::Texture* texture = m_sFileName.empty() ? nullptr : platform::TextureCache::shared().addImage(m_sFileName);
  if (texture == nullptr) {
    return false;
  }
  m_pBackground = Ref<platform::Sprite>(platform::Sprite::createWithTexture(texture));
  m_pBackground->setAnchorPoint(getAnchorPoint());
  Size size = m_pBackground->getContentSize();
  // The fitted size becomes the content size. A 200x100 picture at scale 1 with rates 1.5 and 1.2
  // gives a window of 300x120.
  if (m_bFitScreen) {
    float scaleX = getScaleX() * g_fitScreenRateX;
    float scaleY = getScaleY() * g_fitScreenRateY;
    m_pBackground->setScaleX(scaleX);
    m_pBackground->setScaleY(scaleY);
    size = Size{size.width * scaleX, size.height * scaleY};
  }
  setContentSize(size);
  return true;
}

void VWindow::setFileName9(const char* file, platform::Rect imageRect, platform::Rect capInsets) {
  m_pBackground9 =
      Ref<platform::Scale9Sprite>(platform::Scale9Sprite::create(file != nullptr ? file : "", imageRect, capInsets));
  m_pBackground9->setAnchorPoint(kTopLeftAnchor);
}

void VWindow::setFitScreen(bool fit) {
  m_bFitScreen = fit;
  applyBackgroundScale();
}

void VWindow::applyBackgroundScale() {
  if (!m_pBackground) {
    return;
  }
  // A rate of 1 when not fitted brings the picture back to the window's own scale. The content
  // size stays as it was.
  float rateX = m_bFitScreen ? g_fitScreenRateX : 1.0f;
  float rateY = m_bFitScreen ? g_fitScreenRateY : 1.0f;
  m_pBackground->setScaleX(getScaleX() * rateX);
  m_pBackground->setScaleY(getScaleY() * rateY);
}

void VWindow::showModal() {
  // Made modal before it is shown, so whatever setVisible runs already finds this window as the
  // modal one.
  setModalWindow(this);
  setVisible(true);
}

void VWindow::setVisible(bool visible) {
  // Only the window that holds the modal place gives it up; hiding another one leaves the modal
  // window alone.
  if (!visible && getModalWindow() == this) {
    setModalWindow(nullptr);
  }
  VControl::setVisible(visible);
}

void VWindow::visit() {
  if (!isVisible()) {
    return;
  }
  // The callback or a child may drop the last reference to this window while it is being drawn.
  Ref<VControl> keep(this);
  if (m_pfnOnVisit) {
    m_pfnOnVisit(this);
    return;
  }
  doVisit();
}

void VWindow::doVisit() {
  drawBackground();
  VControl::visit();
}

void VWindow::drawBackground() {
  Point position = getPosition();
  Size size = getContentSize();
  if (m_pBackground9) {
    // The frame grows by the margin on both sides and hangs from its top-left corner, with y
    // pointing up. A 200x100 window at (40, 30) and scale 1 gets a 210x110 frame whose corner is
    // at (35, 135).
    m_pBackground9->setPreferredSize(Size{size.width + 2 * kFrameMargin, size.height + 2 * kFrameMargin});
    Point corner{position.x - kFrameMargin, position.y + size.height * getScaleY() + kFrameMargin};
    if (!(m_pBackground9->getPosition() == corner)) {
      m_pBackground9->setPosition(corner);
    }
    m_pBackground9->visit();
    return;
  }
  if (m_pBackground) {
    if (!(m_pBackground->getPosition() == position)) {
      m_pBackground->setPosition(position);
    }
    m_pBackground->visit();
  }
}

// --- transforms ----------------------------------------------------------------

void VWindow::setScale(float scale) {
  VControl::setScale(scale);
  // Only the picture that gets drawn is scaled: the nine-slice one wins here just as in
  // drawBackground.
  if (m_pBackground9) {
    m_pBackground9->setScale(scale);
  } else if (m_pBackground) {
    m_pBackground->setScale(scale);
  }
}

void VWindow::setScaleX(float scale) {
  VControl::setScaleX(scale);
  if (m_pBackground9) {
    m_pBackground9->setScaleX(scale);
  } else if (m_pBackground) {
    m_pBackground->setScaleX(scale);
  }
}

void VWindow::setScaleY(float scale) {
  VControl::setScaleY(scale);
  if (m_pBackground9) {
    m_pBackground9->setScaleY(scale);
  } else if (m_pBackground) {
    m_pBackground->setScaleY(scale);
  }
}

// Both pictures can exist at once, because loading a nine-slice one leaves the plain one in place.
// Skew, rotation, anchor and opacity go to both.
void VWindow::setSkewX(float degrees) {
  VControl::setSkewX(degrees);
  if (m_pBackground) {
    m_pBackground->setSkewX(degrees);
  }
  if (m_pBackground9) {
    m_pBackground9->setSkewX(degrees);
  }
}

void VWindow::setSkewY(float degrees) {
  VControl::setSkewY(degrees);
  if (m_pBackground) {
    m_pBackground->setSkewY(degrees);
  }
  if (m_pBackground9) {
    m_pBackground9->setSkewY(degrees);
  }
}

void VWindow::setRotation(float degrees) {
  VControl::setRotation(degrees);
  if (m_pBackground) {
    m_pBackground->setRotation(degrees);
  }
  if (m_pBackground9) {
    m_pBackground9->setRotation(degrees);
  }
}

void VWindow::setAnchorPoint(Point anchor) {
  VControl::setAnchorPoint(anchor);
  if (m_pBackground) {
    m_pBackground->setAnchorPoint(anchor);
  }
  if (m_pBackground9) {
    m_pBackground9->setAnchorPoint(anchor);
  }
}

// --- looks -----------------------------------------------------------------------

void VWindow::setOpacity(std::uint8_t opacity) {
  VControl::setOpacity(opacity);
  if (m_pBackground) {
    m_pBackground->setOpacity(opacity);
  }
  if (m_pBackground9) {
    m_pBackground9->setOpacity(opacity);
  }
}

void VWindow::setColor(platform::Color3B color) {
  VControl::setColor(color);
  if (m_pBackground9) {
    m_pBackground9->setColor(color);
  } else if (m_pBackground) {
    m_pBackground->setColor(color);
  }
}

void VWindow::dark(bool flag) {
  // The modal window keeps its colours, so it can stand out against darkened ones.
  if (getModalWindow() == this) {
    return;
  }
  VControl::dark(flag);
  // Lifting the darkness returns to the window's own colour, which the tint never overwrites here.
  platform::Color3B tint = flag ? kDarkTint : getColor();
  if (m_pBackground) {
    m_pBackground->setColor(tint);
  } else if (m_pBackground9) {
    m_pBackground9->setColor(tint);
  }
}

void VWindow::setGrayScale(bool gray) {
  if (m_pBackground) {
    m_pBackground->setGrayScale(gray);
  }
  if (m_pBackground9) {
    m_pBackground9->setGrayScale(gray);
  }
  VControl::setGrayScale(gray);
}

bool VWindow::isGrayScale() const { return m_pBackground && m_pBackground->isGrayScale(); }

void VWindow::doUpdate(float dt) {
  if (m_pBackground) {
    m_pBackground->update(dt);
  }
  VControl::doUpdate(dt);
}

// --- touches -----------------------------------------------------------------------

void VWindow::select() { VControl::select(); }

void VWindow::unselect() {
  VControl::unselect();
  m_dragPoint = Point{};
}

// Remembers the grab point for doTouchMove. Grabbed at (10, 10), a touch now at local (14, 10)
// moves the window 4 to the right, after which the same finger reads (10, 10) again.
void VWindow::doTouchBegan(Point local) { m_dragPoint = local; }

void VWindow::doTouchMove(Point local) {
  if (!m_bFloating) {
    return;
  }
  // The local point is measured from the window's current place, so the
  // grab point stays where the touch began: moving by the difference keeps
  // it under the finger. Replacing it at every move would make the window
  // lag and jitter behind the finger.
  setPosition(getPosition() + (local - m_dragPoint));
}

// --- layout ------------------------------------------------------------------------

void VWindow::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VControl::readFromPlist(dict, key);
  std::string file9 = section->string("filename9");
  std::string file = section->string("filename");
  // A nine-slice name wins over a plain one when the section has both.
  if (!file9.empty()) {
    auto imageRect = platform::parseRect(section->string("imgRect"));
    auto capInsets = platform::parseRect(section->string("inRect"));
    if (!imageRect || !capInsets) {
      // A bad rectangle is only reported: the window still loads, with an empty rectangle in its
      // place.
      platform::Log::write("layout %s: bad imgRect or inRect", key);
    }
    setFileName9(file9.c_str(), imageRect.value_or(platform::Rect{}), capInsets.value_or(platform::Rect{}));
  } else if (!file.empty()) {
    setFileName(file.c_str());
  }
  // Any value other than 1 turns dragging off, even if it was on before.
  setFloating(section->integer("floating") == 1);
}
