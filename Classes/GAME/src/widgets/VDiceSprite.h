/*
 * Declares the widget for one dice throw, keeping both dice values, the path of the roll and
 * counted references to the textures and sprites it draws with.
 */
#pragma once

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"
#include "VKControls/base/VBaseSprite.h"

// The dice throw: a rolling strip slides from a seat's start point to its
// end point for a second, then the two dice rest there for another second.
class VDiceSprite : public VBaseSprite {
 public:
  static constexpr int kRollMs = 1000;
  // Counted from the start of the throw, not from the landing, so the dice rest for 2000 - 1000 =
  // 1000 ms.
  static constexpr int kRestUntilMs = 2000;
  static constexpr int kDefaultRollFrames = 12;
  static constexpr int kFaces = 6;

  static VDiceSprite* create(int direction, unsigned char point1, unsigned char point2);
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setPoint(unsigned char point1, unsigned char point2);
  void doUpdate(float dt) override;
  void visit() override;

  bool isLanded() const { return m_bLanded; }
  int getRollFrames() const { return m_nRollFrames; }
  // The pointer is borrowed: the Ref member holds the count, so a caller that keeps the die longer
  // needs a Ref of its own.
  platform::Sprite* getDie1() const { return m_pDie1.get(); }
  platform::Sprite* getDie2() const { return m_pDie2.get(); }

 private:
  static unsigned char boundedPoint(unsigned char point);
  platform::Ref<platform::Sprite> cutDie(platform::Texture* strip, unsigned char point) const;

  int m_nDirection = 0;
  // Both dice start at 1, a real face, so the values are in range before setPoint is called.
  unsigned char m_btPoint1 = 1;
  unsigned char m_btPoint2 = 1;
  bool m_bLanded = false;
  platform::Point m_startPos;
  platform::Point m_endPos;
  platform::Point m_speed;
  platform::Ref<platform::Texture> m_pRoll;
  platform::Ref<platform::Texture> m_pFaces1;
  platform::Ref<platform::Texture> m_pFaces2;
  int m_nRollFrames = kDefaultRollFrames;
  platform::Ref<platform::Sprite> m_pDie1;
  platform::Ref<platform::Sprite> m_pDie2;
  platform::Ref<platform::Sprite> m_pRollSprite;
};
