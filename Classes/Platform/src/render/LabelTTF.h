#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/render/TextLayout.h"
#include "Platform/render/TextTexture.h"
#include "Platform/scene/Node.h"

namespace platform {

// A TrueType text. Its content size is its dimensions when both are set,
// else the text's own size (wrapped at the dimensions' width when only that
// is set). Inside that box the text is aligned horizontally and vertically.
// Measuring needs font metrics only; the pixels are made when the frame is
// rendered, at the window's pixel scale.
class LabelTTF : public Node {
 public:
  static LabelTTF* create();
  static LabelTTF* create(std::string_view text, std::string_view fontName, float fontSize);
  static LabelTTF* create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                          TextAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Top);

  bool init() override;

  virtual void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void setFontName(std::string_view name);
  const std::string& getFontName() const { return style_.fontName; }
  void setFontSize(float size);
  float getFontSize() const { return style_.fontSize; }
  // (0, 0): the text's own size; a width alone wraps the text at it.
  void setDimensions(Size dimensions);
  Size getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextAlignment alignment);
  void setVerticalAlignment(VerticalAlignment alignment);
  // An outline one point wide in the colour; nothing switches it off.
  void setStrokeColor(std::optional<Color3B> color) { stroke_ = color; }
  void setGrayScale(bool gray) { gray_ = gray; }
  bool isGrayScale() const { return gray_; }

  Size getContentSize() const override;
  // The laid-out lines (measured, not drawn).
  const TextBlock& textBlock() const;
  // Where the text's block lies inside the content box.
  Rect textRect() const;

  // Lays the text out first, so that the anchor uses the current size.
  void visit() override;
  void draw() override;

 protected:
  // What is shown; a text field shows its placeholder when empty.
  virtual std::string_view shownText() const { return text_; }
  virtual Color3B shownColor() const { return getColor(); }
  void markDirty() { dirty_ = true; }

 private:
  void layout() const;

  std::string text_;
  TextStyle style_;
  Size dimensions_;
  TextAlignment horizontal_ = TextAlignment::Left;
  VerticalAlignment vertical_ = VerticalAlignment::Top;
  std::optional<Color3B> stroke_;
  bool gray_ = false;
  mutable bool dirty_ = true;
  mutable TextBlock block_;
  mutable Ref<TextTexture> texture_;
};

}  // namespace platform
