#pragma once

#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "Platform/scene/Node.h"

namespace platform {

// Shows part of a sprite by a percentage 0..100: a bar that grows from its
// mid-point along its change rate, or a radial sweep around its mid-point
// that starts at twelve o'clock and runs clockwise (anticlockwise when
// reversed). Anchored at its centre, as large as the sprite.
class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  static ProgressTimer* create(Sprite* sprite);

  bool init() override;
  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  // Normalised point of the sprite (0..1, origin bottom left): where a bar
  // grows from and the centre of a radial sweep.
  void setMidpoint(Point midpoint);
  // For bars: (1,0) grows sideways only, (0,1) upwards only, (1,1) both.
  void setBarChangeRate(Point rate) { changeRate_ = rate; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }

  void draw() override;

 private:
  void drawBar();
  void drawRadial();
  // Adds the triangle (a, b, c) of normalised sprite points.
  void addTriangle(Point a, Point b, Point c);
  Point boundaryAt(float angle) const;
  float angleOf(Point corner) const;

  Ref<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Point midpoint_{0.5f, 0.5f};
  Point changeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace platform
