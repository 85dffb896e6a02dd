#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/support/LoopbackListener.h"

// The game server's end of a loopback connection, and frames written the way
// the wire layout gives them: a 16-bit id, a 32-bit word of the body length
// and the key in its top byte, then the body XORed with the key.
class LoopbackServer {
 public:
  using Bytes = std::vector<unsigned char>;

  ~LoopbackServer() { dropClient(); }

  // A port nothing listens on.
  static int refusedPort() {
    LoopbackServer closed;
    return closed.port();
  }

  int port() const { return listener_.port(); }

  // Accepts the client's connection, waiting at most two seconds.
  bool accept() {
    pollfd watched{listener_.socket(), POLLIN, 0};
    if (::poll(&watched, 1, 2000) <= 0) {
      return false;
    }
    dropClient();
    client_ = ::accept(listener_.socket(), nullptr, nullptr);
    return client_ >= 0;
  }
  void dropClient() {
    if (client_ >= 0) {
      ::close(client_);
      client_ = -1;
    }
  }

  // Holds back this end's acknowledgements (delayed-ACK mode, at least
  // 40 ms), as a busy server does; the kernel may leave the mode again, so a
  // test asks before each exchange.
  void delayAcknowledgements() const {
    int off = 0;
    ::setsockopt(client_, IPPROTO_TCP, TCP_QUICKACK, &off, sizeof off);
  }

  void send(const Bytes& bytes) const { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  static Bytes frame(std::uint16_t id, const Bytes& body, std::uint8_t key) {
    auto length = static_cast<std::uint32_t>(body.size());
    Bytes bytes = {static_cast<unsigned char>(id & 0xFF),
                   static_cast<unsigned char>(id >> 8),
                   static_cast<unsigned char>(length & 0xFF),
                   static_cast<unsigned char>((length >> 8) & 0xFF),
                   static_cast<unsigned char>((length >> 16) & 0xFF),
                   key};
    for (unsigned char byte : body) {
      bytes.push_back(byte ^ key);
    }
    return bytes;
  }

  // A frame the client sent: id, key and the body as it was before scrambling.
  struct Frame {
    std::uint16_t id;
    std::uint8_t key;
    Bytes body;
  };

  // Reads whole frames the client sent, waiting at most a second for each.
  std::vector<Frame> receiveFrames(std::size_t count) {
    std::vector<Frame> frames;
    while (frames.size() < count) {
      if (!parseOne(frames)) {
        if (!receiveMore()) {
          break;
        }
      }
    }
    return frames;
  }

  // Whether anything at all arrives within a short wait.
  bool anythingArrives(int waitMs = 50) {
    pollfd watched{client_, POLLIN, 0};
    return !pending_.empty() || ::poll(&watched, 1, waitMs) > 0;
  }

 private:
  bool receiveMore() {
    pollfd watched{client_, POLLIN, 0};
    if (::poll(&watched, 1, 1000) <= 0) {
      return false;
    }
    unsigned char chunk[65536];
    ssize_t got = ::recv(client_, chunk, sizeof chunk, 0);
    if (got <= 0) {
      return false;
    }
    pending_.insert(pending_.end(), chunk, chunk + got);
    return true;
  }

  bool parseOne(std::vector<Frame>& frames) {
    if (pending_.size() < 6) {
      return false;
    }
    std::uint32_t length = pending_[2] | pending_[3] << 8 | pending_[4] << 16;
    if (pending_.size() < 6 + length) {
      return false;
    }
    Frame frame{static_cast<std::uint16_t>(pending_[0] | pending_[1] << 8), pending_[5], {}};
    for (std::uint32_t i = 0; i < length; ++i) {
      frame.body.push_back(pending_[6 + i] ^ frame.key);
    }
    pending_.erase(pending_.begin(), pending_.begin() + 6 + length);
    frames.push_back(frame);
    return true;
  }

  platform::testing::LoopbackListener listener_{4};
  int client_ = -1;
  Bytes pending_;
};
