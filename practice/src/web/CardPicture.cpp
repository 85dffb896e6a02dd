/*
 * Draws a card as a PNG image in memory, with no image library. pixel() decides for each point
 * which palette entry it shows, testing the outermost parts first. cardPicture() writes the
 * header, the palette with its transparency and the rows of indices, each as a chunk with its
 * checksum. The pixel data is stored without compression in a valid zlib stream, so the size of
 * the result grows directly with the area.
 */
#include "CardPicture.h"

#include <array>
#include <cmath>
#include <vector>

namespace practice {
namespace {

// Palette: 0 clear, 1 rim, 2 emblem, 3 emblem shadow, 4 band, then the
// gradient's steps.
constexpr int kClear = 0;
// These numbers are positions in the palette, so the `colours` list in cardPicture() must keep the
// same order.
constexpr int kRim = 1;
constexpr int kEmblem = 2;
constexpr int kEmblemDark = 3;
constexpr int kBand = 4;
constexpr int kFirstStep = 5;
// With the five fixed entries this makes 53 colours. The total must stay within 256, as each pixel
// is one byte.
constexpr int kSteps = 48;
constexpr std::uint32_t kRimColour = 0xf0c869;
constexpr std::uint32_t kEmblemColour = 0xfbf5e6;
constexpr std::uint32_t kEmblemDarkColour = 0x7a4e10;
constexpr std::uint32_t kBandColour = 0x04181c;
constexpr std::size_t kLargestStoredBlock = 65535;

std::uint32_t crc32(const std::string& data, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> made{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      }
      made[n] = c;
    }
    return made;
  }();
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = from; i < data.size(); ++i) {
    crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xff] ^ (crc >> 8);
  }
  return crc ^ 0xffffffffu;
}

void putBig32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xff));
  }
}

void chunk(std::string& png, const char* type, const std::string& data) {
  putBig32(png, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length.
  std::size_t start = png.size();
  png.append(type, 4);
  png += data;
  putBig32(png, crc32(png, start));
}

// A zlib stream of stored blocks.
std::string stored(const std::string& raw) {
  std::string out = "\x78\x01";
  std::size_t at = 0;
  // Runs at least once, so empty input still gets its one closing block. 70000 bytes make two
  // blocks, of 65535 and 4465, and only the second carries the last-block flag.
  do {
    std::size_t length = std::min(kLargestStoredBlock, raw.size() - at);
    bool last = at + length == raw.size();
    out.push_back(last ? '\x01' : '\x00');
    out.push_back(static_cast<char>(length & 0xff));
    out.push_back(static_cast<char>(length >> 8));
    // The length is repeated with its bits inverted, low byte first, as the format demands of a
    // stored block.
    out.push_back(static_cast<char>(~length & 0xff));
    out.push_back(static_cast<char>((~length >> 8) & 0xff));
    out.append(raw, at, length);
    at += length;
  } while (at < raw.size());
  // The Adler-32 sum that ends a zlib stream. It covers the raw bytes, not the block headers, and
  // is written high byte first, unlike the block lengths.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  putBig32(out, (b << 16) | a);
  return out;
}

// Blends each colour channel by itself, in floating point so that a falling channel works too.
// With t = 0.5, 0 and 255 give 128. t must lie within 0 to 1 or a channel spills into its
// neighbour.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double t) {
  std::uint32_t out = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    double a = (from >> shift) & 0xff;
    double b = (to >> shift) & 0xff;
    out |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
  }
  return out;
}

// Moves the point to the nearest one of the rectangle inset by r and compares the distance. For w
// = h = 100 and r = 10, the point (1, 1) is measured from (10, 10): 81 + 81 is over 100, so it is
// outside. Along the middle of the sides the same test gives straight edges.
bool insideRounded(double x, double y, double w, double h, double r) {
  double cx = std::min(std::max(x, r), w - r);
  double cy = std::min(std::max(y, r), h - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Whether (x, y), relative to the emblem's centre and in units of its
// radius, lies on the emblem.
bool onEmblem(CardEmblem emblem, double x, double y) {
  switch (emblem) {
    case CardEmblem::kCoin:
      return x * x + y * y <= 1 && !(std::abs(x) < 0.3 && std::abs(y) < 0.3);
    case CardEmblem::kDiamond:
      return std::abs(x) * 1.3 + std::abs(y) <= 1;
    case CardEmblem::kTiles:
      // Three upright tiles: the remainder is 0.1 or less for |x| from 0.3 to 0.4, which leaves
      // the two gaps. At x = 0.35, 0.70 leaves 0.05, a gap.
      return std::abs(y) <= 0.8 && std::abs(x) <= 0.95 && std::fmod(std::abs(x) + 0.35, 0.65) > 0.1;
    case CardEmblem::kCup:
      return (y < 0.1 && y > -0.9 && std::abs(x) <= 0.7 + y * 0.3) || (y >= 0.1 && y < 0.8 && std::abs(x) < 0.15) ||
             (y >= 0.8 && y <= 1 && std::abs(x) < 0.5);
    case CardEmblem::kStar: {
      double angle = std::atan2(y, x);
      double radius = std::sqrt(x * x + y * y);
      // Five points: the cosine's absolute value repeats every 72 degrees. The edge is 1 at angle
      // 0 and falls to 0.55 at 36 degrees, between two points.
      double edge = 0.55 + 0.45 * std::abs(std::cos(2.5 * angle));
      return radius <= edge;
    }
  }
  return false;
}

int pixel(const CardLook& look, int px, int py, int width, int height) {
  // The card leaves a margin round it, as the client's own cards do.
  double marginX = width * 0.024;
  double marginY = height * 0.011;
  double w = width - 2 * marginX;
  double h = height - 2 * marginY;
  // Half a pixel is added to measure from the pixel's centre, which keeps the left and right
  // margins alike.
  double x = px + 0.5 - marginX;
  double y = py + 0.5 - marginY;
  if (x < 0 || y < 0 || x > w || y > h) {
    return kClear;
  }
  double radius = w * 0.1;
  if (!insideRounded(x, y, w, h, radius)) {
    return kClear;
  }
  double rim = w * 0.012 + 1;
  // The inner radius is smaller by the rim's width, so the rim is equally thick round the corners.
  if (!insideRounded(x - rim, y - rim, w - 2 * rim, h - 2 * rim, radius - rim)) {
    return kRim;
  }
  if (y > h * 0.05 && y < h * 0.22 && x > w * 0.06 && x < w * 0.94) {
    return kBand;
  }
  double size = w * 0.28;
  double ex = (x - w / 2) / size;
  double ey = (y - h * 0.58) / size;
  if (onEmblem(look.emblem, ex, ey)) {
    return kEmblem;
  }
  // The same shape shifted right and down. It is tested after the emblem, so only the part that
  // sticks out shows as shadow.
  if (onEmblem(look.emblem, ex - 0.06, ey - 0.06)) {
    return kEmblemDark;
  }
  // Runs from 0 at the top to 47 at the bottom edge, so the index never passes the last gradient
  // entry.
  int step = static_cast<int>(y / h * (kSteps - 1));
  return kFirstStep + step;
}

}  // namespace

std::string cardPicture(int width, int height, const CardLook& look) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  putBig32(header, static_cast<std::uint32_t>(width));
  putBig32(header, static_cast<std::uint32_t>(height));
  // The length is given because the text holds zero bytes, at which a plain string literal would
  // end.
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8-bit palette indices
  chunk(png, "IHDR", header);
  // The band is the card's lower colour, darkened.
  std::uint32_t band = mix(look.bottom, kBandColour, 0.6);
  std::vector<std::uint32_t> colours = {0, kRimColour, kEmblemColour, kEmblemDarkColour, band};
  for (int i = 0; i < kSteps; ++i) {
    // Divided by one less than the number of steps, so the last step is exactly the bottom colour.
    colours.push_back(mix(look.top, look.bottom, static_cast<double>(i) / (kSteps - 1)));
  }
  std::string palette;
  std::string alpha;
  for (std::uint32_t colour : colours) {
    palette.push_back(static_cast<char>(colour >> 16));
    palette.push_back(static_cast<char>((colour >> 8) & 0xff));
    palette.push_back(static_cast<char>(colour & 0xff));
    // The first entry alone is transparent: `alpha` is empty only when the clear colour is added.
    alpha.push_back(alpha.empty() ? '\x00' : '\xff');
  }
  chunk(png, "PLTE", palette);
  chunk(png, "tRNS", alpha);
  std::string raw;
  raw.reserve(static_cast<std::size_t>(height) * (width + 1));
  for (int y = 0; y < height; ++y) {
    // Each row begins with a filter byte, here 0 for no filter, which is why a row takes width + 1
    // bytes.
    raw.push_back('\0');
    for (int x = 0; x < width; ++x) {
      raw.push_back(static_cast<char>(pixel(look, x, y, width, height)));
    }
  }
  chunk(png, "IDAT", stored(raw));
  chunk(png, "IEND", "");
  return png;
}

}  // namespace practice
