#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class SocketEventList;

// One connect attempt on a thread of its own: name lookup, non-blocking
// connect and a bounded wait. It works on a descriptor of its own and
// touches nothing of the frame thread's: it reports only through the event
// list, handing the connected descriptor over with SOCKETEVENT_CONNECTED.
class ConnectAttempt {
 public:
  // Results of an attempt.
  enum Result : int {
    kConnected = 1,
    kNoSocket = -1,
    kLookupFailed = -2,
    kConnectFailed = -3,
    kTimedOut = -4,
    kWaitFailed = -5,  // the wait itself or reading the pending error failed
    kException = -6,
    kPendingError = -7,
    kCancelled = -8,  // Close ran meanwhile; its events are not shown
  };

  static constexpr int kWaitMs = 5000;

  ConnectAttempt(int id, std::string host, int port, std::shared_ptr<SocketEventList> events);
  // Cancels a running attempt and waits for its thread.
  ~ConnectAttempt();
  ConnectAttempt(const ConnectAttempt&) = delete;
  ConnectAttempt& operator=(const ConnectAttempt&) = delete;

  // False when the thread cannot be started.
  bool start();
  // Wakes the wait; the attempt ends soon after without connecting.
  void cancel();
  int id() const { return id_; }

  // True when every character is a digit or "." (the empty text included).
  static bool isIPString(const char* text);

 private:
  void run();
  int connectOnce(int& fd, std::string& host);
  int waitConnected(int fd);

  int id_;
  std::string host_;
  int port_;
  std::shared_ptr<SocketEventList> events_;
  std::atomic<bool> cancelled_{false};
  int wakeFd_ = -1;
  std::thread thread_;
};
