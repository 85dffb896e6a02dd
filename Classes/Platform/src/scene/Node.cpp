/*
 * Keeps the tree of nodes, places and draws each one under its parent, and passes actions and
 * updates on to the action manager and the scheduler. Adding a child or changing a z-order only
 * marks the list unsorted; it is sorted when next read through getChildren() or drawn. The running
 * flag spreads down the tree through onEnter and onExit, and decides whether a new action starts
 * paused and whether the scheduler calls update(). Transforms are worked out from the fields at
 * each use, so setters have no cached matrix to refresh.
 */
#include "Platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/actions/ActionManager.h"
#include "Platform/render/DrawContext.h"
#include "Platform/scene/Scheduler.h"

namespace platform {
namespace {

// One counter serves all nodes, so a later addition always has the higher number, whichever parent
// it goes to.
std::uint64_t nextArrival() {
  static std::uint64_t counter = 0;
  return ++counter;
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
  cleanup();
  // parent_ is a plain pointer, and a child held elsewhere outlives this node, so the link is cut
  // here.
  for (const Ref<Node>& child : children_) {
    child->parent_ = nullptr;
  }
}

bool Node::init() { return true; }

void Node::setPosition(Point position) { position_ = position; }

void Node::setAnchorPoint(Point anchor) { anchor_ = anchor; }

void Node::setContentSize(Size size) { size_ = size; }

void Node::setScale(float scale) {
  scaleX_ = scale;
  scaleY_ = scale;
}

void Node::setScaleX(float scale) { scaleX_ = scale; }

void Node::setScaleY(float scale) { scaleY_ = scale; }

void Node::setRotation(float degrees) {
  rotationX_ = degrees;
  rotationY_ = degrees;
}

void Node::setRotationX(float degrees) { rotationX_ = degrees; }

void Node::setRotationY(float degrees) { rotationY_ = degrees; }

void Node::setSkewX(float degrees) { skewX_ = degrees; }

void Node::setSkewY(float degrees) { skewY_ = degrees; }

// The arrival number stays, so among equal z-orders the node keeps its place by age;
// reorderChild() instead moves it behind them.
void Node::setZOrder(int z) {
  zOrder_ = z;
  if (parent_ != nullptr) {
    parent_->childrenUnsorted_ = true;
  }
}

void Node::addChild(Node* child, int z, int tag) {
  if (child == nullptr || child == this) {
    return;
  }
  if (child->parent_ != nullptr) {
    child->removeFromParent(false);
  }
  child->parent_ = this;
  child->zOrder_ = z;
  // Adding without a tag leaves a tag set earlier on the child in place.
  if (tag != kNoTag) {
    child->tag_ = tag;
  }
  child->arrival_ = nextArrival();
  children_.emplace_back(child);
  childrenUnsorted_ = true;
  if (running_) {
    child->onEnter();
  }
}

void Node::removeChild(Node* child, bool cleanupChild) {
  auto found = std::find(children_.begin(), children_.end(), child);
  if (child == nullptr || found == children_.end()) {
    return;
  }
  // The child may hold the last reference to this node or to itself.
  Ref<Node> keepChild(child);
  Ref<Node> keepSelf(this);
  if (child->running_) {
    child->onExit();
  }
  if (cleanupChild) {
    child->cleanup();
  }
  child->parent_ = nullptr;
  // Searched again because onExit() and cleanup() can be overridden and may change the list, which
  // would leave the first iterator invalid.
  found = std::find(children_.begin(), children_.end(), child);
  if (found != children_.end()) {
    children_.erase(found);
  }
}

void Node::removeAllChildren(bool cleanupChildren) {
  std::vector<Ref<Node>> leaving;
  // The list is emptied before any child is told, so code run from onExit() or cleanup() sees no
  // children here, and a child it adds is kept.
  leaving.swap(children_);
  for (const Ref<Node>& child : leaving) {
    if (child->running_) {
      child->onExit();
    }
    if (cleanupChildren) {
      child->cleanup();
    }
    child->parent_ = nullptr;
  }
}

void Node::removeFromParent(bool cleanupSelf) {
  if (parent_ != nullptr) {
    parent_->removeChild(this, cleanupSelf);
  }
}

void Node::reorderChild(Node* child, int z) {
  if (child != nullptr && child->parent_ == this) {
    child->zOrder_ = z;
    // A fresh arrival number puts the child last among those of equal z, so it draws over them
    // even when z is unchanged.
    child->arrival_ = nextArrival();
    childrenUnsorted_ = true;
  }
}

Node* Node::getChildByTag(int tag) const {
  for (const Ref<Node>& child : children_) {
    if (child->tag_ == tag) {
      return child.get();
    }
  }
  return nullptr;
}

const std::vector<Ref<Node>>& Node::getChildren() const {
  sortChildrenIfNeeded();
  return children_;
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenUnsorted_) {
    return;
  }
  // Children with z 0, 1, 0 and arrivals 4, 5, 6 end up in the order 4, 6, 5.
  std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& left, const Ref<Node>& right) {
    if (left->zOrder_ != right->zOrder_) {
      return left->zOrder_ < right->zOrder_;
    }
    return left->arrival_ < right->arrival_;
  });
  childrenUnsorted_ = false;
}

void Node::onEnter() {
  running_ = true;
  ActionManager::shared().resumeTarget(this);
  // Walks a copy, since a child's onEnter() may add or remove siblings; the references in the copy
  // also keep each child alive through its call.
  for (const Ref<Node>& child : std::vector<Ref<Node>>(children_)) {
    child->onEnter();
  }
}

void Node::onExit() {
  ActionManager::shared().pauseTarget(this);
  for (const Ref<Node>& child : std::vector<Ref<Node>>(children_)) {
    child->onExit();
  }
  // Cleared only after the children have left, so during their onExit() this node still counts as
  // running.
  running_ = false;
}

void Node::cleanup() {
  ActionManager::shared().removeAllActionsFromTarget(this);
  unscheduleUpdate();
  // The action manager keeps the nodes it runs actions on alive: a subtree
  // taken away with its actions still held would never be freed.
  for (const Ref<Node>& child : std::vector<Ref<Node>>(children_)) {
    child->cleanup();
  }
}

// An invisible node hides its whole subtree, but its actions and updates go on.
void Node::visit() {
  if (!visible_) {
    return;
  }
  visitChildrenAndSelf();
}

void Node::visitChildrenAndSelf() {
  DrawContext& context = DrawContext::current();
  context.pushTransform(nodeToParentTransform());
  sortChildrenIfNeeded();
  // Children may be added or removed while they draw; walk a copy.
  std::vector<Ref<Node>> drawing(children_);
  std::size_t next = 0;
  // The list is sorted, so the negative z-orders come first: with -1, 0, 2 one child draws before
  // this node and two after it.
  while (next < drawing.size() && drawing[next]->zOrder_ < 0) {
    drawing[next]->visit();
    ++next;
  }
  draw();
  for (; next < drawing.size(); ++next) {
    drawing[next]->visit();
  }
  context.popTransform();
}

Affine Node::nodeToParentTransform() const {
  // translate(position) * rotate/skew * scale * translate(-anchor in points)
  float anchorX = anchor_.x * size_.width;
  float anchorY = anchor_.y * size_.height;
  // Clockwise on screen. The horizontal axis turns by the Y rotation, the
  // vertical one by the X rotation.
  float horizontal = -radians(rotationY_);
  float vertical = -radians(rotationX_);
  // With both rotations at 90 and scale 1, the x axis goes to (0, -1) and the y axis to (1, 0), a
  // clockwise quarter turn.
  Affine scaleRotate{std::cos(horizontal) * scaleX_,
                     std::sin(horizontal) * scaleX_,
                     -std::sin(vertical) * scaleY_,
                     std::cos(vertical) * scaleY_,
                     0,
                     0};
  // Multiplied on the right, so the skew acts before scale and rotation. With skewX 45 alone, the
  // point (0, 10) moves to (10, 10).
  if (skewX_ != 0 || skewY_ != 0) {
    Affine skew{1, std::tan(radians(skewY_)), std::tan(radians(skewX_)), 1, 0, 0};
    scaleRotate = scaleRotate * skew;
  }
  Affine toAnchor = Affine::translation(-anchorX, -anchorY);
  // The rightmost factor acts first. With size 100 by 40, anchor (0.5, 0.5) and position (200,
  // 100), unturned and unscaled, the corner (0, 0) goes to (-50, -20) and then to (150, 80).
  return Affine::translation(position_.x, position_.y) * scaleRotate * toAnchor;
}

Affine Node::nodeToWorldTransform() const {
  Affine transform = nodeToParentTransform();
  for (const Node* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
    // Each ancestor goes on the left, as its transform applies after those below it; a node
    // without a parent gets just its own.
    transform = ancestor->nodeToParentTransform() * transform;
  }
  return transform;
}

Point Node::convertToNodeSpace(Point world) const { return nodeToWorldTransform().inverse().apply(world); }

Point Node::convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
  Affine transform = nodeToParentTransform();
  Point corners[4] = {transform.apply({0, 0}), transform.apply({size_.width, 0}),
                      transform.apply({size_.width, size_.height}), transform.apply({0, size_.height})};
  float left = corners[0].x;
  float right = corners[0].x;
  float bottom = corners[0].y;
  float top = corners[0].y;
  // A turned box needs all four corners: 100 by 40 rotated by 90 gives 40 by 100. Children that
  // reach outside the content size are not counted.
  for (const Point& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  return Rect{{left, bottom}, {right - left, top - bottom}};
}

Action* Node::runAction(Action* action) {
  // Outside the running scene the action is added paused, and onEnter() resumes it.
  ActionManager::shared().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { ActionManager::shared().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { ActionManager::shared().removeAction(action); }

void Node::stopActionByTag(int tag) { ActionManager::shared().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::shared().getActionByTag(tag, this); }

std::size_t Node::numberOfRunningActions() const {
  return ActionManager::shared().numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
  // The scheduler appends without looking for duplicates, so this flag is what prevents two
  // update() calls a frame.
  if (!updateScheduled_) {
    updateScheduled_ = true;
    Scheduler::shared().scheduleUpdate(this);
  }
}

void Node::unscheduleUpdate() {
  if (updateScheduled_) {
    updateScheduled_ = false;
    Scheduler::shared().unscheduleUpdate(this);
  }
}

}  // namespace platform
