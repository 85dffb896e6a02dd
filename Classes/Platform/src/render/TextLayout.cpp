/*
 * Breaks text into lines and measures them with SDL_ttf, without drawing. layoutText splits at
 * newlines and gives each paragraph to wrapParagraph, which asks the font how many characters fit
 * and then lets breakPoint and the closing mark rule move the cut. Widths are measured in whole
 * pixels and divided back into points. missingGlyphs decodes text on its own to find the
 * characters the font lacks.
 */
#include "Platform/render/TextLayout.h"
#include <algorithm>
#include <cmath>

#include "Platform/render/FontLibrary.h"
#include "Platform/render/GlyphCoverage.h"

namespace platform {
namespace {

// Text is measured at the design pixel density, then given in points.
constexpr float kMeasurePixelsPerPoint = 2.0f;

// A size of 24 points opens the font at 48 pixels. The result may be null, which callers have to
// handle.
TTF_Font* measuringFont(const TextStyle& style) {
  FontLibrary& library = FontLibrary::shared();
  int pixels = static_cast<int>(std::lround(style.fontSize * kMeasurePixelsPerPoint));
  return library.open(library.resolve(style.fontName), pixels);
}

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The byte length of the first `count` UTF-8 characters.
std::size_t bytesOfCharacters(std::string_view text, int count) {
  // SDL_ttf counts characters while strings are cut by bytes: two Chinese characters of three
  // bytes each and one Latin letter make 7.
  std::size_t at = 0;
  while (at < text.size() && count > 0) {
    ++at;
    while (at < text.size() && isContinuation(static_cast<unsigned char>(text[at]))) {
      ++at;
    }
    --count;
  }
  return at;
}

bool isWordByte(char byte) {
  auto value = static_cast<unsigned char>(byte);
  // Bytes of Chinese characters are 0x80 or above and so not word bytes, which allows a cut on
  // either side of them. Digits and ASCII punctuation do count as word bytes.
  return value < 0x80 && value != ' ' && value != '\t';
}

int widthOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
    return 0;
  }
  return width;
}

// Punctuation that may not begin a line.
constexpr std::string_view kClosingMarks[] = {"，", "。", "！", "？", "；", "：", "、", "）", "」", "』",
                                              "》", "…",  ",",  ".",  "!",  "?",  ";",  ":",  ")"};

bool startsWithClosingMark(std::string_view text) {
  for (std::string_view mark : kClosingMarks) {
    if (text.substr(0, mark.size()) == mark) {
      return true;
    }
  }
  return false;
}

// The start of the last character before `end`.
std::size_t previousCharacter(std::string_view text, std::size_t end) {
  std::size_t at = end;
  while (at > 0) {
    --at;
    if (!isContinuation(static_cast<unsigned char>(text[at]))) {
      break;
    }
  }
  return at;
}

// Where to end the line that starts `rest`, given that `fit` bytes fit.
std::size_t breakPoint(std::string_view rest, std::size_t fit) {
  if (fit == 0) {
    return bytesOfCharacters(rest, 1);  // a character wider than the line still takes a line
  }
  // The length test comes first because rest[fit] would otherwise read past the end.
  if (fit >= rest.size() || !isWordByte(rest[fit]) || !isWordByte(rest[fit - 1])) {
    return fit;
  }
  // Inside a Latin word: go back to the blank before it, if the line has one.
  std::size_t blank = rest.substr(0, fit).find_last_of(' ');
  // With "hello world" and 8 bytes fitting, the cut moves back to the blank at 5. A blank at 0
  // would give an empty line and no progress, so there, as in a word longer than the line, the
  // word itself is cut.
  return blank == std::string_view::npos || blank == 0 ? fit : blank;
}

void wrapParagraph(TTF_Font* font, std::string_view paragraph, int wrapPixels, std::vector<std::string>& lines) {
  std::string_view rest = paragraph;
  // The body runs at least once, so an empty paragraph still gives one empty line.
  do {
    std::string candidate(rest);
    int extent = 0;
    int count = 0;
    // Without a wrap width, or when measuring fails, the remainder stays on one line.
    if (wrapPixels <= 0 || TTF_MeasureUTF8(font, candidate.c_str(), wrapPixels, &extent, &count) != 0) {
      lines.emplace_back(rest);
      return;
    }
    std::size_t fit = bytesOfCharacters(rest, count);
    if (fit >= rest.size()) {
      lines.emplace_back(rest);
      return;
    }
    std::size_t end = breakPoint(rest, fit);
    // A comma or full stop does not begin a line: its character comes along.
    if (startsWithClosingMark(rest.substr(end))) {
      std::size_t earlier = previousCharacter(rest, end);
      // If the line holds a single character, taking it along would leave the line empty and the
      // loop would never advance; the mark then begins the next line after all.
      if (earlier > 0) {
        end = earlier;
      }
    }
    lines.emplace_back(rest.substr(0, end));
    rest = rest.substr(end);
    // Blanks at a break are dropped, so no wrapped line starts with one; those opening the
    // paragraph are kept.
    while (!rest.empty() && rest.front() == ' ') {
      rest.remove_prefix(1);
    }
  } while (!rest.empty());
}

}  // namespace

TextBlock layoutText(std::string_view text, const TextStyle& style, float wrapWidth) {
  TextBlock block;
  TTF_Font* font = measuringFont(style);
  if (font == nullptr) {
    return block;
  }
  std::vector<std::string> lines;
  int wrapPixels = wrapWidth > 0 ? static_cast<int>(std::floor(wrapWidth * kMeasurePixelsPerPoint)) : 0;
  std::size_t start = 0;
  while (true) {
    std::size_t newline = text.find('\n', start);
    std::string_view paragraph = text.substr(start, newline == std::string_view::npos ? text.npos : newline - start);
    wrapParagraph(font, paragraph, wrapPixels, lines);
    // Tested after the paragraph is added, so a text ending in a newline gets a last empty line.
    if (newline == std::string_view::npos) {
      break;
    }
    start = newline + 1;
  }
  block.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) / kMeasurePixelsPerPoint;
  float widest = 0;
  for (std::string& line : lines) {
    // Measured before the line's text is moved into the block.
    float width = static_cast<float>(widthOf(font, line)) / kMeasurePixelsPerPoint;
    widest = std::max(widest, width);
    block.lines.push_back({std::move(line), width});
  }
  block.size = Size{widest, block.lineHeight * static_cast<float>(block.lines.size())};
  // Empty text still has one line and a line height, but takes no room.
  if (text.empty()) {
    block.size = Size{0, 0};
  }
  return block;
}

float measureTextWidth(std::string_view text, const TextStyle& style) {
  TTF_Font* font = measuringFont(style);
  if (font == nullptr) {
    return 0;
  }
  return static_cast<float>(widthOf(font, std::string(text))) / kMeasurePixelsPerPoint;
}

namespace {

constexpr char32_t kReplacement = 0xfffd;

// The character starting at `at`, moving `at` past it; a broken sequence
// gives the replacement character and moves one byte.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
  auto lead = static_cast<unsigned char>(text[at++]);
  // The lead byte tells how many bytes follow; -1 marks one that cannot start a character.
  int extra = lead < 0x80 ? 0 : (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : (lead & 0xf8) == 0xf0 ? 3 : -1;
  if (extra < 0) {
    return kReplacement;
  }
  // Keeps the lead byte's payload bits. For E4 BD A0 that is 4, and the two following bytes bring
  // it to 0x13d and then 0x4f60.
  char32_t value = extra == 0 ? lead : lead & (0x3f >> extra);
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size() || !isContinuation(static_cast<unsigned char>(text[at]))) {
      // The byte that broke the sequence is not consumed; the next call starts at it.
      return kReplacement;
    }
    value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3f);
  }
  return value;
}

bool needsNoGlyph(char32_t character) { return character == '\n' || character == '\r' || character == '\t'; }

}  // namespace

std::vector<char32_t> missingGlyphs(std::string_view text, const TextStyle& style) {
  std::vector<char32_t> missing;
  TTF_Font* font = measuringFont(style);
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t character = nextCharacter(text, at);
    // Each character is listed once, in order of first appearance.
    if (needsNoGlyph(character) || std::find(missing.begin(), missing.end(), character) != missing.end()) {
      continue;
    }
    // Broken UTF-8 counts as missing even if the font has a replacement glyph, and without a font
    // every character tested here does.
    bool drawable = character != kReplacement && font != nullptr && TTF_GlyphIsProvided32(font, character) != 0;
    if (!drawable) {
      missing.push_back(character);
    }
  }
  return missing;
}

}  // namespace platform
