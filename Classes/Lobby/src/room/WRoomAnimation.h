#pragma once

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;

namespace platform {
class Sprite;
}

// The queue animation of the room scene: two houses and a runner who walks
// from one to the other while the player waits in the queue, then leaves
// sight while the houses blink.
class WRoomAnimation : public VWindow {
 public:
  static constexpr const char* kSection = "wRoomAnimation";
  static constexpr platform::Size kDefaultFrame{78, 87};
  static constexpr int kFrames = 3;
  static constexpr unsigned kStepMs = 100;
  static constexpr unsigned kBlinkMs = 400;
  static constexpr float kWalkEndX = 400;
  static constexpr float kWalkStep = 2;
  static constexpr float kOutOfSightX = 1000;
  static constexpr float kShortFrameHeight = 78;  // a runner that changes frames in place
  static constexpr float kShortFrameX = 50;

  static WRoomAnimation* create();
  WRoomAnimation();
  ~WRoomAnimation() override;
  bool init() override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  virtual void Lighting(bool lit);
  virtual void Runing(bool run);

  bool isLit() const { return m_bLight; }
  platform::Sprite* runner() const { return m_pRun.get(); }
  int frameIndex() const { return m_nFrame; }
  platform::Size frameSize() const { return m_frame.size; }
  VImage* litHouse() const { return m_pImgHouse1.get(); }
  VImage* darkHouse() const { return m_pImgHouse2.get(); }

 private:
  void stepRunner();
  void nextFrame();
  bool hasDefaultHeight() const;

  platform::Ref<VImage> m_pImgBg;
  platform::Ref<VImage> m_pImgHouse1;
  platform::Ref<VImage> m_pImgHouse2;
  bool m_bLight = false;
  platform::Ref<platform::Sprite> m_pRun;
  bool m_bRunnerHasPicture = false;
  unsigned m_nLastStep = 0;
  int m_nFrame = 0;
  platform::Rect m_frame;
};
