// Common messages cut from a received byte stream by the frame reader, with
// the common registrations in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientCore/net/FrameReader.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/net/StreamPair.h"
#include "ClientCore/protocol/CommonPackets.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "Platform/core/Log.h"
#include "WireBytes.h"

namespace {

using namespace wire;

// A frame as the server sends it: id, length with the key in the top byte,
// and the body XORed with the key.
Bytes frame(std::uint16_t id, const Bytes& body, std::uint8_t key) {
  Bytes out = cat({le16(id), le32(static_cast<std::int64_t>(body.size()) | (static_cast<std::int64_t>(key) << 24))});
  for (unsigned char byte : body) {
    out.push_back(byte ^ key);
  }
  return out;
}

class ReceivedFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    CommonPackets::init(registry);
    platform::Log::setSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { platform::Log::resetSink(); }

  FrameReader::Outcome next(Packet*& message) { return reader.next(pair.in, message); }

  PacketFactoryManager registry;
  FrameReader reader{&registry};
  StreamPair pair{256};
  std::vector<std::string> lines;
};

TEST_F(ReceivedFrame, AnEmptyLoginAnswerIsLoggedAndDroppedAndTheNextMessageRuns) {
  pair.feed(cat({frame(3, {}, 0x5A), frame(25, le32(12), 0x5B)}));
  Packet* message = nullptr;
  EXPECT_EQ(next(message), FrameReader::Outcome::kDropped);
  EXPECT_EQ(message, nullptr);
  ASSERT_EQ(next(message), FrameReader::Outcome::kMessage);
  ASSERT_NE(message, nullptr);
  ASSERT_EQ(message->GetPacketID(), Packets::SCQueueLen::kId);
  EXPECT_EQ(static_cast<Packets::SCQueueLen*>(message)->m_nLen, 12);
  registry.RemovePacket(message);
  bool logged = false;
  for (const std::string& line : lines) {
    logged = logged || line.find("ID=3") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

TEST_F(ReceivedFrame, ABodyLongerThanItsLayoutIsDropped) {
  // Relief of kind 3 is one byte; two arrive, within the relief maximum.
  pair.feed(cat({frame(333, {3, 9}, 0x10), frame(24, {1}, 0x11)}));
  Packet* message = nullptr;
  EXPECT_EQ(next(message), FrameReader::Outcome::kDropped);
  ASSERT_EQ(next(message), FrameReader::Outcome::kMessage);
  EXPECT_EQ(static_cast<Packets::SCQueue*>(message)->m_btQueued, Packets::SCQueue::kQueued);
  registry.RemovePacket(message);
}

}  // namespace
