/*
 * Stores a frame's quads and notes in the order drawn and compares quads so that an unchanged
 * frame can be recognised.
 */
#include "Platform/render/DrawList.h"

#include "Platform/render/Texture.h"

namespace platform {

bool DrawQuad::operator==(const DrawQuad& other) const {
  // Textures match by identity, so the version has to tell whether the same object has new pixels.
  if (texture.get() != other.texture.get() || textureVersion != other.textureVersion) {
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (!(corners[i] == other.corners[i])) {
      return false;
    }
  }
  if (!(tint == other.tint) || blend != other.blend || gray != other.gray || clipped != other.clipped) {
    return false;
  }
  // The rectangle has no meaning on an unclipped quad, so differences in it are ignored.
  return !clipped || clip == other.clip;
}

void DrawList::clear() {
  quads_.clear();
  notes_.clear();
}

void DrawList::addQuad(DrawQuad quad) { quads_.push_back(std::move(quad)); }

void DrawList::addNote(DrawNote note) { notes_.push_back(std::move(note)); }

}  // namespace platform
