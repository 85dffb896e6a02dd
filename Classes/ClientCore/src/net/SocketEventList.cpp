/*
 * Hands SocketEventRecords between threads in posting order: add and addPair append under mutex_
 * and wake the waiters, take pops without waiting, and waitForEvent waits without popping.
 */
#include "ClientCore/net/SocketEventList.h"

#include <chrono>

void SocketEventList::add(SocketEventRecord record) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(record));
  }
  posted_.notify_all();
}

void SocketEventList::addPair(SocketEventRecord first, SocketEventRecord second) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(first));
    events_.push_back(std::move(second));
  }
  posted_.notify_all();
}

bool SocketEventList::take(SocketEventRecord& record) {
  std::lock_guard lock(mutex_);
  if (events_.empty()) {
    return false;
  }
  record = std::move(events_.front());
  events_.pop_front();
  return true;
}

bool SocketEventList::waitForEvent(unsigned maxMs) {
  std::unique_lock lock(mutex_);
  // The predicate covers an event posted before the wait began as well as spurious wakeups.
  return posted_.wait_for(lock, std::chrono::milliseconds(maxMs), [this] { return !events_.empty(); });
}
