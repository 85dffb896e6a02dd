#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VControl.h"

// Flips through the numbered pictures <path>0.png ... each for its own
// interval, once, looping, or back and forth. Pictures that cannot be loaded
// are left out. The picture is drawn centred on the control, a little larger
// while a touch holds it.
class VAnimPlayer : public VControl {
 public:
  static VAnimPlayer* create();

  // Layout keys: "path", "frames", "interval" ({a,b,...}; frames beyond the
  // list take its last value), "reversal", "loop"; the pictures load last.
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void load(const std::string& path, int frames, const std::vector<std::uint32_t>& intervals);
  void play(int frame);
  void stop() { m_bPlaying = false; }
  void setCurrentFrame(int frame);
  int getCurrentFrame() const { return m_nCurrentFrame; }
  int frameCount() const { return static_cast<int>(m_frames.size()); }
  void setLoop(bool loop);
  void setReversal(bool reversal);
  bool isPlaying() const { return m_bPlaying; }

  void unselect() override;
  void visit() override;

 private:
  struct Frame {
    platform::Ref<platform::Sprite> picture;
    std::uint32_t interval = 0;
  };
  void step();
  void stepForward();
  void stepBackward();

  std::vector<Frame> m_frames;
  int m_nCurrentFrame = 0;
  std::uint32_t m_nFrameStart = 0;
  bool m_bPlaying = false;
  bool m_bLoop = false;
  bool m_bReversal = false;
  bool m_bBackward = false;
};
