#pragma once

#include <sys/select.h>
#include <sys/socket.h>

#include <cstddef>

// Thin wrappers of the POSIX socket calls with the result conventions the
// streams rely on.
namespace SocketAPI {

// A read or send that would block.
inline constexpr int kWouldBlock = -100;

int socket_ex(int domain, int type, int protocol);
// 1 on success, 0 on failure (errno kept).
int connect_ex(int fd, const sockaddr* address, socklen_t length);
// 1 on success, 0 on failure.
int getsockopt_ex(int fd, int level, int name, void* value, socklen_t* length);
// 0 on success; on failure 1 EBADF, 2 ENOTSOCK, 3 ENOPROTOOPT, 4 EFAULT, 5 any other.
int getsockopt_ex2(int fd, int level, int name, void* value, socklen_t* length);
// Bytes sent, kWouldBlock, or -1. Never raises SIGPIPE on a closed peer.
int send_ex(int fd, const void* data, std::size_t length, int flags);
// Bytes read, kWouldBlock, 0 when the peer closed, or -1.
int recv_ex(int fd, void* data, std::size_t length, int flags);
int closesocket_ex(int fd);
int setsocketnonblocking_ex(int fd, bool on);
// Sends each write at once instead of holding a small one back until the
// peer acknowledges the last (TCP_NODELAY). 1 on success, 0 on failure.
int setsocketnodelay_ex(int fd);
// Bytes waiting to be read; 0 when that cannot be told.
unsigned availablesocket_ex(int fd);
// The plain readiness poll of the sets; descriptors at or above FD_SETSIZE
// cannot be put into a set, so callers that may hold one use poll instead.
int select_ex(int maxFd, fd_set* readSet, fd_set* writeSet, fd_set* errorSet, timeval* timeout);

}  // namespace SocketAPI
