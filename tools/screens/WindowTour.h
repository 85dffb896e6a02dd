#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "WindowChecker.h"
#include "WindowTable.h"

class VControl;
namespace drive {
class DriveSession;
}
namespace practice {
class GameServer;
}

namespace screens {

// Takes the client in a driver session through every stage, from the splash
// through the lobby and a room to both tables and a match room, and opens
// there each window
// of the table of windows and each further window it finds hidden in the
// scene's control tree. After a
// window is opened and a few frames are drawn, the visitor looks at it: the
// window's name and the faults the checker found that no window before it
// at this stage showed. The scene itself is looked at first, under the
// stage's name.
class WindowTour {
 public:
  using Visitor = std::function<void(const std::string& name, const std::vector<std::string>& faults)>;

  explicit WindowTour(drive::DriveSession& session) : session_(session) {}

  // False with the reason when a stage could not be reached; the windows of
  // the stages before it have been visited.
  bool run(const Visitor& visit, std::string& error);

 private:
  bool reach(Stage stage, std::string& error);
  bool logIn(std::string& error);
  bool enterRoom(std::string& error);
  bool leaveQueue(std::string& error);
  bool leaveRoom(std::string& error);
  bool leaveTable(std::string& error);
  bool sitDown(practice::GameServer& server, std::string& error);
  bool switchGame(int type, std::string& error);
  bool signUpForMatch(std::string& error);
  bool playMatchHand(std::string& error);
  void stackCasinoHands();
  void answerShownBox();
  template <class Done>
  bool stepUntil(Done done, int limitMs);

  void visitStage(Stage stage, const Visitor& visit);
  void visitRow(const WindowRow& row, const Visitor& visit);
  void visitHiddenWindows(VControl* under, const std::string& prefix, const Visitor& visit, int depth);
  void visitOpened(const std::string& name, const Visitor& visit);
  std::string uniqueName(const std::string& name);
  std::vector<Fault> look();

  drive::DriveSession& session_;
  Stage stage_ = Stage::Splash;
  const Visitor* visit_ = nullptr;
  // Each fault of a stage is reported once, with the first window that
  // shows it: the scene's own faults come with the scene.
  std::set<std::string> reported_;
  std::set<const VControl*> opened_;
  std::set<std::string> names_;
};

}  // namespace screens
