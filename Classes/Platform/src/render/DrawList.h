#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Texture.h"

namespace platform {

enum class BlendMode : std::uint8_t {
  Normal,            // source over
  Additive,          // light: source added to the screen
  DestinationColor,  // multiply: the screen tinted by the source
};

struct DrawVertex {
  Point position;  // design points, after every transform
  float u = 0;     // texture coordinates, 0..1, origin at the texture's top left
  float v = 0;
  bool operator==(const DrawVertex&) const = default;
};

// One textured (or, without a texture, solid) quad of a frame. Corners run
// bottom-left, bottom-right, top-right, top-left of the drawn content.
struct DrawQuad {
  Ref<Texture> texture;
  std::uint32_t textureVersion = 0;
  DrawVertex corners[4];
  Color4B tint;
  BlendMode blend = BlendMode::Normal;
  bool gray = false;
  bool clipped = false;
  Rect clip;  // design points, when clipped
  bool operator==(const DrawQuad& other) const;
};

// What a frame drew, beyond pixels: texts and pictures (filled in by labels
// and sprites as they draw) and the notes that upper floors add (controls,
// tiles). Rectangles are design points: x, y of the bottom left, w, h.
struct DrawNote {
  enum class Kind : std::uint8_t { Text, Picture, Control, Tile };
  Kind kind = Kind::Text;
  std::string name;  // the text, the picture's file, the control's layout key
  Rect rect;
  int value = 0;   // a tile's byte
  int detail = 0;  // a tile's seat
  int extra = 0;   // a tile's kind
  bool enabled = true;
  bool focus = false;
};

// The frame's record: built anew by every frame's visit, handed to the
// renderer, and compared with the previous frame's so that a still screen is
// not drawn again.
class DrawList {
 public:
  void clear();
  void addQuad(DrawQuad quad);
  void addNote(DrawNote note);

  const std::vector<DrawQuad>& quads() const { return quads_; }
  const std::vector<DrawNote>& notes() const { return notes_; }
  // Same quads, in the same order, with the same textures and versions.
  bool sameQuadsAs(const DrawList& other) const { return quads_ == other.quads_; }

 private:
  std::vector<DrawQuad> quads_;
  std::vector<DrawNote> notes_;
};

}  // namespace platform
