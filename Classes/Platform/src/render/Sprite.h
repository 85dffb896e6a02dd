#pragma once

#include <string>
#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/SpriteFrame.h"
#include "Platform/scene/Node.h"

namespace platform {

// A picture, or a part of one. Anchored at its centre unless told otherwise.
// draw() adds one quad to the frame's draw list (and a picture note with the
// file's name); the same sprite may be moved and drawn many times a frame.
class Sprite : public Node {
 public:
  static Sprite* create();
  // A missing picture gives a sprite that draws nothing (the cache logs it).
  static Sprite* create(std::string_view file);
  static Sprite* create(std::string_view file, Rect rect);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, Rect rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(std::string_view name);

  bool init() override;

  void setTexture(Texture* texture);
  Texture* getTexture() const { return texture_.get(); }
  // The part of the texture shown, in design points from its top left; the
  // content size follows it.
  void setTextureRect(Rect rect);
  Rect getTextureRect() const { return rect_; }
  void setDisplayFrame(SpriteFrame* frame);
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  void setBlendMode(BlendMode blend) { blend_ = blend; }
  BlendMode getBlendMode() const { return blend_; }
  void setGrayScale(bool gray) { gray_ = gray; }
  bool isGrayScale() const { return gray_; }

  void draw() override;

 private:
  Ref<Texture> texture_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
  bool gray_ = false;
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace platform
