// Small messages received, parsed and freed per second.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/net/FrameReader.h"
#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketInputStream.h"
#include "Platform/core/Log.h"

namespace {

constexpr int kBatch = 1000;

// A chat-sized message: an int32 and a Str[41].
class SmallMessage : public Packet {
 public:
  static constexpr std::uint16_t kId = 22;
  static constexpr unsigned kMaxSize = 600;
  bool Read(SocketInputStream& in) override {
    // The reads follow the order in which frame() lays out the body: the int32 first, then the
    // text behind its length byte.
    in.ReadInt(value_);
    in.ReadStr(text_);
    return true;
  }
  // The benchmark only receives, so the sending half of the interface is left as stubs.
  bool Write(SocketOutputStream&) const override { return true; }
  int Execute(Player*) override { return EXECUTE_DONE; }
  std::uint16_t GetPacketID() const override { return kId; }
  unsigned GetPacketSize() const override { return 0; }

 private:
  std::int32_t value_ = 0;
  char text_[41] = {};
};

// Builds one message as bytes on the wire: a six-byte header with the id, the body length and the
// key, then the body XORed byte by byte with that key. The header itself stays plain. One byte
// carries each length, so the body must stay under 256 bytes. The 22-character ASCII text gives a
// body of 4 + 1 + 22 = 27 bytes and a message of 33.
std::string frame(const std::string& text, std::uint8_t key) {
  std::string body = {1, 0, 0, 0, static_cast<char>(text.size())};
  body += text;
  std::string bytes = {SmallMessage::kId, 0, static_cast<char>(body.size()), 0, 0, static_cast<char>(key)};
  for (char c : body) {
    bytes += static_cast<char>(c ^ key);
  }
  return bytes;
}

void parseBatches(benchmark::State& state, const std::string& text) {
  platform::Log::setSink([](std::string_view) {});
  PacketFactoryManager registry;
  registry.AddFactory(new PacketFactoryOf<SmallMessage>());
  std::string batch;
  for (int i = 0; i < kBatch; ++i) {
    // The cast wraps the key at 256, so messages 0, 256, 512 and 768 have key 0 and an unchanged
    // body.
    batch += frame(text, static_cast<std::uint8_t>(i));
  }
  int fds[2];
  ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
  // One thread both sends and reads, so a whole batch has to fit in the socket before the first
  // read. The ASCII batch takes 33,000 bytes, and the buffer asked for is 1 MiB.
  int size = 1 << 20;
  ::setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
  Socket socket;
  socket.adopt(fds[0], "127.0.0.1", 0);
  socket.setNonBlocking(true);
  SocketInputStream in(&socket, 65536, 98304);
  FrameReader reader(&registry);
  for (auto _ : state) {
    ::send(fds[1], batch.data(), batch.size(), 0);
    int parsed = 0;
    // A Fill may end in the middle of a message, so the loop counts parsed messages, not reads.
    while (parsed < kBatch) {
      in.Fill();
      Packet* message = nullptr;
      while (reader.next(in, message) == FrameReader::Outcome::kMessage) {
        registry.RemovePacket(message);
        ++parsed;
      }
    }
  }
  // Counts messages, not batches, which makes the reported rate messages per second.
  state.SetItemsProcessed(state.iterations() * kBatch);
  ::close(fds[1]);
  platform::Log::resetSink();
}

void BM_SmallAsciiMessages(benchmark::State& state) { parseBatches(state, "player-0042 says hello"); }

// 你好世界 in GBK: every message goes through the converter.
void BM_SmallGbkMessages(benchmark::State& state) { parseBatches(state, "\xC4\xE3\xBA\xC3\xCA\xC0\xBD\xE7"); }

BENCHMARK(BM_SmallAsciiMessages);
BENCHMARK(BM_SmallGbkMessages);

}  // namespace

BENCHMARK_MAIN();
