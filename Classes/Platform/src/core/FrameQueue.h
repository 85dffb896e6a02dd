#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work posted from any thread to run on the frame thread, at the start of
// the next frame, in the order it was posted.
class FrameQueue {
 public:
  static FrameQueue& shared();

  void post(std::function<void()> work);
  // Runs everything posted before the call; work posted while draining waits
  // for the next frame. Returns how many items ran.
  std::size_t drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
