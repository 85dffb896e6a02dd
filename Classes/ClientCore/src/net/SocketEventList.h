#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "ClientCore/net/SocketEvent.h"

// The mutex-guarded first-in first-out list that is the only channel from a
// connect attempt's thread to the frame thread.
class SocketEventList {
 public:
  void add(SocketEventRecord record);
  // Two events that must be seen together (a failure and the close after it).
  void addPair(SocketEventRecord first, SocketEventRecord second);
  // The oldest event; false when the list is empty.
  bool take(SocketEventRecord& record);
  // Waits at most maxMs of real time for an event to be posted; true when
  // one is waiting.
  bool waitForEvent(unsigned maxMs);

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<SocketEventRecord> events_;
};
