#pragma once

#include "Platform/render/TextLayout.h"
#include "Platform/render/Texture.h"

namespace platform {

// The pixels of a laid-out text: white glyphs on transparent, so that a
// quad's tint gives the colour and a colour change rasterises nothing. The
// lines are rasterised at the renderer's pixel scale, so text stays sharp
// on a large window.
class TextTexture : public Texture {
 public:
  static TextTexture* create();

  // Takes a new text; the version changes only when something differs.
  void setText(const TextBlock& block, const TextStyle& style, TextAlignment alignment);
  Size size() const override { return block_.size; }
  bool dependsOnScale() const override { return true; }
  bool realise(float pixelsPerPoint, Pixels& out) override;

  // How many times text was rasterised in this process (tests, benchmarks).
  static int rasterCount();

 private:
  TextBlock block_;
  TextStyle style_;
  TextAlignment alignment_ = TextAlignment::Left;
  bool hasText_ = false;
};

}  // namespace platform
