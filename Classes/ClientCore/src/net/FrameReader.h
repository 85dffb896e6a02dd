#pragma once

#include <array>
#include <cstdint>

class Packet;
class PacketFactoryManager;
class SocketInputStream;

// Cuts the received byte stream into frames: a 16-bit id, a 32-bit word with
// the body length in bits 0-23 and the sequence byte in bits 24-31, then the
// body, every byte XORed with the sequence byte. Each whole frame becomes a
// message made by the registry and read inside the frame's gate; a frame
// that cannot become one is logged and skipped whole, so the stream stays in
// step and the connection stays open.
class FrameReader {
 public:
  enum class Outcome {
    kWaiting,  // no whole frame is buffered yet
    kMessage,  // a message was read; it is the caller's
    kSkipped,  // a frame with a bad id, size or no factory was passed over
    kDropped,  // a message whose body did not read as its layout was dropped
  };

  static constexpr unsigned kHeaderLength = 6;
  static constexpr std::uint16_t kIdLimit = 600;
  static constexpr unsigned kRecentCount = 10;

  explicit FrameReader(PacketFactoryManager* registry) : registry_(registry) {}

  // Reads the next frame; message is set with kMessage only.
  Outcome next(SocketInputStream& in, Packet*& message);
  // Forgets a frame half passed over, when the stream is emptied.
  void reset() { discardLeft_ = 0; }
  void setRegistry(PacketFactoryManager* registry) { registry_ = registry; }

 private:
  bool discardPending(SocketInputStream& in);
  // Skips a frame, now or as its bytes arrive, without buffering it whole.
  void discard(SocketInputStream& in, unsigned length);
  void unscramble(SocketInputStream& in, unsigned length, std::uint8_t key);
  Outcome readBody(SocketInputStream& in, Packet* message, std::uint16_t id, unsigned length);
  void logRecent(const char* what) const;
  void remember(std::uint16_t id);

  PacketFactoryManager* registry_;
  unsigned discardLeft_ = 0;
  // The ids of the last messages received intact, for the receive error
  // logs, and the slot the next one goes in.
  std::array<std::uint16_t, kRecentCount> recent_{};
  unsigned recentIndex_ = 0;
};
