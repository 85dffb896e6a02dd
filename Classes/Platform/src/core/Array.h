#pragma once

#include <algorithm>
#include <vector>

#include "Platform/core/Ref.h"

namespace platform {

// A retaining array: holds one reference to each element it contains.
template <class T>
class Array {
 public:
  void add(T* object) { items_.emplace_back(object); }
  void insert(std::size_t index, T* object) {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), Ref<T>(object));
  }
  // Removes the first occurrence; false when absent.
  bool remove(T* object) {
    auto found = std::find(items_.begin(), items_.end(), object);
    if (found == items_.end()) {
      return false;
    }
    items_.erase(found);
    return true;
  }
  void clear() { items_.clear(); }

  bool contains(const T* object) const { return indexOf(object) >= 0; }
  int indexOf(const T* object) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].get() == object) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  // Null when the index is out of range.
  T* at(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
  std::size_t count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  // A copy to walk while the array itself may change: each element stays
  // alive until the walk is over.
  std::vector<Ref<T>> snapshot() const { return items_; }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace platform
