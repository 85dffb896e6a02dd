#pragma once

#include <memory>
#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/Texture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class Renderer;

// A frame rendered into memory at a chosen pixel size, with no display: the
// same renderer as the window's, on SDL's software renderer. Used for
// screenshots and by the headless driver. Keeps its uploads between frames.
class OffscreenTarget {
 public:
  enum class Format { Png, Jpeg };

  OffscreenTarget();
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // False (logged) when the surface cannot be made.
  bool resize(int width, int height);
  bool render(const DrawList& list, Size design, Color4B background = {0, 0, 0, 255});
  // The last frame's pixels, rows top to bottom.
  bool readPixels(Pixels& out) const;
  // Writes the last frame through a temporary file renamed over the path.
  bool save(const std::string& path, Format format) const;
  Renderer* renderer() const { return renderer_.get(); }

 private:
  void release();

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

// Renders the list at the pixel size and saves it at the path as given;
// false when anything fails.
bool captureFrame(const DrawList& list, Size design, int width, int height, const std::string& path,
                  OffscreenTarget::Format format);

class Node;

// Visits the node (a scene, usually the running one) into a list of its own,
// leaving the director's frames alone, and saves it as captureFrame does.
bool captureNode(Node* node, Size design, int width, int height, const std::string& path,
                 OffscreenTarget::Format format);

}  // namespace platform
