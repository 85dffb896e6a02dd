// mahjong-practice: the practice game servers and web services on loopback.
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "src/PracticeService.h"

namespace {

// Written by the signal handler and read by the loop in main(), hence atomic.
std::atomic<bool> stopping{false};

// Only sets the flag: little else may be done inside a signal handler, so the shutdown itself
// happens in main().
void onSignal(int) { stopping = true; }

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The practice service: game servers and web services on loopback"};
  practice::ServiceOptions options;
  app.add_option("--data", options.dataDirectory, "directory of the service's database")->required();
  app.add_option("--web-port", options.webPort, "port of the web services");
  app.add_option("--game-port", options.fourSeatPort, "port of the four-seat game server");
  app.add_option("--game2-port", options.twoPlayerPort, "port of the two-player game server");
  app.add_option("--seed", options.seed, "seed of the shuffles and the bots");
  app.footer(
      "The secrets of the signed web requests come from MAHJONG_SIGNING_SECRET, MAHJONG_REG_KEY,\n"
      "MAHJONG_PUSH_BIND_KEY and MAHJONG_STATISTICS_SECRET; unset, the deployment's defaults apply.");
  CLI11_PARSE(app, argc, argv);

  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  // Writing to a socket whose client has gone can raise SIGPIPE, which by default ends the
  // process. Ignored, it leaves the write to fail with an error.
  std::signal(SIGPIPE, SIG_IGN);

  // The service keeps a reference to the clock, so the clock is declared first and destroyed last.
  practice::SystemServiceClock clock;
  practice::PracticeService service(options, clock);
  if (!service.start()) {
    std::fprintf(stderr, "mahjong-practice: cannot start (ports %u, %u, %u; data %s)\n", options.webPort,
                 options.fourSeatPort, options.twoPlayerPort, options.dataDirectory.c_str());
    return 1;
  }
  std::fprintf(stderr, "mahjong-practice: web %s, four-seat %u, two-player %u\n", service.web().baseUrl().c_str(),
               service.fourSeat().port(), service.twoPlayer().port());
  while (!stopping) {
    // poll() never blocks. A pass that ran nothing sleeps 5 ms to spare the processor; a busy one
    // polls again at once.
    if (service.poll() == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  service.stop();
  return 0;
}
