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

// Finds fonts by the names the layouts use and keeps each face open once,
// set to the pixel size last asked for (a face of the CJK font holds over
// half a megabyte of tables, and text asks for many sizes). Every name resolves through fontconfig to the CJK sans
// face, except brush-style names, which resolve to the brush face; a font file in the resources is used as it stands.
class FontLibrary {
 public:
  static FontLibrary& shared();

  // The face for a layout's font name; the default face when the name's own
  // file cannot be found (reported as missing).
  FontFace resolve(std::string_view name);
  // The open font at a pixel size; null when even the default face cannot
  // be opened (logged once). The font is shared: it keeps this size only
  // until the next call.
  TTF_Font* open(const FontFace& face, int pixelSize);

 private:
  FontLibrary();
  FontFace match(const std::string& family);
  FontFace defaultFace();

  std::map<std::string, FontFace, std::less<>> resolved_;
  // The face's font, or the default face's for a face that cannot be opened.
  TTF_Font* openFace(const FontFace& face, int pixelSize);

  std::map<FontFace, TTF_Font*> open_;
  std::map<TTF_Font*, int> sizes_;
  bool ready_ = false;
  void* config_ = nullptr;  // the fontconfig configuration, kept for the process
};

}  // namespace platform
