#pragma once

#include <asio/io_context.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameServer.h"
#include "ServiceClock.h"
#include "Store.h"
#include "Timers.h"
#include "WebServer.h"

namespace practice {

struct ServiceOptions {
  std::string dataDirectory;      // empty: an in-memory store
  std::uint16_t webPort = 17400;  // 0 takes a free port
  std::uint16_t fourSeatPort = 17401;
  std::uint16_t twoPlayerPort = 17402;
  std::uint64_t seed = 0;  // 0: seeded from the clock
  // The secrets of the signed web requests. Empty: the environment
  // (MAHJONG_SIGNING_SECRET, MAHJONG_REG_KEY, MAHJONG_PUSH_BIND_KEY,
  // MAHJONG_STATISTICS_SECRET), else the deployment's default
  // (web/Secrets.h); the client's deployment settings use the same ones.
  std::string signingSecret;
  std::string regKey;
  std::string pushBindKey;
  std::optional<std::string> statisticsSecret;  // its default is empty
};

class PracticeService;

// One feature of the service (login, rooms, the table, the shop...). Each
// installs its handlers and web routes when the service starts.
class ServiceModule {
 public:
  virtual ~ServiceModule() = default;
  virtual void install(PracticeService& service) = 0;
};

// The practice service: two game servers and the web services on loopback,
// an SQLite store, timers on a replaceable clock, and a seeded random source.
// poll() runs whatever is ready and returns at once; run() serves until
// stopped.
class PracticeService {
 public:
  PracticeService(ServiceOptions options, const ServiceClock& clock);
  ~PracticeService();
  PracticeService(const PracticeService&) = delete;
  PracticeService& operator=(const PracticeService&) = delete;

  // False when a listener could not be opened or the store failed.
  bool start();
  // Runs ready network work, due timers and waiting web requests.
  int poll();
  void stop();

  const ServiceOptions& options() const { return options_; }
  const ServiceClock& clock() const { return clock_; }
  Store& store() { return *store_; }
  Timers& timers() { return timers_; }
  GameServer& fourSeat() { return *fourSeat_; }
  GameServer& twoPlayer() { return *twoPlayer_; }
  WebServer& web() { return *web_; }
  std::mt19937_64& random() { return random_; }
  asio::io_context& io() { return io_; }
  // Web requests waiting for poll(); the driver waits (bounded) while any are.
  bool busy() const;

  // The installed module of that type, or null (tests and the driver use
  // it to reach a module's switches).
  template <class T>
  T* module() {
    for (auto& installed : modules_) {
      if (auto* found = dynamic_cast<T*>(installed.get())) {
        return found;
      }
    }
    return nullptr;
  }

  // Every module of the service; installed by start().
  static std::vector<std::unique_ptr<ServiceModule>> makeModules();

 private:
  ServiceOptions options_;
  const ServiceClock& clock_;
  asio::io_context io_;
  std::unique_ptr<Store> store_;
  Timers timers_;
  std::unique_ptr<GameServer> fourSeat_;
  std::unique_ptr<GameServer> twoPlayer_;
  std::unique_ptr<WebServer> web_;
  std::vector<std::unique_ptr<ServiceModule>> modules_;
  std::mt19937_64 random_;
};

}  // namespace practice
