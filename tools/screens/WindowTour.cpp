#include "WindowTour.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/scene/GameScene.h"
#include "AppFrame/scene/SceneSplash.h"
#include "ClientCore/app/SceneManager.h"
#include "DriveSession.h"
#include "GAME/messages/TableContext.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/scene/Director.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/windows/VWindow.h"
#include "WindowChecker.h"
#include "src/PracticeService.h"
#include "src/casino/CasinoGames.h"
#include "src/login/Accounts.h"
#include "src/match/MatchService.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace screens {
namespace {

constexpr const char* kAccount = "everywindow";
constexpr const char* kPassword = "every-window";
constexpr const char* kNickname = "青竹";
// Enough that the casino games leave the 100,000 they ask to be left over.
constexpr std::int64_t kGold = 1000000;
// The slot's win the tour's spin ends on (a four of a kind), and blackjack's
// hand: the player's 16 takes a three and stands on 19 against the
// dealer's 17. Cards are point * 16 + colour, point 1 the three.
constexpr int kSlotWinType = 8;
constexpr std::uint8_t card(int point, int colour) { return static_cast<std::uint8_t>(point << 4 | colour); }
constexpr int kThree = 1, kSix = 4, kEight = 6, kNine = 7, kTen = 8;
const std::vector<std::uint8_t> kBlackJackDeck = {card(kTen, 0), card(kSix, 1), card(kNine, 2), card(kEight, 3),
                                                  card(kThree, 0)};
// Time for a window's opening animation before it is looked at.
constexpr int kSettleMs = 600;
constexpr int kPollMs = 100;
constexpr int kSceneMs = 5000;
constexpr int kLoginMs = 10000;
constexpr int kSwitchMs = 20000;
constexpr int kDealMs = 40000;
// The match starts six seconds after the sign-up; its hand, played for the
// player, ends in well under this.
constexpr int kMatchStartMs = 15000;
constexpr int kMatchHandMs = 600000;
// Back in the match room, the ranking and the points arrive a second after
// the room.
constexpr int kMatchRoomMs = 3000;
// After the sign-up, the queue's length and the ranking a second after the
// room.
constexpr int kQueueMs = 1500;
// The player's turn at the tour's tables: long enough that the hand waits
// for the player while the table's windows are looked at.
constexpr std::uint64_t kStillTurnMs = 3600000;
// How deep the tour opens windows that lie hidden inside opened windows.
constexpr int kMostNesting = 3;

bool isCurrent(GameScene* scene) { return scene != nullptr && SceneManager::singleton()->scene() == scene; }

std::string className(const VControl& control) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(control).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(control).name());
}

std::string windowName(const VControl& window) {
  return window.layoutKey().empty() ? className(window) : window.layoutKey();
}

}  // namespace

template <class Done>
bool WindowTour::stepUntil(Done done, int limitMs) {
  for (int waited = 0; waited < limitMs; waited += kPollMs) {
    if (done()) {
      return true;
    }
    session_.step(kPollMs);
  }
  return done();
}

bool WindowTour::run(const Visitor& visit, std::string& error) {
  setFrameRunner([this](int milliseconds) { session_.step(milliseconds); });
  visit_ = &visit;
  bool reachedAll = true;
  for (Stage stage : {Stage::Splash, Stage::Login, Stage::Lobby, Stage::Room, Stage::FourSeatTable,
                      Stage::TwoPlayerTable, Stage::MatchRoom}) {
    stage_ = stage;
    if (!reach(stage, error)) {
      error = std::string("cannot reach the ") + stageName(stage) + ": " + error;
      reachedAll = false;
      break;
    }
    visitStage(stage, visit);
  }
  setFrameRunner(nullptr);
  visit_ = nullptr;
  return reachedAll;
}

bool WindowTour::reach(Stage stage, std::string& error) {
  switch (stage) {
    case Stage::Splash:
      session_.step(kPollMs);
      error = "the splash did not show";
      return isCurrent(SceneSplash::singleton());
    case Stage::Login:
      error = "the login scene did not open";
      return stepUntil([] { return isCurrent(SceneLogin::singleton()); }, kSceneMs);
    case Stage::Lobby:
      return logIn(error);
    case Stage::Room:
      return enterRoom(error) && leaveQueue(error);
    case Stage::FourSeatTable:
      return leaveRoom(error) && sitDown(session_.service()->fourSeat(), error);
    case Stage::TwoPlayerTable:
      return leaveTable(error) && switchGame(table::kGameTwoPlayer, error) &&
             sitDown(session_.service()->twoPlayer(), error);
    case Stage::MatchRoom:
      return switchGame(table::kGameFourSeat, error) && signUpForMatch(error) && playMatchHand(error);
  }
  return false;
}

bool WindowTour::logIn(std::string& error) {
  practice::NewAccount account{kAccount, practice::md5Hex(kPassword), kNickname, 1, 0};
  account.gold = kGold;
  practice::Accounts(session_.service()->store()).create(account);
  stackCasinoHands();
  if (WRegister* registration = WRegister::existing()) {
    registration->onBtnReturnClicked(nullptr, {});
  }
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
    bool two = entry.type == 2;
    entry.port =
        static_cast<std::int16_t>(two ? session_.service()->twoPlayer().port() : session_.service()->fourSeat().port());
  }
  window->m_wPort = session_.service()->fourSeat().port();
  window->setAccountText(kAccount);
  window->setPasswordText(kPassword);
  window->onBtnStartClicked(nullptr, {});
  error = "the login did not lead to the lobby";
  return stepUntil([] { return isCurrent(SceneHall::singleton()); }, kLoginMs);
}

bool WindowTour::enterRoom(std::string& error) {
  WRoomList* list = SceneHall::singleton()->roomList();
  if (list == nullptr || list->getRoomCount() == 0) {
    error = "the lobby lists no room";
    return false;
  }
  list->enterRoom(list->autoGetRoomId());
  error = "the room scene did not open";
  return stepUntil([] { return isCurrent(SceneRoom::singleton()); }, kSceneMs);
}

// Entering a room puts the player in its queue, and the service seats a
// queue that waits too long with bots. The tour leaves the queue by its box,
// as the player would, and waits for the service's answer, so the room stays
// on the screen while its windows are looked at.
bool WindowTour::leaveQueue(std::string& error) {
  SceneRoom* room = SceneRoom::singleton();
  error = "the service did not answer the room's queue";
  if (!stepUntil([room] { return room->m_bQueued; }, kSceneMs)) {
    return false;
  }
  room->onChkQueueClick(room->queueBox(), {});
  error = "the service did not take the player out of the queue";
  return stepUntil([room] { return !room->m_bQueued; }, kSceneMs);
}

// Back to the lobby by the room's return button, as the player goes; the
// service answers by taking the player out of the room.
bool WindowTour::leaveRoom(std::string& error) {
  SceneRoom::singleton()->onToHallClick(nullptr, {});
  error = "the room did not lead back to the lobby";
  return stepUntil([] { return isCurrent(SceneHall::singleton()); }, kSceneMs);
}

// Back to the lobby by the table's return button, as the player goes; the
// service plays the seat out for the player and lets it go at the hand's
// end, so a later table starts afresh.
bool WindowTour::leaveTable(std::string& error) {
  SceneRoom::singleton()->askLeavePlay();
  error = "the table did not lead back to the lobby";
  return stepUntil([] { return isCurrent(SceneHall::singleton()); }, kSceneMs);
}

bool WindowTour::sitDown(practice::GameServer& server, std::string& error) {
  practice::GameSession* mine = nullptr;
  server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
  if (mine == nullptr || SceneHall::singleton()->roomCount() == 0) {
    error = "no session or no room at the game server";
    return false;
  }
  SceneRoom::singleton()->m_nRoomIndex = 0;
  auto* tables = session_.service()->module<practice::TableService>();
  tables->settings().fourSeatTurnMs = kStillTurnMs;
  tables->settings().twoPlayerTurnMs = kStillTurnMs;
  if (tables->seatPlayer(server, *mine) < 0) {
    error = "the service did not seat the player";
    return false;
  }
  error = "the table was not dealt";
  return stepUntil(
      [] {
        ScenePlay* table = ScenePlay::singleton();
        return isCurrent(table) && table->dealDone();
      },
      kDealMs);
}

bool WindowTour::switchGame(int type, std::string& error) {
  WLogin::shared()->changeGameByType(static_cast<unsigned char>(type), "");
  bool switched = stepUntil(
      [type] {
        return isCurrent(SceneHall::singleton()) && SceneHall::singleton()->m_nGameType == type &&
               WLogin::shared()->m_bLoggedIn;
      },
      kSwitchMs);
  platform::Scene* scene = platform::Director::shared().getRunningScene();
  error = "the lobby of game type " + std::to_string(type) + " did not open (scene " +
          (scene != nullptr ? scene->getName() : std::string("none")) + ", lobby game type " +
          std::to_string(SceneHall::singleton()->m_nGameType) + ", connected " +
          std::to_string(WLogin::shared()->m_bConnected) + ", logged in " +
          std::to_string(WLogin::shared()->m_bLoggedIn) + ")";
  return switched;
}

// The casino rows of the lobby play one spin and one hand, dealt from the
// service's stacks.
void WindowTour::stackCasinoHands() {
  auto* casino = session_.service()->module<practice::CasinoGames>();
  casino->stackWinTypes({kSlotWinType});
  casino->stackDeck(kBlackJackDeck);
}

// A message box the service's answer opened is answered no, as the player
// who only came to look does.
void WindowTour::answerShownBox() {
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  if (box != nullptr && box->isVisible()) {
    VButton* answer =
        box->cancelButton() != nullptr && box->cancelButton()->isVisible() ? box->cancelButton() : box->okButton();
    box->onBtnClicked(answer, {});
  }
}

// The lobby's short match, signed up for by its information's button; the
// service takes the player to the match room and offers the sign-up's share.
bool WindowTour::signUpForMatch(std::string& error) {
  // The room is looked at after the hand, before the player is knocked out.
  session_.service()->module<practice::MatchService>()->setKnockOutWaitMs(kStillTurnMs);
  WMatchInfo::singleton()->showMatchInfo(practice::MatchService::kShortMatch, true, false);
  error = "the match information did not open";
  if (!stepUntil([] { return WMatchInfo::singleton()->isVisible(); }, kSceneMs)) {
    return false;
  }
  session_.step(kSettleMs);
  session_.tapControl("chkEnterfor");
  error = "the sign-up did not lead to the match room";
  if (!stepUntil([] { return isCurrent(SceneRoom::singleton()); }, kSceneMs)) {
    return false;
  }
  // The queue's length and the ranking come a second later; the room is
  // looked at once as it waits for the start.
  session_.step(kQueueMs);
  answerShownBox();
  visitOpened(std::string(stageName(Stage::MatchRoom)) + "-queue", *visit_);
  return true;
}

// The match starts, its hand is played for the player, and the service takes
// the player back to the match room with the hand's points.
bool WindowTour::playMatchHand(std::string& error) {
  error = "the match did not start";
  if (!stepUntil(
          [this] {
            answerShownBox();
            ScenePlay* table = ScenePlay::singleton();
            return isCurrent(table) && table->dealDone();
          },
          kMatchStartMs + kDealMs)) {
    return false;
  }
  error = "the match hand did not end";
  if (!playHandToSettlement()) {
    return false;
  }
  ScenePlay::singleton()->balance()->onBtnContinueClick(ScenePlay::singleton()->balance()->continueButton(), {});
  error = "the match room did not come back after the hand";
  if (!stepUntil([] { return isCurrent(SceneRoom::singleton()); }, kMatchHandMs)) {
    return false;
  }
  session_.step(kMatchRoomMs);
  answerShownBox();
  return true;
}

void WindowTour::visitStage(Stage stage, const Visitor& visit) {
  opened_.clear();
  reported_.clear();
  visitOpened(stageName(stage), visit);
  for (const WindowRow& row : windowRows()) {
    if (row.stage == stage) {
      visitRow(row, visit);
    }
  }
  auto* scene = dynamic_cast<GameScene*>(SceneManager::singleton()->scene());
  if (scene != nullptr && scene->controlLayer() != nullptr) {
    for (std::size_t i = 0; i < scene->controlLayer()->getControlCount(); ++i) {
      visitHiddenWindows(scene->controlLayer()->getControl(i), stageName(stage), visit, 0);
    }
  }
}

void WindowTour::visitRow(const WindowRow& row, const Visitor& visit) {
  std::string name = std::string(stageName(row.stage)) + "-" + row.name;
  VControl* window = row.open();
  if (window == nullptr) {
    visit(name, {"the window could not be opened"});
    return;
  }
  platform::Ref<VControl> keep(window);
  opened_.insert(window);
  visitOpened(name, visit);
  if (row.close != nullptr) {
    row.close(window);
  } else {
    window->setVisible(false);
  }
  session_.step(drive::DriveSession::kFrameMs);
}

// A hidden window under a shown control is opened by itself, looked at, and
// searched for hidden windows of its own before it is hidden again.
void WindowTour::visitHiddenWindows(VControl* under, const std::string& prefix, const Visitor& visit, int depth) {
  if (under == nullptr || depth > kMostNesting) {
    return;
  }
  auto* window = dynamic_cast<VWindow*>(under);
  bool open = window != nullptr && !under->isVisible() && opened_.count(under) == 0 && !leftOut(*window, stage_);
  if (!under->isVisible() && !open) {
    return;
  }
  platform::Ref<VControl> keep(under);
  std::string name = prefix;
  if (open) {
    opened_.insert(under);
    name = uniqueName(prefix + "-" + windowName(*under));
    under->setVisible(true);
    visitOpened(name, visit);
  }
  std::vector<platform::Ref<VControl>> children;
  for (const platform::Ref<platform::Node>& child : under->getChildren()) {
    if (auto* control = dynamic_cast<VControl*>(child.get())) {
      children.emplace_back(control);
    }
  }
  for (const platform::Ref<VControl>& child : children) {
    visitHiddenWindows(child.get(), name, visit, open ? depth + 1 : depth);
  }
  if (open) {
    under->setVisible(false);
    session_.step(drive::DriveSession::kFrameMs);
  }
}

std::string WindowTour::uniqueName(const std::string& name) {
  std::string unique = name;
  for (int n = 2; names_.count(unique) != 0; ++n) {
    unique = name + "-" + std::to_string(n);
  }
  names_.insert(unique);
  return unique;
}

void WindowTour::visitOpened(const std::string& name, const Visitor& visit) {
  session_.step(kSettleMs);
  std::vector<std::string> faults;
  for (const Fault& fault : look()) {
    if (reported_.insert(fault.key).second) {
      faults.push_back(fault.text);
    }
  }
  visit(name, faults);
}

std::vector<Fault> WindowTour::look() {
  platform::Director& director = platform::Director::shared();
  WindowChecker checker(director.designSize());
  return checker.check(director.getRunningScene(), director.lastFrame());
}

const char* stageName(Stage stage) {
  switch (stage) {
    case Stage::Splash:
      return "splash";
    case Stage::Login:
      return "login";
    case Stage::Lobby:
      return "lobby";
    case Stage::Room:
      return "room";
    case Stage::FourSeatTable:
      return "table";
    case Stage::TwoPlayerTable:
      return "table2";
    case Stage::MatchRoom:
      return "matchroom";
  }
  return "stage";
}

}  // namespace screens
