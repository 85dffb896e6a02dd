#pragma once

// What the table tests share: a service on free ports and a manual clock,
// players logged in and seated over real loopback connections, and what each
// of them received, in order.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "practice/login/ServiceHarness.h"
#include "practice/table/StackedTable.h"
#include "src/login/Accounts.h"
#include "src/login/LoginState.h"
#include "src/tablenet/TableMessages.h"
#include "src/tablenet/TableService.h"

namespace practice::testing {

// One player's connection: what it sends and everything it received.
class TableClient {
 public:
  TableClient(PracticeService& service, std::uint16_t port) : service_(service) {
    descriptor_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // Requests sent back to back must not wait for the server's acknowledgement.
    int on = 1;
    ::setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  ~TableClient() { hangUp(); }
  TableClient(const TableClient&) = delete;
  TableClient& operator=(const TableClient&) = delete;

  bool connected() const { return connected_; }
  SessionId session = 0;

  void send(std::uint16_t id, const WireWriter& body = WireWriter()) {
    std::vector<std::uint8_t> bytes = frame(id, body.data(), key_++);
    ASSERT_EQ(::write(descriptor_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void sendByte(std::uint16_t id, std::uint8_t value) {
    WireWriter body;
    body.u8(value);
    send(id, body);
  }

  void hangUp() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
      descriptor_ = -1;
    }
  }

  // Reads whatever has arrived into the record; true when something did.
  bool pump() {
    std::uint8_t buffer[8192];
    bool got = false;
    while (descriptor_ >= 0) {
      ssize_t count = ::recv(descriptor_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (count <= 0) {
        break;
      }
      got = true;
      cutter_.append(buffer, static_cast<std::size_t>(count));
    }
    ReceivedFrame received;
    while (cutter_.next(received)) {
      frames_.push_back(received);
    }
    return got;
  }

  // The table messages received since the last call (the login greeting and
  // other login traffic left out).
  std::vector<ReceivedFrame> take() {
    std::vector<ReceivedFrame> taken;
    for (const ReceivedFrame& received : frames_) {
      if (received.id >= kMsgEnterTable) {
        taken.push_back(received);
      }
    }
    frames_.clear();
    return taken;
  }
  // Everything received since the last call, login and room traffic too.
  std::vector<ReceivedFrame> takeAll() {
    std::vector<ReceivedFrame> taken;
    taken.swap(frames_);
    return taken;
  }
  std::vector<std::uint16_t> takeIds() {
    std::vector<std::uint16_t> ids;
    for (const ReceivedFrame& received : take()) {
      ids.push_back(received.id);
    }
    return ids;
  }

 private:
  PracticeService& service_;
  int descriptor_ = -1;
  bool connected_ = false;
  std::uint8_t key_ = 0x31;
  FrameCutter cutter_;
  std::vector<ReceivedFrame> frames_;
};

class TableHarness {
 public:
  explicit TableHarness(GameType game, bool bots = false) : game_(game), service_(testOptions(), clock_) {
    EXPECT_TRUE(service_.start());
    tables_ = service_.module<TableService>();
    tables_->settings().seatBots = bots;
  }

  PracticeService& service() { return service_; }
  TableService& tables() { return *tables_; }
  ManualClock& clock() { return clock_; }
  GameServer& server() { return game_ == GameType::FourSeat ? service_.fourSeat() : service_.twoPlayer(); }
  PracticeTable* table() { return tables_->table(server(), 0); }

  void stackWall(Wall wall) {
    tables_->setWallSource([wall](GameType) { return wall; });
  }

  // A new account, logged in on a new connection; seated unless told not to.
  TableClient& join(const std::string& name, bool seat = true) {
    Accounts accounts(service_.store());
    std::optional<Account> account = accounts.create(NewAccount{name, "", name + "昵称", 0, 0});
    EXPECT_TRUE(account.has_value());
    accountIds_.push_back(account ? account->id : 0);
    return connectAs(account ? account->id : 0, seat);
  }

  // Another connection for an account that joined before.
  TableClient& connectAs(std::int64_t accountId, bool seat = true) {
    clients_.push_back(std::make_unique<TableClient>(service_, server().port()));
    TableClient& client = *clients_.back();
    EXPECT_TRUE(client.connected());
    GameSession* session = nullptr;
    pollUntil(service_, [&] {
      server().forEachSession([&](GameSession& candidate) {
        if (known_.count(candidate.id()) == 0) {
          session = &candidate;
        }
      });
      return session != nullptr;
    });
    EXPECT_NE(session, nullptr);
    if (session == nullptr) {
      return client;
    }
    known_.insert(session->id());
    client.session = session->id();
    LoginState& login = loginStateOf(*session);
    login.loggedIn = true;
    login.accountId = accountId;
    if (seat) {
      EXPECT_GE(tables_->seatPlayer(server(), *session), 0);
    }
    settle();
    return client;
  }

  std::int64_t accountId(int joined) const { return accountIds_[joined]; }

  // Runs the service until nothing has moved for a short while of real
  // time (loopback bytes can take a moment), reading every client.
  void settle() {
    using Steady = std::chrono::steady_clock;
    constexpr auto kQuiet = std::chrono::milliseconds(25);
    auto lastActivity = Steady::now();
    while (Steady::now() - lastActivity < kQuiet) {
      if (service_.poll() != 0) {
        lastActivity = Steady::now();
      }
      for (auto& client : clients_) {
        if (client->pump()) {
          lastActivity = Steady::now();
        }
      }
    }
  }

  void advanceClock(std::uint64_t ms) {
    clock_.now += ms;
    settle();
  }

  // Everybody says ready.
  void readyAll() {
    for (auto& client : clients_) {
      client->send(kMsgPlayerStartRequest);
    }
    settle();
  }

  std::int32_t userIdOf(int seat) { return table()->seat(seat)->user.chrId; }

 private:
  GameType game_;
  ManualClock clock_;
  PracticeService service_;
  TableService* tables_ = nullptr;
  std::vector<std::unique_ptr<TableClient>> clients_;
  std::set<SessionId> known_;
  std::vector<std::int64_t> accountIds_;
};

inline std::int32_t int32At(const std::vector<std::uint8_t>& body, std::size_t at) {
  if (at + 4 > body.size()) {
    ADD_FAILURE() << "no four bytes at " << at << " of a body of " << body.size();
    return 0;
  }
  return static_cast<std::int32_t>(body[at] | body[at + 1] << 8 | body[at + 2] << 16 |
                                   static_cast<std::uint32_t>(body[at + 3]) << 24);
}

}  // namespace practice::testing
