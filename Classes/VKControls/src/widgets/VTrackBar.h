#pragma once

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VControl.h"
#include "VKControls/widgets/VButton.h"

// A slider: a bar button dragged along a track, and a value from 0 to a
// maximum that follows it. A touch ending on the track moves the bar there.
class VTrackBar : public VControl {
 public:
  enum Orientation { kHorizontal = 0, kVertical = 1 };

  static VTrackBar* create();

  // Only values above 0 are taken.
  void setMaxValue(float max);
  float getMaxValue() const { return m_fMaxValue; }
  // Clamped to [0, maximum]; fires the change callback when it changes.
  void setValue(float value);
  float getValue() const { return m_fValue; }
  void setOrientation(int orientation);
  int getOrientation() const { return m_nOrientation; }
  // The back picture gives the control its size.
  bool setBackImage(const char* file);
  bool setFrontImage(const char* file);
  // A new bar button with the picture.
  bool setBarImage(const char* file);
  VButton* getBar() const { return m_pBar.get(); }
  template <class T>
  void setOnChange(T* target, void (T::*member)(VControl*)) {
    m_pfnOnChange = VSenderCallback(target, member);
  }

  // Layout keys: "barfile", "backfile", "frontfile", "orientation".
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void doTouchEnd(platform::Point local) override;
  void doDraw() override;

 private:
  void onBarTouchBegan(VControl* bar, platform::Point local);
  void onBarTouchMoved(VControl* bar, platform::Point local);
  float trackLength() const;
  float barLength() const;
  float freeLength() const;
  // Moves the bar to an offset along the track, clamped, and takes the
  // value it stands for.
  void moveBarTo(float offset);
  void placeBar();

  platform::Ref<VButton> m_pBar;
  platform::Ref<platform::Sprite> m_pBack;
  platform::Ref<platform::Sprite> m_pFront;
  float m_fMaxValue = 100;
  float m_fValue = 0;
  int m_nOrientation = kHorizontal;
  VSenderCallback m_pfnOnChange;
  platform::Point m_lastBarTouch;
};
