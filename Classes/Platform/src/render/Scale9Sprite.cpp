/*
 * Cuts one part of a texture into a three by three grid and queues up to nine quads that together
 * fill the node's content size. The init methods settle the picture part and the insets; draw()
 * hands them to splitAxis, once per axis, and pairs each row span with each column span. The spans
 * are worked out afresh at each draw, so a later change of content size needs no other call.
 */
#include "Platform/render/Scale9Sprite.h"

#include "Platform/render/DrawContext.h"
#include "Platform/render/QuadBuilder.h"
#include "Platform/render/TextureCache.h"

namespace platform {

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(std::string_view file, Rect rect, Rect capInsets) {
  Scale9Sprite* sprite = create();
  sprite->initWithFile(file, rect, capInsets);
  return sprite;
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture* texture, Rect rect, Rect capInsets) {
  Scale9Sprite* sprite = create();
  sprite->initWithTexture(texture, rect, capInsets);
  return sprite;
}

bool Scale9Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Scale9Sprite::initWithFile(std::string_view file, Rect rect, Rect capInsets) {
  name_ = std::string(file);
  return initWithTexture(TextureCache::shared().addImage(file), rect, capInsets);
}

bool Scale9Sprite::initWithTexture(Texture* texture, Rect rect, Rect capInsets) {
  // Stored even when null: draw() tests the texture first, so the old rectangle and insets left
  // behind do no harm.
  texture_ = texture;
  if (texture == nullptr) {
    return false;
  }
  rect_ = rect.size.empty() ? Rect{{0, 0}, texture->size()} : rect;
  // A part of 30 by 60 gets a centre of 10 by 20 starting at 10, 20.
  if (capInsets.size.empty()) {
    capInsets = Rect{{rect_.size.width / 3, rect_.size.height / 3}, {rect_.size.width / 3, rect_.size.height / 3}};
  }
  insets_ = capInsets;
  // A size already given (the preferred size) is kept.
  if (getContentSize().empty()) {
    setContentSize(rect_.size);
  }
  return true;
}

void Scale9Sprite::splitAxis(float original, float capStart, float capMiddle, float drawn, Span out[3]) {
  // The end cap is what the insets leave over. It comes out negative when they reach past the
  // part's edge, hence the clamp below.
  float capEnd = original - capStart - capMiddle;
  capStart = std::max(capStart, 0.0f);
  capEnd = std::max(capEnd, 0.0f);
  float caps = capStart + capEnd;
  // Drawn smaller than both caps: the caps shrink in proportion and the
  // middle vanishes.
  float squeeze = (caps > drawn && caps > 0) ? drawn / caps : 1.0f;
  float drawnStart = capStart * squeeze;
  float drawnEnd = capEnd * squeeze;
  float drawnMiddle = std::max(drawn - drawnStart - drawnEnd, 0.0f);
  // With 30 cut as 10, 10, 10, a drawn length of 100 gives 10, 80, 10; a drawn length of 10 gives
  // a squeeze of 0.5 and 5, 0, 5. Source lengths are not squeezed, so a shrunk cap still shows its
  // whole picture.
  out[0] = {0, capStart, 0, drawnStart};
  out[1] = {capStart, original - capStart - capEnd, drawnStart, drawnMiddle};
  out[2] = {original - capEnd, capEnd, drawnStart + drawnMiddle, drawnEnd};
}

void Scale9Sprite::draw() {
  Size drawn = getContentSize();
  if (!texture_ || drawn.empty() || rect_.size.empty()) {
    return;
  }
  Span columns[3];
  Span rows[3];  // from the picture's top
  splitAxis(rect_.size.width, insets_.minX(), insets_.size.width, drawn.width, columns);
  splitAxis(rect_.size.height, insets_.minY(), insets_.size.height, drawn.height, rows);
  QuadLook look{tintOf(getColor(), getOpacity()), blend_, gray_};
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      // A squeezed-out middle, or a cap of no width, leaves nothing to show.
      if (row.drawnLength <= 0 || column.drawnLength <= 0 || row.sourceLength <= 0 || column.sourceLength <= 0) {
        continue;
      }
      Rect source{{rect_.minX() + column.sourceStart, rect_.minY() + row.sourceStart},
                  {column.sourceLength, row.sourceLength}};
      // Rows run down the picture but up the node.
      Rect local{{column.drawnStart, drawn.height - row.drawnStart - row.drawnLength},
                 {column.drawnLength, row.drawnLength}};
      addLocalQuad(texture_.get(), local, areaOf(*texture_, source), look);
    }
  }
  if (name_.empty()) {
    return;
  }
  // One note covers the whole area, not one for each quad.
  DrawNote note;
  note.kind = DrawNote::Kind::Picture;
  note.name = name_;
  note.rect = worldBounds(Rect{{0, 0}, drawn});
  DrawContext::current().addNote(std::move(note));
}

}  // namespace platform
