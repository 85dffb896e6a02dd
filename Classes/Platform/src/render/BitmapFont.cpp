/*
 * Reads a JSON glyph table, keeps finished fonts by file name and looks up glyphs in them. named()
 * is the way to a drawable font: it goes through parse(), then attaches the picture, and stores
 * the font once both have succeeded. A failed load is not remembered, so the next request reads
 * the file again. parse() alone gives a font whose texture() is still null.
 */
#include "Platform/render/BitmapFont.h"

#include <rapidjson/document.h>

#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/render/TextureCache.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

constexpr rapidjson::SizeType kGlyphFields = 7;

// The references in this map keep the fonts alive past the autorelease in parse(). Neither the map
// nor its entries are freed, so pointers from named() stay good for the whole run.
std::map<std::string, Ref<BitmapFont>, std::less<>>& loadedFonts() {
  static auto* fonts = new std::map<std::string, Ref<BitmapFont>, std::less<>>();
  return *fonts;
}

bool isSingleCharacter(std::string_view key) {
  if (key.empty()) {
    return false;
  }
  auto lead = static_cast<unsigned char>(key[0]);
  // The first byte gives the length of a UTF-8 sequence: 0xe4, which starts 中, lies between 0xe0
  // and 0xf0 and calls for 3 bytes. The key "ab" fails because its size is 2 and not 1.
  std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  return key.size() == length;
}

std::optional<BitmapFont::Glyph> readGlyph(const rapidjson::Value& value) {
  if (!value.IsArray() || value.Size() != kGlyphFields) {
    return std::nullopt;
  }
  float numbers[kGlyphFields];
  for (rapidjson::SizeType i = 0; i < kGlyphFields; ++i) {
    if (!value[i].IsNumber()) {
      return std::nullopt;
    }
    numbers[i] = static_cast<float>(value[i].GetDouble());
  }
  // Position and size in the picture must not be negative, though a size of 0 passes; the offsets
  // and the advance that follow may have either sign.
  if (numbers[0] < 0 || numbers[1] < 0 || numbers[2] < 0 || numbers[3] < 0) {
    return std::nullopt;
  }
  return BitmapFont::Glyph{Rect{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}}, numbers[4], numbers[5],
                           numbers[6]};
}

}  // namespace

std::optional<BitmapFont*> BitmapFont::parse(std::string_view json, std::string_view nameForLog) {
  rapidjson::Document document;
  document.Parse(json.data(), json.size());
  if (document.HasParseError() || !document.IsObject() || !document.HasMember("image") ||
      !document["image"].IsString() || !document.HasMember("glyphs") || !document["glyphs"].IsObject()) {
    Log::write("bitmap font %.*s is not a usable description", static_cast<int>(nameForLog.size()), nameForLog.data());
    return std::nullopt;
  }
  auto* font = new BitmapFont();
  font->autorelease();
  font->name_ = std::string(nameForLog);
  font->image_ = document["image"].GetString();
  // The line height is optional and stays 0 without a number.
  if (document.HasMember("lineHeight") && document["lineHeight"].IsNumber()) {
    font->lineHeight_ = static_cast<float>(document["lineHeight"].GetDouble());
  }
  for (const auto& entry : document["glyphs"].GetObject()) {
    std::string_view key(entry.name.GetString(), entry.name.GetStringLength());
    std::optional<Glyph> glyph = readGlyph(entry.value);
    if (!isSingleCharacter(key) || !glyph) {
      Log::write("bitmap font %.*s: glyph \"%.*s\" skipped", static_cast<int>(nameForLog.size()), nameForLog.data(),
                 static_cast<int>(key.size()), key.data());
      continue;
    }
    // Of two entries with the same key, emplace keeps the first.
    font->glyphs_.emplace(std::string(key), *glyph);
  }
  return font;
}

BitmapFont* BitmapFont::named(std::string_view file) {
  auto& fonts = loadedFonts();
  if (auto found = fonts.find(file); found != fonts.end()) {
    return found->second.get();
  }
  std::optional<std::string> bytes = FileUtils::shared().readFile(file);
  std::optional<BitmapFont*> font = bytes ? parse(*bytes, file) : std::nullopt;
  if (!font) {
    MissingResources::report(file);
    return nullptr;
  }
  (*font)->texture_ = TextureCache::shared().addImage((*font)->image_);
  if (!(*font)->texture_) {
    return nullptr;
  }
  fonts.emplace(std::string(file), Ref<BitmapFont>(*font));
  return *font;
}

const BitmapFont::Glyph* BitmapFont::glyph(std::string_view character) {
  auto found = glyphs_.find(character);
  if (found != glyphs_.end()) {
    return &found->second;
  }
  if (!reportedMissing_.contains(character)) {
    reportedMissing_.emplace(character);
    Log::write("bitmap font %s has no glyph for \"%.*s\"", name_.c_str(), static_cast<int>(character.size()),
               character.data());
  }
  return nullptr;
}

}  // namespace platform
