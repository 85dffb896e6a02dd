/*
 * Turns a bar's position along a track into a value from 0 to the maximum, and back. Dragging the
 * bar and touching the track both end in moveBarTo, which computes the value and passes it to
 * setValue; that stores it, places the bar and calls the change callback. placeBar is the inverse
 * step and has to run again whenever the value, maximum, orientation, bar or track size changes.
 * Drawing uses the same value to decide how much of the front picture shows.
 */
#include "VKControls/widgets/VTrackBar.h"

#include <algorithm>
#include <string>

#include "VKControls/base/VPicture.h"

using platform::Point;
using platform::Size;

VTrackBar* VTrackBar::create() { return platform::createAutoreleased<VTrackBar>(); }

float VTrackBar::trackLength() const {
  Size size = getContentSize();
  return m_nOrientation == kHorizontal ? size.width : size.height;
}

float VTrackBar::barLength() const {
  if (m_pBar == nullptr) {
    return 0;
  }
  Size size = m_pBar->getContentSize();
  return m_nOrientation == kHorizontal ? size.width : size.height;
}

// The distance the bar can travel; 0 rather than negative when the bar is longer than the track.
float VTrackBar::freeLength() const { return std::max(trackLength() - barLength(), 0.0f); }

void VTrackBar::placeBar() {
  if (m_pBar == nullptr) {
    return;
  }
  // On a track of 220 with a bar of 20, 200 are free, so value 25 of 100 puts the bar at 50.
  // Across the track the bar is centred.
  float along = m_fMaxValue > 0 ? m_fValue * freeLength() / m_fMaxValue : 0;
  Size size = getContentSize();
  Size bar = m_pBar->getContentSize();
  if (m_nOrientation == kHorizontal) {
    m_pBar->setPosition(along, (size.height - bar.height) / 2);
  } else {
    m_pBar->setPosition((size.width - bar.width) / 2, along);
  }
}

void VTrackBar::setMaxValue(float max) {
  if (max <= 0) {
    return;
  }
  m_fMaxValue = max;
  // A value above the new maximum is lowered without calling the change callback.
  m_fValue = std::min(m_fValue, max);
  placeBar();
}

void VTrackBar::setValue(float value) {
  value = std::clamp(value, 0.0f, m_fMaxValue);
  // An unchanged value returns before the callback, so listeners hear of real changes only.
  if (value == m_fValue) {
    return;
  }
  m_fValue = value;
  placeBar();
  if (m_pfnOnChange) {
    // Keeps the track bar alive if the callback releases it.
    platform::Ref<VTrackBar> keep(this);
    m_pfnOnChange(this);
  }
}

void VTrackBar::setOrientation(int orientation) {
  // Anything other than kVertical counts as horizontal.
  m_nOrientation = orientation == kVertical ? kVertical : kHorizontal;
  placeBar();
}

void VTrackBar::moveBarTo(float offset) {
  float free = freeLength();
  offset = std::clamp(offset, 0.0f, free);
  // The same offset the bar is placed by, so that a value survives the trip.
  float value = free > 0 ? offset / free * m_fMaxValue : 0;
  setValue(value);
  // setValue returns early when the value is unchanged, so the bar is placed here as well.
  placeBar();
}

bool VTrackBar::setBackImage(const char* file) {
  m_pBack = vpicture::load(file ? file : "", Point{0, 0});
  if (m_pBack == nullptr) {
    return false;
  }
  // The track takes the back picture's size, which changes the free length, so the bar is placed
  // again. A failed load drops the old picture but keeps the old size.
  setContentSize(m_pBack->getContentSize());
  placeBar();
  return true;
}

bool VTrackBar::setFrontImage(const char* file) {
  m_pFront = vpicture::load(file ? file : "", Point{0, 0});
  return m_pFront != nullptr;
}

bool VTrackBar::setBarImage(const char* file) {
  if (m_pBar != nullptr) {
    m_pBar->removeFromParent();
  }
  m_pBar = VButton::create();
  m_pBar->setOnTouches(this, &VTrackBar::onBarTouchBegan, &VTrackBar::onBarTouchMoved, nullptr);
  // The new button replaces the old one even if its picture fails to load; the result only reports
  // that.
  bool loaded = m_pBar->setFileName(file);
  addChild(m_pBar);
  placeBar();
  return loaded;
}

void VTrackBar::readFromPlist(platform::Dictionary* dict, const char* key) {
  VControl::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::string bar = section->string("barfile");
  if (!bar.empty()) {
    setBarImage(bar.c_str());
  }
  std::string back = section->string("backfile");
  if (!back.empty()) {
    setBackImage(back.c_str());
  }
  std::string front = section->string("frontfile");
  if (!front.empty()) {
    setFrontImage(front.c_str());
  }
  // Tested as a string so that a missing key leaves the orientation alone instead of reading as a
  // number.
  if (!section->string("orientation").empty()) {
    setOrientation(static_cast<int>(section->integer("orientation")));
  }
}

// The bar's callbacks get points in the bar's own coordinates; the track's
// are the bar's position plus them.
void VTrackBar::onBarTouchBegan(VControl* bar, Point local) { m_lastBarTouch = bar->getPosition() + local; }

void VTrackBar::onBarTouchMoved(VControl* bar, Point local) {
  Point onTrack = bar->getPosition() + local;
  // Measured on the track because the bar moves under the finger. With the bar at 50, a touch at 5
  // in it is 55; a move to 12 gives 62, so the bar goes to 57.
  Point delta = onTrack - m_lastBarTouch;
  m_lastBarTouch = onTrack;
  Point at = bar->getPosition();
  moveBarTo(m_nOrientation == kHorizontal ? at.x + delta.x : at.y + delta.y);
}

void VTrackBar::doTouchEnd(Point local) {
  float along = m_nOrientation == kHorizontal ? local.x : local.y;
  // Centres the bar on the touched point: a touch at 100 with a bar of 20 asks for offset 90,
  // which moveBarTo limits to the track.
  moveBarTo(along - barLength() / 2);
}

void VTrackBar::doDraw() {
  vpicture::drawAt(m_pBack, Point{0, 0});
  if (m_pFront == nullptr || m_fMaxValue <= 0) {
    return;
  }
  // The front picture covers the track up to the bar's middle.
  Size picture = m_pFront->getTexture() != nullptr ? m_pFront->getTexture()->size() : Size{};
  float fraction = m_fValue / m_fMaxValue;
  platform::Rect shown{{0, 0}, picture};
  if (m_nOrientation == kHorizontal) {
    shown.size.width = picture.width * fraction;
  } else {
    // Texture rows count from the top, so the lower part is picked: at a quarter of a picture 200
    // high, the rectangle starts at 150 and is 50 high.
    shown.origin.y = picture.height * (1 - fraction);
    shown.size.height = picture.height * fraction;
  }
  m_pFront->setTextureRect(shown);
  vpicture::drawAt(m_pFront, Point{0, 0});
}
