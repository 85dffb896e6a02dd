#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketAPI.h"
#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"

// A connected pair of local sockets: the streams use one end, the test
// writes and reads raw bytes at the other.
class StreamPair {
 public:
  StreamPair(unsigned inputSize = 64, unsigned outputSize = 64, unsigned outputMax = 102400)
      : in(&socket, inputSize, 98304), out(&socket, outputSize, outputMax) {
    int fds[2];
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
    socket.adopt(fds[0], "127.0.0.1", 0);
    socket.setNonBlocking(true);
    peer = fds[1];
  }
  ~StreamPair() {
    if (peer >= 0) {
      ::close(peer);
    }
  }

  void send(const std::vector<unsigned char>& bytes) const { ::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  void send(const std::string& bytes) const { ::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Puts bytes into the input ring as the next Fill receives them.
  void feed(const std::vector<unsigned char>& bytes) {
    send(bytes);
    in.Fill();
  }
  std::vector<unsigned char> receiveAll() const {
    std::vector<unsigned char> bytes;
    unsigned char chunk[4096];
    for (;;) {
      ssize_t got = ::recv(peer, chunk, sizeof chunk, MSG_DONTWAIT);
      if (got <= 0) {
        return bytes;
      }
      bytes.insert(bytes.end(), chunk, chunk + got);
    }
  }
  void closePeer() {
    ::close(peer);
    peer = -1;
  }

  Socket socket;
  SocketInputStream in;
  SocketOutputStream out;
  int peer = -1;
};
