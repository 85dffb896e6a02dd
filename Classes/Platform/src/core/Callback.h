#pragma once

#include <cstring>
#include <type_traits>

#include "Platform/core/Ref.h"

namespace platform {

template <class Signature>
class Callback;

// A typed (target, member function) pair: the one kind of callback of the
// client. The target is held weakly, so a callback whose target has gone is
// simply unset; a callback fires only when both halves are set.
//
//   Callback<void(Object* sender, Point at)> onClick(window, &WLogin::onStart);
//   if (onClick) onClick(this, where);
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;

  template <class T>
  Callback(T* target, R (T::*member)(Args...)) {
    static_assert(std::is_base_of_v<Object, T>, "callback targets are counted objects");
    static_assert(sizeof member <= sizeof storage_, "member pointer too large");
    if (target != nullptr && member != nullptr) {
      target_ = static_cast<Object*>(target);
      std::memcpy(storage_, &member, sizeof member);
      invoke_ = &call<T>;
    }
  }

  explicit operator bool() const { return invoke_ != nullptr && target_.get() != nullptr; }
  Object* target() const { return target_.get(); }
  void reset() { *this = Callback(); }

  // Calls the member; with no target left, returns R's default value.
  R operator()(Args... args) const {
    Object* target = target_.get();
    if (invoke_ == nullptr || target == nullptr) {
      if constexpr (!std::is_void_v<R>) {
        return R{};
      } else {
        return;
      }
    }
    // The target stays alive until its member returns, even if the member
    // drops the last other reference to it.
    Ref<Object> keep(target);
    return invoke_(target, storage_, args...);
  }

  bool sameAs(const Callback& other) const {
    return invoke_ == other.invoke_ && target_.get() == other.target_.get() &&
           std::memcmp(storage_, other.storage_, sizeof storage_) == 0;
  }

 private:
  using Storage = unsigned char[2 * sizeof(void*)];
  using Invoker = R (*)(Object*, const Storage&, Args...);

  template <class T>
  static R call(Object* target, const Storage& storage, Args... args) {
    R (T::*member)(Args...);
    std::memcpy(&member, storage, sizeof member);
    return (static_cast<T*>(target)->*member)(args...);
  }

  Weak<Object> target_;
  Storage storage_ = {};
  Invoker invoke_ = nullptr;
};

}  // namespace platform
