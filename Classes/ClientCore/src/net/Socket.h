#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <string>

// One IPv4 TCP socket descriptor.
class Socket {
 public:
  static constexpr std::size_t kHostLength = 23;  // characters kept of a host text

  Socket() = default;
  virtual ~Socket();
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // A new IPv4 stream socket; true when a descriptor was obtained.
  bool create();
  void close();
  // Keeps at most kHostLength characters of host, then connects.
  bool connect(const char* host, unsigned port);
  // Connects to the stored dotted address and port; errno is left for the caller.
  bool connect();
  // Takes over a descriptor another thread has connected; closes any held one.
  void adopt(int fd, const char* host, unsigned port);
  // Gives up the descriptor without closing it.
  int release();

  int send(const void* data, unsigned length, int flags = 0);
  int receive(void* data, unsigned length, int flags = 0);
  unsigned available() const;
  bool setNonBlocking(bool on);
  bool isValid() const { return fd_ != -1; }
  int getSOCKET() const { return fd_; }
  // The pending socket error, or -1 when it cannot be read.
  int isSockError() const;
  const std::string& host() const { return host_; }
  unsigned port() const { return port_; }

  // The first IPv4 address of a name as dotted text into buf.
  static bool getIPWithHostName(const char* name, char* buf, std::size_t size);

 private:
  void clearAddress();

  int fd_ = -1;
  sockaddr_in address_{};
  std::string host_;
  unsigned port_ = 0;
};
