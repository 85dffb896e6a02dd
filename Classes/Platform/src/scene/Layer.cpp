/*
 * Keeps a layer's entries in the touch and keypad dispatchers in step with its enabled flags, its
 * priority and whether it is running. Setters store the value and register again; outside the
 * running scene that adds nothing, and onEnter does it later.
 */
#include "Platform/scene/Layer.h"

#include "Platform/input/TouchDispatcher.h"

namespace platform {
namespace {

// A layer hides from the delegates after it every touch it claims.
constexpr bool kSwallowsClaimedTouches = true;

}  // namespace

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::~Layer() {
  TouchDispatcher::shared().removeDelegate(this);
  KeypadDispatcher::shared().removeDelegate(this);
}

void Layer::registerTouch() {
  TouchDispatcher& dispatcher = TouchDispatcher::shared();
  dispatcher.removeDelegate(this);
  if (touchEnabled_ && isRunning()) {
    dispatcher.addTargetedDelegate(this, this, touchPriority_, kSwallowsClaimedTouches);
  }
}

void Layer::registerKeypad() {
  KeypadDispatcher& dispatcher = KeypadDispatcher::shared();
  dispatcher.removeDelegate(this);
  if (keypadEnabled_ && isRunning()) {
    dispatcher.addDelegate(this, this);
  }
}

void Layer::setTouchEnabled(bool enabled) {
  if (enabled != touchEnabled_) {
    touchEnabled_ = enabled;
    registerTouch();
  }
}

void Layer::setTouchPriority(int priority) {
  if (priority != touchPriority_) {
    touchPriority_ = priority;
    registerTouch();
  }
}

void Layer::setKeypadEnabled(bool enabled) {
  if (enabled != keypadEnabled_) {
    keypadEnabled_ = enabled;
    registerKeypad();
  }
}

void Layer::onEnter() {
  // Must come first: it sets the running flag, without which the two register calls add nothing.
  Node::onEnter();
  registerTouch();
  registerKeypad();
}

void Layer::onExit() {
  // Removed directly, because isRunning() is still true here and registerTouch() would add the
  // layer again.
  TouchDispatcher::shared().removeDelegate(this);
  KeypadDispatcher::shared().removeDelegate(this);
  Node::onExit();
}

}  // namespace platform
