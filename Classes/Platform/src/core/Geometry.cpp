/*
 * Turns brace notation into points, sizes, rectangles and colours, and computes the overlap of two
 * rectangles. Points, sizes and colours share one flat parser that yields a list of floats, whose
 * count is then checked; a rectangle is first split into two such groups. A failure at any level
 * travels up as nullopt, so no half-read value gets out.
 */
#include "Platform/core/Geometry.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace platform {
namespace {

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

std::optional<float> parseNumber(std::string_view text) {
  text = trim(text);
  if (text.empty()) {
    return std::nullopt;
  }
  // from_chars does not accept a leading plus sign, so it is dropped first: "+5" reads as 5.
  if (text.front() == '+') {
    text.remove_prefix(1);
  }
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "12px" stops at the p and fails.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// "{a,b,...}" -> the numbers inside; fails on nesting or junk.
std::optional<std::vector<float>> parseFlatBraces(std::string_view text) {
  text = trim(text);
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
    return std::nullopt;
  }
  text = text.substr(1, text.size() - 2);
  std::vector<float> numbers;
  while (true) {
    std::size_t comma = text.find(',');
    // With no comma left, substr takes the rest as the last number. An empty item fails in
    // parseNumber(), so "{}" and "{1,}" are both rejected.
    auto number = parseNumber(text.substr(0, comma));
    if (!number) {
      return std::nullopt;
    }
    numbers.push_back(*number);
    if (comma == std::string_view::npos) {
      return numbers;
    }
    text.remove_prefix(comma + 1);
  }
}

std::optional<std::pair<float, float>> parsePair(std::string_view text) {
  auto numbers = parseFlatBraces(text);
  if (!numbers || numbers->size() != 2) {
    return std::nullopt;
  }
  return std::pair{(*numbers)[0], (*numbers)[1]};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
  float left = std::max(minX(), other.minX());
  float bottom = std::max(minY(), other.minY());
  float right = std::min(maxX(), other.maxX());
  float top = std::min(maxY(), other.maxY());
  // Rectangles that merely touch have no overlap: x ranges 0 to 10 and 10 to 20 give left 10 and
  // right 10, hence an empty size.
  if (right <= left || top <= bottom) {
    return Rect{{left, bottom}, {0, 0}};
  }
  return Rect{{left, bottom}, {right - left, top - bottom}};
}

std::optional<Point> parsePoint(std::string_view text) {
  auto pair = parsePair(text);
  if (!pair) {
    return std::nullopt;
  }
  return Point{pair->first, pair->second};
}

std::optional<Size> parseSize(std::string_view text) {
  auto pair = parsePair(text);
  if (!pair) {
    return std::nullopt;
  }
  return Size{pair->first, pair->second};
}

std::optional<Rect> parseRect(std::string_view text) {
  text = trim(text);
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
    return std::nullopt;
  }
  std::string_view inner = trim(text.substr(1, text.size() - 2));
  // The first closing brace ends the origin: "{{1,2},{3,4}}" leaves "{1,2},{3,4}" inside, which
  // splits into "{1,2}" and ",{3,4}".
  std::size_t close = inner.find('}');
  if (close == std::string_view::npos) {
    return std::nullopt;
  }
  auto origin = parsePoint(inner.substr(0, close + 1));
  std::string_view rest = trim(inner.substr(close + 1));
  if (!origin || rest.empty() || rest.front() != ',') {
    return std::nullopt;
  }
  auto size = parseSize(rest.substr(1));
  if (!size) {
    return std::nullopt;
  }
  return Rect{*origin, *size};
}

std::optional<Color3B> parseColor(std::string_view text) {
  auto numbers = parseFlatBraces(text);
  if (!numbers || numbers->size() != 3) {
    return std::nullopt;
  }
  // Clamping comes before the cast, since converting an out-of-range float to an integer is
  // undefined. 300 becomes 255, and 12.7 is cut to 12.
  auto component = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); };
  return Color3B{component((*numbers)[0]), component((*numbers)[1]), component((*numbers)[2])};
}

}  // namespace platform
