// The connection against a real loopback socket, on the manual clock.
#include <gtest/gtest.h>

#include "NetTestSupport.h"

namespace {

using Bytes = LoopbackServer::Bytes;
using Entries = std::vector<std::string>;

// Gives a test its own connection, packet registry and clock, with a watcher that lists the
// connection callbacks in the order they came. Handlers write to a journal, so tests compare whole
// lists and notice a missing, repeated or reordered message. Time moves just when a test advances
// the clock, which makes limits testable to the millisecond.
class NetManagerTest : public ::testing::Test {
 protected:
  NetManagerTest() : installed_(clock_) {
    // Member initialisers have already run, so the manual clock is installed before the time
    // manager starts.
    TimeManager::singleton()->Init();
    Journal::entries().clear();
    Journal::net() = &net_;
    // These switches are static and survive a test, so they are put back here before the next one
    // uses the handlers.
    TestBlocking::unblockSelf() = false;
    TestQueueLen::tryUnblock() = false;
    TestHandover::kept() = nullptr;
    registry_.AddFactory(new PacketFactoryOf<TestGreeting>());
    registry_.AddFactory(new PacketFactoryOf<TestLoginReply>());
    registry_.AddFactory(new PacketFactoryOf<TestBlob>());
    registry_.AddFactory(new PacketFactoryOf<TestBlocking>());
    registry_.AddFactory(new PacketFactoryOf<TestQueueLen>());
    registry_.AddFactory(new PacketFactoryOf<TestEmpty>());
    registry_.AddFactory(new PacketFactoryOf<TestHandover>());
    // Puts the id 329 on the list of blocking messages; the other test messages stay free to
    // overtake it.
    registry_.AddBlockPacketID(TestBlocking::kId);
    net_.Initial(&registry_);
    watcher_ = new ConnectionWatcher();
    net_.m_onConnect = {watcher_, &ConnectionWatcher::onConnect};
    net_.m_onDisconnect = {watcher_, &ConnectionWatcher::onDisconnect};
    net_.m_onSocketError = {watcher_, &ConnectionWatcher::onError};
  }
  ~NetManagerTest() override {
    // net_ ends with the fixture, so the journal must not keep pointing to it.
    Journal::net() = nullptr;
    watcher_->release();
  }

  // Ticks until the condition holds, waiting (bounded) for the socket or a
  // connect event in between; never sleeps.
  bool tickUntil(const std::function<bool()>& done) {
    // Ticks before it asks, so at least one tick runs even when the condition already holds. A
    // hundred rounds of at most 20 ms bound the wait at about two seconds, and none of it moves
    // the manual clock.
    for (int round = 0; round < 100; ++round) {
      net_.Tick();
      if (done()) {
        return true;
      }
      // With an open socket there are bytes to wait for; before that, the news comes from the
      // connection attempt.
      if (net_.socket().isValid()) {
        pollfd watched{net_.socket().getSOCKET(), POLLIN, 0};
        ::poll(&watched, 1, 20);
      } else {
        net_.waitSocketEvent(20);
      }
    }
    return false;
  }

  bool connect(LoopbackServer& server) {
    net_.ConnectToServer("127.0.0.1", server.port());
    bool connected = tickUntil([this] { return net_.connState() == NetManager::kConnected; });
    // The kernel completes the handshake while the connection waits in the listener's backlog, so
    // the client can be connected before the server accepts.
    return connected && server.accept();
  }

  bool journalHas(std::size_t count) {
    // Asks for at least so many entries. Tests compare the full list afterwards, which catches
    // surplus ones.
    return tickUntil([count] { return Journal::entries().size() >= count; });
  }

  // Members are destroyed from the last to the first, so the connection goes before the registry
  // it points to, and the installed clock is taken out before the clock itself ends.
  platform::ManualClock clock_;
  platform::ScopedClock installed_;
  PacketFactoryManager registry_;
  NetManager net_;
  ConnectionWatcher* watcher_;
};

// Four bytes of value with the lowest first, one byte of text length, then the text. The value -5
// with "hello" gives FB FF FF FF 05 and five letters, ten bytes in all. The length has a single
// byte, so the text must stay within 255.
Bytes greetingBody(std::int32_t value, const std::string& text) {
  Bytes body = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24),
                static_cast<unsigned char>(text.size())};
  body.insert(body.end(), text.begin(), text.end());
  return body;
}

Bytes blobBody(std::size_t size) {
  Bytes body(size);
  for (std::size_t i = 0; i < size; ++i) {
    // The pattern repeats after 256 bytes, so a piece shifted by less than that would show. Byte
    // 37 is 259, stored as 3.
    body[i] = static_cast<unsigned char>(i * 7);
  }
  return body;
}

// Puts frames into one send, so that a single tick can find several of them together.
Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

TEST_F(NetManagerTest, AGreetingArrivingOneByteATickIsReadOnce) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  EXPECT_EQ(watcher_->seen, Entries{"connected"});
  EXPECT_FALSE(net_.attemptRunning());
  EXPECT_EQ(net_.getHost(), "127.0.0.1");
  Bytes frame = LoopbackServer::frame(1, greetingBody(-5, "hello"), 0xA5);
  // The frame has 6 + 10 = 16 bytes. The loop sends 15 of them and waits for the byte count after
  // each, so the header and the body are both cut at every place.
  for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
    server.send({frame[i]});
    ASSERT_TRUE(tickUntil([&] { return net_.getRecvBytes() == i + 1; }));
    EXPECT_TRUE(Journal::entries().empty());
  }
  server.send({frame.back()});
  ASSERT_TRUE(journalHas(1));
  // Further ticks show that the finished frame has left the buffer and is not read a second time.
  for (int i = 0; i < 3; ++i) {
    net_.Tick();
  }
  EXPECT_EQ(Journal::entries(), Entries{"1:-5:hello"});
}

TEST_F(NetManagerTest, FramesThatWrapTheRingOrOutgrowItReadCorrectly) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  // The first frame leaves the read position 6 + 65000 bytes in; the second
  // runs past the end of the 65536-byte ring.
  server.send(LoopbackServer::frame(5, blobBody(65000), 0x11));
  // The first frame must have been read before the second is sent, or the read position would not
  // yet stand near the end. From 65006 there are 530 bytes up to the end of the ring, so the
  // remaining 1476 of the second frame's 2006 bytes start again at the front.
  ASSERT_TRUE(journalHas(1));
  server.send(LoopbackServer::frame(5, blobBody(2000), 0x22));
  ASSERT_TRUE(journalHas(2));
  // The largest legal body is three times the ring.
  server.send(LoopbackServer::frame(5, blobBody(194131), 0x33));
  ASSERT_TRUE(journalHas(3));
  EXPECT_EQ(Journal::entries(), (Entries{"5:65000:ok", "5:2000:ok", "5:194131:ok"}));
  EXPECT_EQ(net_.connState(), NetManager::kConnected);
}

TEST_F(NetManagerTest, KeysCountUpByOneAFrameAcrossReconnections) {
  LoopbackServer server;
  TestRequest request;
  request.value = 0x01020304;
  request.text = "abc";
  // Nothing is queued and no key is used while there is no connection.
  EXPECT_EQ(net_.doSendPacket(&request), 0);
  ASSERT_TRUE(connect(server));
  for (int i = 0; i < 3; ++i) {
    net_.doSendPacket(&request);
  }
  std::vector<LoopbackServer::Frame> frames = server.receiveFrames(3);
  ASSERT_EQ(frames.size(), 3u);
  // The value has its lowest byte first, then comes the length 3 and the text.
  Bytes body = {0x04, 0x03, 0x02, 0x01, 0x03, 'a', 'b', 'c'};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frames[i].id, 7);
    EXPECT_EQ(frames[i].body, body);
    // The starting key is not fixed, so keys are compared with the first one. The cast lets the
    // count run from 255 back to 0.
    EXPECT_EQ(frames[i].key, static_cast<std::uint8_t>(frames[0].key + i));
  }
  net_.Close();
  // Closing is finished by a tick, so the test waits for it before it connects again.
  ASSERT_TRUE(tickUntil([this] { return net_.connState() == NetManager::kClosed; }));
  ASSERT_TRUE(connect(server));
  net_.doSendPacket(&request);
  frames.push_back(server.receiveFrames(1).at(0));
  // Three frames used the first key and the two after it, so the first frame of the new connection
  // carries the first key plus 3.
  EXPECT_EQ(frames[3].key, static_cast<std::uint8_t>(frames[0].key + 3));
  EXPECT_EQ(watcher_->seen, (Entries{"connected", "disconnected", "connected"}));
}

// One case spoils the size and the other throws while the body is written. In both the call
// returns 0 and no part of a frame goes out, since a reader that finds frames by their length
// could not find the next one after a partial frame.
TEST_F(NetManagerTest, AMessageThatCannotBeFramedWholeIsNotSentAndClosesTheConnection) {
  struct Case {
    int sizeAdjust;
    bool throwInWrite;
    const char* logged;
  };
  const Case cases[] = {{1, false, "写封包错误，包号：7"}, {0, true, "NetManager::SendPacket error."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    LogCapture log;
    LoopbackServer server;
    ASSERT_TRUE(connect(server));
    TestRequest request;
    request.text = "abc";
    request.sizeAdjust = c.sizeAdjust;
    request.throwInWrite = c.throwInWrite;
    EXPECT_EQ(net_.doSendPacket(&request), 0);
    EXPECT_TRUE(server.receiveFrames(1).empty());
    EXPECT_TRUE(log.contains(c.logged));
    // Waiting for the close also lets the next case connect afresh with the same connection
    // object.
    ASSERT_TRUE(tickUntil([this] { return net_.connState() == NetManager::kClosed; }));
  }
}

// The first four frames are refused for an unknown id or for a body over its id's limit, such as
// 65 bytes where 64 are allowed. The length in the header still tells where the next frame begins,
// so the two good messages behind them run.
TEST_F(NetManagerTest, BadFramesAreLoggedAndSkippedAndTheNextMessageRuns) {
  LogCapture log;
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  server.send(joined({
      LoopbackServer::frame(700, {1, 2, 3}, 0x01),
      LoopbackServer::frame(77, {1, 2}, 0x02),
      LoopbackServer::frame(1, Bytes(65, 'x'), 0x03),
      LoopbackServer::frame(5, blobBody(200001), 0x04),
      LoopbackServer::frame(5, blobBody(200000), 0x05),  // the maximum itself is allowed
      LoopbackServer::frame(1, greetingBody(9, "next"), 0x06),
  }));
  ASSERT_TRUE(journalHas(2));
  EXPECT_EQ(Journal::entries(), (Entries{"5:200000:ok", "1:9:next"}));
  EXPECT_TRUE(log.contains("Packet size error![ID=5](200001>200000)"));
  EXPECT_TRUE(log.contains("Invalid Packet[700]!"));
  EXPECT_TRUE(log.contains("Packet size error![ID=77](2>0)"));
  EXPECT_TRUE(log.contains("Packet size error![ID=1](65>64)"));
  EXPECT_TRUE(log.contains("Old Packet List[0,0,0,0,0,0,0,0,0,0], Idx=0"));
  EXPECT_EQ(net_.connState(), NetManager::kConnected);
}

// These frames pass the size check and fail later, when the message is created or read. A body
// that is too short and one with a byte to spare are both dropped before their handler runs.
TEST_F(NetManagerTest, BodiesThatDoNotReadAsTheirLayoutAreDroppedAndTheConnectionStays) {
  LogCapture log;
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  server.send(joined({
      LoopbackServer::frame(3, {}, 0x10),                                   // runs short
      LoopbackServer::frame(1, joined({greetingBody(1, "a"), {9}}), 0x11),  // leaves a byte
      LoopbackServer::frame(77, {}, 0x12),                                  // no factory
      LoopbackServer::frame(3, {7}, 0x13),
      LoopbackServer::frame(1, greetingBody(2, "b"), 0x14),
  }));
  ASSERT_TRUE(journalHas(2));
  EXPECT_EQ(Journal::entries(), (Entries{"3:7", "1:2:b"}));
  EXPECT_TRUE(log.contains("Read Packet error![ID=3]"));
  // Both lengths include the 6-byte header. The greeting takes 6 bytes and one byte is added, so
  // the frame has 13 bytes of which 12 were read.
  EXPECT_TRUE(log.contains("读消息包错误，包号：1，应读长度：13，实读长度：12"));
  EXPECT_TRUE(log.contains("Create Packet error"));
  EXPECT_EQ(net_.connState(), NetManager::kConnected);
}

// Such a frame is complete with its 6 header bytes, so reading it must not wait for more to
// arrive.
TEST_F(NetManagerTest, AnEmptyBodyIsAFrameOfItsOwn) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  server.send(joined({LoopbackServer::frame(46, {}, 9), LoopbackServer::frame(46, {}, 10)}));
  ASSERT_TRUE(journalHas(2));
  EXPECT_EQ(Journal::entries(), (Entries{"46", "46"}));
}

TEST_F(NetManagerTest, TheLoginReplyEndsATicksParsing) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  server.send(joined({LoopbackServer::frame(3, {0}, 1), LoopbackServer::frame(1, greetingBody(1, "x"), 2)}));
  ASSERT_TRUE(journalHas(1));
  // The greeting was sent together with the reply, yet it is left for the next tick.
  EXPECT_EQ(Journal::entries(), Entries{"3:0"});
  net_.Tick();
  EXPECT_EQ(Journal::entries(), (Entries{"3:0", "1:1:x"}));
}

// The first 329 runs and starts a block of 3000 ms. The second 329 is held, while 25 is not a
// blocking message and runs ahead of it. At 2999 ms the second is still held and at 3000 ms it
// runs.
TEST_F(NetManagerTest, OneBlockingMessageRunsPerBlockWhileOthersOvertake) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  server.send(joined({LoopbackServer::frame(329, {1}, 1), LoopbackServer::frame(329, {2}, 2),
                      LoopbackServer::frame(25, {5, 0, 0, 0}, 3)}));
  ASSERT_TRUE(journalHas(2));
  EXPECT_EQ(Journal::entries(), (Entries{"329:1", "25"}));
  EXPECT_EQ(net_.getBlockPacketId(), 329);
  clock_.advance(2999);
  net_.Tick();
  EXPECT_EQ(Journal::entries().size(), 2u);
  clock_.advance(1);
  net_.Tick();
  EXPECT_EQ(Journal::entries(), (Entries{"329:1", "25", "329:2"}));
}

// The third message has the blocking id too, but its tag lets it through. Running it must not
// lengthen or end the block that the first message began, so the second still comes out exactly
// 3000 ms after the first.
TEST_F(NetManagerTest, AMessageThatPassesBlocksRunsAtOnceAndLeavesTheBlockRunning) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  server.send(joined({LoopbackServer::frame(329, {1}, 1), LoopbackServer::frame(329, {2}, 2),
                      LoopbackServer::frame(329, {TestBlocking::kPassingTag}, 3)}));
  ASSERT_TRUE(journalHas(2));
  EXPECT_EQ(Journal::entries(), (Entries{"329:1", "329:200"})) << "it overtakes the held message";
  EXPECT_EQ(net_.getBlockPacketId(), 329);
  clock_.advance(2999);
  net_.Tick();
  EXPECT_EQ(Journal::entries().size(), 2u) << "the first message's block still holds the second";
  clock_.advance(1);
  net_.Tick();
  EXPECT_EQ(Journal::entries().back(), "329:2");
}

TEST_F(NetManagerTest, OnlyTheBlockingMessageOrAnOutsiderEndsTheBlock) {
  LogCapture log;
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  // A non-blocking message's handler may not end the block.
  TestQueueLen::tryUnblock() = true;
  server.send(joined({LoopbackServer::frame(329, {1}, 1), LoopbackServer::frame(25, {0, 0, 0, 0}, 2),
                      LoopbackServer::frame(329, {2}, 3)}));
  ASSERT_TRUE(journalHas(2));
  // One more tick gives the held message a chance to run, had the attempt by 25 ended the block.
  net_.Tick();
  EXPECT_EQ(Journal::entries(), (Entries{"329:1", "25"}));
  EXPECT_TRUE(log.contains("可能为非正常解除阻塞，ID=25"));
  // The wrong id is refused; from outside any handler the right one works.
  net_.UnblockProcess(8);
  net_.Tick();
  EXPECT_EQ(Journal::entries().size(), 2u);
  net_.UnblockProcess(329);
  net_.Tick();
  EXPECT_EQ(Journal::entries(), (Entries{"329:1", "25", "329:2"}));
  // A blocking message's handler ends its own block: the next one runs in the same pass.
  TestBlocking::unblockSelf() = true;
  // 329:2 ran before the switch was set, so its block is still on and is ended by hand here. The
  // id then reads 0.
  net_.UnblockProcess(329);
  EXPECT_EQ(net_.getBlockPacketId(), 0);
  server.send(joined({LoopbackServer::frame(329, {3}, 4), LoopbackServer::frame(329, {4}, 5)}));
  // The clock stands still, so message 4 can follow message 3 because 3 ended its own block.
  ASSERT_TRUE(journalHas(5));
  EXPECT_EQ(Journal::entries().back(), "329:4");
}

// The first message of id 9 is kept by its handler, the second throws, and 25 must still run after
// them. The journal lists no entry for the one that threw, and the queue ends up empty, so it is
// not tried again.
TEST_F(NetManagerTest, AKeptMessageStaysAliveAndAThrowingHandlerDoesNotStopThePass) {
  LogCapture log;
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  server.send(joined({LoopbackServer::frame(9, {1}, 1), LoopbackServer::frame(9, {2}, 2),
                      LoopbackServer::frame(25, {0, 0, 0, 0}, 3)}));
  ASSERT_TRUE(journalHas(2));
  EXPECT_EQ(Journal::entries(), (Entries{"9:1", "25"}));
  EXPECT_TRUE(log.contains("NetManager::ProcessCommands packet execute except! 9"));
  EXPECT_EQ(net_.queuedCount(), 0u);
  // The dispatcher let go of the kept message without freeing it.
  TestHandover* kept = TestHandover::kept();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->tag, 1);
  // The handler's reference has passed to this test, which has to give it back.
  kept->release();
}

// A block can be set by hand without a message. The reported id names the blocking message that
// ran, so it stays 0 here, and ending the block with 0 works the same way.
TEST_F(NetManagerTest, BlockProcessSetsTheEndAndZeroEndsIt) {
  net_.BlockProcess(20000);
  EXPECT_EQ(net_.getBlockPacketId(), 0);  // no blocking message has run
  net_.BlockProcess(0);
  net_.UnblockProcess(0);
  EXPECT_EQ(net_.getBlockPacketId(), 0);
}

TEST_F(NetManagerTest, ARefusedPortGivesTheErrorThenTheDisconnectedCallback) {
  // The port belonged to a listener that has closed by the time its number is returned, so the
  // connection is refused.
  net_.ConnectToServer("127.0.0.1", LoopbackServer::refusedPort());
  // A second request while the attempt runs is ignored.
  net_.ConnectToServer("127.0.0.1", 1);
  int ticks = 0;
  ASSERT_TRUE(tickUntil([&] {
    ++ticks;
    return watcher_->seen.size() >= 2;
  }));
  // The error comes first and the disconnected callback second, once each. Had the second request
  // been taken up, more entries could follow.
  EXPECT_EQ(watcher_->seen, (Entries{"error after 2", "disconnected"}));
  EXPECT_TRUE(net_.getConnectErrCode() == -3 || net_.getConnectErrCode() == -7) << net_.getConnectErrCode();
  EXPECT_EQ(net_.connState(), NetManager::kClosed);
  EXPECT_GE(ticks, 1);
}

// Runs the lookup once with a connection that succeeds and once with one that is refused.
TEST_F(NetManagerTest, AHostNameIsLookedUpFirstAndReplacedByItsAddress) {
  LoopbackServer server;
  net_.ConnectToServer("localhost", server.port());
  ASSERT_TRUE(tickUntil([this] { return net_.connState() == NetManager::kConnected; }));
  EXPECT_EQ(net_.getHost(), "127.0.0.1");
  net_.Close();
  ASSERT_TRUE(tickUntil([this] { return net_.connState() == NetManager::kClosed; }));
  net_.ConnectToServer("localhost", LoopbackServer::refusedPort());
  // Four entries are awaited: connected and disconnected from the first half, then the error and
  // the disconnected callback of the refused attempt.
  ASSERT_TRUE(tickUntil([this] { return watcher_->seen.size() >= 4; }));
  EXPECT_EQ(watcher_->seen, (Entries{"connected", "disconnected", "error after 1", "disconnected"}));
  // The lookup succeeded, so the address replaces the name though the connect failed.
  EXPECT_EQ(net_.getHost(), "127.0.0.1");
}

// The watcher connects to the live server while the disconnected callback is still running, so the
// connection must be ready for a new attempt by then. A message written for the failed attempt
// must not carry over to the new one.
TEST_F(NetManagerTest, AReconnectFromInsideTheDisconnectedCallbackWorksAndStaleMessagesDoNotLeadIt) {
  LoopbackServer server;
  watcher_->reconnectTo = server.port();
  net_.ConnectToServer("127.0.0.1", LoopbackServer::refusedPort());
  TestRequest stale;
  stale.value = 1;
  net_.doSendPacket(&stale);  // written for the attempt that fails
  ASSERT_TRUE(tickUntil([this] { return net_.connState() == NetManager::kConnected; }));
  EXPECT_EQ(watcher_->seen, (Entries{"error after 2", "disconnected", "connected"}));
  ASSERT_TRUE(server.accept());
  TestRequest fresh;
  fresh.value = 2;
  net_.doSendPacket(&fresh);
  std::vector<LoopbackServer::Frame> frames = server.receiveFrames(1);
  ASSERT_EQ(frames.size(), 1u);
  // The first body byte is the low byte of the value, so 2 identifies the fresh message.
  EXPECT_EQ(frames[0].body[0], 2);
  // The stale message must not follow behind the fresh one either.
  EXPECT_FALSE(server.anythingArrives());
}

// The counterpart of the failed attempt: when the attempt succeeds, what was sent during it is
// delivered.
TEST_F(NetManagerTest, AMessageSentWhileConnectingGoesOutOnceConnected) {
  LoopbackServer server;
  net_.ConnectToServer("127.0.0.1", server.port());
  // A heartbeat is due after more than 30000 ms, so the clock is moved past that before one is
  // asked for.
  clock_.advance(30001);
  net_.SendHeartBeat();
  ASSERT_TRUE(tickUntil([this] { return net_.connState() == NetManager::kConnected; }));
  ASSERT_TRUE(server.accept());
  std::vector<LoopbackServer::Frame> frames = server.receiveFrames(1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].id, 46);
}

// The greeting's answer is two messages written in one frame (the mobile
// data, then the login): the second must not wait in the socket for the
// server to acknowledge the first, which a server may hold back for 40 to
// 200 ms.
TEST_F(NetManagerTest, AMessageRightAfterAnotherLeavesAtOnce) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  TestRequest first;
  first.text = "mobile data";
  TestRequest second;
  second.text = "login";
  for (int round = 0; round < 3; ++round) {
    server.delayAcknowledgements();
    net_.doSendPacket(&first);
    // The first message is taken out here, so what the next wait sees can be nothing but the
    // second.
    ASSERT_EQ(server.receiveFrames(1).size(), 1u);
    net_.Tick();
    ASSERT_EQ(net_.doSendPacket(&second), 1);
    // 25 ms is shorter than the 40 ms for which the acknowledgement is held back. A second message
    // that waited for it would not arrive in time.
    EXPECT_TRUE(server.anythingArrives(25)) << "round " << round;
    ASSERT_EQ(server.receiveFrames(1).size(), 1u);
  }
}

TEST_F(NetManagerTest, APeerThatClosesIsNoticedByTheFailingRead) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  server.dropClient();
  // The read that fails closes the socket, while the state and the callback follow on a later
  // tick. The test steps in between the two.
  ASSERT_TRUE(tickUntil([this] { return !net_.socket().isValid(); }));
  // The owner closing as well before the next tick gives no second callback.
  net_.Close();
  ASSERT_TRUE(tickUntil([this] { return net_.connState() == NetManager::kClosed; }));
  net_.Tick();
  // Two reasons to close, the peer and the owner, must still give one disconnected callback.
  EXPECT_EQ(watcher_->seen, (Entries{"connected", "disconnected"}));
  // Sending now is dropped without a signal.
  TestRequest request;
  EXPECT_EQ(net_.doSendPacket(&request), 0);
}

TEST_F(NetManagerTest, CloseDuringAnAttemptCancelsIt) {
  LoopbackServer server;
  // With nothing open, Close posts nothing.
  net_.Close();
  net_.Tick();
  EXPECT_TRUE(watcher_->seen.empty());
  net_.ConnectToServer("127.0.0.1", server.port());
  // Running from the start, before its thread has posted anything.
  EXPECT_TRUE(net_.attemptRunning());
  net_.Close();
  // The attempt counts as over as soon as Close returns, without a tick.
  EXPECT_FALSE(net_.attemptRunning());
  // The attempt's thread may still report its result. These rounds let such a late event come in,
  // and it must not open the connection.
  for (int i = 0; i < 5; ++i) {
    net_.waitSocketEvent(20);
    net_.Tick();
  }
  EXPECT_NE(net_.connState(), NetManager::kConnected);
  EXPECT_FALSE(net_.socket().isValid());
}

TEST_F(NetManagerTest, HeartbeatsGoEveryThirtySecondsWhateverElseIsSent) {
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  // The limit is exceeded and not just reached: 30000 ms sends nothing and 30001 ms sends a
  // heartbeat.
  clock_.advance(30000);
  net_.Tick();
  EXPECT_FALSE(server.anythingArrives(0));
  clock_.advance(1);
  net_.Tick();
  std::vector<LoopbackServer::Frame> frames = server.receiveFrames(1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].id, 46);
  EXPECT_TRUE(frames[0].body.empty());
  TestRequest request;
  // The request goes out halfway, and 15000 + 15001 makes 30001 ms since the last heartbeat. The
  // next one is therefore due although other traffic went out meanwhile.
  clock_.advance(15000);
  net_.doSendPacket(&request);
  clock_.advance(15001);
  net_.Tick();
  frames = server.receiveFrames(2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].id, 46);
  // Heartbeats take their keys from the same count as other messages.
  EXPECT_EQ(frames[1].key, static_cast<std::uint8_t>(frames[0].key + 1));
}

TEST_F(NetManagerTest, HeartbeatReplyDelaysAreGraded) {
  // Delays in milliseconds with the grade expected, 5 being the quickest. The pairs 50 and 51, and
  // 1499 and 1500, fix two of the limits exactly.
  const std::pair<unsigned, int> cases[] = {{50, 5}, {51, 4}, {150, 3}, {499, 3}, {1499, 2}, {1500, 1}};
  LoopbackServer server;
  ASSERT_TRUE(connect(server));
  for (auto [delay, grade] : cases) {
    // A new heartbeat has to go out before its reply can be timed, so the clock passes the sending
    // interval first and the delay is added after the tick.
    clock_.advance(30001);
    net_.Tick();
    clock_.advance(delay);
    net_.ServerHeartBeat();
    EXPECT_EQ(net_.netQuality(), grade) << delay;
  }
}

}  // namespace
