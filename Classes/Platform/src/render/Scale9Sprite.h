#pragma once

#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/render/DrawList.h"
#include "Platform/scene/Node.h"

namespace platform {

// A picture cut into nine parts by its cap insets: the corners keep their
// size, the edges stretch along their length, the centre stretches both
// ways, so the picture fills any content size. Anchored at its centre.
class Scale9Sprite : public Node {
 public:
  static Scale9Sprite* create();
  // `rect` is the part of the picture used, in design points from its top
  // left (empty: the whole picture); `capInsets` is the stretched centre
  // inside that part, measured from the part's top left (empty: the middle
  // third each way). A missing picture gives a sprite that draws nothing.
  static Scale9Sprite* create(std::string_view file, Rect rect, Rect capInsets);

  static Scale9Sprite* createWithTexture(Texture* texture, Rect rect, Rect capInsets);

  bool init() override;
  // Loads (or replaces) the picture, keeping the content size when one was
  // set; false when the picture cannot be read.
  bool initWithFile(std::string_view file, Rect rect, Rect capInsets);
  bool initWithTexture(Texture* texture, Rect rect, Rect capInsets);
  void setPreferredSize(Size size) { setContentSize(size); }
  void setBlendMode(BlendMode blend) { blend_ = blend; }
  void setGrayScale(bool gray) { gray_ = gray; }
  bool isGrayScale() const { return gray_; }

  void draw() override;

 private:
  struct Span {
    float sourceStart;
    float sourceLength;
    float drawnStart;
    float drawnLength;
  };
  // The three spans along one axis: start cap, stretched middle, end cap.
  static void splitAxis(float original, float capStart, float capMiddle, float drawn, Span out[3]);

  Ref<Texture> texture_;
  std::string name_;
  Rect rect_;
  Rect insets_;
  BlendMode blend_ = BlendMode::Normal;
  bool gray_ = false;
};

}  // namespace platform
