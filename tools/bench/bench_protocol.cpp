// A full match ranking (2,000 entries with Chinese nicknames) received,
// read and freed through the real registry.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "ClientCore/net/FrameReader.h"
#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/protocol/CommonPackets.h"
#include "Platform/core/Log.h"

namespace {

constexpr std::uint16_t kRankingId = 191;
constexpr int kEntries = 2000;

// Low byte first: kRankingId, 191 or 0x00BF, goes out as BF 00.
void putWord(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putInt(std::vector<std::uint8_t>& bytes, std::int32_t value) {
  // The shifts run on unsigned bits, so a negative value would also go out as its plain four
  // bytes, lowest first.
  auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
}

// "麻将高手" in GBK, then the entry's number in ASCII.
void putNickname(std::vector<std::uint8_t>& bytes, int index) {
  const std::uint8_t gbk[] = {0xC2, 0xE9, 0xBD, 0xAB, 0xB8, 0xDF, 0xCA, 0xD6};
  std::string number = std::to_string(index);
  // The length goes in a single byte and counts bytes, not characters: entry 1999 has 8 GBK bytes
  // and 4 digits, so 12.
  bytes.push_back(static_cast<std::uint8_t>(sizeof gbk + number.size()));
  bytes.insert(bytes.end(), gbk, gbk + sizeof gbk);
  bytes.insert(bytes.end(), number.begin(), number.end());
}

// Builds the body first, because the header carries its length. The body is 8 bytes of counts,
// then 16 bytes plus the digits of its number for each entry: 8 + 32,000 + 6,890 = 38,898. The 6
// header bytes bring the frame to 38,904.
std::vector<std::uint8_t> rankingFrame() {
  std::vector<std::uint8_t> body;
  putWord(body, kEntries);
  putWord(body, 7);  // my rank
  putWord(body, kEntries);
  putWord(body, 0);
  for (int i = 0; i < kEntries; ++i) {
    putWord(body, static_cast<std::uint16_t>(i + 1));
    putNickname(body, i);
    body.push_back(0);  // no second name
    putInt(body, 100000 - i * 37);
  }
  std::vector<std::uint8_t> frame;
  putWord(frame, kRankingId);
  putInt(frame, static_cast<std::int32_t>(body.size()));  // key 0: the body goes as it is
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

void BM_FullRanking(benchmark::State& state) {
  platform::Log::setSink([](std::string_view) {});
  PacketFactoryManager registry;
  CommonPackets::init(registry);
  int fds[2];
  ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
  // One thread both sends and reads, so the whole frame has to fit in the socket buffers; a
  // blocking send that ran out of room would wait for a reader that never comes.
  int size = 1 << 20;
  ::setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
  ::setsockopt(fds[0], SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
  Socket socket;
  socket.adopt(fds[0], "127.0.0.1", 0);
  socket.setNonBlocking(true);
  SocketInputStream in(&socket, 65536, 98304);
  FrameReader reader(&registry);
  std::vector<std::uint8_t> frame = rankingFrame();
  for (auto _ : state) {
    state.PauseTiming();
    ::send(fds[1], frame.data(), frame.size(), MSG_NOSIGNAL);
    state.ResumeTiming();
    Packet* message = nullptr;
    FrameReader::Outcome outcome = FrameReader::Outcome::kWaiting;
    // Asks for a message first and fills only when the reader lacks bytes, so the loop ends on a
    // complete message or on a failure.
    while ((outcome = reader.next(in, message)) == FrameReader::Outcome::kWaiting) {
      in.Fill();
    }
    if (outcome != FrameReader::Outcome::kMessage) {
      state.SkipWithError("the ranking did not read");
      break;
    }
    // Freed before the next pass and inside the timed part, so the cost of releasing 2,000 entries
    // counts too.
    registry.RemovePacket(message);
  }
  ::close(fds[1]);
  platform::Log::resetSink();
}

}  // namespace

BENCHMARK(BM_FullRanking)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
