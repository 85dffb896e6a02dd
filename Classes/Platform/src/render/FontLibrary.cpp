/*
 * Resolves font names to font files and opens those files with SDL_ttf. resolve() turns a name
 * into a face through a file path, fontconfig or the default face, and open() turns a face into a
 * font at a pixel size. resolve() and openFace() cache their results, failures included. One
 * TTF_Font serves all sizes of a face, so a font got earlier changes size when open() asks for
 * another; call open() again before using it at a given size.
 */
#include "Platform/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>

#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

constexpr const char* kSansFamily = "Noto Sans CJK SC";
constexpr const char* kBrushFamily = "LXGW WenKai";
constexpr int kLargestPixelSize = 512;

// Names that ask for a hand-written look.
constexpr std::array<std::string_view, 7> kBrushNames = {"楷体",  "KaiTi",  "STKaiti", "华文楷体",
                                                         "brush", "WenKai", "手写"};

bool isBrushName(std::string_view name) {
  // A part of the name is enough, and case counts: "STKaiti" does not contain "KaiTi", hence its
  // own entry.
  return std::any_of(kBrushNames.begin(), kBrushNames.end(),
                     [&](std::string_view brush) { return name.find(brush) != std::string_view::npos; });
}

bool isFontFile(std::string_view name) {
  auto endsWith = [&](std::string_view suffix) {
    // The name must be longer than the suffix, so resolve() may read its first character.
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
  };
  return endsWith(".ttf") || endsWith(".otf") || endsWith(".ttc");
}

}  // namespace

FontLibrary& FontLibrary::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* library = new FontLibrary();
  return *library;
}

FontLibrary::FontLibrary() {
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) {
    Log::write("text cannot be drawn: %s", TTF_GetError());
  }
}

FontFace FontLibrary::match(const std::string& family) {
  FontFace face;
  auto* config = static_cast<FcConfig*>(config_);
  if (config == nullptr) {
    // Loaded at the first match and kept in config_, as reading the font configuration is slow.
    config = FcInitLoadConfigAndFonts();
    config_ = config;
  }
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (pattern == nullptr) {
    return face;
  }
  // Both substitutions must come before FcFontMatch(), which expects a completed pattern. It
  // returns the nearest installed font, not necessarily the family asked for.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, pattern, &result);
  if (found != nullptr) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
      // The string belongs to found, so it is copied before that pattern is destroyed.
      face.path = reinterpret_cast<const char*>(file);
    }
    if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) {
      face.index = index;
    }
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pattern);
  return face;
}

FontFace FontLibrary::defaultFace() {
  auto found = resolved_.find(std::string_view(kSansFamily));
  if (found != resolved_.end()) {
    return found->second;
  }
  FontFace face = match(kSansFamily);
  resolved_.emplace(kSansFamily, face);
  return face;
}

FontFace FontLibrary::resolve(std::string_view name) {
  if (auto found = resolved_.find(name); found != resolved_.end()) {
    return found->second;
  }
  FontFace face;
  if (isFontFile(name)) {
    std::string path = name.front() == '/' ? std::string(name) : FileUtils::shared().fullPathForFilename(name);
    if (!path.empty() && FileUtils::shared().isFileExist(path)) {
      face.path = path;
    } else {
      MissingResources::report(name);
      face = defaultFace();
    }
  } else {
    face = isBrushName(name) ? match(kBrushFamily) : defaultFace();
  }
  // Fallbacks are stored under the requested name too, so a missing file is not searched for
  // again.
  resolved_.emplace(std::string(name), face);
  return face;
}

TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize) {
  if (!ready_) {
    return nullptr;
  }
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  TTF_Font* font = openFace(face, pixelSize);
  if (font == nullptr) {
    return nullptr;
  }
  int& size = sizes_[font];
  // sizes_ holds the size a font is set to now. It is updated after success, so a failed change is
  // tried again next time.
  if (size != pixelSize) {
    if (TTF_SetFontSize(font, pixelSize) != 0) {
      Log::write("font cannot be set to %d pixels: %s", pixelSize, TTF_GetError());
      return nullptr;
    }
    size = pixelSize;
  }
  return font;
}

TTF_Font* FontLibrary::openFace(const FontFace& face, int pixelSize) {
  if (auto found = open_.find(face); found != open_.end()) {
    return found->second;
  }
  TTF_Font* font = face.path.empty() ? nullptr : TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (font != nullptr) {
    sizes_[font] = pixelSize;
  } else {
    // A damaged font file falls back to the default face.
    MissingResources::report(face.path.empty() ? std::string("font") : face.path);
    FontFace fallback = defaultFace();
    // Neither being less than the other means they are equal: the default face itself failed, so a
    // null is stored and the recursion ends here.
    if (!(fallback < face) && !(face < fallback)) {
      open_.emplace(face, nullptr);
      return nullptr;
    }
    // The fallback's font is then stored under the damaged face as well, so one TTF_Font can stand
    // under several keys in open_.
    font = openFace(fallback, pixelSize);
  }
  open_.emplace(face, font);
  return font;
}

}  // namespace platform

// Read by the leak checker of sanitizer builds: fontconfig leaves a few
// blocks of its parsed configuration unreachable once it is loaded; they are
// not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
