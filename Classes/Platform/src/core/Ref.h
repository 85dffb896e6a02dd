#pragma once

#include <cstddef>
#include <utility>

#include "Platform/core/Object.h"

namespace platform {

// A counted handle: holds one reference to T for as long as it lives.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Takes a reference of its own.
  Ref(T* object) : object_(object) {
    if (object_ != nullptr) {
      object_->retain();
    }
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
  ~Ref() { reset(); }

  // Takes over a reference the caller already holds, such as the one from new.
  static Ref adopt(T* object) {
    Ref ref;
    ref.object_ = object;
    return ref;
  }

  Ref& operator=(const Ref& other) {
    Ref copy(other);
    swap(copy);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    Ref moved(std::move(other));
    swap(moved);
    return *this;
  }
  Ref& operator=(T* object) {
    Ref copy(object);
    swap(copy);
    return *this;
  }

  void reset() {
    T* old = std::exchange(object_, nullptr);
    if (old != nullptr) {
      old->release();
    }
  }
  void swap(Ref& other) noexcept { std::swap(object_, other.object_); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  operator T*() const { return object_; }

 private:
  T* object_ = nullptr;
};

// A weak handle: reads as null once the object is gone. Use it for references
// that must clear themselves, such as "the focus control" or "the last discard".
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) { attach(object); }
  Weak(const Weak& other) { attachLink(other.link_); }
  Weak(Weak&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
  ~Weak() { detach(); }

  Weak& operator=(const Weak& other) {
    if (this != &other) {
      WeakLink* link = other.link_;
      if (link != nullptr) {
        link->hold();
      }
      detach();
      link_ = link;
    }
    return *this;
  }
  Weak& operator=(Weak&& other) noexcept {
    if (this != &other) {
      detach();
      link_ = std::exchange(other.link_, nullptr);
    }
    return *this;
  }
  Weak& operator=(T* object) {
    detach();
    attach(object);
    return *this;
  }

  T* get() const {
    if (link_ == nullptr || link_->target() == nullptr) {
      return nullptr;
    }
    return static_cast<T*>(link_->target());
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void reset() { detach(); }

 private:
  void attach(T* object) {
    if (object != nullptr) {
      attachLink(static_cast<Object*>(object)->weakLink());
    }
  }
  void attachLink(WeakLink* link) {
    link_ = link;
    if (link_ != nullptr) {
      link_->hold();
    }
  }
  void detach() {
    WeakLink* link = std::exchange(link_, nullptr);
    if (link != nullptr) {
      link->drop();
    }
  }

  WeakLink* link_ = nullptr;
};

// Allocates T, runs its init(), and hands the new reference to the frame's
// pool. The caller owns nothing until it retains (or stores a Ref).
// Returns null, having deleted the object, when init() fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  if (!object->init()) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace platform
