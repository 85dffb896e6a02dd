/*
 * Turns POSIX socket results into the codes that callers such as Socket test for. The wrappers
 * hold no state and work on the descriptor passed in. Success is not coded alike throughout:
 * getsockopt_ex gives 1 for it, getsockopt_ex2 gives 0.
 */
#include "ClientCore/net/SocketAPI.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace SocketAPI {

// SOCK_CLOEXEC keeps the descriptor from being inherited by a program started with exec.
int socket_ex(int domain, int type, int protocol) { return ::socket(domain, type | SOCK_CLOEXEC, protocol); }

int connect_ex(int fd, const sockaddr* address, socklen_t length) {
  // On a non-blocking socket a connect still under way also gives 0, with errno set to
  // EINPROGRESS.
  return ::connect(fd, address, length) == 0 ? 1 : 0;
}

int getsockopt_ex(int fd, int level, int name, void* value, socklen_t* length) {
  return ::getsockopt(fd, level, name, value, length) == 0 ? 1 : 0;
}

int getsockopt_ex2(int fd, int level, int name, void* value, socklen_t* length) {
  if (::getsockopt(fd, level, name, value, length) == 0) {
    return 0;
  }
  switch (errno) {
    case EBADF:
      return 1;
    case ENOTSOCK:
      return 2;
    case ENOPROTOOPT:
      return 3;
    case EFAULT:
      return 4;
    default:
      return 5;
  }
}

int send_ex(int fd, const void* data, std::size_t length, int flags) {
  ssize_t sent;
  do {
    sent = ::send(fd, data, length, flags | MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
    return kWouldBlock;
  }
  return static_cast<int>(sent);
}

int recv_ex(int fd, void* data, std::size_t length, int flags) {
  ssize_t received;
  do {
    received = ::recv(fd, data, length, flags);
  } while (received < 0 && errno == EINTR);
  // Kept apart from 0, which means the peer closed, so an idle connection is not taken for an
  // ended one.
  if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
    return kWouldBlock;
  }
  return static_cast<int>(received);
}

int closesocket_ex(int fd) {
  ::close(fd);
  return 1;
}

int setsocketnonblocking_ex(int fd, bool on) {
  // The current flags are read first so that only O_NONBLOCK changes and the others survive.
  int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0) {
    return 1;
  }
  flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
  ::fcntl(fd, F_SETFL, flags);
  return 1;
}

int setsocketnodelay_ex(int fd) {
  int on = 1;
  return ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0 ? 1 : 0;
}

unsigned availablesocket_ex(int fd) {
  int waiting = 0;
  if (::ioctl(fd, FIONREAD, &waiting) < 0 || waiting < 0) {
    return 0;
  }
  return static_cast<unsigned>(waiting);
}

int select_ex(int maxFd, fd_set* readSet, fd_set* writeSet, fd_set* errorSet, timeval* timeout) {
  // select expects the highest descriptor plus one as maxFd and overwrites the sets with those
  // ready, so they must be refilled before another call.
  return ::select(maxFd, readSet, writeSet, errorSet, timeout);
}

}  // namespace SocketAPI
