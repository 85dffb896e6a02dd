// Framing and every reader of the receive stream, fed from a local socket in
// chunks whose sizes the input chooses.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "ClientCore/net/FrameReader.h"
#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketInputStream.h"
#include "Platform/core/Log.h"

namespace {

// Four message types, ids 3, 10, 11 and 12, read the stream in different ways while raw input is
// pushed through a socket pair into one frame reader. The first input byte sets the chunk size;
// the rest is taken as frames, headers included, so ids and lengths are arbitrary too. After each
// chunk the stream is filled and drained, so a frame may stay half received between rounds. The
// registry lasts for the whole process, while the sockets, stream and frame reader are made anew
// for each input.
template <std::uint16_t Id, unsigned Max>
class FuzzMessage : public Packet {
 public:
  static constexpr std::uint16_t kId = Id;
  static constexpr unsigned kMaxSize = Max;
  bool Write(SocketOutputStream&) const override { return true; }
  int Execute(Player*) override { return EXECUTE_DONE; }
  std::uint16_t GetPacketID() const override { return Id; }
  unsigned GetPacketSize() const override { return 0; }
};

// Every reader once, in a fixed order.
class EveryReader : public FuzzMessage<10, 4096> {
 public:
  // The results are ignored, so when a short body makes one reader fail, those after it still run
  // on the state it left.
  bool Read(SocketInputStream& in) override {
    std::uint8_t byte;
    char small;
    std::uint16_t word;
    std::int16_t smallInt;
    std::int32_t integer;
    std::uint32_t dword;
    std::int64_t wide;
    in.ReadByte(byte);
    in.ReadShort(small);
    in.ReadWord(word);
    in.ReadSmallInt(smallInt);
    in.ReadInt(integer);
    in.ReadDWord(dword);
    in.ReadInt64(wide);
    in.ReadStr(name_);
    in.ReadStr(tiny_);
    in.ReadPasStr(pas_, 16);
    in.ReadLongStr(long_);
    in.ReadLongStr(allocated_);
    char bytes[3];
    in.Peek(bytes, 3);
    in.Read(bytes, 3);
    in.Skip(1);
    return true;
  }

 private:
  char name_[41] = {};
  char tiny_[5] = {};
  char pas_[33] = {};
  char long_[64] = {};
  std::string allocated_;
};

// Readers in the order the body's own bytes choose, until the frame ends.
class ScriptedReader : public FuzzMessage<11, 65535> {
 public:
  bool Read(SocketInputStream& in) override {
    std::uint8_t op = 0;
    // Each pass takes at least the op byte, so the loop cannot outlast the body.
    while (in.ok() && in.ReadByte(op) == 1) {
      readOne(in, op);
    }
    return true;
  }

 private:
  void readOne(SocketInputStream& in, std::uint8_t op) {
    std::uint16_t word;
    std::int32_t integer;
    std::int64_t wide;
    char bytes[8];
    // One byte picks both the reader and its size argument: 21 gives 21 % 9 = 3, a ReadStr with
    // the limit 1 + 21 % 64 = 22.
    switch (op % 9) {
      case 0:
        in.ReadWord(word);
        break;
      case 1:
        in.ReadInt(integer);
        break;
      case 2:
        in.ReadInt64(wide);
        break;
      case 3:
        in.ReadStr(text_, 1 + op % sizeof text_);
        break;
      case 4:
        in.ReadPasStr(text_, sizeof text_, op % 40);
        break;
      case 5:
        in.ReadLongStr(text_, 1 + op % sizeof text_);
        break;
      case 6:
        in.ReadLongStr(allocated_);
        break;
      case 7:
        in.Read(bytes, 1 + op % sizeof bytes);
        break;
      default:
        // The count can be zero: op 80 lands here and skips nothing.
        in.Skip(op % 16);
        break;
    }
  }

  char text_[64] = {};
  std::string allocated_;
};

class Login : public FuzzMessage<3, 16> {
 public:
  bool Read(SocketInputStream& in) override {
    std::uint8_t result;
    in.ReadByte(result);
    return true;
  }
};

class Large : public FuzzMessage<12, 200000> {
 public:
  // An empty body counts as read too, whatever Skip returns for a length of zero.
  bool Read(SocketInputStream& in) override { return in.Skip(in.FrameRemaining()) || in.FrameRemaining() == 0; }
};

PacketFactoryManager& registry() {
  // Built on the first call and never deleted, so it outlives every stream and message made from
  // it.
  static PacketFactoryManager* made = [] {
    auto* built = new PacketFactoryManager();
    built->AddFactory(new PacketFactoryOf<EveryReader>());
    built->AddFactory(new PacketFactoryOf<ScriptedReader>());
    built->AddFactory(new PacketFactoryOf<Login>());
    built->AddFactory(new PacketFactoryOf<Large>());
    return built;
  }();
  return *made;
}

void drain(FrameReader& reader, SocketInputStream& in) {
  for (;;) {
    Packet* message = nullptr;
    // Only kWaiting ends the loop; after any other outcome the next frame is tried, even when no
    // message came out.
    if (reader.next(in, message) == FrameReader::Outcome::kWaiting) {
      return;
    }
    if (message != nullptr) {
      registry().RemovePacket(message);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::setSink([](std::string_view) {});
  registry();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
    return 0;
  }
  Socket socket;
  socket.adopt(fds[0], "127.0.0.1", 0);
  // Sender and receiver share one thread, so a Fill that blocked on an empty socket would wait
  // forever.
  socket.setNonBlocking(true);
  // A small ring, so that frames wrap it and make it grow.
  SocketInputStream in(&socket, 16, 98304);
  FrameReader reader(&registry());
  // Between 1 and 64 bytes: a first byte of 200 gives 9, and a 20 byte input is then sent as 9, 9
  // and 1.
  std::size_t chunk = 1 + data[0] % 64;
  for (std::size_t at = 1; at < size; at += chunk) {
    std::size_t length = std::min(chunk, size - at);
    ::send(fds[1], data + at, length, MSG_NOSIGNAL);
    in.Fill();
    drain(reader, in);
  }
  ::close(fds[1]);
  return 0;
}
