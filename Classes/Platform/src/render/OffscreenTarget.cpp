/*
 * Renders a draw list into a memory surface through SDL's software renderer and reads the result
 * back or saves it as a picture. resize must succeed first, as it makes the surface, the SDL
 * renderer on it and the Renderer that draws with that; without them the other calls return false.
 * captureFrame runs the whole chain on a temporary target, and captureNode first records a node's
 * drawing into a list of its own and passes that on.
 */
#include "Platform/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "Platform/core/Log.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/Renderer.h"
#include "Platform/scene/Node.h"

namespace platform {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kLargestSide = 8192;

}  // namespace

OffscreenTarget::OffscreenTarget() = default;

OffscreenTarget::~OffscreenTarget() { release(); }

// Takes things down in the reverse of the order resize makes them, since each one uses the next.
// The pointers are reset, so a second call does nothing.
void OffscreenTarget::release() {
  renderer_.reset();
  if (target_ != nullptr) {
    SDL_DestroyRenderer(target_);
    target_ = nullptr;
  }
  if (surface_ != nullptr) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
}

bool OffscreenTarget::resize(int width, int height) {
  // The same size keeps the surface and its renderer, so repeated frames cost no new allocation.
  if (surface_ != nullptr && surface_->w == width && surface_->h == height) {
    return true;
  }
  // Runs before the size check, so a refused size also drops the earlier frame and leaves the
  // target empty.
  release();
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    Log::write("off-screen frame of %dx%d refused", width, height);
    return false;
  }
  // RGBA32 means the bytes R, G, B, A in memory on any byte order, which lets readPixels copy rows
  // without converting them.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr) {
    Log::write("off-screen frame cannot be made: %s", SDL_GetError());
    return false;
  }
  target_ = SDL_CreateSoftwareRenderer(surface_);
  if (target_ == nullptr) {
    Log::write("off-screen renderer cannot be made: %s", SDL_GetError());
    release();
    return false;
  }
  renderer_ = std::make_unique<Renderer>(target_);
  return true;
}

bool OffscreenTarget::render(const DrawList& list, Size design, Color4B background) {
  if (!renderer_) {
    return false;
  }
  renderer_->render(list, design, background);
  // SDL may hold draw commands in a queue; presenting flushes them into the surface that
  // readPixels and save look at.
  SDL_RenderPresent(target_);
  return true;
}

bool OffscreenTarget::readPixels(Pixels& out) const {
  if (surface_ == nullptr) {
    return false;
  }
  out.width = surface_->w;
  out.height = surface_->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
  std::size_t row = static_cast<std::size_t>(out.width) * 4;
  const auto* source = static_cast<const std::uint8_t*>(surface_->pixels);
  // Copied row by row because the surface's pitch may be larger than width * 4, while the rows in
  // out are packed without gaps.
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * row,
                source + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface_->pitch), row);
  }
  return true;
}

bool OffscreenTarget::save(const std::string& path, Format format) const {
  if (surface_ == nullptr || path.empty()) {
    return false;
  }
  // The picture is written under a temporary name beside the final one and then renamed, so a
  // failed write leaves an earlier file at the path as it was.
  std::string temporary = path + ".part";
  int result = format == Format::Png ? IMG_SavePNG(surface_, temporary.c_str())
                                     : IMG_SaveJPG(surface_, temporary.c_str(), kJpegQuality);
  if (result != 0) {
    Log::write("frame cannot be saved to %s: %s", path.c_str(), IMG_GetError());
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    Log::write("frame cannot be moved into place at %s", path.c_str());
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool captureFrame(const DrawList& list, Size design, int width, int height, const std::string& path,
                  OffscreenTarget::Format format) {
  OffscreenTarget target;
  // Stops at the first step that fails; the target frees its surface and renderers on return
  // either way.
  return target.resize(width, height) && target.render(list, design) && target.save(path, format);
}

bool captureNode(Node* node, Size design, int width, int height, const std::string& path,
                 OffscreenTarget::Format format) {
  if (node == nullptr) {
    return false;
  }
  DrawContext& context = DrawContext::current();
  if (context.drawing()) {
    // Inside a frame's visit: the frame's list is not ours to end.
    Log::write("a capture cannot start inside a frame's drawing");
    return false;
  }
  DrawList list;
  // The context holds a pointer to this local list, so end must come before the function returns.
  // Rendering starts only after the recording is closed.
  context.begin(&list);
  node->visit();
  context.end();
  return captureFrame(list, design, width, height, path, format);
}

}  // namespace platform
