#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {

// What happened lately, kept for whoever looks (the driver's events) and
// taken in the order it was added. Nobody may look for a whole run, so only
// the latest `limit` records are kept: an older one is dropped when a new
// one arrives. Any thread.
template <typename Record>
class RecentRecords {
 public:
  explicit RecentRecords(std::size_t limit) : limit_(limit) {}

  void add(Record record) {
    std::lock_guard lock(mutex_);
    if (limit_ == 0) {
      return;
    }
    if (records_.size() == limit_) {
      records_.pop_front();
    }
    records_.push_back(std::move(record));
  }

  // The records kept since the last take, oldest first.
  std::vector<Record> takeAll() {
    std::lock_guard lock(mutex_);
    std::vector<Record> taken(std::make_move_iterator(records_.begin()), std::make_move_iterator(records_.end()));
    records_.clear();
    return taken;
  }

  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return records_.size();
  }

 private:
  const std::size_t limit_;
  mutable std::mutex mutex_;
  std::deque<Record> records_;
};

}  // namespace platform
