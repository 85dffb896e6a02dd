#pragma once

#include <cstdint>

#include "Platform/core/Object.h"

class SocketInputStream;
class SocketOutputStream;
class Player;

// Handler results.
enum : int {
  EXECUTE_DONE = 2,  // the dispatcher destroys the message
  EXECUTE_KEEP = 3,  // the handler kept the message
};

// Base of every protocol message. A message class is its id, its maximum
// body size, its fields and one Read (server messages) or Write (requests):
//
//   class SCQueueLen : public Packet {
//    public:
//     static constexpr std::uint16_t kId = 25;
//     static constexpr unsigned kMaxSize = 4;
//     bool Read(SocketInputStream& in) override { in.ReadInt(m_nLen); return in.ok(); }
//     ...
//   };
//
// A reader never checks lengths itself: the input stream is confined to the
// message's frame and fails stickily when a field runs past it (see
// SocketInputStream).
class Packet : public platform::Object {
 public:
  virtual void CleanUp() {}
  virtual bool Read(SocketInputStream& in) = 0;
  virtual bool Write(SocketOutputStream& out) const = 0;
  virtual int Execute(Player* myself) = 0;
  virtual std::uint16_t GetPacketID() const = 0;
  virtual unsigned GetPacketSize() const = 0;
  virtual int CheckPacket() { return 1; }
  // True for a message of a blocking id that answers the player's own
  // request rather than pacing the table's story: it is handled at once,
  // while another message's block runs, and leaves that block in place.
  virtual bool PassesBlock() const { return false; }

  std::uint8_t sequence() const { return m_btSequence; }
  void setSequence(std::uint8_t sequence) { m_btSequence = sequence; }

 private:
  std::uint8_t m_btSequence = 0;
};
