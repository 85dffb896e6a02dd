#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ClientCore/net/Packet.h"
#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"

// Hand-written message bodies and a stream to read them from.
namespace wire {

using Bytes = std::vector<std::uint8_t>;

inline Bytes i32(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

inline Bytes i16(std::int16_t value) {
  const auto v = static_cast<std::uint16_t>(value);
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
}

inline Bytes repeat(std::size_t count, std::uint8_t byte) { return Bytes(count, byte); }

inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

// What reading one body gave.
struct ReadOutcome {
  bool read = false;      // Read's own answer
  bool streamOk = false;  // the stream's error flag was clear afterwards
  unsigned left = 0;      // bytes of the frame the reader did not take

  bool clean() const { return read && streamOk && left == 0; }
};

// Feeds bodies through a connected socket pair into a real input stream and
// reads each as one frame.
class Feed {
 public:
  Feed() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) {
      socket_.adopt(fds[0], "pair", 0);
      socket_.setNonBlocking(true);
      writer_ = fds[1];
    }
  }
  ~Feed() {
    if (writer_ >= 0) {
      close(writer_);
    }
  }
  Feed(const Feed&) = delete;
  Feed& operator=(const Feed&) = delete;

  ReadOutcome read(Packet& message, const Bytes& body) {
    ReadOutcome outcome;
    if (!body.empty()) {
      if (::write(writer_, body.data(), body.size()) != static_cast<ssize_t>(body.size())) {
        return outcome;
      }
      if (in_.Fill() != static_cast<int>(body.size())) {
        return outcome;
      }
    }
    in_.BeginFrame(static_cast<unsigned>(body.size()));
    outcome.read = message.Read(in_);
    outcome.streamOk = in_.ok();
    outcome.left = in_.FrameRemaining();
    in_.EndFrame();
    return outcome;
  }

  bool valid() const { return writer_ >= 0; }

 private:
  static constexpr unsigned kRing = 4096;
  static constexpr unsigned kMost = 65536;

  Socket socket_;
  int writer_ = -1;
  SocketInputStream in_{&socket_, kRing, kMost};
};

// The body a request writes, taken from an output stream with no socket.
inline Bytes written(const Packet& request, bool* wrote) {
  SocketOutputStream out(nullptr, 256, 4096);
  *wrote = request.Write(out);
  const char* data = out.buffer();
  Bytes body;
  for (unsigned k = out.sendPosition(); k < out.writePosition(); ++k) {
    body.push_back(static_cast<std::uint8_t>(data[k]));
  }
  return body;
}

}  // namespace wire
