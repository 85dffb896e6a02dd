#pragma once

// Internal to the platform layer: it names SDL_ttf types.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

// A font file and the face inside it (collections hold several).
struct FontFace {
  std::string path;
  int index = 0;
  bool operator<(const FontFace& other) const { return std::tie(path, index) < std::tie(other.path, other.index); }
};

// Finds fonts by the names the layouts use and keeps them open by pixel
// size. Every name resolves through fontconfig to the CJK sans face, except
// brush-style names, which resolve to the brush face; a font file in the
// resources is used as it stands.
class FontLibrary {
 public:
  static FontLibrary& shared();

  // The face for a layout's font name; the default face when the name's own
  // file cannot be found (reported as missing).
  FontFace resolve(std::string_view name);
  // The open font at a pixel size; null when even the default face cannot
  // be opened (logged once).
  TTF_Font* open(const FontFace& face, int pixelSize);

 private:
  FontLibrary();
  FontFace match(const std::string& family);
  FontFace defaultFace();

  std::map<std::string, FontFace, std::less<>> resolved_;
  std::map<std::pair<FontFace, int>, TTF_Font*> open_;
  bool ready_ = false;
  void* config_ = nullptr;  // the fontconfig configuration, kept for the process
};

}  // namespace platform
