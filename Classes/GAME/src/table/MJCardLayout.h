#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"

// Where the tiles of one table layout go and what they are drawn with: read
// once from a device layout section ("MJCard" or "MJCardERMJ") and shared by
// every tile of the program.
class MJCardLayout {
 public:
  static constexpr int kSeats = 4;
  static constexpr int kHandSlots = 16;
  static constexpr int kDownSlots = 16;
  static constexpr int kMeldSlots = 16;
  static constexpr int kOutSlots = 23;

  // A frame picture and the rectangle its face is drawn in, from the
  // picture's top-left corner; no rectangle for the backs.
  struct Frame {
    platform::Ref<platform::Sprite> sprite;
    platform::Rect faceRect;
  };

  struct Seat {
    Frame hand;
    Frame handBack;
    Frame down;
    Frame meld;
    Frame meldBack;
    Frame out;
    Frame hit;
    std::array<platform::Point, kHandSlots> handPos{};
    std::array<platform::Point, kDownSlots> downPos{};
    std::array<platform::Point, kMeldSlots> meldPos{};
    std::array<platform::Point, kOutSlots> outPos{};
    platform::Point showPos;
  };

  static MJCardLayout& shared();

  // 1 when the section is loaded (now or before), 0 when it or its "path"
  // is missing; a failed load is tried again on the next call.
  int load(platform::Dictionary* root, const std::string& name);
  bool isLoaded() const { return m_bLoaded; }
  const std::string& sectionName() const { return m_sName; }
  int moveCardHeight() const { return m_nMoveCardHeight; }

  // The face of a face value (1-9, 11-19, 21-29, 31-37); null for others or
  // before the face sheet was cut.
  platform::Sprite* face(int value) const;
  // Seat data; null for a seat outside 0 to 3.
  const Seat* seat(int index) const;

  // Forgets everything, faces included (for a fresh start in tests).
  void reset();

 private:
  static constexpr int kFaceColumns = 4;
  static constexpr int kFaceRows = 9;
  static constexpr int kFaceValues = 38;

  void cutFaces(const std::string& sheet);
  void loadSeat(platform::Dictionary* section, const std::string& path, Seat& seat);

  std::string m_sName;
  bool m_bLoaded = false;
  int m_nMoveCardHeight = 0;
  bool m_bFacesCut = false;
  std::array<platform::Ref<platform::Sprite>, kFaceValues> m_faces{};
  std::array<Seat, kSeats> m_seats{};
};
