#pragma once

#include <array>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"
#include "VKControls/base/VBaseSprite.h"

// A bird tile of the four-seat game: it flies from the table's centre to a
// seat, shows there for a while and, when it hits, marks the seat's face.
class BirdSprite : public VBaseSprite {
 public:
  static constexpr int kSeats = 4;
  static constexpr int kSlots = 2;
  static constexpr int kFlightMs = 500;
  static constexpr int kLifeMs = 3000;
  static constexpr int kFlapMs = 300;

  // Reads the shared layout once; 0 when the section is missing.
  static int loadResource(platform::Dictionary* dict, const char* name);
  static BirdSprite* create(unsigned char seat, unsigned char slot, bool bird, unsigned char tile);
  // Forgets the shared layout (for a fresh start in tests).
  static void resetResource();

  void visit() override;

  unsigned char getSeat() const { return m_btSeat; }
  unsigned char getSlot() const { return m_btSlot; }

 private:
  struct Shared {
    bool loaded = false;
    platform::Point createPos;
    std::array<std::array<platform::Point, kSlots>, kSeats> slots{};
    platform::Rect faceSize;
    platform::Ref<platform::Sprite> tile;
    platform::Ref<platform::Sprite> flap1;
    platform::Ref<platform::Sprite> flap2;
  };
  static Shared& shared();

  void drawAt(platform::Sprite* picture, platform::Point where);
  void drawFace(platform::Point where);
  void arrive(int elapsedMs);

  unsigned char m_btSeat = 0;
  unsigned char m_btSlot = 0;
  bool m_bBird = false;
  platform::Ref<platform::Sprite> m_pFace;
  float m_fFaceScaleX = 1;
  float m_fFaceScaleY = 1;
  bool m_bSoundPlayed = false;
};
