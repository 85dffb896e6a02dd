/*
 * Builds the service's parts, drives them from one thread and shuts them down. start() opens the
 * store, then the listeners, then installs the modules, which can therefore use all of these
 * during install().
 */
#include "PracticeService.h"

#include <cstdio>

namespace practice {
namespace {

// "data" and "data/" both give "data/practice.sqlite"; an empty directory stays empty, which the
// store takes as in-memory.
std::string storePath(const std::string& directory) {
  if (directory.empty()) {
    return {};
  }
  std::string path = directory;
  if (path.back() != '/') {
    path += '/';
  }
  return path + "practice.sqlite";
}

}  // namespace

PracticeService::PracticeService(ServiceOptions options, const ServiceClock& clock)
    : options_(std::move(options)), clock_(clock), timers_(clock) {
  std::uint64_t seed =
      options_.seed != 0 ? options_.seed : clock_.nowMs() ^ static_cast<std::uint64_t>(clock_.epochSeconds());
  random_.seed(seed);
}

PracticeService::~PracticeService() { stop(); }

bool PracticeService::start() {
  store_ = std::make_unique<Store>(storePath(options_.dataDirectory));
  if (!store_->ok()) {
    return false;
  }
  fourSeat_ = std::make_unique<GameServer>(io_, "four-seat server", options_.fourSeatPort);
  twoPlayer_ = std::make_unique<GameServer>(io_, "two-player server", options_.twoPlayerPort);
  web_ = std::make_unique<WebServer>(io_, options_.webPort);
  if (!fourSeat_->listening() || !twoPlayer_->listening() || !web_->listening()) {
    return false;
  }
  modules_ = makeModules();
  for (auto& module : modules_) {
    module->install(*this);
  }
  return true;
}

int PracticeService::poll() {
  int ran = static_cast<int>(io_.poll());
  // An io_context that runs out of work counts as stopped, and later polls would do nothing
  // without this.
  io_.restart();
  ran += timers_.poll();
  return ran;
}

// Also runs from the destructor, perhaps after a failed start(), so parts may be null.
void PracticeService::stop() {
  if (web_) {
    web_->stop();
  }
  if (fourSeat_) {
    fourSeat_->stop();
  }
  if (twoPlayer_) {
    twoPlayer_->stop();
  }
  io_.poll();
  io_.restart();
}

bool PracticeService::busy() const { return web_ && web_->pending() > 0; }

}  // namespace practice
