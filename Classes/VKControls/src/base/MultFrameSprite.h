#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VBaseSprite.h"

// Plays the numbered pictures <path>0.png, <path>1.png ... each for its own
// interval, forwards or backwards, once or looping. A picture that cannot be
// loaded leaves a gap. Drawn centred on the sprite's position.
class MultFrameSprite : public VBaseSprite {
 public:
  static MultFrameSprite* create();

  void setFilePath(std::string path) { m_sFilePath = std::move(path); }
  const std::string& getFilePath() const { return m_sFilePath; }
  // Resizes the intervals, new ones taking the last interval (0 for none).
  void setFrames(int frames);
  int getFrames() const { return m_nFrames; }
  // Frames beyond `count` take the last given value.
  void setFrameIntervals(const std::uint32_t* values, int count);
  void setCurrentFrame(int frame);
  int getCurrentFrame() const { return m_nCurrentFrame; }
  void setReversal(bool reversal);
  bool isReversal() const { return m_bReversal; }
  void setLoop(bool loop);
  bool isLoop() const { return m_bLoop; }
  bool isPlaying() const { return m_bPlaying; }
  void loadSprites();
  void play(int frame);
  platform::Sprite* frameSprite(int frame) const;

  // The first frame's size when there is one.
  platform::Size getContentSize() const override;
  // Layout keys: "path", "frames", "interval" ({a,b,...}), "lifeLen",
  // "reversal", "loop"; the pictures are loaded at the end.
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void visit() override;

 private:
  void advanceFrame();

  std::string m_sFilePath;
  int m_nFrames = 0;
  bool m_bReversal = false;
  std::vector<std::uint32_t> m_intervals;
  std::vector<platform::Ref<platform::Sprite>> m_frameSprites;
  int m_nCurrentFrame = 0;
  std::uint32_t m_nFrameStart = 0;
  bool m_bPlaying = false;
  bool m_bLoop = false;
};
