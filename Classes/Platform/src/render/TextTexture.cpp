#include "Platform/render/TextTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/render/FontLibrary.h"

namespace platform {
namespace {

int rasterisations = 0;

// The widest or tallest text picture made; a longer text is rasterised at a
// lower scale so that it still fits whole.
constexpr float kLargestSide = 8192;

bool sameLines(const TextBlock& left, const TextBlock& right) {
  if (left.lines.size() != right.lines.size() || !(left.size == right.size)) {
    return false;
  }
  for (std::size_t i = 0; i < left.lines.size(); ++i) {
    if (left.lines[i].text != right.lines[i].text) {
      return false;
    }
  }
  return true;
}

// How many pixel sizes a line may step down to fit its measured width.
constexpr int kFitSteps = 4;

// Text is measured at one pixel density and drawn at another, and hinting
// can draw a line a few pixels wider than its measure, which would cut off
// its last glyph. Such a line is drawn a pixel size or two smaller instead.
SDL_Surface* renderFitting(const FontFace& face, int pixelSize, const std::string& text, int width) {
  FontLibrary& library = FontLibrary::shared();
  SDL_Surface* glyphs = nullptr;
  for (int step = 0; step <= kFitSteps && pixelSize - step >= 1; ++step) {
    TTF_Font* font = library.open(face, pixelSize - step);
    if (font == nullptr) {
      break;
    }
    SDL_Surface* tried = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (tried == nullptr) {
      break;
    }
    if (glyphs != nullptr) {
      SDL_FreeSurface(glyphs);
    }
    glyphs = tried;
    if (glyphs->w <= width) {
      break;
    }
  }
  return glyphs;
}

// Copies a line's glyphs (white, coverage in alpha) into the block.
void blitLine(SDL_Surface* line, Pixels& out, int left, int top) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    return;
  }
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    int targetY = top + y;
    if (targetY < 0 || targetY >= out.height) {
      continue;
    }
    for (int x = 0; x < rgba->w; ++x) {
      int targetX = left + x;
      if (targetX < 0 || targetX >= out.width) {
        continue;
      }
      const std::uint8_t* from = source + static_cast<std::size_t>(y) * rgba->pitch + static_cast<std::size_t>(x) * 4;
      std::uint8_t* to = &out.rgba[(static_cast<std::size_t>(targetY) * out.width + targetX) * 4];
      to[0] = 255;
      to[1] = 255;
      to[2] = 255;
      to[3] = std::max(to[3], from[3]);
    }
  }
  SDL_FreeSurface(rgba);
}

}  // namespace

TextTexture* TextTexture::create() {
  auto* texture = new TextTexture();
  texture->autorelease();
  return texture;
}

int TextTexture::rasterCount() { return rasterisations; }

void TextTexture::setText(const TextBlock& block, const TextStyle& style, TextAlignment alignment) {
  if (hasText_ && sameLines(block, block_) && style == style_ && alignment == alignment_) {
    return;
  }
  block_ = block;
  style_ = style;
  alignment_ = alignment;
  hasText_ = true;
  bumpVersion();
}

bool TextTexture::realise(float pixelsPerPoint, Pixels& out) {
  if (block_.size.empty() || pixelsPerPoint <= 0) {
    return false;
  }
  pixelsPerPoint = std::min({pixelsPerPoint, kLargestSide / block_.size.width, kLargestSide / block_.size.height});
  FontLibrary& library = FontLibrary::shared();
  int pixelSize = std::max(1, static_cast<int>(std::lround(style_.fontSize * pixelsPerPoint)));
  FontFace face = library.resolve(style_.fontName);
  if (library.open(face, pixelSize) == nullptr) {
    return false;
  }
  ++rasterisations;
  out.width = std::max(1, static_cast<int>(std::ceil(block_.size.width * pixelsPerPoint)));
  out.height = std::max(1, static_cast<int>(std::ceil(block_.size.height * pixelsPerPoint)));
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
  float lineHeight = block_.lineHeight * pixelsPerPoint;
  for (std::size_t i = 0; i < block_.lines.size(); ++i) {
    const TextBlock::Line& line = block_.lines[i];
    if (line.text.empty()) {
      continue;
    }
    SDL_Surface* glyphs = renderFitting(face, pixelSize, line.text, out.width);
    if (glyphs == nullptr) {
      continue;
    }
    float room = static_cast<float>(out.width - glyphs->w);
    int left = 0;
    if (alignment_ == TextAlignment::Center) {
      left = static_cast<int>(std::lround(room / 2));
    } else if (alignment_ == TextAlignment::Right) {
      left = static_cast<int>(room);
    }
    blitLine(glyphs, out, left, static_cast<int>(std::lround(lineHeight * static_cast<float>(i))));
    SDL_FreeSurface(glyphs);
  }
  return true;
}

}  // namespace platform
