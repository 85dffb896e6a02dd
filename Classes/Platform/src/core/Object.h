#pragma once

#include <cstdint>

namespace platform {

class WeakLink;

// Base of every counted object. A new object holds one reference, owned by
// whoever called new; retain() and release() add and drop references, and the
// last release deletes the object. autorelease() hands one reference to the
// frame's pool, which drops it when the frame ends.
//
// Counting is not atomic: objects live on the frame thread.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  void retain();
  void release();
  Object* autorelease();
  int referenceCount() const { return references_; }

  // The shared link that weak handles hold; made on first use.
  WeakLink* weakLink();

 private:
  int references_ = 1;
  WeakLink* weakLink_ = nullptr;
};

// What a weak handle holds: the object while it lives, null after.
class WeakLink {
 public:
  Object* target() const { return target_; }
  void hold() { ++holders_; }
  void drop();

 private:
  friend class Object;
  explicit WeakLink(Object* target) : target_(target) {}
  Object* target_;
  int holders_ = 1;  // the object's own hold, dropped when it dies
};

}  // namespace platform
