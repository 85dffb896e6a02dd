/*
 * Collects closures under a mutex and runs them in batches on whichever thread calls drain().
 */
#include "Platform/core/FrameQueue.h"

namespace platform {

FrameQueue& FrameQueue::shared() {
  static FrameQueue queue;
  return queue;
}

void FrameQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

std::size_t FrameQueue::drain() {
  std::vector<std::function<void()>> running;
  {
    std::lock_guard lock(mutex_);
    running.swap(pending_);
  }
  // The lock is already released here, so work may itself call post() without deadlocking.
  for (auto& work : running) {
    work();
  }
  return running.size();
}

bool FrameQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace platform
