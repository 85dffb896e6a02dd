/*
 * Shows one rectangle of a texture as a single quad. Changes of picture go through setTextureRect,
 * which sets the rectangle and the content size together. draw() takes the quad's size from the
 * rectangle, so changing the content size alone does not stretch the picture.
 */
#include "Platform/render/Sprite.h"

#include <utility>

#include "Platform/render/DrawContext.h"
#include "Platform/render/QuadBuilder.h"
#include "Platform/render/TextureCache.h"

namespace platform {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(std::string_view file) { return createWithTexture(TextureCache::shared().addImage(file)); }

Sprite* Sprite::create(std::string_view file, Rect rect) {
  return createWithTexture(TextureCache::shared().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  Sprite* sprite = create();
  sprite->setTexture(texture);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
  Sprite* sprite = create();
  sprite->setTexture(texture);
  // Must follow setTexture, which resets the rectangle to the whole texture.
  sprite->setTextureRect(rect);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  Sprite* sprite = create();
  sprite->setDisplayFrame(frame);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
  // An unknown name yields a null frame, which setDisplayFrame ignores, so the sprite stays empty.
  return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  // Without a texture the rectangle and content size drop to zero.
  Size size = texture != nullptr ? texture->size() : Size{};
  setTextureRect(Rect{{0, 0}, size});
}

void Sprite::setTextureRect(Rect rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (frame == nullptr) {
    return;
  }
  texture_ = frame->getTexture();
  setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  // Compares what the frames show, not their addresses, so another frame object with the same
  // texture and rectangle counts as displayed.
  return frame != nullptr && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::draw() {
  if (!texture_ || rect_.size.empty()) {
    return;
  }
  TextureArea area = areaOf(*texture_, rect_);
  if (flipX_) {
    // Swapping the texture edges mirrors the picture while the quad stays where it is.
    std::swap(area.left, area.right);
  }
  if (flipY_) {
    std::swap(area.top, area.bottom);
  }
  Rect local{{0, 0}, rect_.size};
  addLocalQuad(texture_.get(), local, area, QuadLook{tintOf(getColor(), getOpacity()), blend_, gray_});
  if (!texture_->name().empty()) {
    DrawNote note;
    note.kind = DrawNote::Kind::Picture;
    note.name = texture_->name();
    note.rect = worldBounds(local);
    DrawContext::current().addNote(std::move(note));
  }
}

}  // namespace platform
