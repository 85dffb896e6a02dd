#include "Platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Platform/core/Log.h"
#include "Platform/render/FreedMemory.h"
#include "Platform/render/TextureCache.h"
#include "Platform/scene/Director.h"

namespace platform {
namespace {

// Uploads not drawn for this many frames are dropped (about ten seconds).
constexpr std::uint64_t kIdleFrames = 300;
constexpr std::uint64_t kSweepEvery = 60;

SDL_BlendMode sdlBlend(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::DestinationColor:
      // dst = src * dst + dst * (1 - src alpha): the screen tinted by the source.
      return SDL_BLENDMODE_MUL;
    case BlendMode::Normal:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

void makeGray(Pixels& pixels) {
  for (std::size_t at = 0; at + 3 < pixels.rgba.size(); at += 4) {
    int luminance = (pixels.rgba[at] * 299 + pixels.rgba[at + 1] * 587 + pixels.rgba[at + 2] * 114) / 1000;
    auto gray = static_cast<std::uint8_t>(luminance);
    pixels.rgba[at] = gray;
    pixels.rgba[at + 1] = gray;
    pixels.rgba[at + 2] = gray;
  }
}

bool sameClip(bool clippedA, const Rect& a, bool clippedB, const Rect& b) {
  return clippedA == clippedB && (!clippedA || a == b);
}

// A gray solid quad is drawn in the gray of its colour; textured ones use
// the gray copy of their pixels instead.
Color4B shownTint(const DrawQuad& quad) {
  if (quad.texture || !quad.gray) {
    return quad.tint;
  }
  auto gray = static_cast<std::uint8_t>((quad.tint.r * 299 + quad.tint.g * 587 + quad.tint.b * 114) / 1000);
  return Color4B{gray, gray, gray, quad.tint.a};
}

bool isAxisAligned(const DrawQuad& quad) {
  const DrawVertex* c = quad.corners;
  bool square = c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y &&
                c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x;
  bool straight = c[0].u == c[3].u && c[1].u == c[2].u && c[0].v == c[1].v && c[2].v == c[3].v;
  return square && straight;
}

bool nearlyEqual(float a, float b) {
  constexpr float kNear = 1e-3f;
  return std::fabs(a - b) < kNear;
}

// The corners lie on a rectangle, but the picture's width runs up or down it.
bool isQuarterTurned(const DrawQuad& quad) {
  const DrawVertex* c = quad.corners;
  bool upright = nearlyEqual(c[0].position.x, c[1].position.x) && nearlyEqual(c[2].position.x, c[3].position.x) &&
                 nearlyEqual(c[1].position.y, c[2].position.y) && nearlyEqual(c[3].position.y, c[0].position.y);
  bool straight = c[0].u == c[3].u && c[1].u == c[2].u && c[0].v == c[1].v && c[2].v == c[3].v;
  return upright && straight;
}

std::size_t textureBytes(SDL_Texture* texture) {
  if (texture == nullptr) {
    return 0;
  }
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// The texels an axis-aligned quad shows, in the texture's pixels, whichever
// way round its corners' coordinates run.
SDL_Rect sourceRect(const DrawVertex& bottomLeft, const DrawVertex& topRight, SDL_Texture* texture) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  float u0 = std::min(bottomLeft.u, topRight.u);
  float u1 = std::max(bottomLeft.u, topRight.u);
  float v0 = std::min(bottomLeft.v, topRight.v);
  float v1 = std::max(bottomLeft.v, topRight.v);
  return SDL_Rect{static_cast<int>(std::lround(u0 * static_cast<float>(width))),
                  static_cast<int>(std::lround(v0 * static_cast<float>(height))),
                  static_cast<int>(std::lround((u1 - u0) * static_cast<float>(width))),
                  static_cast<int>(std::lround((v1 - v0) * static_cast<float>(height)))};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), releaseSeen_(TextureCache::shared().lastRelease().serial) {
  returnLargeBuffersWhenFreed();
}

Renderer::~Renderer() {
  for (auto& [texture, upload] : uploads_) {
    discard(upload);
  }
}

void Renderer::discard(Upload& upload) {
  if (upload.colour != nullptr) {
    SDL_DestroyTexture(upload.colour);
    upload.colour = nullptr;
  }
  if (upload.gray != nullptr) {
    SDL_DestroyTexture(upload.gray);
    upload.gray = nullptr;
  }
}

SDL_Texture* Renderer::make(Texture* texture, bool gray) {
  Pixels pixels;
  ++realised_;
  if (!texture->realise(pixelScale_, pixels) || pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4) {
    return nullptr;
  }
  if (gray) {
    makeGray(pixels);
  }
  SDL_Texture* made =
      SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (made == nullptr) {
    Log::write("texture of %dx%d cannot be uploaded: %s", pixels.width, pixels.height, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(made, nullptr, pixels.rgba.data(), pixels.width * 4);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  return made;
}

Renderer::Upload& Renderer::uploadFor(Texture* texture) {
  Upload& upload = uploads_[texture];
  // A different object at the same address, or new pixels: start again.
  bool stale = upload.owner.get() != texture || upload.version != texture->version() ||
               (texture->dependsOnScale() && upload.scale != pixelScale_);
  if (stale) {
    discard(upload);
    upload.owner = texture;
    upload.version = texture->version();
    upload.scale = pixelScale_;
    upload.failed = false;
  }
  upload.lastUsed = frame_;
  return upload;
}

SDL_Texture* Renderer::textureFor(const DrawQuad& quad) {
  Upload& upload = uploadFor(quad.texture.get());
  if (upload.failed) {
    return nullptr;
  }
  SDL_Texture*& slot = quad.gray ? upload.gray : upload.colour;
  if (slot == nullptr) {
    slot = make(quad.texture.get(), quad.gray);
    upload.failed = slot == nullptr;
  }
  return slot;
}

void Renderer::applyClip(const Batch& batch) {
  if (clipSet_ && sameClip(clipOn_, clipNow_, batch.clipped, batch.clip)) {
    return;
  }
  clipSet_ = true;
  clipOn_ = batch.clipped;
  clipNow_ = batch.clip;
  if (!batch.clipped) {
    SDL_RenderSetClipRect(target_, nullptr);
    return;
  }
  float left = std::floor(batch.clip.minX() * scaleX_);
  float top = std::floor(outputHeight_ - batch.clip.maxY() * scaleY_);
  float right = std::ceil(batch.clip.maxX() * scaleX_);
  float bottom = std::ceil(outputHeight_ - batch.clip.minY() * scaleY_);
  SDL_Rect area{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                static_cast<int>(bottom - top)};
  SDL_RenderSetClipRect(target_, &area);
}

void Renderer::flush() {
  if (!batchOpen_ || indices_.empty()) {
    batchOpen_ = false;
    return;
  }
  applyClip(batch_);
  SDL_BlendMode mode = sdlBlend(batch_.blend);
  if (batch_.texture != nullptr) {
    // Rectangles copied earlier may have left a tint on the texture.
    SDL_SetTextureColorMod(batch_.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(batch_.texture, 255);
    SDL_SetTextureBlendMode(batch_.texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(target_, mode);
  }
  static_assert(sizeof(VertexColour) == sizeof(SDL_Color));
  SDL_RenderGeometryRaw(target_, batch_.texture, positions_.data(), 2 * sizeof(float),
                        reinterpret_cast<const SDL_Color*>(colours_.data()), sizeof(SDL_Color),
                        batch_.texture != nullptr ? coordinates_.data() : nullptr, 2 * sizeof(float),
                        static_cast<int>(colours_.size()), indices_.data(), static_cast<int>(indices_.size()),
                        sizeof(int));
  positions_.clear();
  colours_.clear();
  coordinates_.clear();
  indices_.clear();
  batchOpen_ = false;
}

void Renderer::append(const DrawQuad& quad) {
  int first = static_cast<int>(colours_.size());
  Color4B tint = shownTint(quad);
  for (const DrawVertex& corner : quad.corners) {
    positions_.push_back(corner.position.x * scaleX_);
    positions_.push_back(outputHeight_ - corner.position.y * scaleY_);
    colours_.push_back(VertexColour{tint.r, tint.g, tint.b, tint.a});
    coordinates_.push_back(corner.u);
    coordinates_.push_back(corner.v);
  }
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int corner : order) {
    indices_.push_back(first + corner);
  }
}

void Renderer::render(const DrawList& list, Size design, Color4B background) {
  ++frame_;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(target_, &width, &height);
  scaleX_ = design.width > 0 ? static_cast<float>(width) / design.width : 1;
  scaleY_ = design.height > 0 ? static_cast<float>(height) / design.height : 1;
  outputHeight_ = static_cast<float>(height);
  pixelScale_ = std::max(scaleX_, scaleY_);
  SDL_RenderSetClipRect(target_, nullptr);
  clipSet_ = true;
  clipOn_ = false;
  SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(target_);
  batchOpen_ = false;
  for (const DrawQuad& quad : list.quads()) {
    if (quad.clipped && quad.clip.size.empty()) {
      continue;
    }
    SDL_Texture* texture = nullptr;
    if (quad.texture) {
      texture = textureFor(quad);
      if (texture == nullptr) {
        continue;
      }
    }
    if (isAxisAligned(quad)) {
      flush();
      copyRectangle(quad, texture);
      continue;
    }
    if (texture != nullptr && isQuarterTurned(quad)) {
      flush();
      copyQuarterTurned(quad, texture);
      continue;
    }
    bool joins = batchOpen_ && batch_.texture == texture && batch_.blend == quad.blend &&
                 sameClip(batch_.clipped, batch_.clip, quad.clipped, quad.clip);
    if (!joins) {
      flush();
      batch_ = Batch{texture, quad.blend, quad.clipped, quad.clip};
      batchOpen_ = true;
    }
    append(quad);
  }
  flush();
  SDL_RenderSetClipRect(target_, nullptr);
  clipSet_ = false;
  if (frame_ % kSweepEvery == 0) {
    sweep();
  }
  releaseLeftScene();
}

void Renderer::copyRectangle(const DrawQuad& quad, SDL_Texture* texture) {
  const DrawVertex& bottomLeft = quad.corners[0];
  const DrawVertex& topRight = quad.corners[2];
  // Each edge lands on a whole pixel, the same one for the two quads that
  // share it: at a fractional scale the pieces of a nine-slice frame or of a
  // line of text otherwise leave a pixel between them, or overlap.
  float left = std::round(bottomLeft.position.x * scaleX_);
  float right = std::round(topRight.position.x * scaleX_);
  float top = std::round(outputHeight_ - topRight.position.y * scaleY_);
  float bottom = std::round(outputHeight_ - bottomLeft.position.y * scaleY_);
  if (left == right || top == bottom) {
    return;
  }
  SDL_FRect area{std::min(left, right), std::min(top, bottom), std::fabs(right - left), std::fabs(bottom - top)};
  Batch clip{texture, quad.blend, quad.clipped, quad.clip};
  applyClip(clip);
  SDL_BlendMode mode = sdlBlend(quad.blend);
  if (texture == nullptr) {
    SDL_SetRenderDrawBlendMode(target_, mode);
    Color4B tint = shownTint(quad);
    SDL_SetRenderDrawColor(target_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(target_, &area);
    return;
  }
  SDL_Rect source = sourceRect(bottomLeft, topRight, texture);
  if (source.w <= 0 || source.h <= 0) {
    return;
  }
  // Picture left to right and screen left to right disagree: mirrored.
  bool mirrorX = (bottomLeft.u > topRight.u) != (left > right);
  // The bottom corner normally shows the bottom of the picture (larger v).
  bool mirrorY = (bottomLeft.v < topRight.v) != (bottom < top);
  int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  copyTexture(quad, texture, source, area, 0, flip);
}

void Renderer::copyQuarterTurned(const DrawQuad& quad, SDL_Texture* texture) {
  const DrawVertex* c = quad.corners;
  // On the screen (y down): the picture's left-to-right edge runs along y,
  // its top-to-bottom edge along x.
  float across = (c[0].position.y - c[1].position.y) * scaleY_;
  float down = (c[0].position.x - c[3].position.x) * scaleX_;
  if (across == 0 || down == 0) {
    return;
  }
  SDL_Rect source = sourceRect(c[0], c[2], texture);
  if (source.w <= 0 || source.h <= 0) {
    return;
  }
  // Turned a quarter clockwise, the picture reads downwards and its top
  // faces right; turned back, it reads upwards and its top faces left.
  bool clockwise = across > 0;
  double angle = clockwise ? 90 : 270;
  bool mirrorX = c[0].u > c[1].u;
  bool mirrorY = (clockwise != (down < 0)) != (c[3].v > c[0].v);
  float width = std::fabs(across);
  float height = std::fabs(down);
  float middleX = (c[0].position.x + c[2].position.x) / 2 * scaleX_;
  float middleY = outputHeight_ - (c[0].position.y + c[2].position.y) / 2 * scaleY_;
  SDL_FRect area{middleX - width / 2, middleY - height / 2, width, height};
  Batch clip{texture, quad.blend, quad.clipped, quad.clip};
  applyClip(clip);
  int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  copyTexture(quad, texture, source, area, angle, flip);
}

void Renderer::copyTexture(const DrawQuad& quad, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& area,
                           double angle, int flip) {
  SDL_SetTextureBlendMode(texture, sdlBlend(quad.blend));
  SDL_SetTextureColorMod(texture, quad.tint.r, quad.tint.g, quad.tint.b);
  SDL_SetTextureAlphaMod(texture, quad.tint.a);
  if (flip == SDL_FLIP_NONE && angle == 0) {
    SDL_RenderCopyF(target_, texture, &source, &area);
  } else {
    SDL_RenderCopyExF(target_, texture, &source, &area, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

std::size_t Renderer::uploadBytes() const {
  std::size_t bytes = 0;
  for (const auto& [texture, upload] : uploads_) {
    bytes += textureBytes(upload.colour) + textureBytes(upload.gray);
  }
  return bytes;
}

bool Renderer::dropUploadsDrawnBefore(std::uint64_t frame) {
  bool dropped = false;
  for (auto entry = uploads_.begin(); entry != uploads_.end();) {
    Upload& upload = entry->second;
    if (upload.owner.get() == nullptr || upload.lastUsed < frame) {
      discard(upload);
      entry = uploads_.erase(entry);
      dropped = true;
    } else {
      ++entry;
    }
  }
  return dropped;
}

void Renderer::sweep() {
  std::uint64_t idleBefore = frame_ > kIdleFrames ? frame_ - kIdleFrames : 0;
  // What was let go lies between buffers still in use, where the allocator
  // would keep it.
  if (dropUploadsDrawnBefore(idleBefore)) {
    returnFreedMemory();
  }
}

void Renderer::releaseLeftScene() {
  TextureCache::Release release = TextureCache::shared().lastRelease();
  // The list drawn now must have been built after the call: the scene
  // switch happens at the latest in the director's next frame.
  if (release.serial == releaseSeen_ || Director::shared().frameCount() <= release.frame) {
    return;
  }
  releaseSeen_ = release.serial;
  dropUploadsDrawnBefore(frame_);
  returnFreedMemory();
}

}  // namespace platform
