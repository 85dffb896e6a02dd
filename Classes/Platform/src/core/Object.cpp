/*
 * Deletes objects when their count reaches zero and lets weak handles outlive them through a
 * separately counted link.
 */
#include "Platform/core/Object.h"

#include "Platform/core/AutoreleasePool.h"

namespace platform {

Object::~Object() {
  if (weakLink_ != nullptr) {
    // The target is cleared first, because drop() deletes the link if no weak handle still holds
    // it.
    weakLink_->target_ = nullptr;
    weakLink_->drop();
  }
}

void Object::retain() { ++references_; }

void Object::release() {
  --references_;
  if (references_ == 0) {
    delete this;
  }
}

Object* Object::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

WeakLink* Object::weakLink() {
  if (weakLink_ == nullptr) {
    weakLink_ = new WeakLink(this);
  }
  return weakLink_;
}

void WeakLink::drop() {
  --holders_;
  if (holders_ == 0) {
    delete this;
  }
}

}  // namespace platform
