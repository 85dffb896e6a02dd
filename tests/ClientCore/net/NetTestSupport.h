#pragma once

#include <poll.h>

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClientCore/net/NetManager.h"
#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/time/TimeManager.h"
#include "LoopbackServer.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"

// What the test messages' handlers saw, in order.
struct Journal {
  static std::vector<std::string>& entries() {
    static std::vector<std::string> seen;
    return seen;
  }
  static void add(std::string entry) { entries().push_back(std::move(entry)); }
  // The manager under test, for handlers that end blocks.
  static NetManager*& net() {
    static NetManager* current = nullptr;
    return current;
  }
};

// A server message base: records "<id>" or "<id>:<detail>" when run.
template <std::uint16_t Id, unsigned Max>
class JournalMessage : public Packet {
 public:
  static constexpr std::uint16_t kId = Id;
  static constexpr unsigned kMaxSize = Max;
  bool Write(SocketOutputStream&) const override { return true; }
  std::uint16_t GetPacketID() const override { return Id; }
  unsigned GetPacketSize() const override { return 0; }
  int Execute(Player*) override {
    Journal::add(std::to_string(Id) + detail());
    return EXECUTE_DONE;
  }
  virtual std::string detail() const { return ""; }
};

// id 1: int32 and Str[41].
class TestGreeting : public JournalMessage<1, 64> {
 public:
  bool Read(SocketInputStream& in) override {
    in.ReadInt(value);
    in.ReadStr(text);
    return true;
  }
  std::string detail() const override { return ":" + std::to_string(value) + ":" + text; }
  std::int32_t value = 0;
  char text[41] = {};
};

// id 3: uint8 result; an empty body must not read as result 0.
class TestLoginReply : public JournalMessage<3, 16> {
 public:
  bool Read(SocketInputStream& in) override {
    in.ReadByte(result);
    return true;
  }
  std::string detail() const override { return ":" + std::to_string(result); }
  std::uint8_t result = 0;
};

// id 5: raw bytes of any length, checked against a counting pattern.
class TestBlob : public JournalMessage<5, 200000> {
 public:
  bool Read(SocketInputStream& in) override {
    bytes.resize(in.FrameRemaining());
    if (!bytes.empty()) {
      in.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
    }
    return true;
  }
  std::string detail() const override {
    bool counting = true;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      counting = counting && static_cast<unsigned char>(bytes[i]) == static_cast<unsigned char>(i * 7);
    }
    return ":" + std::to_string(bytes.size()) + (counting ? ":ok" : ":corrupt");
  }
  std::vector<char> bytes;
};

// id 329, blocking in the tests; its handler may end its own block.
class TestBlocking : public JournalMessage<329, 8> {
 public:
  bool Read(SocketInputStream& in) override {
    in.ReadByte(tag);
    return true;
  }
  int Execute(Player* myself) override {
    if (unblockSelf()) {
      Journal::net()->UnblockProcess(kId);
    }
    return JournalMessage::Execute(myself);
  }
  std::string detail() const override { return ":" + std::to_string(tag); }
  // Tag 200 stands for an answer to the player that passes a block.
  bool PassesBlock() const override { return tag == kPassingTag; }
  static bool& unblockSelf() {
    static bool on = false;
    return on;
  }
  static constexpr std::uint8_t kPassingTag = 200;
  std::uint8_t tag = 0;
};

// id 25, not blocking; its handler may try to end the running block.
class TestQueueLen : public JournalMessage<25, 4> {
 public:
  bool Read(SocketInputStream& in) override {
    in.ReadInt(count);
    return true;
  }
  int Execute(Player* myself) override {
    if (tryUnblock()) {
      Journal::net()->UnblockProcess(TestBlocking::kId);
    }
    return JournalMessage::Execute(myself);
  }
  static bool& tryUnblock() {
    static bool on = false;
    return on;
  }
  std::int32_t count = 0;
};

// id 9, not blocking: tag 1 keeps the message (the handler owns it then),
// tag 2 throws from the handler.
class TestHandover : public JournalMessage<9, 1> {
 public:
  bool Read(SocketInputStream& in) override {
    in.ReadByte(tag);
    return true;
  }
  int Execute(Player* myself) override {
    if (tag == 2) {
      throw std::runtime_error("handler failed");
    }
    JournalMessage::Execute(myself);
    if (tag == 1) {
      kept() = this;
      return EXECUTE_KEEP;
    }
    return EXECUTE_DONE;
  }
  std::string detail() const override { return ":" + std::to_string(tag); }
  static TestHandover*& kept() {
    static TestHandover* message = nullptr;
    return message;
  }
  std::uint8_t tag = 0;
};

// id 46: an empty body.
class TestEmpty : public JournalMessage<46, 0> {
 public:
  bool Read(SocketInputStream&) override { return true; }
};

// A request: int32 and Str.
class TestRequest : public Packet {
 public:
  bool Read(SocketInputStream&) override { return true; }
  bool Write(SocketOutputStream& out) const override {
    out.WriteInt(value);
    if (throwInWrite) {
      throw std::runtime_error("writer failed halfway");
    }
    out.WriteStr(text.c_str());
    return true;
  }
  int Execute(Player*) override { return EXECUTE_DONE; }
  std::uint16_t GetPacketID() const override { return 7; }
  unsigned GetPacketSize() const override { return 4 + 1 + static_cast<unsigned>(text.size()) + sizeAdjust; }
  std::int32_t value = 0;
  std::string text;
  int sizeAdjust = 0;
  bool throwInWrite = false;
};

// The connection callbacks, recorded in order.
class ConnectionWatcher : public platform::Object {
 public:
  void onConnect(platform::Object*) { seen.push_back("connected"); }
  void onDisconnect(platform::Object*) {
    seen.push_back("disconnected");
    if (reconnectTo != 0) {
      int port = reconnectTo;
      reconnectTo = 0;
      Journal::net()->ConnectToServer("127.0.0.1", port);
    }
  }
  void onError(platform::Object*, SOCKETEVENT before) { seen.push_back("error after " + std::to_string(before)); }
  std::vector<std::string> seen;
  int reconnectTo = 0;
};

// Log lines, captured from any thread.
class LogCapture {
 public:
  LogCapture() {
    platform::Log::setSink([this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~LogCapture() { platform::Log::resetSink(); }
  bool contains(const std::string& part) {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) {
      if (line.find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};
