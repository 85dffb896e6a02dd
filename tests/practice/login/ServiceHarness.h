#pragma once

// What the login and account tests share: a manual service clock, a service
// on free loopback ports, a game client written with the service's own wire
// helpers, and web calls answered while the test polls the service.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "src/PracticeService.h"
#include "src/Wire.h"

namespace practice::testing {

class ManualClock : public ServiceClock {
 public:
  std::uint64_t nowMs() const override { return now; }
  std::int64_t epochSeconds() const override { return 1767225600 + static_cast<std::int64_t>(now / 1000); }
  std::uint64_t now = 0;
};

// Fixed secrets, so that no setting of the machine's environment matters.
inline ServiceOptions testOptions(const std::string& dataDirectory = "") {
  ServiceOptions options;
  options.dataDirectory = dataDirectory;
  options.webPort = 0;
  options.fourSeatPort = 0;
  options.twoPlayerPort = 0;
  options.seed = 11;
  options.signingSecret = "test-signing-key";
  options.regKey = "test-register-k";
  options.pushBindKey = "00112233aabbccdd";
  options.statisticsSecret = "stat-secret";
  return options;
}

template <class Predicate>
bool pollUntil(PracticeService& service, Predicate done) {
  for (int round = 0; round < 200000 && !done(); ++round) {
    service.poll();
  }
  return done();
}

// A client of one game server, built on the service's frame and writer.
class GameClient {
 public:
  GameClient(PracticeService& service, std::uint16_t port) : service_(service) {
    descriptor_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~GameClient() { ::close(descriptor_); }
  GameClient(const GameClient&) = delete;
  GameClient& operator=(const GameClient&) = delete;

  bool connected() const { return connected_; }

  void send(std::uint16_t id, const WireWriter& body) {
    std::vector<std::uint8_t> bytes = frame(id, body.data(), key_++);
    ASSERT_EQ(::write(descriptor_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // The next frame from the server; false when none came or the server closed.
  bool receive(ReceivedFrame& out) {
    bool got = false;
    pollUntil(service_, [&] {
      got = got || (pump() && cutter_.next(out));
      return got;
    });
    return got;
  }

  // The next frame, which must carry this id.
  ReceivedFrame expect(std::uint16_t id) {
    ReceivedFrame received;
    EXPECT_TRUE(receive(received)) << "no message " << id;
    EXPECT_EQ(received.id, id);
    return received;
  }

  // True once the server has closed the connection.
  bool closedByServer() {
    return pollUntil(service_, [&] {
      pump();
      return closed_;
    });
  }

 private:
  // Reads what has arrived; true so that it can lead a predicate.
  bool pump() {
    std::uint8_t buffer[4096];
    ssize_t count = ::recv(descriptor_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (count > 0) {
      cutter_.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      closed_ = true;
    }
    return true;
  }

  PracticeService& service_;
  int descriptor_ = -1;
  bool connected_ = false;
  bool closed_ = false;
  std::uint8_t key_ = 0x21;
  FrameCutter cutter_;
};

struct WebAnswer {
  int status = 0;
  std::string body;
};

// One web request, answered while the service is polled.
inline WebAnswer webGet(PracticeService& service, const std::string& path, const httplib::Params& params = {}) {
  std::uint16_t port = service.web().port();
  auto reply = std::async(std::launch::async, [port, path, params] {
    httplib::Client client("127.0.0.1", port);
    auto result = client.Get(path, params, httplib::Headers{});
    return result ? WebAnswer{result->status, result->body} : WebAnswer{};
  });
  pollUntil(service, [&] { return reply.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; });
  return reply.get();
}

inline WebAnswer webPost(PracticeService& service, const std::string& path, const std::string& body) {
  std::uint16_t port = service.web().port();
  auto reply = std::async(std::launch::async, [port, path, body] {
    httplib::Client client("127.0.0.1", port);
    auto result = client.Post(path, body, "application/json;charset=utf-8");
    return result ? WebAnswer{result->status, result->body} : WebAnswer{};
  });
  pollUntil(service, [&] { return reply.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; });
  return reply.get();
}

}  // namespace practice::testing
