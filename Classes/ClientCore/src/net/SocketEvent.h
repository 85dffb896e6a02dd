#pragma once

#include <string>

// Connection events, posted by the connect attempt or by Close and handled
// on the frame thread in the order they were posted.
enum SOCKETEVENT : int {
  SOCKETEVENT_NONE = 0,  // the list is empty; never posted
  SOCKETEVENT_RESOLVING = 1,
  SOCKETEVENT_CONNECTING = 2,
  SOCKETEVENT_CONNECTED = 3,
  SOCKETEVENT_CLOSED = 4,
  SOCKETEVENT_CONNECT_FAILED = 9,
};

// One posted event and what it hands over to the frame thread.
struct SocketEventRecord {
  SocketEventRecord() = default;
  SocketEventRecord(SOCKETEVENT posted, int by) : event(posted), attempt(by) {}

  SOCKETEVENT event = SOCKETEVENT_NONE;
  int attempt = 0;    // the attempt that posted it; 0 for Close
  int fd = -1;        // the connected descriptor, with SOCKETEVENT_CONNECTED
  std::string host;   // the host as the attempt left it, with SOCKETEVENT_CONNECTED and _CONNECT_FAILED
  int errorCode = 0;  // the attempt's result, with SOCKETEVENT_CONNECT_FAILED
};
