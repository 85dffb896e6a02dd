#include "Platform/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/render/DrawContext.h"
#include "Platform/render/QuadBuilder.h"

namespace platform {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kPercentMax = 100.0f;

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  ProgressTimer* timer = createAutoreleased<ProgressTimer>();
  timer->setSprite(sprite);
  return timer;
}

bool ProgressTimer::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite != nullptr ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, kPercentMax); }

void ProgressTimer::setMidpoint(Point midpoint) {
  midpoint_ = Point{std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::draw() {
  if (!sprite_ || sprite_->getTexture() == nullptr || percentage_ <= 0) {
    return;
  }
  if (type_ == Type::Bar) {
    drawBar();
  } else {
    drawRadial();
  }
}

void ProgressTimer::drawBar() {
  float alpha = percentage_ / kPercentMax;
  // Along an axis with change rate 0 the bar is always whole.
  Point grown{(1 - changeRate_.x) + alpha * changeRate_.x, (1 - changeRate_.y) + alpha * changeRate_.y};
  Point low{midpoint_.x * (1 - grown.x), midpoint_.y * (1 - grown.y)};
  if (reverse_) {
    low = Point{1 - low.x - grown.x, 1 - low.y - grown.y};
  }
  Point high = low + grown;
  Size size = getContentSize();
  Rect local{{low.x * size.width, low.y * size.height},
             {(high.x - low.x) * size.width, (high.y - low.y) * size.height}};
  TextureArea whole = areaOf(*sprite_->getTexture(), sprite_->getTextureRect());
  float uSpan = whole.right - whole.left;
  float vSpan = whole.bottom - whole.top;
  TextureArea part{whole.left + low.x * uSpan, whole.bottom - high.y * vSpan, whole.left + high.x * uSpan,
                   whole.bottom - low.y * vSpan};
  QuadLook look{tintOf(sprite_->getColor(), sprite_->getOpacity()), sprite_->getBlendMode(), sprite_->isGrayScale()};
  addLocalQuad(sprite_->getTexture(), local, part, look);
}

float ProgressTimer::angleOf(Point corner) const {
  float dx = corner.x - midpoint_.x;
  float dy = corner.y - midpoint_.y;
  float angle = std::atan2(reverse_ ? -dx : dx, dy);
  return angle < 0 ? angle + kFullTurn : angle;
}

Point ProgressTimer::boundaryAt(float angle) const {
  Point direction{std::sin(angle) * (reverse_ ? -1.0f : 1.0f), std::cos(angle)};
  float reach = std::numeric_limits<float>::max();
  if (direction.x > 1e-6f) {
    reach = std::min(reach, (1 - midpoint_.x) / direction.x);
  } else if (direction.x < -1e-6f) {
    reach = std::min(reach, -midpoint_.x / direction.x);
  }
  if (direction.y > 1e-6f) {
    reach = std::min(reach, (1 - midpoint_.y) / direction.y);
  } else if (direction.y < -1e-6f) {
    reach = std::min(reach, -midpoint_.y / direction.y);
  }
  return Point{std::clamp(midpoint_.x + direction.x * reach, 0.0f, 1.0f),
               std::clamp(midpoint_.y + direction.y * reach, 0.0f, 1.0f)};
}

void ProgressTimer::drawRadial() {
  float sweep = percentage_ / kPercentMax * kFullTurn;
  std::vector<std::pair<float, Point>> outline;
  outline.emplace_back(0.0f, boundaryAt(0));
  const Point corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Point& corner : corners) {
    float angle = angleOf(corner);
    if (angle > 0 && angle < sweep) {
      outline.emplace_back(angle, corner);
    }
  }
  std::sort(outline.begin(), outline.end(),
            [](const auto& left, const auto& right) { return left.first < right.first; });
  outline.emplace_back(sweep, boundaryAt(sweep));
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    addTriangle(midpoint_, outline[i].second, outline[i + 1].second);
  }
}

void ProgressTimer::addTriangle(Point a, Point b, Point c) {
  DrawContext& context = DrawContext::current();
  if (!context.drawing()) {
    return;
  }
  Texture* texture = sprite_->getTexture();
  TextureArea whole = areaOf(*texture, sprite_->getTextureRect());
  Size size = getContentSize();
  const Affine& transform = context.transform();
  auto vertex = [&](Point p) {
    return DrawVertex{transform.apply({p.x * size.width, p.y * size.height}),
                      whole.left + p.x * (whole.right - whole.left), whole.bottom - p.y * (whole.bottom - whole.top)};
  };
  DrawQuad quad;
  quad.texture = texture;
  quad.textureVersion = texture->version();
  // A triangle is a quad whose last two corners meet.
  quad.corners[0] = vertex(a);
  quad.corners[1] = vertex(b);
  quad.corners[2] = vertex(c);
  quad.corners[3] = vertex(c);
  quad.tint = tintOf(sprite_->getColor(), sprite_->getOpacity());
  quad.blend = sprite_->getBlendMode();
  quad.gray = sprite_->isGrayScale();
  context.addQuad(std::move(quad));
}

}  // namespace platform
