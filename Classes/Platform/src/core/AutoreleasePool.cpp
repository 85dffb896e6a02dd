#include "Platform/core/AutoreleasePool.h"

#include <algorithm>

#include "Platform/core/Object.h"

namespace platform {

AutoreleasePool& AutoreleasePool::current() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::add(Object* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
  // Releasing may autorelease more objects; those wait for the next drain.
  std::vector<Object*> releasing;
  releasing.swap(objects_);
  for (Object* object : releasing) {
    object->release();
  }
}

bool AutoreleasePool::contains(const Object* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace platform
