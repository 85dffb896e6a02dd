#include "Platform/render/PictureTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger pictures are refused rather than decoded: a downloaded picture
// could otherwise ask for gigabytes.
constexpr int kLargestSide = 4096;

std::uint32_t bigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

int bigEndian16(const unsigned char* bytes) { return (bytes[0] << 8) | bytes[1]; }

bool plausible(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::optional<PictureTexture::PixelSize> pngSize(const unsigned char* data, std::size_t length) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (length < 24 || std::memcmp(data, kPngSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  auto width = static_cast<int>(bigEndian32(data + 16) & 0x7fffffff);
  auto height = static_cast<int>(bigEndian32(data + 20) & 0x7fffffff);
  if (!plausible(width, height)) {
    return std::nullopt;
  }
  return PictureTexture::PixelSize{width, height};
}

bool isStartOfFrame(unsigned char marker) {
  // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PictureTexture::PixelSize> jpegSize(const unsigned char* data, std::size_t length) {
  if (length < 4 || data[0] != 0xff || data[1] != 0xd8) {
    return std::nullopt;
  }
  std::size_t at = 2;
  while (at + 4 <= length) {
    if (data[at] != 0xff) {
      return std::nullopt;
    }
    unsigned char marker = data[at + 1];
    if (marker == 0xff) {
      ++at;  // fill byte
      continue;
    }
    std::size_t segment = static_cast<std::size_t>(bigEndian16(data + at + 2));
    if (segment < 2) {
      return std::nullopt;
    }
    if (isStartOfFrame(marker)) {
      if (at + 9 > length) {
        return std::nullopt;
      }
      int height = bigEndian16(data + at + 5);
      int width = bigEndian16(data + at + 7);
      if (!plausible(width, height)) {
        return std::nullopt;
      }
      return PictureTexture::PixelSize{width, height};
    }
    at += 2 + segment;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureTexture::PixelSize> PictureTexture::readHeaderSize(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (auto size = pngSize(data, bytes.size())) {
    return size;
  }
  return jpegSize(data, bytes.size());
}

PictureTexture* PictureTexture::create(std::string_view name) {
  std::optional<std::string> bytes = FileUtils::shared().readFile(name);
  if (!bytes) {
    MissingResources::report(name);
    return nullptr;
  }
  std::optional<PixelSize> pixels = readHeaderSize(*bytes);
  if (!pixels) {
    MissingResources::report(name);
    return nullptr;
  }
  auto* texture = new PictureTexture(std::string(name), *pixels);
  texture->autorelease();
  return texture;
}

PictureTexture::PictureTexture(std::string name, PixelSize pixels)
    : name_(std::move(name)),
      pixelWidth_(pixels.width),
      pixelHeight_(pixels.height),
      size_{pixels.width / kPicturePixelsPerPoint, pixels.height / kPicturePixelsPerPoint} {}

bool PictureTexture::realise(float, Pixels& out) {
  if (failed_) {
    return false;
  }
  std::optional<std::string> bytes = FileUtils::shared().readFile(name_);
  if (!bytes || !decodePicture(*bytes, out)) {
    failed_ = true;
    MissingResources::report(name_);
    return false;
  }
  if (out.width != pixelWidth_ || out.height != pixelHeight_) {
    Log::write("picture %s decoded at %dx%d, its header said %dx%d", name_.c_str(), out.width, out.height, pixelWidth_,
               pixelHeight_);
  }
  return true;
}

bool decodePicture(std::string_view bytes, Pixels& out) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) {
    return false;
  }
  SDL_Surface* loaded = IMG_Load_RW(stream, 1);
  if (loaded == nullptr) {
    return false;
  }
  // Pictures with alpha come out in RGBA already; converting them anyway
  // would hold a third copy of a large picture for a moment.
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  if (rgba == nullptr) {
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * row,
                source + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
  }
  SDL_FreeSurface(rgba);
  return true;
}

bool savePixelsToPng(const Pixels& pixels, const std::string& path) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4) {
    return false;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
                                         pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    return false;
  }
  std::string temporary = path + ".part";
  bool saved = IMG_SavePNG(surface, temporary.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved || std::rename(temporary.c_str(), path.c_str()) != 0) {
    Log::write("picture cannot be written to %s", path.c_str());
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
