/*
 * Lays text out as bitmap-font glyphs and draws a quad for each one. The setters for text, font
 * and alignment only mark the layout dirty; layout rebuilds the placed glyphs and the node's
 * content size when getContentSize, visit or draw next needs them. It places glyphs in a first
 * pass with y measured down from each line's top, and once the widest line and the total height
 * are known a second pass aligns them and turns y upwards. The gray flag and the colour are read
 * at draw time and need no new layout.
 */
#include "Platform/render/LabelBMFont.h"

#include <algorithm>

#include "Platform/render/DrawContext.h"
#include "Platform/render/PictureTexture.h"
#include "Platform/render/QuadBuilder.h"

namespace platform {
namespace {

// Reads the length of a UTF-8 character from its lead byte: 0x41 gives 1, 0xc3 gives 2, 0xe4 gives
// 3 and 0xf0 gives 4.
std::size_t characterLength(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4; }

}  // namespace

LabelBMFont* LabelBMFont::create() { return createAutoreleased<LabelBMFont>(); }

LabelBMFont* LabelBMFont::create(std::string_view text, std::string_view fontFile) {
  LabelBMFont* label = create();
  label->setFntFile(fontFile);
  label->setString(text);
  return label;
}

bool LabelBMFont::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void LabelBMFont::setString(std::string_view text) {
  if (text != text_) {
    text_ = std::string(text);
    dirty_ = true;
  }
}

void LabelBMFont::setFntFile(std::string_view fontFile) {
  if (fontFile == fontFile_) {
    return;
  }
  fontFile_ = std::string(fontFile);
  font_ = BitmapFont::named(fontFile);
  dirty_ = true;
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
  if (alignment != alignment_) {
    alignment_ = alignment;
    dirty_ = true;
  }
}

// Const so that getContentSize can call it: the cached members are mutable, and the size kept in
// the base node is set through a const_cast.
void LabelBMFont::layout() const {
  if (!dirty_) {
    return;
  }
  // Cleared before the base setter runs, so a size query made from inside it would return at once
  // instead of laying out again.
  dirty_ = false;
  glyphs_.clear();
  if (!font_) {
    const_cast<LabelBMFont*>(this)->Node::setContentSize({});
    return;
  }
  const float scale = 1.0f / kPicturePixelsPerPoint;
  float lineHeight = font_->lineHeight() * scale;
  std::vector<float> lineWidths{0};
  std::vector<std::size_t> lineStarts{0};
  float pen = 0;
  for (std::size_t at = 0; at < text_.size();) {
    // The min keeps a character cut off at the end of the text from reading past the buffer.
    std::size_t length = std::min(characterLength(static_cast<unsigned char>(text_[at])), text_.size() - at);
    std::string_view character(text_.data() + at, length);
    at += length;
    if (character == "\n") {
      pen = 0;
      lineWidths.push_back(0);
      // Records the index of the new line's first glyph. Two line breaks in a row record the same
      // index twice, which makes an empty line that still counts towards the height.
      lineStarts.push_back(glyphs_.size());
      continue;
    }
    const BitmapFont::Glyph* glyph = font_->glyph(character);
    // A character the font lacks draws nothing and does not move the pen, so its neighbours close
    // up.
    if (glyph == nullptr) {
      continue;
    }
    // y is measured down from the line's top for now.
    Rect local{{pen + glyph->xOffset * scale, (glyph->yOffset + glyph->pixels.size.height) * scale},
               {glyph->pixels.size.width * scale, glyph->pixels.size.height * scale}};
    glyphs_.push_back({local, glyph->pixels});
    pen += glyph->advance * scale;
    // A glyph may reach further right than its advance, so the line is as wide as the larger of
    // the two.
    lineWidths.back() = std::max(lineWidths.back(), std::max(pen, local.maxX()));
  }
  float width = *std::max_element(lineWidths.begin(), lineWidths.end());
  float height = lineHeight * static_cast<float>(lineWidths.size());
  // An end mark, so that the last line's glyphs also run from lineStarts[line] to lineStarts[line
  // + 1].
  lineStarts.push_back(glyphs_.size());
  for (std::size_t line = 0; line + 1 < lineStarts.size(); ++line) {
    float spare = width - lineWidths[line];
    float shift = alignment_ == TextAlignment::Center ? spare / 2 : alignment_ == TextAlignment::Right ? spare : 0;
    float top = height - lineHeight * static_cast<float>(line);
    for (std::size_t i = lineStarts[line]; i < lineStarts[line + 1]; ++i) {
      // Until here origin.y is the glyph's bottom edge, measured down from its line's top. With
      // two lines of height 20 the block is 40 high and the second line's top is at 20; a glyph
      // whose bottom is 15 below that ends up at y = 5.
      glyphs_[i].local.origin = Point{glyphs_[i].local.origin.x + shift, top - glyphs_[i].local.origin.y};
    }
  }
  const_cast<LabelBMFont*>(this)->Node::setContentSize({width, height});
}

Size LabelBMFont::getContentSize() const {
  layout();
  return Node::getContentSize();
}

void LabelBMFont::visit() {
  layout();
  Node::visit();
}

void LabelBMFont::draw() {
  layout();
  if (!font_ || font_->texture() == nullptr || glyphs_.empty()) {
    return;
  }
  Texture* texture = font_->texture();
  const float scale = 1.0f / kPicturePixelsPerPoint;
  QuadLook look{tintOf(getColor(), getOpacity()), BlendMode::Normal, gray_};
  for (const Placed& glyph : glyphs_) {
    Rect points{{glyph.source.minX() * scale, glyph.source.minY() * scale},
                {glyph.source.size.width * scale, glyph.source.size.height * scale}};
    addLocalQuad(texture, glyph.local, areaOf(*texture, points), look);
  }
  DrawNote note;
  note.kind = DrawNote::Kind::Text;
  note.name = text_;
  note.rect = worldBounds(Rect{{0, 0}, Node::getContentSize()});
  DrawContext::current().addNote(std::move(note));
}

}  // namespace platform
