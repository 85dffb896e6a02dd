/*
 * Draws a string by cutting equal cells out of one sheet picture and setting them side by side.
 * The texture, cell size and start character are stored in create before it calls setString,
 * because setString derives the content size from the cell size. On each call draw works out the
 * sheet's grid afresh, adds a quad for each byte that falls inside it, and then records the text
 * and its bounds as a note.
 */
#include "Platform/render/LabelAtlas.h"

#include "Platform/render/DrawContext.h"
#include "Platform/render/PictureTexture.h"
#include "Platform/render/QuadBuilder.h"
#include "Platform/render/TextureCache.h"

namespace platform {

LabelAtlas* LabelAtlas::create(std::string_view text, std::string_view charMapFile, int itemWidth, int itemHeight,
                               char startChar) {
  LabelAtlas* label = createAutoreleased<LabelAtlas>();
  label->texture_ = TextureCache::shared().addImage(charMapFile);
  label->itemWidth_ = std::max(itemWidth, 0);
  label->itemHeight_ = std::max(itemHeight, 0);
  label->start_ = static_cast<unsigned char>(startChar);
  label->setString(text);
  return label;
}

void LabelAtlas::setString(std::string_view text) {
  text_ = std::string(text);
  float cellWidth = static_cast<float>(itemWidth_) / kPicturePixelsPerPoint;
  float cellHeight = static_cast<float>(itemHeight_) / kPicturePixelsPerPoint;
  // The width counts bytes of text, whether or not the sheet has a cell for them: a skipped
  // character still keeps its blank place, as in draw.
  setContentSize(Size{cellWidth * static_cast<float>(text_.size()), cellHeight});
}

void LabelAtlas::draw() {
  if (!texture_ || itemWidth_ <= 0 || itemHeight_ <= 0) {
    return;
  }
  Size sheet = texture_->size();
  float cellWidth = static_cast<float>(itemWidth_) / kPicturePixelsPerPoint;
  float cellHeight = static_cast<float>(itemHeight_) / kPicturePixelsPerPoint;
  // The casts drop a partial column or row at the sheet's edge. A sheet smaller than one cell
  // gives 0, and the return below then also keeps index % columns from dividing by zero.
  int columns = static_cast<int>(sheet.width / cellWidth);
  int rows = static_cast<int>(sheet.height / cellHeight);
  if (columns <= 0 || rows <= 0) {
    return;
  }
  QuadLook look{tintOf(getColor(), getOpacity()), BlendMode::Normal, false};
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // Both operands are unsigned bytes, so characters above 127 index forward from the start. With
    // start '0' and 4 columns, '6' is index 6: column 2, row 1.
    int index = static_cast<unsigned char>(text_[i]) - start_;
    if (index < 0 || index >= columns * rows) {
      continue;
    }
    Rect cell{{static_cast<float>(index % columns) * cellWidth, static_cast<float>(index / columns) * cellHeight},
              {cellWidth, cellHeight}};
    Rect local{{cellWidth * static_cast<float>(i), 0}, {cellWidth, cellHeight}};
    addLocalQuad(texture_.get(), local, areaOf(*texture_, cell), look);
  }
  DrawNote note;
  note.kind = DrawNote::Kind::Text;
  note.name = text_;
  note.rect = worldBounds(Rect{{0, 0}, getContentSize()});
  DrawContext::current().addNote(std::move(note));
}

}  // namespace platform
