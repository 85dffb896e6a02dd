/*
 * Scrolls children by an offset added when they are drawn, leaving their own positions unchanged.
 * Dragging adds each finger movement to the offsets of the enabled axes, and clampOffsets then
 * limits them by the children's joint box, the box size and the margins. Within this class the
 * limits are applied when offsets or margins are set and on dragging, not when children are added
 * or resized. visit draws with the same offsets that childPoint subtracts from incoming points, so
 * the two have to agree.
 */
#include "VKControls/widgets/VScrollBox.h"

#include <algorithm>
#include <cmath>

#include "Platform/core/Affine.h"
#include "Platform/render/DrawContext.h"

using platform::Point;
using platform::Rect;

VScrollBox* VScrollBox::create() { return platform::createAutoreleased<VScrollBox>(); }

void VScrollBox::setOffset(float horizontal, float vertical) {
  m_fHOffset = horizontal;
  m_fVOffset = vertical;
  clampOffsets();
}

void VScrollBox::setMargins(float right, float top) {
  m_fRightMargin = right;
  m_fTopMargin = top;
  clampOffsets();
}

void VScrollBox::select() {
  VControl::select();
  // Forgets the last point, so a new drag does not jump by the distance from the previous one.
  m_lastTouch = kNoTouch;
}

void VScrollBox::unselect() {
  VControl::unselect();
  m_lastTouch = kNoTouch;
}

void VScrollBox::doTouchBegan(Point local) { m_lastTouch = local; }

void VScrollBox::doTouchMove(Point local) {
  // Without a starting point, the first move only sets one and scrolls nothing.
  if (m_lastTouch == kNoTouch) {
    m_lastTouch = local;
    return;
  }
  Point delta = local - m_lastTouch;
  // Follows the finger even when the offsets are at their limit, so turning back scrolls at once.
  m_lastTouch = local;
  if (m_bHorizontal) {
    m_fHOffset += delta.x;
  }
  if (m_bVertical) {
    m_fVOffset += delta.y;
  }
  clampOffsets();
}

Rect VScrollBox::contentBounds() const {
  bool first = true;
  Rect bounds;
  for (const platform::Ref<platform::Node>& child : getChildren()) {
    Rect box = child->boundingBox();
    // The first child's box replaces the empty start value; merging with it would stretch the
    // bounds to the origin.
    if (first) {
      bounds = box;
      first = false;
      continue;
    }
    float minX = std::min(bounds.minX(), box.minX());
    float minY = std::min(bounds.minY(), box.minY());
    float maxX = std::max(bounds.maxX(), box.maxX());
    float maxY = std::max(bounds.maxY(), box.maxY());
    bounds = Rect{{minX, minY}, {maxX - minX, maxY - minY}};
  }
  return bounds;
}

namespace {

// The offsets that keep [low, high] (plus the margin) covering [0, length];
// content shorter than the box stays at `rest`.
float clampAxis(float offset, float length, float low, float high, float margin, float rest) {
  // For a box of 100, content from 0 to 300 and a margin of 20, the offset may run from -220 to 0,
  // so -250 becomes -220. Content from 0 to 60 gives 20 to 0, an empty range that std::clamp must
  // not get, so `rest` is returned.
  float least = length - (high + margin);
  float most = -low;
  if (least > most) {
    return rest;
  }
  return std::clamp(offset, least, most);
}

}  // namespace

void VScrollBox::clampOffsets() {
  Rect content = contentBounds();
  platform::Size box = getContentSize();
  // Short content rests at the left edge and at the top edge.
  m_fHOffset = clampAxis(m_fHOffset, box.width, content.minX(), content.maxX(), m_fRightMargin, -content.minX());
  m_fVOffset = clampAxis(m_fVOffset, box.height, content.minY(), content.maxY(), m_fTopMargin,
                         box.height - content.maxY() - m_fTopMargin);
}

void VScrollBox::visit() {
  if (!isVisible()) {
    return;
  }
  platform::DrawContext& context = platform::DrawContext::current();
  platform::Affine local = nodeToParentTransform();
  context.pushTransform(local);
  platform::Size size = getContentSize();
  // The clip is built from corners put through the whole transform; min, max and fabs keep its
  // size positive when a negative scale swaps them.
  Point lower = context.transform().apply(Point{0, 0});
  Point upper = context.transform().apply(Point{size.width, size.height});
  context.pushClip(Rect{{std::min(lower.x, upper.x), std::min(lower.y, upper.y)},
                        {std::fabs(upper.x - lower.x), std::fabs(upper.y - lower.y)}});
  draw();
  // Pushed after draw(), so the box's own drawing stays in place while the children move.
  context.pushTransform(platform::Affine::translation(m_fHOffset, m_fVOffset));
  // Iterates over a copy, so a child that changes the list while being visited does not upset the
  // loop.
  for (const platform::Ref<platform::Node>& child : std::vector<platform::Ref<platform::Node>>(getChildren())) {
    child->visit();
  }
  context.popTransform();
  context.popClip();
  context.popTransform();
}
