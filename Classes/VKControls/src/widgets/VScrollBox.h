#pragma once

#include "VKControls/base/VControl.h"

// A clipping container that scrolls its children by dragging, along the
// axes switched on. The offsets keep the children covering the box where
// they are larger than it; the margins add room at the right and the top.
class VScrollBox : public VControl {
 public:
  static VScrollBox* create();

  void setHorizontal(bool on) { m_bHorizontal = on; }
  void setVertical(bool on) { m_bVertical = on; }
  bool isHorizontal() const { return m_bHorizontal; }
  bool isVertical() const { return m_bVertical; }
  float getHorizontalOffset() const { return m_fHOffset; }
  float getVerticalOffset() const { return m_fVOffset; }
  void setOffset(float horizontal, float vertical);
  void setMargins(float right, float top);

  // Children's world positions follow the scrolling.
  float getLeft() const override { return getPositionX() + m_fHOffset; }
  float getTop() const override { return getPositionY() + m_fVOffset; }
  void select() override;
  void unselect() override;
  void doTouchBegan(platform::Point local) override;
  void doTouchMove(platform::Point local) override;
  void doTouchEnd(platform::Point local) override {}
  void visit() override;

 protected:
  platform::Point childPoint(platform::Point local) const override {
    return local - platform::Point{m_fHOffset, m_fVOffset};
  }

 private:
  static constexpr platform::Point kNoTouch{-1, -1};
  // The children's box in content coordinates.
  platform::Rect contentBounds() const;
  void clampOffsets();

  bool m_bHorizontal = false;
  bool m_bVertical = false;
  float m_fVOffset = 0;
  float m_fHOffset = 0;
  float m_fRightMargin = 0;
  float m_fTopMargin = 0;
  platform::Point m_lastTouch = kNoTouch;
};
