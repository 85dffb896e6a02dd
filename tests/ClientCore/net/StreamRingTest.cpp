/*
 * Exercises the input and output rings over a local socket pair, with the test playing the peer.
 * Sent bytes enter the input ring only when Fill runs, and written bytes reach the peer only after
 * Flush. Rings start at 16 or 64 bytes, so little data is enough to wrap or grow them.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "StreamPair.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes counting(std::size_t count, unsigned char first = 0) {
  Bytes bytes(count);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

TEST(InputRing, ReadIsAllOrNothing) {
  StreamPair pair;
  pair.feed({1, 2, 3});
  std::int32_t value = 7;
  // Three of four bytes are there, so nothing is consumed. Once the 0 arrives, 01 02 03 00 reads
  // low byte first.
  EXPECT_EQ(pair.in.ReadInt(value), 0u);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(pair.in.Length(), 3u);
  pair.feed({0});
  EXPECT_EQ(pair.in.ReadInt(value), 4u);
  EXPECT_EQ(value, 0x030201);
}

TEST(InputRing, BytesThatWrapTheEndReadInOrder) {
  StreamPair pair(16);
  pair.feed(counting(12));
  EXPECT_TRUE(pair.in.Skip(12));
  pair.feed(counting(10, 100));  // 3 bytes to the end, the rest from the start
  // Twelve plus ten is 22, which in a ring of 16 puts the write position at 6, below the read
  // position at 12.
  EXPECT_LT(pair.in.writePosition(), pair.in.readPosition());
  char got[10];
  ASSERT_EQ(pair.in.Read(got, 10), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(static_cast<unsigned char>(got[i]), 100 + i);
  }
}

TEST(InputRing, AFullRingGrowsInsteadOfReadingAsClosed) {
  StreamPair pair(16);
  Bytes sent = counting(200);
  pair.send(sent);
  // A receive into zero bytes of room returns 0, just as a closed peer does, so Fill has to grow
  // the ring first.
  EXPECT_EQ(pair.in.Fill(), 200);
  ASSERT_EQ(pair.in.Length(), 200u);
  std::vector<char> got(200);
  pair.in.Read(got.data(), 200);
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), got.begin(),
                         [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }));
}

TEST(InputRing, APeerThatClosedGivesANegativeCode) {
  StreamPair pair;
  pair.closePeer();
  EXPECT_EQ(pair.in.Fill(), -3);  // to the end, read position at 0
  StreamPair wrapped(16);
  wrapped.feed(counting(10));
  wrapped.in.Skip(10);
  wrapped.closePeer();
  EXPECT_EQ(wrapped.in.Fill(), -8);  // to the end of the ring
}

// Ten plus six brings the write position round to 0 in both halves. In the first, one Fill takes
// the six bytes and then meets the close; in the second, they were taken before the peer closed.
TEST(InputRing, TheRoomFromTheStartIsNamedByWhetherThisFillWrapped) {
  // Read position 10 of 16; six bytes reach the end of the ring exactly.
  StreamPair inOneFill(16);
  inOneFill.feed(counting(10));
  inOneFill.in.Skip(10);
  inOneFill.send(counting(6));
  inOneFill.closePeer();
  EXPECT_EQ(inOneFill.in.Fill(), -10);  // the second part of the fill that wrapped

  StreamPair afterAnEarlierFill(16);
  afterAnEarlierFill.feed(counting(10));
  afterAnEarlierFill.in.Skip(10);
  afterAnEarlierFill.feed(counting(6));
  ASSERT_EQ(afterAnEarlierFill.in.writePosition(), 0u);
  afterAnEarlierFill.closePeer();
  EXPECT_EQ(afterAnEarlierFill.in.Fill(), -15);  // between the write and read positions
}

TEST(InputRing, NothingWaitingIsNotAFailure) {
  StreamPair pair;
  EXPECT_EQ(pair.in.Fill(), 0);
}

TEST(InputRing, TotalsOutliveCleanUp) {
  StreamPair pair;
  pair.feed(counting(5));
  pair.in.CleanUp();
  pair.feed(counting(3));
  EXPECT_EQ(pair.in.Length(), 3u);
  EXPECT_EQ(pair.in.totalReceived(), 8u);
}

TEST(InputRing, ReadsInsideAFrameStopAtItsEnd) {
  StreamPair pair;
  pair.feed({1, 0, 2, 0});
  pair.in.BeginFrame(2);
  std::uint16_t first = 0;
  std::uint16_t second = 0;
  EXPECT_EQ(pair.in.ReadWord(first), 2u);
  // Two more bytes wait in the ring, but the frame of 2 is used up. EndFrame reports the failure
  // and clears it for the next read.
  EXPECT_EQ(pair.in.ReadWord(second), 0u);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(pair.in.ok());
  // Once failed, the frame stays failed.
  EXPECT_EQ(pair.in.FrameRemaining(), 0u);
  EXPECT_FALSE(pair.in.EndFrame());
  EXPECT_TRUE(pair.in.ok());
  EXPECT_EQ(pair.in.ReadWord(second), 2u);
  EXPECT_EQ(second, 2);
}

TEST(InputRing, AnAllocatedTextIsBoundByTheFrameNotByItsLengthWord) {
  StreamPair pair;
  pair.feed({0xFF, 0xFF, 'a', 'b'});
  pair.in.BeginFrame(4);
  std::string text = "kept";
  // The length word claims 65535 bytes where the frame has 2 left. EndFrame then drops those 2 as
  // well.
  EXPECT_EQ(pair.in.ReadLongStr(text), 0u);
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(pair.in.EndFrame());
  EXPECT_EQ(pair.in.Length(), 0u);
}

TEST(OutputRing, WriteGrowsAndNeverSendsPartOfAMessage) {
  StreamPair pair(64, 16);
  Bytes sent = counting(40);
  EXPECT_EQ(pair.out.Write(reinterpret_cast<const char*>(sent.data()), 40), 40u);
  EXPECT_TRUE(pair.receiveAll().empty());
  // One slot stays empty to tell a full ring from an empty one, so 40 bytes need a capacity of 41.
  EXPECT_GE(pair.out.capacity(), 41u);
  EXPECT_EQ(pair.out.Flush(), 40);
  EXPECT_EQ(pair.receiveAll(), sent);
  EXPECT_EQ(pair.out.totalSent(), 40u);
}

TEST(OutputRing, ReserveMakesRoomForAWholeFrameWithoutSending) {
  StreamPair pair(64, 16);
  pair.out.Write("abcdefghij", 10);
  EXPECT_TRUE(pair.out.Reserve(10));
  EXPECT_GT(pair.out.capacity() - 1 - pair.out.Length(), 10u);
  EXPECT_TRUE(pair.receiveAll().empty());
  EXPECT_EQ(pair.out.Length(), 10u);
}

TEST(OutputRing, ABufferPastItsMaximumIsGivenUp) {
  StreamPair pair(64, 16, 32);
  Bytes sent = counting(40);
  pair.out.Write(reinterpret_cast<const char*>(sent.data()), 40);
  // Forty bytes exceed the maximum of 32, so Flush drops the whole content instead of sending a
  // part.
  EXPECT_EQ(pair.out.Flush(), -2);
  EXPECT_EQ(pair.out.Length(), 0u);
  EXPECT_TRUE(pair.receiveAll().empty());
}

TEST(OutputRing, SendingToAClosedPeerFailsWithoutASignal) {
  StreamPair pair;
  pair.closePeer();
  pair.out.Write("abc", 3);
  // Sending on a closed stream socket raises SIGPIPE by default, which would end the test process
  // before any code is returned.
  EXPECT_EQ(pair.out.Flush(), -3);
}

}  // namespace
