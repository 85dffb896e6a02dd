#pragma once

#include <cstdint>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/ClippingNode.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"

// A light sweep: a bright picture that slides again and again across an area
// clipped to the shape of a content picture (a button's face, for example).
class MoveLight : public platform::ClippingNode {
 public:
  // How the spark travels: across and jump back, or across and back again.
  enum MoveType : int { kSlideAndJumpBack = 0, kSlideThereAndBack = 1 };
  static constexpr float kDefaultAlphaThreshold = 0.9f;
  static constexpr float kDefaultMoveTime = 1.5f;
  static constexpr float kDefaultInterval = 1.0f;
  static constexpr int kSweepActionTag = 0x5eed;

  static MoveLight* create();
  bool init() override;
  platform::Size getContentSize() const override;

  // Reads the key's sub-dictionary: "pos", "contentFilename", "sparkFilename",
  // "moveType", "boShowStencil", "highlight", "sparkPos", "alphaThreshold",
  // "moveTime", "moveEndPos", "interval"; absent or empty values keep theirs.
  virtual void readFromPlist(platform::Dictionary* dict, const char* key);
  void setOpacity(unsigned char opacity) override;

  void play();
  void stop();
  void resetPos(platform::Node* node);

  platform::Sprite* contentSprite() const { return m_pContent.get(); }
  platform::Sprite* sparkSprite() const { return m_pSpark.get(); }
  platform::Point startPosition() const { return m_ptStart; }
  platform::Point moveVector() const { return m_ptMove; }
  int moveType() const { return m_nMoveType; }

 private:
  platform::Ref<platform::Sprite> m_pContent;
  platform::Ref<platform::Sprite> m_pSpark;
  platform::Point m_ptStart;
  float m_fAlphaThreshold = kDefaultAlphaThreshold;
  float m_fMoveTime = kDefaultMoveTime;
  platform::Point m_ptMove;
  float m_fInterval = kDefaultInterval;
  int m_nMoveType = kSlideAndJumpBack;
};
