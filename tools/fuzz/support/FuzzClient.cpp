#include "FuzzClient.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "Platform/scene/Director.h"
#include "src/PracticeService.h"
#include "src/login/Accounts.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace fuzzing {

namespace {

constexpr int kPollMs = 100;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSceneSettleMs = 500;
constexpr int kLeaveSettleMs = 100;
// Frames after the last answer came, for what its handler starts.
constexpr int kAfterAnswerMs = 400;

const char* const kSceneNames[] = {"login",      "lobby", "room", "four-seat table", "two-player table",
                                   "match room", "casino"};

// The built resources sit beside the fuzz programs' folder.
std::string resourceRoot() {
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  return (executable.parent_path().parent_path() / "res").string() + "/";
}

}  // namespace

Scene sceneOf(std::uint8_t byte) { return static_cast<Scene>(byte % static_cast<int>(Scene::kCount)); }

const char* sceneName(Scene scene) { return kSceneNames[static_cast<int>(scene)]; }

void silenceLogs() {
  // MAHJONG_FUZZ_LOG=1 keeps them, for looking into one input.
  const char* keep = std::getenv("MAHJONG_FUZZ_LOG");
  if (keep == nullptr || std::string_view(keep) != "1") {
    platform::Log::setSink([](std::string_view) {});
  }
}

FuzzClient::FuzzClient(desktop::Options options) : options_(std::move(options)) {}

FuzzClient::~FuzzClient() {
  session_.reset();
  if (!data_.empty()) {
    std::filesystem::remove_all(data_);
  }
}

bool FuzzClient::start() {
  data_ = (std::filesystem::temp_directory_path() / ("fuzz-client-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(data_);
  std::filesystem::create_directories(data_);
  options_.dataDirectory = data_;
  options_.width = kWidth;
  options_.height = kHeight;
  session_ = std::make_unique<drive::DriveSession>(options_);
  std::string error;
  if (!session_->start(resourceRoot(), error)) {
    std::fprintf(stderr, "fuzz client: %s\n", error.c_str());
    return false;
  }
  return true;
}

template <class Done>
bool FuzzClient::stepUntil(Done done, int limitMs) {
  for (int waited = 0; waited < limitMs; waited += kPollMs) {
    if (done()) {
      return true;
    }
    step(kPollMs);
  }
  return done();
}

void FuzzClient::step(int milliseconds) { stepFrames(*session_, milliseconds); }

void FuzzClient::settle(int limitMs) {
  platform::HttpClient& http = platform::HttpClient::shared();
  int waited = 0;
  do {
    session_->frameOnce();
    waited += drive::DriveSession::kFrameMs;
  } while (http.pendingCount() > 0 && waited < limitMs);
  step(kAfterAnswerMs);
}

void stepFrames(drive::DriveSession& session, int milliseconds) {
  // Frame by frame rather than the driver's step, which stops for good once
  // the client asked to close: the host here never closes.
  for (int elapsed = 0; elapsed < milliseconds; elapsed += drive::DriveSession::kFrameMs) {
    session.frameOnce();
  }
}

bool FuzzClient::connected() const { return NetManager::Singleton()->connState() == NetManager::kConnected; }

practice::GameServer& FuzzClient::currentServer() {
  bool two = SceneHall::singleton()->m_nGameType == table::kGameTwoPlayer;
  return two ? session_->service()->twoPlayer() : session_->service()->fourSeat();
}

practice::GameSession* FuzzClient::mySession() {
  practice::GameSession* mine = nullptr;
  currentServer().forEachSession([&mine](practice::GameSession& each) {
    if (each.open()) {
      mine = &each;
    }
  });
  return mine;
}

bool FuzzClient::submitLogin() {
  if (WRegister* registration = WRegister::existing()) {
    registration->onBtnReturnClicked(nullptr, {});
  }
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  if (window == nullptr) {
    return false;
  }
  for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
    bool two = entry.type == table::kGameTwoPlayer;
    entry.port = static_cast<std::int16_t>(two ? session_->service()->twoPlayer().port()
                                               : session_->service()->fourSeat().port());
  }
  window->m_wPort = session_->service()->fourSeat().port();
  window->setAccountText(kAccount);
  window->setPasswordText(kPassword);
  session_->tapControl("btnStart");
  return stepUntil([window, this] { return window->m_bLoggedIn && connected(); }, kLoginWaitMs);
}

bool FuzzClient::logIn() {
  if (!accountMade_) {
    practice::Accounts(session_->service()->store())
        .create(practice::NewAccount{kAccount, practice::md5Hex(kPassword), "青竹", 1, 0});
    accountMade_ = true;
    step(kAccountMs);
  }
  WLogin* window = WLogin::shared();
  if (window != nullptr && window->m_bLoggedIn && connected()) {
    return true;
  }
  SceneManager* scenes = SceneManager::singleton();
  if (scenes->scene() != SceneLogin::singleton()) {
    scenes->changeScene(SceneLogin::singleton());
    step(kSceneSettleMs);
  }
  return submitLogin();
}

bool FuzzClient::logInAgain() {
  // Out the way the lobby's leave button goes, so that the login is forgotten
  // and the connection closed; otherwise the form would find the client
  // still logged in and never take it to the lobby again.
  SceneManager* scenes = SceneManager::singleton();
  SceneHall::singleton()->leaveHall();
  step(kSceneSettleMs);
  if (!submitLogin()) {
    return false;
  }
  return stepUntil([scenes] { return scenes->scene() == SceneHall::singleton(); }, kLoginWaitMs);
}

bool FuzzClient::useGameType(int type) {
  if (SceneHall::singleton()->m_nGameType == type) {
    return true;
  }
  WLogin::shared()->changeGameByType(static_cast<unsigned char>(type), "");
  return stepUntil(
      [type, this] {
        return SceneHall::singleton()->m_nGameType == type && WLogin::shared()->m_bLoggedIn && connected();
      },
      kLoginWaitMs);
}

// The client left the table without a word (the scene was switched under
// it, or a message ended its hand): the service lets the seat go as if it
// had asked to leave, so that sitting down again comes back to the hand in
// play, or to the same table for the next one, at once rather than after
// the old hand has been played out.
void FuzzClient::leaveTableAtService(practice::TableService& tables, practice::GameSession& mine) {
  for (int number = 0; practice::PracticeTable* table = tables.table(currentServer(), number); ++number) {
    if (table->seatOfSession(mine.id()) >= 0) {
      table->onLeave(mine.id());
      step(kLeaveSettleMs);
      return;
    }
  }
}

bool FuzzClient::reachTable(int type) {
  if (!useGameType(type)) {
    return false;
  }
  ScenePlay* play = ScenePlay::singleton();
  if (play != nullptr && SceneManager::singleton()->scene() == play && play->tableState() != TABLE_IDLE) {
    return true;
  }
  practice::GameSession* mine = mySession();
  if (mine == nullptr || SceneHall::singleton()->roomCount() == 0) {
    return false;
  }
  SceneRoom::singleton()->m_nRoomIndex = 0;
  SceneRoom::singleton()->m_wMatchID = 0;
  practice::TableService* tables = session_->service()->module<practice::TableService>();
  leaveTableAtService(*tables, *mine);
  tables->seatPlayer(currentServer(), *mine);
  return stepUntil(
      [] {
        ScenePlay* table = ScenePlay::singleton();
        return table != nullptr && SceneManager::singleton()->scene() == table && table->dealDone();
      },
      kDealWaitMs);
}

bool FuzzClient::reach(Scene scene) {
  SceneManager* scenes = SceneManager::singleton();
  bool ok = true;
  if (scene == Scene::kLogin) {
    if (scenes->scene() != SceneLogin::singleton()) {
      scenes->changeScene(SceneLogin::singleton());
    }
  } else if (!logIn()) {
    ok = false;
  } else if (scene == Scene::kFourSeat || scene == Scene::kTwoPlayer) {
    ok = reachTable(scene == Scene::kTwoPlayer ? table::kGameTwoPlayer : table::kGameFourSeat);
  } else if (scene == Scene::kRoom || scene == Scene::kMatchRoom) {
    SceneRoom* room = SceneRoom::singleton();
    room->m_nRoomIndex = 0;
    room->m_wMatchID = scene == Scene::kMatchRoom ? SceneRoom::kFirstMatchRoomId : 0;
    room->m_btMatchState = scene == Scene::kMatchRoom ? SceneRoom::kMatchSignUp : 0;
    if (scenes->scene() != room) {
      scenes->changeScene(room);
    }
  } else {
    if (scenes->scene() != SceneHall::singleton()) {
      scenes->changeScene(SceneHall::singleton());
    }
    if (scene == Scene::kCasino) {
      CommonLayout::singleton()->showTiger();
    }
  }
  quietFrame();
  scene_ = scene;
  return ok;
}

void FuzzClient::quietFrame() {
  platform::ManualClock& clock = session_->clock();
  clock.advance(drive::DriveSession::kFrameMs);
  practice::PracticeService* service = session_->service();
  service->io().poll();
  service->io().restart();
  platform::HttpClient::shared().poll();
  platform::Director::shared().drawFrame(1.0f / 30);
  service->io().poll();
  service->io().restart();
}

}  // namespace fuzzing
