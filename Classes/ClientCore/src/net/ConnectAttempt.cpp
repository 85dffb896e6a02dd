/*
 * Opens a socket, looks the host up if it is a name, starts the connect and polls until it ends,
 * times out or is cancelled. run brackets this with events: connecting first, then either
 * connected or a failed and closed pair. The descriptor belongs to this code until the connected
 * event carries it away, and the failure paths close it before reporting. cancelled_ and wakeFd_
 * are how the owner's thread reaches the worker.
 */
#include "ClientCore/net/ConnectAttempt.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketAPI.h"
#include "ClientCore/net/SocketEventList.h"
#include "Platform/core/Log.h"

namespace {

constexpr std::size_t kAddressText = 20;

}  // namespace

ConnectAttempt::ConnectAttempt(int id, std::string host, int port, std::shared_ptr<SocketEventList> events)
    : id_(id), host_(std::move(host)), port_(port), events_(std::move(events)) {
  // If this fails, wakeFd_ stays negative: the poll then watches the socket alone, and a cancel is
  // noticed only when that poll returns. Non-blocking keeps cancel from ever waiting in its write.
  wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

// The order matters: the thread may still be polling wakeFd_, so it is joined before the
// descriptor is closed. Cancelling does not interrupt a name lookup, so the join can last as long
// as the lookup does.
ConnectAttempt::~ConnectAttempt() {
  cancel();
  if (thread_.joinable()) {
    thread_.join();
  }
  if (wakeFd_ >= 0) {
    ::close(wakeFd_);
  }
}

bool ConnectAttempt::start() {
  try {
    thread_ = std::thread(&ConnectAttempt::run, this);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void ConnectAttempt::cancel() {
  // Set before the wake-up write, so that a wait woken by it finds the flag already true.
  cancelled_.store(true);
  if (wakeFd_ >= 0) {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(wakeFd_, &one, sizeof one);
  }
}

bool ConnectAttempt::isIPString(const char* text) {
  if (text == nullptr) {
    return true;
  }
  for (; *text != '\0'; ++text) {
    // Only the characters are checked, not the form: "1.2.3" passes and goes to inet_addr without
    // a lookup.
    if ((*text < '0' || *text > '9') && *text != '.') {
      return false;
    }
  }
  return true;
}

void ConnectAttempt::run() {
  events_->add({SOCKETEVENT_CONNECTING, id_});
  // Both locals are passed by reference: the handler below can close a descriptor opened before
  // the throw, and a successful lookup replaces the name with its address for the events.
  int fd = -1;
  std::string host = host_;
  int result = kException;
  try {
    result = connectOnce(fd, host);
  } catch (...) {
    // Only the library can throw here (out of memory); the attempt fails.
    if (fd >= 0) {
      SocketAPI::closesocket_ex(fd);
      fd = -1;
    }
    result = kException;
  }
  if (result == kConnected) {
    SocketEventRecord connected{SOCKETEVENT_CONNECTED, id_};
    connected.fd = fd;
    connected.host = host;
    events_->add(std::move(connected));
    return;
  }
  if (result != kCancelled) {
    platform::Log::write("ConnectThread return:%d", result);
  }
  SocketEventRecord failed{SOCKETEVENT_CONNECT_FAILED, id_};
  failed.errorCode = result;
  failed.host = host;  // the dotted address when a lookup succeeded
  // The closed event is needed besides the failure: it is the one by which NetManager marks the
  // attempt finished and lets it be reaped.
  events_->addPair(std::move(failed), {SOCKETEVENT_CLOSED, id_});
}

int ConnectAttempt::connectOnce(int& fd, std::string& host) {
  fd = SocketAPI::socket_ex(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) {
    return kNoSocket;
  }
  if (!isIPString(host.c_str())) {
    events_->add({SOCKETEVENT_RESOLVING, id_});
    char address[kAddressText] = {};
    if (!Socket::getIPWithHostName(host.c_str(), address, sizeof address)) {
      platform::Log::write("解析域名失败！");
      SocketAPI::closesocket_ex(fd);
      fd = -1;
      return kLookupFailed;
    }
    host = address;
  }
  // Must precede the connect, which would otherwise block out of reach of both the deadline and
  // cancel.
  SocketAPI::setsocketnonblocking_ex(fd, true);
  SocketAPI::setsocketnodelay_ex(fd);
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_addr.s_addr = inet_addr(host.substr(0, Socket::kHostLength).c_str());
  target.sin_port = htons(static_cast<std::uint16_t>(port_));
  // Cleared so that an EINPROGRESS left from an earlier call cannot be taken for this connect's.
  errno = 0;
  int result = kConnected;
  // The wrapper's 0 means failure here; any other value is a connect completed at once, which
  // needs no wait.
  if (SocketAPI::connect_ex(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
    if (errno != EINPROGRESS) {
      platform::Log::write("socket connect 错误码：%d", errno);
      result = kConnectFailed;
    } else {
      result = waitConnected(fd);
    }
  }
  if (result != kConnected) {
    SocketAPI::closesocket_ex(fd);
    fd = -1;
  }
  return result;
}

int ConnectAttempt::waitConnected(int fd) {
  using std::chrono::steady_clock;
  // The deadline is fixed once and the remainder worked out on each pass, so interruptions do not
  // lengthen the wait: a signal after 1200 ms leaves 3800 ms.
  auto deadline = steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  pollfd watched[2] = {{fd, POLLOUT, 0}, {wakeFd_, POLLIN, 0}};
  for (;;) {
    if (cancelled_.load()) {
      return kCancelled;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) {
      errno = ETIMEDOUT;
      return kTimedOut;
    }
    int ready = ::poll(watched, wakeFd_ >= 0 ? 2 : 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready < 0) {
      return kWaitFailed;
    }
    // Checked again before the socket's state, so a cancel wins even over a connect that completed
    // at the same moment.
    if (cancelled_.load()) {
      return kCancelled;
    }
    if (ready == 0) {
      errno = ETIMEDOUT;
      return kTimedOut;
    }
    if ((watched[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      break;
    }
  }
  // A refused connect also ends the poll, so the socket's pending error decides. Reading it clears
  // it, hence the copy into errno.
  int pending = 0;
  socklen_t length = sizeof pending;
  if (SocketAPI::getsockopt_ex(fd, SOL_SOCKET, SO_ERROR, &pending, &length) == 0) {
    return kWaitFailed;
  }
  if (pending != 0) {
    errno = pending;
    return kPendingError;
  }
  // Connected only when writable with no pending error.
  return (watched[0].revents & POLLOUT) != 0 ? kConnected : kWaitFailed;
}
