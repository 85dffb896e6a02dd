/*
 * Owns one descriptor together with the address it was given, and passes the system calls on to
 * SocketAPI. A descriptor comes either from create, followed by connect, or ready-made through
 * adopt; it leaves through close or release. Both exits reset fd_ to -1 and clear the address, so
 * a later close or the destructor finds nothing left to close.
 */
#include "ClientCore/net/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>
#include <utility>

#include "ClientCore/net/SocketAPI.h"
#include "Platform/core/Log.h"

Socket::~Socket() { close(); }

bool Socket::create() {
  // Closing first keeps a descriptor still held from leaking when create is called again.
  close();
  fd_ = SocketAPI::socket_ex(AF_INET, SOCK_STREAM, 0);
  address_ = {};
  address_.sin_family = AF_INET;
  return fd_ != -1;
}

void Socket::close() {
  // Every valid descriptor is closed, whatever its pending error says, so
  // that none is leaked.
  if (isValid()) {
    SocketAPI::closesocket_ex(fd_);
  }
  fd_ = -1;
  clearAddress();
}

bool Socket::connect(const char* host, unsigned port) {
  host_ = std::string(host != nullptr ? host : "").substr(0, kHostLength);
  port_ = port;
  return connect();
}

// inet_addr parses dotted text only and looks nothing up, so a host name has to go through
// getIPWithHostName first. Dotted IPv4 text has at most 15 characters and fits within kHostLength.
bool Socket::connect() {
  address_.sin_family = AF_INET;
  address_.sin_addr.s_addr = inet_addr(host_.c_str());
  address_.sin_port = htons(static_cast<std::uint16_t>(port_));
  return SocketAPI::connect_ex(fd_, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) == 1;
}

void Socket::adopt(int fd, const char* host, unsigned port) {
  // Must come before the assignments below, since close also clears the host, port and address.
  close();
  fd_ = fd;
  host_ = std::string(host != nullptr ? host : "").substr(0, kHostLength);
  port_ = port;
  address_.sin_family = AF_INET;
  address_.sin_addr.s_addr = inet_addr(host_.c_str());
  address_.sin_port = htons(static_cast<std::uint16_t>(port_));
}

int Socket::release() {
  // With fd_ already -1, the destructor will not close what the caller now owns; the result is -1
  // when nothing was held.
  int fd = std::exchange(fd_, -1);
  clearAddress();
  return fd;
}

int Socket::send(const void* data, unsigned length, int flags) { return SocketAPI::send_ex(fd_, data, length, flags); }

int Socket::receive(void* data, unsigned length, int flags) { return SocketAPI::recv_ex(fd_, data, length, flags); }

unsigned Socket::available() const { return isValid() ? SocketAPI::availablesocket_ex(fd_) : 0; }

bool Socket::setNonBlocking(bool on) { return SocketAPI::setsocketnonblocking_ex(fd_, on) == 1; }

int Socket::isSockError() const {
  int error = 0;
  socklen_t length = sizeof error;
  // Reading SO_ERROR also resets it, so a second call can return 0 for an error the first one
  // reported.
  if (SocketAPI::getsockopt_ex(fd_, SOL_SOCKET, SO_ERROR, &error, &length) == 0) {
    return -1;
  }
  return error;
}

bool Socket::getIPWithHostName(const char* name, char* buf, std::size_t size) {
  if (name == nullptr || buf == nullptr || size == 0) {
    return false;
  }
  addrinfo hints{};
  // Restricting the results to IPv4 is what makes the cast to sockaddr_in below valid.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // getaddrinfo, unlike gethostbyname, is safe on the connect thread.
  if (getaddrinfo(name, nullptr, &hints, &found) != 0 || found == nullptr) {
    platform::Log::write("getIPWithHostName:NULL!");
    return false;
  }
  const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  // Converted before freeaddrinfo, because address points into the list being freed. A buffer too
  // small for the text makes this false; 16 bytes hold any IPv4 address with its terminator.
  bool written = inet_ntop(AF_INET, &address->sin_addr, buf, static_cast<socklen_t>(size)) != nullptr;
  freeaddrinfo(found);
  return written;
}

void Socket::clearAddress() {
  address_ = {};
  host_.clear();
  port_ = 0;
}
