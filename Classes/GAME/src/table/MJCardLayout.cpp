/*
 * Reads a named layout section into one shared table of seat frames, slot positions and tile
 * faces. load checks the section and its path, has the face sheet cut, then fills the seats that
 * have a section, and only after that counts the layout as loaded. Tiles take plain pointers from
 * face and seat, so they all draw with the same sprites. A missing point becomes the origin and a
 * missing frame a null sprite; neither makes the load fail.
 */
#include "GAME/table/MJCardLayout.h"

#include <cstdio>
#include <string_view>

#include "Platform/core/Log.h"
#include "Platform/render/TextureCache.h"

namespace {

// Face sheets, like every shipped picture, have two pixels a point; cells are
// cut on whole pixels.
constexpr int kPixelsPerPoint = 2;

platform::Point readPoint(platform::Dictionary* dict, std::string_view key) {
  if (dict == nullptr) {
    return {};
  }
  return dict->point(key).value_or(platform::Point{});
}

template <std::size_t N>
void readPositions(platform::Dictionary* dict, std::array<platform::Point, N>& out) {
  // Slots are keyed "0", "1" and so on up to N - 1. A key that is missing leaves its slot at the
  // origin.
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = readPoint(dict, std::to_string(i));
  }
}

platform::Ref<platform::Sprite> pictureSprite(const std::string& path, const std::string& file) {
  if (file.empty()) {
    return nullptr;
  }
  platform::Ref<platform::Sprite> sprite = platform::Sprite::create(path + file);
  if (sprite) {
    // Tile placement measures from the lower left corner, so the frames are anchored there.
    sprite->setAnchorPoint(platform::Point{0, 0});
  }
  return sprite;
}

// A frame named by a dictionary's "file" and "faceRect".
MJCardLayout::Frame readFrame(platform::Dictionary* section, const char* key, const std::string& path) {
  MJCardLayout::Frame frame;
  platform::Dictionary* dict = section->dictionary(key);
  if (dict == nullptr) {
    return frame;
  }
  frame.sprite = pictureSprite(path, dict->string("file"));
  frame.faceRect = dict->rect("faceRect").value_or(platform::Rect{});
  return frame;
}

// A back: the key names the picture itself.
MJCardLayout::Frame readBack(platform::Dictionary* section, const char* key, const std::string& path) {
  MJCardLayout::Frame frame;
  // The face rectangle stays empty, which is how the tile code knows to draw no face on a back.
  frame.sprite = pictureSprite(path, section->string(key));
  return frame;
}

}  // namespace

MJCardLayout& MJCardLayout::shared() {
  static MJCardLayout layout;
  return layout;
}

int MJCardLayout::load(platform::Dictionary* root, const std::string& name) {
  if (m_bLoaded && name == m_sName) {
    return 1;
  }
  // Cleared before the checks, so a load that fails below leaves the layout unloaded even though
  // the name is already stored.
  m_bLoaded = false;
  m_sName = name;
  platform::Dictionary* section = root != nullptr ? root->dictionary(name) : nullptr;
  if (section == nullptr) {
    platform::Log::write("tile layout: no section \"%s\"", name.c_str());
    return 0;
  }
  std::string path = section->string("path");
  if (path.empty()) {
    platform::Log::write("tile layout: section \"%s\" has no path", name.c_str());
    return 0;
  }
  m_nMoveCardHeight = static_cast<int>(section->integer("moveCardHeight"));
  cutFaces(path + section->string("face"));
  for (int i = 0; i < kSeats; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "seatCard%d", i);
    // A seat without a section is skipped and does not fail the load.
    if (platform::Dictionary* seatSection = section->dictionary(key)) {
      loadSeat(seatSection, path, m_seats[i]);
    }
  }
  m_bLoaded = true;
  return 1;
}

void MJCardLayout::cutFaces(const std::string& sheet) {
  platform::Texture* texture = platform::TextureCache::shared().addImage(sheet);
  // Faces are cut once and kept when another section is loaded; only reset clears the flag.
  if (m_bFacesCut || texture == nullptr) {
    return;
  }
  platform::Size size = texture->size();
  // Integer division drops the odd pixels: a sheet 101 points wide has 202 pixels, so a cell is 50
  // pixels or 25 points.
  int cellWidth = static_cast<int>(size.width * kPixelsPerPoint) / kFaceColumns;
  int cellHeight = static_cast<int>(size.height * kPixelsPerPoint) / kFaceRows;
  float w = static_cast<float>(cellWidth) / kPixelsPerPoint;
  float h = static_cast<float>(cellHeight) / kPixelsPerPoint;
  for (int v = 1; v < kFaceValues; ++v) {
    if (v % 10 == 0) {
      continue;
    }
    // The sheet runs down its columns, nine faces to each: value 12 is column 1, row 1, and value
    // 31 is column 3, row 0.
    int column = (v - 1) / 10;
    int row = (v - 1) % 10;
    platform::Rect cell{{column * w, row * h}, {w, h}};
    m_faces[v] = platform::Sprite::createWithTexture(texture, cell);
  }
  m_bFacesCut = true;
}

void MJCardLayout::loadSeat(platform::Dictionary* section, const std::string& path, Seat& seat) {
  seat.hand = readFrame(section, "handCard", path);
  seat.handBack = readBack(section, "handBack", path);
  seat.down = readFrame(section, "downCard", path);
  seat.meld = readFrame(section, "CPG", path);
  seat.meldBack = readBack(section, "cpgBack", path);
  seat.out = readFrame(section, "outCard", path);
  seat.hit = readFrame(section, "hitCard", path);
  // The slot positions sit in the same dictionaries as the frames. Backs have none of their own
  // and use the slots of their face-up kind.
  readPositions(section->dictionary("handCard"), seat.handPos);
  readPositions(section->dictionary("downCard"), seat.downPos);
  readPositions(section->dictionary("CPG"), seat.meldPos);
  readPositions(section->dictionary("outCard"), seat.outPos);
  seat.showPos = readPoint(section->dictionary("hitCard"), "showPos");
}

platform::Sprite* MJCardLayout::face(int value) const {
  if (value <= 0 || value >= kFaceValues) {
    return nullptr;
  }
  return m_faces[value].get();
}

const MJCardLayout::Seat* MJCardLayout::seat(int index) const {
  if (index < 0 || index >= kSeats) {
    return nullptr;
  }
  return &m_seats[index];
}

// Assigns over the object in place, so references from shared() stay valid while the sprites it
// held are released.
void MJCardLayout::reset() { *this = MJCardLayout(); }
