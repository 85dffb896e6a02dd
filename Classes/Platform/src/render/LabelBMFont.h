#pragma once

#include <string>
#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/render/BitmapFont.h"
#include "Platform/render/TextLayout.h"
#include "Platform/scene/Node.h"

namespace platform {

// Text drawn from a bitmap font's glyphs, one quad a character, tinted by
// the node's colour. Lines break at "\n" and are aligned within the widest.
// Anchored at its centre.
class LabelBMFont : public Node {
 public:
  static LabelBMFont* create();
  static LabelBMFont* create(std::string_view text, std::string_view fontFile);

  bool init() override;
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  // A font that cannot be read leaves the label empty (reported missing).
  void setFntFile(std::string_view fontFile);
  void setAlignment(TextAlignment alignment);
  void setGrayScale(bool gray) { gray_ = gray; }
  bool isGrayScale() const { return gray_; }

  void visit() override;
  void draw() override;
  Size getContentSize() const override;

 private:
  struct Placed {
    Rect local;
    Rect source;  // picture pixels
  };
  void layout() const;

  std::string text_;
  std::string fontFile_;
  Ref<BitmapFont> font_;
  TextAlignment alignment_ = TextAlignment::Left;
  bool gray_ = false;
  mutable bool dirty_ = true;
  mutable std::vector<Placed> glyphs_;
};

}  // namespace platform
