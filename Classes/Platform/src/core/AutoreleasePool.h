#pragma once

#include <vector>

namespace platform {

class Object;

// Holds references handed over by autorelease() and drops them all in drain(),
// which the director calls at the end of every frame.
class AutoreleasePool {
 public:
  static AutoreleasePool& current();

  void add(Object* object);
  void drain();
  bool contains(const Object* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Object*> objects_;
};

}  // namespace platform
