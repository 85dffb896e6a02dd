/*
 * Looks at each header without consuming it and decides from id and length whether to wait for the
 * body, pass the frame over or build a message from it. Bodies are unscrambled in place in the
 * input ring, then read by the message itself. discardLeft_ carries an unfinished skip from one
 * call to the next, so next settles it before anything else. The caller repeats next until it
 * answers kWaiting, as NetManager does.
 */
#include "ClientCore/net/FrameReader.h"

#include <algorithm>

#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/net/SocketInputStream.h"
#include "Platform/core/Log.h"

namespace {

constexpr unsigned kLengthMask = 0x00FFFFFF;
constexpr unsigned kKeyShift = 24;

struct Header {
  std::uint16_t id;
  unsigned length;
  std::uint8_t key;
};

// Both fields are little-endian and are put together byte by byte, whatever the machine's own
// order. The bytes 2E 00 05 00 00 37 give id 46, the word 0x37000005, and from it length 5 and key
// 0x37.
Header parseHeader(const unsigned char* bytes) {
  Header header;
  header.id = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  std::uint32_t word = static_cast<std::uint32_t>(bytes[2]) | static_cast<std::uint32_t>(bytes[3]) << 8 |
                       static_cast<std::uint32_t>(bytes[4]) << 16 | static_cast<std::uint32_t>(bytes[5]) << 24;
  header.length = word & kLengthMask;
  header.key = static_cast<std::uint8_t>(word >> kKeyShift);
  return header;
}

}  // namespace

FrameReader::Outcome FrameReader::next(SocketInputStream& in, Packet*& message) {
  message = nullptr;
  // Until the rest of a skipped frame has gone by, the next bytes are body, and reading them as a
  // header would put the stream out of step.
  if (!discardPending(in)) {
    return Outcome::kWaiting;
  }
  unsigned char bytes[kHeaderLength];
  if (!in.Peek(reinterpret_cast<char*>(bytes), kHeaderLength)) {
    return Outcome::kWaiting;
  }
  Header header = parseHeader(bytes);
  // Tested before the registry is asked for a size, so it is only asked about ids below the limit.
  if (header.id >= kIdLimit) {
    logRecent("Invalid Packet");
    platform::Log::write("Invalid Packet[%d]!", header.id);
    discard(in, header.length + kHeaderLength);
    return Outcome::kSkipped;
  }
  // An oversized body is passed over as it arrives instead of being
  // buffered whole first: its length word alone may claim 16 MB.
  unsigned maximum = registry_->GetPacketMaxSize(header.id);
  if (header.length > maximum) {
    logRecent("Packet size error");
    platform::Log::write("Packet size error![ID=%d](%u>%u)", header.id, header.length, maximum);
    discard(in, header.length + kHeaderLength);
    return Outcome::kSkipped;
  }
  // Nothing has been consumed yet, so the next call peeks at the same header again.
  if (in.Length() < header.length + kHeaderLength) {
    return Outcome::kWaiting;
  }
  // Done only once the whole body is there, because a second pass over the same bytes would undo
  // the XOR.
  unscramble(in, header.length, header.key);
  Packet* created = registry_->CreatePacket(header.id);
  if (created == nullptr) {
    logRecent("Create Packet error");
    in.Skip(header.length + kHeaderLength);
    return Outcome::kSkipped;
  }
  created->setSequence(header.key);
  Outcome outcome = readBody(in, created, header.id, header.length);
  if (outcome == Outcome::kMessage) {
    message = created;
  }
  return outcome;
}

FrameReader::Outcome FrameReader::readBody(SocketInputStream& in, Packet* message, std::uint16_t id, unsigned length) {
  bool read = in.ReadPacket(message);
  // Taken before EndFrame closes the frame, since the check below needs to know how much the
  // reader left.
  unsigned unread = in.FrameRemaining();
  in.EndFrame();  // the frame is passed whole whatever the reader did
  if (!read) {
    logRecent("Read Packet error");
    platform::Log::write("Read Packet error![ID=%d]", id);
    registry_->RemovePacket(message);
    return Outcome::kDropped;
  }
  // A reader that succeeded but stopped early is dropped too. With a body of 10 and 3 bytes
  // unread, the log shows 16 expected and 13 read.
  if (unread != 0) {
    platform::Log::write("读消息包错误，包号：%d，应读长度：%u，实读长度：%u", id, length + kHeaderLength,
                         length + kHeaderLength - unread);
    // The caller gets no pointer with kDropped, so the message goes back to the registry here.
    registry_->RemovePacket(message);
    return Outcome::kDropped;
  }
  remember(id);
  return Outcome::kMessage;
}

bool FrameReader::discardPending(SocketInputStream& in) {
  if (discardLeft_ == 0) {
    return true;
  }
  // Takes no more than has arrived. Skipping 5006 bytes with 1000 buffered leaves 4006 for later
  // calls.
  unsigned now = std::min(discardLeft_, in.Length());
  in.Skip(now);
  discardLeft_ -= now;
  return discardLeft_ == 0;
}

void FrameReader::discard(SocketInputStream& in, unsigned length) {
  // Overwrites the count, which is 0 at this point because next gets past its first check only
  // when no skip is left.
  discardLeft_ = length;
  discardPending(in);
}

void FrameReader::unscramble(SocketInputStream& in, unsigned length, std::uint8_t key) {
  char* ring = in.buffer();
  unsigned capacity = in.capacity();
  // The body may start or continue past the ring's end. With a capacity of 1024 and a read
  // position of 1020 it starts at 1026 % 1024 = 2.
  unsigned at = (in.readPosition() + kHeaderLength) % capacity;
  for (unsigned i = 0; i < length; ++i) {
    ring[at] = static_cast<char>(ring[at] ^ key);
    at = at + 1 == capacity ? 0 : at + 1;
  }
}

void FrameReader::logRecent(const char* what) const {
  // Ids appear in slot order, not by age: once the list is full, the oldest is at Idx and the
  // newest just before it. Slots not yet used show 0.
  platform::Log::write("%s, Old Packet List[%d,%d,%d,%d,%d,%d,%d,%d,%d,%d], Idx=%u", what, recent_[0], recent_[1],
                       recent_[2], recent_[3], recent_[4], recent_[5], recent_[6], recent_[7], recent_[8], recent_[9],
                       recentIndex_);
}

void FrameReader::remember(std::uint16_t id) {
  recent_[recentIndex_] = id;
  recentIndex_ = (recentIndex_ + 1) % kRecentCount;
}
