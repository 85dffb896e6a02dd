/*
 * Runs the client without a window and turns text commands into input events, frames and JSON
 * answers. start() must come first: it fills in the server endpoints, configures the platform and
 * launches the application the commands act on. execute() splits a line into words and run()
 * dispatches it; commands that feed input then draw through frameOnce(), where the manual clock
 * moves and the built-in service gets its turns. Reports and pictures come from the director's
 * last drawn frame.
 */
#include "DriveSession.h"

#include <chrono>
#include <sstream>

#include "ClientCore/net/NetManager.h"
#include "FrameReport.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/MissingResources.h"
#include "Platform/host/HostCallLog.h"
#include "Platform/host/HostEntries.h"
#include "Platform/host/InputEvent.h"
#include "Platform/http/HttpClient.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/scene/Application.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Scene.h"
#include "Platform/storage/Deployment.h"
#include "Startup.h"
#include "src/PracticeService.h"

namespace drive {

// The practice service reads the driver's manual clock.
class DriverServiceClock : public practice::ServiceClock {
 public:
  // Keeps a reference, so the clock must outlive this object: DriveSession declares clock_ before
  // serviceClock_, and members are destroyed in reverse order.
  explicit DriverServiceClock(const platform::ManualClock& clock) : clock_(clock) {}
  std::uint64_t nowMs() const override { return clock_.monotonicMs(); }
  std::int64_t epochSeconds() const override { return clock_.epochSeconds(); }

 private:
  const platform::ManualClock& clock_;
};

namespace {

// How long a step waits, in real time, for a web request or a connection in
// flight before it moves the clock on regardless.
constexpr auto kMostWaitForWork = std::chrono::milliseconds(3000);

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string word;
  while (in >> word) {
    words.push_back(word);
  }
  return words;
}

// The longest step one command may ask for: an hour.
constexpr long kMostStepMs = 3600000;

// Milliseconds as plain digits, 0 to an hour; anything else is refused rather
// than read as zero.
bool parseMilliseconds(const std::string& text, int& out) {
  // Seven digits are enough for 3600000 and keep strtol far from overflow; 9999999 passes this
  // test and is refused by the limit below. On refusal out is left untouched.
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > kMostStepMs) {
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

// The whole word must be a number: for "12x" end stops at the x, which fails. Out is written even
// when the answer is false.
bool parseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end != text.c_str() && *end == '\0';
}

// Cuts the raw line instead of joining words, because wordsOf() loses the spacing inside a text.
// Only one separator goes with the command word, so a second blank after it stays in the text.
std::string restAfterWord(const std::string& line) {
  std::size_t start = line.find_first_not_of(" \t");
  std::size_t space = line.find_first_of(" \t", start);
  return space == std::string::npos ? std::string() : line.substr(space + 1);
}

Json::Value success() {
  Json::Value value;
  value["ok"] = true;
  return value;
}

}  // namespace

Json::Value failure(const std::string& message) {
  Json::Value value;
  value["ok"] = false;
  value["error"] = message;
  return value;
}

DriveSession::DriveSession(desktop::Options options) : options_(std::move(options)) {}

// The client goes while the service it talks to still exists, and only then is the service
// stopped. Without the explicit reset, stop() would run before the application is destroyed.
DriveSession::~DriveSession() {
  platform::HttpClient::shared().cancelAll();
  application_.reset();
  if (service_) {
    service_->stop();
  }
}

bool DriveSession::start(const std::string& resourceRoot, std::string& error) {
  // With a game endpoint in the options no service is made and service_ stays null, which is why
  // the other methods test it before use.
  if (!options_.game) {
    practice::ServiceOptions serviceOptions;
    serviceOptions.dataDirectory = options_.dataDirectory;
    // Port 0 leaves the choice of a free port to the system, so the real numbers are read back
    // after start() has succeeded.
    serviceOptions.webPort = 0;
    serviceOptions.fourSeatPort = 0;
    serviceOptions.twoPlayerPort = 0;
    serviceOptions.seed = options_.seed;
    serviceClock_ = std::make_unique<DriverServiceClock>(clock_);
    service_ = std::make_unique<practice::PracticeService>(serviceOptions, *serviceClock_);
    if (!service_->start()) {
      error = "the built-in practice service could not start";
      return false;
    }
    options_.game = desktop::Endpoint{"127.0.0.1", service_->fourSeat().port()};
    options_.game2 = desktop::Endpoint{"127.0.0.1", service_->twoPlayer().port()};
    // A web base given in the options stands in front of the service's.
    if (options_.web.empty()) {
      options_.web = service_->web().baseUrl();
    }
  }
  // Comes after the block above, which may have just filled in the endpoints and the web base in
  // options_.
  desktop::configurePlatform(options_, resourceRoot);
  platform::Director::shared().setFrameSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
  application_.reset(platform::createApplication());
  if (!application_ || !application_->onLaunch()) {
    error = "the game could not start";
    return false;
  }
  // A frame of no time, so that `frame` never reports what an earlier
  // session in the same process drew.
  platform::Director::shared().drawFrame(0);
  return true;
}

void DriveSession::frameOnce() {
  // Thirty frames a second: 33 or 34 ms, so that a second is 1000 ms.
  frameRemainder_ += 1000;
  // Carrying the remainder gives, from 0, 1000 / 30 = 33 left 10, then 1010 / 30 = 33 left 20,
  // then 1020 / 30 = 34 left 0: 100 ms in three frames.
  int elapsed = frameRemainder_ / 30;
  frameRemainder_ %= 30;
  clock_.advance(static_cast<std::uint64_t>(elapsed));
  if (service_) {
    service_->poll();
  }
  waitForWorkInFlight();
  auto building = std::chrono::steady_clock::now();
  platform::Director::shared().drawFrame(1.0f / 30);
  lastBuildMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - building).count();
  if (service_) {
    service_->poll();
  }
}

void DriveSession::waitForWorkInFlight() {
  // Web requests and connect attempts run on real sockets and threads: give
  // them real time, bounded, while the clock stands still.
  auto started = std::chrono::steady_clock::now();
  // One deadline covers both loops: time spent on the connection is taken from what is left for
  // web requests.
  auto inTime = [&] { return std::chrono::steady_clock::now() - started < kMostWaitForWork; };
  NetManager* net = NetManager::Singleton();
  // An attempt counts from its start: a thread that has not yet posted its
  // first event must not see the clock run on without it.
  while (net->attemptRunning() && inTime() && !net->waitSocketEvent(2)) {
    pollService();
  }
  platform::HttpClient& http = platform::HttpClient::shared();
  while (http.pendingCount() > 0 && inTime()) {
    pollService();
    http.waitForActivity(2);
    // Returns at the first activity, so the coming frame can act on it; requests still pending are
    // waited for again in the next frame.
    if (http.poll() > 0) {
      return;
    }
  }
}

// Both waits call this so that the built-in service can answer the very connection or request
// being waited for; without it they could run to the time limit.
void DriveSession::pollService() {
  if (service_) {
    service_->io().run_one_for(std::chrono::milliseconds(1));
    service_->poll();
  }
}

void DriveSession::step(int milliseconds) {
  // Rounds up to whole frames, so the clock moves by at least the time asked for: 0 gives no
  // frame, 34 gives (34 + 32) / 33 = 2, and 100 gives 4, about 133 ms.
  int frames = (milliseconds + kFrameMs - 1) / kFrameMs;
  for (int i = 0; i < frames && !quit_; ++i) {
    frameOnce();
    if (platform::Director::shared().hasEnded()) {
      quit_ = true;
    }
  }
}

Json::Value DriveSession::frame() const {
  platform::Director& director = platform::Director::shared();
  platform::Scene* scene = director.getRunningScene();
  return describeFrame(scene != nullptr ? scene->getName() : std::string(), director.lastFrame());
}

void DriveSession::touch(int phase, float x, float y) {
  platform::InputEvent event;
  event.kind = phase == 0   ? platform::InputEvent::Kind::PointerDown
               : phase == 1 ? platform::InputEvent::Kind::PointerMove
                            : platform::InputEvent::Kind::PointerUp;
  event.location = {x, y};
  platform::deliverInput(event);
}

bool DriveSession::tapControl(const std::string& key) {
  // The point is found once, in the last drawn frame, so the release lands where the press did
  // even if the control has moved. The frame between them lets the client run with the press held.
  auto centre = controlCentre(platform::Director::shared().lastFrame(), key);
  if (!centre) {
    return false;
  }
  touch(0, centre->x, centre->y);
  frameOnce();
  touch(2, centre->x, centre->y);
  frameOnce();
  return true;
}

Json::Value DriveSession::events() {
  Json::Value report = success();
  // Each list is set to an empty array first, so that with nothing to report the answer holds []
  // instead of lacking the key.
  report["sounds"] = Json::Value(Json::arrayValue);
  for (const std::string& sound : platform::AudioEngine::shared().takePlayedSounds()) {
    report["sounds"].append(sound);
  }
  report["host"] = Json::Value(Json::arrayValue);
  for (const auto& call : platform::HostCallLog::shared().takeAll()) {
    Json::Value entry;
    entry["method"] = call.method;
    entry["args"] = Json::Value(Json::arrayValue);
    for (const std::string& argument : call.args) {
      entry["args"].append(argument);
    }
    report["host"].append(entry);
  }
  report["missing"] = Json::Value(Json::arrayValue);
  for (const std::string& name : platform::MissingResources::takeAll()) {
    report["missing"].append(name);
  }
  return report;
}

Json::Value DriveSession::shot(const std::string& path) {
  platform::Director& director = platform::Director::shared();
  bool jpeg = path.size() > 4 && (path.ends_with(".jpg") || path.ends_with(".jpeg"));
  auto format = jpeg ? platform::OffscreenTarget::Format::Jpeg : platform::OffscreenTarget::Format::Png;
  if (!platform::captureFrame(director.lastFrame(), director.designSize(), options_.width, options_.height, path,
                              format)) {
    return failure("cannot write " + path);
  }
  return success();
}

Json::Value DriveSession::execute(const std::string& line) {
  std::vector<std::string> words = wordsOf(line);
  if (words.empty()) {
    return failure("empty command");
  }
  return run(words, line);
}

// Each branch tests the word count with the name, so a known command with the wrong number of
// words, such as a bare "step", falls through to the unknown-command answer at the end.
Json::Value DriveSession::run(const std::vector<std::string>& words, const std::string& line) {
  const std::string& command = words[0];
  float x = 0;
  float y = 0;
  if (command == "step" && words.size() == 2) {
    int milliseconds = 0;
    if (!parseMilliseconds(words[1], milliseconds)) {
      return failure("step takes milliseconds from 0 to " + std::to_string(kMostStepMs));
    }
    step(milliseconds);
    return success();
  }
  if (command == "frame" && words.size() == 1) {
    return frame();
  }
  if (command == "tap" && words.size() == 2) {
    return tapControl(words[1]) ? success() : failure("no visible control " + words[1]);
  }
  bool pointCommand = command == "tap" || command == "press" || command == "move" || command == "release";
  if (pointCommand && words.size() == 3) {
    if (!parseFloat(words[1], x) || !parseFloat(words[2], y)) {
      return failure(command + " takes X Y in design points");
    }
    // A tap takes two frames, one after the press and the shared one below after the release;
    // press, move and release take one.
    if (command == "tap") {
      touch(0, x, y);
      frameOnce();
      touch(2, x, y);
    } else {
      touch(command == "press" ? 0 : command == "move" ? 1 : 2, x, y);
    }
    frameOnce();
    return success();
  }
  if (command == "key" && words.size() == 2) {
    auto key = platform::inputKeyNamed(words[1]);
    if (!key) {
      return failure("unknown key " + words[1]);
    }
    platform::InputEvent event;
    event.kind = platform::InputEvent::Kind::Key;
    event.key = *key;
    platform::deliverInput(event);
    frameOnce();
    return success();
  }
  if (command == "type" && words.size() >= 2) {
    platform::InputEvent event;
    event.kind = platform::InputEvent::Kind::Text;
    event.text = restAfterWord(line);
    platform::deliverInput(event);
    frameOnce();
    return success();
  }
  if (command == "host" && words.size() >= 2) {
    // These two names become input events before the host entries are looked up, so an entry of
    // either name would not be reached from here.
    if (words[1] == "background" || words[1] == "foreground") {
      platform::InputEvent event;
      event.kind =
          words[1] == "background" ? platform::InputEvent::Kind::Background : platform::InputEvent::Kind::Foreground;
      platform::deliverInput(event);
      frameOnce();
      return success();
    }
    std::vector<std::string> arguments(words.begin() + 2, words.end());
    auto result = platform::HostEntries::call(words[1], arguments);
    if (!result) {
      return failure("no host entry " + words[1] + " taking " + std::to_string(arguments.size()) + " arguments");
    }
    Json::Value answer = success();
    answer["result"] = *result;
    return answer;
  }
  if (command == "events" && words.size() == 1) {
    return events();
  }
  if (command == "shot" && words.size() == 2) {
    return shot(words[1]);
  }
  if (command == "quit" && words.size() == 1) {
    quit_ = true;
    return success();
  }
  return failure("unknown command: " + line);
}

}  // namespace drive
