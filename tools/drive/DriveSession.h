#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "Platform/core/Clock.h"

namespace platform {
class Application;
}
namespace practice {
class PracticeService;
}

namespace drive {

class DriverServiceClock;

// The real client without a window, on a manual clock: what `mahjong-drive`
// runs and what the journeys use as a library. Without a game server in the
// options it runs the practice service inside itself, on the same clock.
// Every command answers with one JSON object: {"ok":true,...} or
// {"ok":false,"error":"..."}.
class DriveSession {
 public:
  static constexpr int kFrameMs = 1000 / 30;

  explicit DriveSession(desktop::Options options);
  ~DriveSession();
  DriveSession(const DriveSession&) = delete;
  DriveSession& operator=(const DriveSession&) = delete;

  // Starts the practice service (when needed) and launches the client.
  // False with a reason for the user.
  bool start(const std::string& resourceRoot, std::string& error);

  // One command line.
  Json::Value execute(const std::string& line);
  bool quitRequested() const { return quit_; }

  // The parts of the commands, for the journeys.
  void step(int milliseconds);
  void frameOnce();
  // Real time the last frame took to build (the director's frame, without
  // the wait for work in flight before it), in milliseconds.
  double lastBuildMs() const { return lastBuildMs_; }
  Json::Value frame() const;
  bool tapControl(const std::string& key);
  void touch(int phase, float x, float y);
  platform::ManualClock& clock() { return clock_; }
  practice::PracticeService* service() { return service_.get(); }

 private:
  Json::Value run(const std::vector<std::string>& words, const std::string& line);
  Json::Value events();
  Json::Value shot(const std::string& path);
  void waitForWorkInFlight();
  void pollService();

  desktop::Options options_;
  platform::ManualClock clock_;
  platform::ScopedClock installedClock_{clock_};
  std::unique_ptr<DriverServiceClock> serviceClock_;
  std::unique_ptr<practice::PracticeService> service_;
  std::unique_ptr<platform::Application> application_;
  int frameRemainder_ = 0;
  double lastBuildMs_ = 0;
  bool quit_ = false;
};

// "ok":false with the message.
Json::Value failure(const std::string& message);

}  // namespace drive
