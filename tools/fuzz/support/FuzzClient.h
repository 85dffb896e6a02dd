#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DriveSession.h"

namespace practice {
class GameSession;
class GameServer;
class TableService;
}  // namespace practice

namespace fuzzing {

// The places a fuzz input can ask to start from.
enum class Scene : int { kLogin, kLobby, kRoom, kFourSeat, kTwoPlayer, kMatchRoom, kCasino, kCount };

Scene sceneOf(std::uint8_t byte);
const char* sceneName(Scene scene);

// Log lines are dropped while fuzzing (the client logs every bad message,
// and writing them would be most of the run) unless MAHJONG_FUZZ_LOG is 1.
void silenceLogs();

// Steps the client by frames; a request to close is not heeded.
void stepFrames(drive::DriveSession& session, int milliseconds);

// The whole client in the driver, with the practice service inside the
// process, for a fuzz target. It is started once per process, in a data
// directory of its own; reaching a scene is as cheap as the scene allows:
// a scene the client is already in is kept, the lobby's own scenes are
// switched to directly, and only a table of the other game type or a lost
// login take the whole road through the service again.
class FuzzClient {
 public:
  static constexpr int kAccountMs = 3000;
  static constexpr int kLoginWaitMs = 20000;
  static constexpr int kDealWaitMs = 40000;

  explicit FuzzClient(desktop::Options options = {});
  ~FuzzClient();
  FuzzClient(const FuzzClient&) = delete;
  FuzzClient& operator=(const FuzzClient&) = delete;

  // Starts the client at 1280x720 in a fresh directory; false with a log
  // line on stderr when it cannot.
  bool start();
  drive::DriveSession& session() { return *session_; }
  const std::string& dataDirectory() const { return data_; }

  // Logged in to the lobby of the game type's server unless already there.
  bool logIn();
  // Goes to the login scene and logs in through the form again.
  bool logInAgain();
  bool reach(Scene scene);
  void step(int milliseconds);
  // Steps until no web request is in flight (at most limitMs), then a
  // little more for what the answers start.
  void settle(int limitMs);
  Scene scene() const { return scene_; }

  // A frame in which the service answers what the client sends but its own
  // timers stand still, so that what arrives is what the fuzz input sends.
  void quietFrame();
  // My session at the service's server of the current game type.
  practice::GameSession* mySession();
  practice::GameServer& currentServer();
  bool connected() const;

  static constexpr const char* kAccount = "fuzzplayer";
  static constexpr const char* kPassword = "fuzz-word";

 private:
  bool submitLogin();
  bool useGameType(int type);
  bool reachTable(int type);
  void leaveTableAtService(practice::TableService& tables, practice::GameSession& mine);
  template <class Done>
  bool stepUntil(Done done, int limitMs);

  desktop::Options options_;
  std::string data_;
  std::unique_ptr<drive::DriveSession> session_;
  Scene scene_ = Scene::kLogin;
  bool accountMade_ = false;
};

}  // namespace fuzzing
