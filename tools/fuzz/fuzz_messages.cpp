// Every receivable message's reader, through the real framing and registry:
// the first byte picks the game type, the next two the message id among the
// registered ones, the rest is the body.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ClientCore/net/FrameReader.h"
#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/protocol/CommonPackets.h"
#include "GAME/messages/GamePackets.h"
#include "GAME/table/TableGameType.h"
#include "Platform/core/Log.h"

namespace {

// The input's body is wrapped in a frame with a matching length and a registered id, then read
// through the client's own registry. Each input first switches the registry and the table to its
// game type, and only then lists the ids, because the set depends on that type. The frame is sent
// whole and read in a bounded number of rounds. The registered type carries over from one input to
// the next.
constexpr unsigned char kFourSeat = 0;
constexpr unsigned char kTwoPlayer = 2;

unsigned char registeredType = kFourSeat;

std::vector<std::uint16_t> registeredIds() {
  std::vector<std::uint16_t> ids;
  PacketFactoryManager* registry = PacketFactoryManager::singleton();
  for (std::uint16_t id = 0; id < PacketFactoryManager::kSlots; ++id) {
    if (registry->hasFactory(id)) {
      ids.push_back(id);
    }
  }
  return ids;
}

// Must stay the only place that changes the type after start, so that registeredType matches the
// registered set. The old set is taken out before the other goes in.
void useGameType(unsigned char type) {
  if (type == registeredType) {
    return;
  }
  if (type == kTwoPlayer) {
    GamePackets::finalizeDOVAUnique();
    GamePackets::initERMJUnique();
  } else {
    GamePackets::finalizeERMJUnique();
    GamePackets::initDOVAUnique();
  }
  registeredType = type;
  table::setGameType(type);
}

std::vector<std::uint8_t> frameOf(std::uint16_t id, const std::uint8_t* body, std::size_t size) {
  std::vector<std::uint8_t> frame;
  // The length keeps its low 24 bits, leaving the top byte zero. Id 0x0102 with a 5 byte body
  // gives 02 01 05 00 00 00, then the body.
  std::uint32_t word = static_cast<std::uint32_t>(size & 0xFFFFFF);
  frame.push_back(static_cast<std::uint8_t>(id));
  frame.push_back(static_cast<std::uint8_t>(id >> 8));
  for (int shift = 0; shift < 32; shift += 8) {
    frame.push_back(static_cast<std::uint8_t>(word >> shift));
  }
  frame.insert(frame.end(), body, body + size);
  return frame;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::setSink([](std::string_view) {});
  CommonPackets::init();
  GamePackets::init();
  GamePackets::initDOVAUnique();
  table::setGameType(kFourSeat);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) {
    return 0;
  }
  useGameType(data[0] % 2 == 0 ? kFourSeat : kTwoPlayer);
  static std::vector<std::uint16_t> ids;
  ids = registeredIds();
  // Low byte first: bytes 5 and 1 make 261, which picks index 1 among 10 ids.
  std::uint16_t id = ids[(data[1] | (data[2] << 8)) % ids.size()];
  std::vector<std::uint8_t> frame = frameOf(id, data + 3, size - 3);

  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
    return 0;
  }
  // Nothing is read until the whole frame has been sent, so the socket is asked for room to hold a
  // large one.
  int buffer = 1 << 20;
  ::setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
  Socket socket;
  socket.adopt(fds[0], "127.0.0.1", 0);
  socket.setNonBlocking(true);
  SocketInputStream in(&socket, 4096, 98304);
  FrameReader reader(PacketFactoryManager::singleton());
  ::send(fds[1], frame.data(), frame.size(), MSG_NOSIGNAL);
  ::close(fds[1]);
  // One Fill may bring only part of a frame, so waiting with bytes buffered earns another round;
  // 64 rounds bound the run.
  for (int round = 0; round < 64; ++round) {
    in.Fill();
    Packet* message = nullptr;
    FrameReader::Outcome outcome = reader.next(in, message);
    if (message != nullptr) {
      PacketFactoryManager::singleton()->RemovePacket(message);
    }
    if (outcome != FrameReader::Outcome::kWaiting || in.Length() == 0) {
      break;
    }
  }
  return 0;
}
