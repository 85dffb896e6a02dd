#pragma once

#include <cstdint>
#include <vector>

#include "Platform/core/Affine.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"

namespace platform {

class Action;

// A node of the scene graph. Geometry is in design points with the origin at
// the bottom left; a node's position is where its anchor point lies in its
// parent, and its children are placed from its own bottom-left corner.
// Rotation is in degrees, clockwise; skew in degrees.
//
// Drawing is immediate: visit() pushes the node's transform, draws the
// children below it (negative z), itself, then the rest, and pops. A node may
// be visited by hand, with or without a parent, many times a frame (move it,
// visit it, move it again): each visit draws at the current place.
class Node : public Object {
 public:
  static Node* create();
  Node();
  ~Node() override;
  virtual bool init();

  virtual void setPosition(Point position);
  void setPosition(float x, float y) { setPosition(Point{x, y}); }
  Point getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  // The transform setters are virtual so that a control made of several
  // pictures can pass a change on to them, also when an action makes it.
  virtual void setAnchorPoint(Point anchor);
  Point getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(Size size);
  virtual Size getContentSize() const { return size_; }

  virtual void setScale(float scale);
  virtual void setScaleX(float scale);
  virtual void setScaleY(float scale);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Turns both axes; the rotation reads the vertical axis's turn.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotationX_; }
  // Turns one axis alone, which slants the node: X the vertical axis, Y the
  // horizontal one; equal turns are a plain rotation.
  virtual void setRotationX(float degrees);
  virtual void setRotationY(float degrees);
  float getRotationX() const { return rotationX_; }
  float getRotationY() const { return rotationY_; }
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  // Changing the z-order of a child re-sorts its parent's children; equal
  // z-orders keep the order in which the children were added.
  void setZOrder(int z);
  int getZOrder() const { return zOrder_; }

  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  virtual void setColor(Color3B color) { color_ = color; }
  virtual Color3B getColor() const { return color_; }
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  virtual std::uint8_t getOpacity() const { return opacity_; }

  // The tree. A parent holds one reference to each child.
  virtual void addChild(Node* child) { addChild(child, child != nullptr ? child->zOrder_ : 0, kNoTag); }
  virtual void addChild(Node* child, int z) { addChild(child, z, kNoTag); }
  virtual void addChild(Node* child, int z, int tag);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void reorderChild(Node* child, int z);
  Node* getChildByTag(int tag) const;
  // In drawing order (sorted by z-order, stable).
  const std::vector<Ref<Node>>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }

  // Entering and leaving the running scene.
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops the actions and the scheduled updates of the node and of everything
  // below it.
  virtual void cleanup();

  virtual void visit();
  virtual void draw() {}

  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Point convertToNodeSpace(Point world) const;
  Point convertToWorldSpace(Point local) const;
  // The content's box in the parent's coordinates, as the transform puts it.
  Rect boundingBox() const;

  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t numberOfRunningActions() const;

  // update(dt) then runs every frame while the node is running.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) {}

  static constexpr int kNoTag = -1;

 protected:
  // Draws the children with z below 0, then this node, then the rest, under
  // the node's transform; used by visit() and by overrides that add to it.
  void visitChildrenAndSelf();
  void sortChildrenIfNeeded() const;

 private:
  Point position_;
  Point anchor_;
  Size size_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotationX_ = 0;
  float rotationY_ = 0;
  float skewX_ = 0;
  float skewY_ = 0;
  int tag_ = kNoTag;
  int zOrder_ = 0;
  std::uint64_t arrival_ = 0;  // order of addition, for stable sorting
  bool visible_ = true;
  bool running_ = false;
  bool updateScheduled_ = false;
  Color3B color_;
  std::uint8_t opacity_ = 255;
  Node* parent_ = nullptr;
  mutable std::vector<Ref<Node>> children_;
  mutable bool childrenUnsorted_ = false;
};

}  // namespace platform
