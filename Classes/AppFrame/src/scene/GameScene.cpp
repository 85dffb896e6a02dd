#include "AppFrame/scene/GameScene.h"

#include <json/json.h>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/scene/Director.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/layer/VUIManager.h"

namespace {

constexpr int kShareCommand = 3;
constexpr int kImageFromWeb = 2;
constexpr int kImageLocalFile = 1;
constexpr int kWeChatTimeline = 1;
constexpr int kWeChatChat = 2;

int imageTypeOf(const char* picKind) {
  return picKind != nullptr && std::string(picKind) == "imageUrl" ? kImageFromWeb : kImageLocalFile;
}

std::string textOf(const char* text) { return text != nullptr ? text : ""; }

void sendShareCommand(const Json::Value& command) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  int result = platform::Host::current().sendSDKComnd(Json::writeString(writer, command));
  platform::Log::write("share command sent, result %d", result);
}

Json::Value shareCommand(const char* sdkName, const char* title, const char* contents, const char* picKind,
                         const char* picPath, const char* link) {
  Json::Value command;
  command["sdkName"] = sdkName;
  command["imgType"] = imageTypeOf(picKind);
  command["title"] = textOf(title);
  command["contents"] = textOf(contents);
  command["link"] = textOf(link);
  command["picPath"] = textOf(picPath);
  command["comndType"] = kShareCommand;
  return command;
}

}  // namespace

GameScene::GameScene() = default;

GameScene::~GameScene() = default;

bool GameScene::init() {
  if (!platform::Scene::init()) {
    return false;
  }
  m_pUIManager = VUIManager::create();
  if (!m_pUIManager) {
    return false;
  }
  m_pUIManager->setVisible(false);
  return true;
}

void GameScene::initialize() { m_bInitialized = true; }

void GameScene::finalize() { m_bInitialized = false; }

void GameScene::openScene() {
  VUIManager* layer = m_pUIManager.get();
  layer->setTouchEnabled(true);
  layer->setVisible(true);
  layer->setInControl(true);
  VControl::setLastSelectControl(nullptr);
  layer->setKeypadEnabled(true);
  layer->setOnKeypadInWindow<GameScene>(nullptr, nullptr, nullptr);
  AppDelegate::UmengPageStart(m_sSectionName);
  VControl::FocusControl = nullptr;
}

void GameScene::closeScene() {
  VUIManager* layer = m_pUIManager.get();
  layer->setTouchEnabled(false);
  layer->setVisible(false);
  layer->setInControl(false);
  layer->setKeypadEnabled(false);
  layer->setOnKeypadInWindow<GameScene>(nullptr, nullptr, nullptr);
  AppDelegate::UmengPageEnd(m_sSectionName);
}

void GameScene::playEffect(const char* name) {
  if (!UIConfig::playEffect || name == nullptr) {
    return;
  }
  platform::AudioEngine::shared().playEffect("sound/" + std::string(name) + ".ogg", false);
}

void GameScene::pauseSound() { m_nPauseCount = kPauseFrames; }

void GameScene::resumeSound() { m_nPauseCount = kPauseFrames; }

bool GameScene::isLoaded(const char* name) { return m_bLoaded && (name == nullptr || m_sSectionName == name); }

void GameScene::load(const char*) {}

void GameScene::setSectionName(const char* name) {
  std::string wanted = name != nullptr ? name : "";
  if (wanted == m_sSectionName) {
    return;
  }
  m_sSectionName = wanted;
  setName(wanted);
  m_bLoaded = false;
  if (SceneManager::singleton()->scene() == this) {
    load(m_sSectionName.c_str());
  }
}

namespace {

// Stands for a scene in a capture: it draws the scene's control layer and
// children and none of the per-frame work (network, players, counter).
class CaptureView : public platform::Node {
 public:
  explicit CaptureView(GameScene* scene) : m_pScene(scene) {}
  void visit() override { m_pScene->drawOnly(); }

 private:
  GameScene* m_pScene;
};

}  // namespace

void GameScene::drawOnly() {
  m_pUIManager->visit();
  platform::Scene::visit();
}

std::string GameScene::screenShoot(const char* name, platform::OffscreenTarget::Format format) {
  bool png = format == platform::OffscreenTarget::Format::Png;
  std::string file = textOf(name) + (png ? ".png" : ".jpg");
  platform::Director& director = platform::Director::shared();
  platform::Size frame = director.frameSize();
  std::string path = platform::FileUtils::shared().getWritablePath() + file;
  platform::Node* running = director.getRunningScene();
  platform::Ref<CaptureView> view;
  if (auto* scene = dynamic_cast<GameScene*>(running)) {
    view = platform::Ref<CaptureView>::adopt(new CaptureView(scene));
    running = view.get();
  }
  if (!platform::captureNode(running, director.designSize(), static_cast<int>(frame.width),
                             static_cast<int>(frame.height), path, format)) {
    platform::Log::write("the screenshot %s could not be written", file.c_str());
  }
  return file;
}

void GameScene::useNavigateLayout() {
  if (VControl::AllowNavigate) {
    m_pUIManager->useLayout(kNavigateLayoutMain);
  }
}

void GameScene::onEnter() {
  platform::Scene::onEnter();
  m_pUIManager->onEnter();
}

void GameScene::onExit() {
  platform::Scene::onExit();
  m_pUIManager->onExit();
}

void GameScene::tickAndDrawControls() {
  if (m_nPauseCount > 1) {
    platform::Log::write("Gvisit W = %d", m_nPauseCount);
    return;
  }
  NetManager::Singleton()->Tick();
  m_pUIManager->visit();
}

void GameScene::visit() {
  tickAndDrawControls();
  // Any value of 1 or less means "settled"; stopping at 0 keeps a counter
  // that runs for years from wrapping round.
  if (m_nPauseCount > 0) {
    --m_nPauseCount;
  }
  bool settling = m_nPauseCount > 0;
  if (settling) {
    platform::Log::write("GVisit 3");
  }
  PlayerManager::Singleton()->run();
  if (settling) {
    platform::Log::write("GVisit 4");
  }
  platform::Scene::visit();
  if (settling) {
    platform::Log::write("GVisit 5");
  }
  NetManager::Singleton()->ProcessOutput();
  if (settling) {
    platform::Log::write("GVisit 6");
  }
}

void GameScene::shareToQQ(const char* title, const char* contents, const char* picKind, const char* picPath,
                          const char* link) {
  sendShareCommand(shareCommand("QQShare", title, contents, picKind, picPath, link));
}

void GameScene::shareToWeiChat(const char* title, const char* contents, const char* picKind, int type,
                               const char* picPath, const char* link) {
  Json::Value command = shareCommand("weichat", title, contents, picKind, picPath, link);
  if (type == kWeChatTimeline) {
    command["whatmsg"] = 1;
  } else if (type == kWeChatChat) {
    command["whatmsg"] = 0;
  }
  sendShareCommand(command);
}
