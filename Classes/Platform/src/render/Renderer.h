#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/render/DrawList.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Draws a frame's list with SDL_RenderGeometry, into a window or an
// off-screen surface alike. Design points are stretched over the whole
// output (exact fit), origin bottom left. Each texture is realised and
// uploaded once and kept while it is drawn; a new version (or, for text, a
// new pixel scale) uploads it again. Uploads not drawn for a while are let
// go, and after a scene change (TextureCache::removeUnusedTextures) those
// the new scene's first frame does not draw. Gray quads use a gray copy;
// tint and opacity go in the vertex colours.
class Renderer {
 public:
  // The SDL renderer is not owned and must outlive this object.
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void render(const DrawList& list, Size design, Color4B background = {0, 0, 0, 255});
  // Textures realised so far (tests, benchmarks).
  int realiseCount() const { return realised_; }
  std::size_t uploadCount() const { return uploads_.size(); }
  // Pixel bytes of the uploads held now, gray copies included.
  std::size_t uploadBytes() const;

 private:
  struct Upload {
    Weak<Texture> owner;
    std::uint32_t version = 0;
    float scale = 0;
    SDL_Texture* colour = nullptr;
    SDL_Texture* gray = nullptr;
    bool failed = false;
    std::uint64_t lastUsed = 0;
  };
  struct Batch {
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    bool clipped = false;
    Rect clip;
  };

  SDL_Texture* textureFor(const DrawQuad& quad);
  Upload& uploadFor(Texture* texture);
  SDL_Texture* make(Texture* texture, bool gray);
  void discard(Upload& upload);
  void flush();
  void applyClip(const Batch& batch);
  void append(const DrawQuad& quad);
  // An unrotated quad is copied as a rectangle: the same pixels on every
  // renderer, with no seam between its two triangles.
  void copyRectangle(const DrawQuad& quad, SDL_Texture* texture);
  // A picture turned a quarter that still covers a rectangle of the screen.
  // The software renderer copies such triangles unturned, so it is copied
  // turned here.
  void copyQuarterTurned(const DrawQuad& quad, SDL_Texture* texture);
  void copyTexture(const DrawQuad& quad, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& area,
                   double angle, int flip);
  void sweep();
  // Lets go of the uploads last drawn before the frame, and of those whose
  // texture is gone; true when there were any.
  bool dropUploadsDrawnBefore(std::uint64_t frame);
  // Lets go of every upload this frame did not draw, once per scene change.
  void releaseLeftScene();

  SDL_Renderer* target_;
  std::unordered_map<Texture*, Upload> uploads_;
  struct VertexColour {
    std::uint8_t r, g, b, a;
  };
  std::vector<float> positions_;
  std::vector<VertexColour> colours_;
  std::vector<float> coordinates_;
  std::vector<int> indices_;
  Batch batch_;
  bool batchOpen_ = false;
  // The clip last handed to SDL, so that it is set only when it changes.
  bool clipSet_ = false;
  bool clipOn_ = false;
  Rect clipNow_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float outputHeight_ = 0;
  // Output pixels per design point (the larger of the two axes): the scale
  // text is rasterised at.
  float pixelScale_ = 1;
  std::uint64_t frame_ = 0;
  int realised_ = 0;
  std::uint64_t releaseSeen_ = 0;
};

}  // namespace platform
