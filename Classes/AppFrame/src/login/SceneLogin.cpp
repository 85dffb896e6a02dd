/*
 * Runs the login screen as a scene that lives for the whole process while its controls can be torn
 * down and built again. initialize builds the login window, its name and gold labels, the key
 * handlers and, for D-pad use, the focus look. Each openScene then fills in the stored player
 * data, lets launch arguments replace it and decides whether to press the start button by itself.
 * Every frame visit draws the scene and the sprite engine, and the back key closes whatever is
 * open before it leaves the program.
 */
#include "AppFrame/login/SceneLogin.h"

#include <cstdlib>
#include <vector>

#include "AppFrame/bridge/StatisticalData.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/scene/SceneSplash.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/Ease.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "Platform/scene/Director.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/share/WShareNotice.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VComboBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

// Positions in the launch text, which is split at "|". Fields 3 and 5 are not read, yet all six
// must be present: a text with five fields is not taken as a login.
enum LaunchField : std::size_t { kFieldAccount = 0, kFieldPassword = 1, kFieldNickname = 2, kFieldGold = 4 };
constexpr std::size_t kLaunchFieldsNeeded = 6;
constexpr int kInfoFontSize = 22;
constexpr int kSecondsPerMinute = 60;
constexpr const char* kGuestName = "游客";
constexpr int kViewLogin = 0;
constexpr int kVerTypeAndGame = 7;

// Walks down the shared layout to Login and then Home, and gives null as soon as one level is
// missing.
platform::Dictionary* homeSection() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* login = layout != nullptr ? layout->dictionary("Login") : nullptr;
  return login != nullptr ? login->dictionary("Home") : nullptr;
}

}  // namespace

SceneLogin* SceneLogin::create() { return platform::createAutoreleased<SceneLogin>(); }

// Gives the one scene and builds its controls if they are not there, so callers such as the login
// message handlers may use it before it has ever been opened. The object is made once; initialize
// can run again after a finalize.
SceneLogin* SceneLogin::singleton() {
  // The reference from new is the scene's own, kept for the process.
  static SceneLogin* scene = [] {
    auto* made = new SceneLogin();
    if (!made->init()) {
      platform::Log::write("the login scene could not be built");
    }
    return made;
  }();
  if (!scene->isInitialized()) {
    scene->initialize();
  }
  return scene;
}

SceneLogin::SceneLogin() = default;

SceneLogin::~SceneLogin() = default;

bool SceneLogin::init() {
  if (!GameScene::init()) {
    return false;
  }
  setSectionName("login");
  return true;
}

void SceneLogin::initialize() {
  GameScene::initialize();
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* login = layout != nullptr ? layout->dictionary("Login") : nullptr;
  std::string music = login != nullptr ? login->string("bgm") : "";
  // Music is optional. It is only preloaded here; openScene starts it.
  if (!music.empty()) {
    setBackgroundMusic(music);
    platform::AudioEngine::shared().preloadBackgroundMusic(music);
  }
  // The controls come first: the navigation steps below register the login window's parts with the
  // control layer.
  addControls();
  installKeypad();
  if (VControl::AllowNavigate) {
    readDefaultFocusLooks();
    buildFocusAnimation();
    m_pLogin->registeControls(controlLayer());
    controlLayer()->loadLayout("pic2/layout_login.txt");
  }
}

void SceneLogin::addControls() {
  m_pLogin = WLogin::create();
  if (m_pLogin == nullptr) {
    platform::Log::write("the login window could not be built");
    return;
  }
  controlLayer()->addControl(m_pLogin.get());
  // Builds whose form the platform fills keep their edit boxes without a
  // top node.
  if (UIConfig::verType != kVerTypeAndGame && !UIConfig::newSdk) {
    m_pLogin->accountBox()->setTopNode(controlLayer());
    m_pLogin->passwordBox()->setTopNode(controlLayer());
  }
  buildInfoLabels();
}

// The labels and the coin picture hang on the login window's info panel, so they move and hide
// with it. Their texts stay empty until showInfo fills them.
void SceneLogin::buildInfoLabels() {
  platform::Dictionary* home = homeSection();
  VWindow* panel = m_pLogin->infoPanel();
  m_pNickname = VLabelTTF::create("", "sans", kInfoFontSize);
  m_pNickname->readFromPlist(home, "lbNickName");
  panel->addChild(m_pNickname.get());
  m_pCoin = VImage::create();
  m_pCoin->readFromPlist(home, "imgCoin");
  panel->addChild(m_pCoin.get());
  m_pGold = VLabelTTF::create("", "sans", kInfoFontSize);
  m_pGold->readFromPlist(home, "lbGold");
  panel->addChild(m_pGold.get());
}

void SceneLogin::installKeypad() {
  // The handlers go by position and share one signature, so two of them in the wrong order would
  // still compile.
  controlLayer()->setOnKeypadClicked(this, &SceneLogin::onKeypadBackClicked, &SceneLogin::onKeypadMenuClicked,
                                     &SceneLogin::onKeypadLeftClicked, &SceneLogin::onKeypadRightClicked,
                                     &SceneLogin::onKeypadUpClicked, &SceneLogin::onKeypadDownClicked,
                                     &SceneLogin::onKeypadCenterClicked);
}

// The looks are set on the control classes, not on single controls.
void SceneLogin::readDefaultFocusLooks() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* looks = layout != nullptr ? layout->dictionary("tvRes") : nullptr;
  if (looks == nullptr) {
    platform::Log::write("the layout has no \"tvRes\" section; controls keep their own focus looks");
    return;
  }
  VButton::readDefaultFocusFromPlist(looks, "defaultBtnFocus");
  VImage::readDefaultFocusFromPlist(looks, "defaultImgFocus");
  VCheckBox::readDefaultFocusFromPlist(looks, "defaultCheckBoxFocus");
  VEditBox::readDefaultFocusFromPlist(looks, "defaultInputFocus");
  VComboBox::readDefaultFocusFromPlist(looks, "defaultCombFocus");
}

void SceneLogin::buildFocusAnimation() {
  // The focus look of the D-pad build: the shared node of the toolkit.
  if (VControl::m_actionNode != nullptr) {
    return;
  }
  VControl::m_actionNode = platform::Ref<VControl>::adopt(new VControl());
  VControl::m_actionNode->setVisible(false);
  using namespace platform;
  // Despite its name, this step makes the node smaller from the second round on: actionCallBack
  // leaves it at scale 4, and it closes in to 0.5 while fading in. The next step brings it to its
  // normal size.
  auto* grow = Spawn::create({EaseSineOut::create(ScaleTo::create(0.8f, 0.5f)), FadeIn::create(0.6f)});
  auto* settle = EaseSineOut::create(ScaleTo::create(0.1f, 1.0f));
  auto* shrink = Spawn::create({ScaleTo::create(0.5f, 0.2f), FadeOut::create(0.2f)});
  auto* reset = CallFunc::create(Callback<void()>(this, &SceneLogin::actionCallBack));
  // One round takes 6.6 seconds: 0.8 to close in, 0.1 to settle, 5.0 at rest, 0.5 to shrink and
  // 0.2 unseen before the next.
  auto* cycle = Sequence::create({grow, settle, DelayTime::create(5.0f), shrink, reset, DelayTime::create(0.2f)});
  // The node outlives the controls of this scene and its callback is bound to the scene, so the
  // scene must live as long as the animation runs. The reference kept in singleton sees to that.
  VControl::m_actionNode->runAction(RepeatForever::create(cycle));
}

// Sets the start of the next round: unseen and four times the normal size.
void SceneLogin::actionCallBack() {
  if (VControl::m_actionNode != nullptr) {
    VControl::m_actionNode->setOpacity(0);
    VControl::m_actionNode->setScale(4);
  }
}

// Takes the login window out of its parent and then drops the scene's own reference. Code that
// uses m_pLogin afterwards must have initialize run again first, which singleton and onEnter do
// when the scene is not initialized.
void SceneLogin::finalize() {
  if (m_pLogin != nullptr) {
    m_pLogin->removeFromParent(true);
  }
  m_pLogin = nullptr;
  GameScene::finalize();
}

// The order matters: the stored name and gold are shown first, launch arguments may then overwrite
// them along with the account and password, and only after that is it decided whether to log in.
void SceneLogin::openScene() {
  GameScene::openScene();
  useNavigateLayout();
  m_pLogin->hideLoginPanel();
  m_pLogin->hideStatusHint();
  m_pLogin->restartLightSweep();
  // A server dialog left open when the connection dropped must not answer
  // on the next connection.
  CommonLayout::singleton()->m_pMerchantDlg->hide();
  if (UIConfig::playBgm && !backgroundMusic().empty()) {
    platform::AudioEngine::shared().playBackgroundMusic(backgroundMusic(), true);
  }
  showInfo();
  requestNotices();
  takeLaunchArguments();
  // Automatic login belongs to program start, so it depends on having come from the splash scene.
  // Coming back from any other scene clears the flag, and doAutoLogin then does nothing.
  if (SceneManager::singleton()->previousScene() == SceneSplash::singleton()) {
    m_bFromSplash = true;
    // Counts as a first start when either the user id or the password is missing.
    m_bFirstStart = m_pLogin->getUserID().empty() || m_pLogin->getPassword().empty();
  } else {
    m_bFromSplash = false;
  }
  // A first start presses the start button whatever the autoLogin setting says. The flag is
  // cleared first, so this happens once.
  if (m_bFirstStart) {
    m_bFirstStart = false;
    m_pLogin->onBtnStartClicked(m_pLogin->startButton(), {});
  } else {
    doAutoLogin();
  }
  WRegister* registration = WRegister::existing();
  // Worked out after the login decision above, since pressing start may already have brought up
  // the waiting box or the login panel, which the hint must not cover.
  bool covered = CommonLayout::singleton()->isWaitingShown() || m_pLogin->loginPanel()->isVisible() ||
                 (registration != nullptr && registration->isVisible());
  if (UIConfig::functionPrompt && !covered) {
    CommonLayout::singleton()->showPrompt(0, false, -1);
  }
  StatisticalData::singeton()->changeToView(kViewLogin);
}

std::string SceneLogin::nicknameText() const { return m_pNickname->getCaption(); }

std::string SceneLogin::goldText() const { return m_pGold->getCaption(); }

// Fills the name, gold and picture from the values stored on the device, before any server has
// answered. Without a stored name the guest name is shown, and without stored gold the amount is
// 0.
void SceneLogin::showInfo() {
  std::string nickname = UIConfig::readStr("nikename", "");
  m_pNickname->setCaption(nickname.empty() ? kGuestName : nickname);
  m_pGold->setCaption(formatMoney(UIConfig::readInt("gold", 0), true));
  CommonLayout* common = CommonLayout::singleton();
  int count = common->m_nFaceCount;
  if (count <= 0) {
    return;  // no avatars configured: nothing to pick from
  }
  int index = UIConfig::readInt("headIdx4", -1);
  // A missing index reads as -1 and one past the end may come from a larger set of pictures; both
  // get a random picture. The pick is not stored, so it can differ at the next opening.
  if (index < 0 || index >= count) {
    index = platform::Random::next() % count;
  }
  // Only the lowest bit counts: 1 gives a girl and 0 or 2 a boy. With index 3 the file is
  // "girl3.png" or "boy3.png" under the face path.
  bool girl = (UIConfig::readInt("sex", 0) & 1) != 0;
  m_sAvatarFile = common->m_sFacePath + (girl ? "girl" : "boy") + std::to_string(index) + ".png";
  m_pLogin->showHeadPic(m_sAvatarFile.c_str());
}

void SceneLogin::requestNotices() {
  if (m_bNoticeRequested) {
    return;
  }
  // Set before the request goes out, so opening the scene again while the answer is pending does
  // not send a second one.
  m_bNoticeRequested = true;
  // The number in the address changes once a minute, so a cached copy is used for a minute at
  // most: times 960 to 1019 give 16, and 1020 gives 17.
  long long minutes = static_cast<long long>(TimeManager::singleton()->GetANSITime()) / kSecondsPerMinute;
  std::string url = UIConfig::noticeUrl + "?v=" + std::to_string(minutes);
  platform::HttpClient::shared().get(url, "notice",
                                     platform::HttpCallback(this, &SceneLogin::onHttpGetNoticeCompleted));
}

// Takes account, password, nickname and gold from the text the program was started with. A text
// with too few fields, or an account with ".3" or ".b" anywhere in it, is treated like no text at
// all and goes on to the game-centre check at the end.
void SceneLogin::takeLaunchArguments() {
  std::string args = AppDelegate::getArgs();
  std::vector<std::string> fields;
  if (!args.empty()) {
    // The arguments are used once.
    AppDelegate::setArgs("");
    split(args, "|", fields);
  }
  if (fields.size() >= kLaunchFieldsNeeded && fields[kFieldAccount].find(".3") == std::string::npos &&
      fields[kFieldAccount].find(".b") == std::string::npos) {
    std::string& account = fields[kFieldAccount];
    m_pLogin->selectIdType(0);
    // An account with ".r" is of id type 1 and loses everything from the mark on: "1234.r5"
    // becomes "1234". Others keep type 0 as set above.
    std::size_t cut = account.find(".r");
    if (cut != std::string::npos) {
      m_pLogin->selectIdType(1);
      account.resize(cut);
    }
    m_pLogin->setAccountText(account);
    m_pLogin->setPasswordText(fields[kFieldPassword]);
    m_pNickname->setCaption(fields[kFieldNickname]);
    // A gold field that does not begin with a number is shown as 0.
    m_pGold->setCaption(formatMoney(std::atoi(fields[kFieldGold].c_str()), true));
    return;
  }
  // Without a usable login, a game-centre build hands back to the centre,
  // also when it was opened with no launch text at all.
  if (UIConfig::launchGameCenter) {
    platform::Host::current().startGameCenter("");
    platform::Director::shared().end();
  }
}

// Presses the start button when the scene was entered from the splash and autoLogin is on, and
// returns whether it did.
bool SceneLogin::doAutoLogin() {
  if (!m_bFromSplash || !UIConfig::autoLogin) {
    return false;
  }
  bool filled = !m_pLogin->getUserID().empty() && !m_pLogin->getPassword().empty();
  // These builds go ahead without a user id and password; the others need both.
  if (UIConfig::newSdk || UIConfig::verType == 4 || UIConfig::verType == 5 || filled) {
    m_pLogin->onBtnStartClicked(m_pLogin->startButton(), {});
    return true;
  }
  return false;
}

// Stops the music for good rather than pausing it; openScene starts it from the beginning.
void SceneLogin::closeScene() {
  GameScene::closeScene();
  platform::AudioEngine::shared().stopBackgroundMusic();
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(0, true);
  }
}

void SceneLogin::pauseSound() {
  GameScene::pauseSound();
  platform::AudioEngine::shared().pauseBackgroundMusic();
  platform::AudioEngine::shared().pauseAllEffects();
}

void SceneLogin::resumeSound() {
  GameScene::resumeSound();
  // Someone who has switched the music off must not hear it start when the program comes back to
  // the front.
  if (UIConfig::playBgm) {
    platform::AudioEngine::shared().resumeBackgroundMusic();
    platform::AudioEngine::shared().resumeAllEffects();
  }
}

void SceneLogin::onEnter() {
  // Builds the controls before the base class enters, for a scene that was not reached through
  // singleton or was finalized since.
  if (!isInitialized()) {
    initialize();
  }
  GameScene::onEnter();
}

void SceneLogin::visit() {
  VSpriteEngine::singleton()->update();
  GameScene::visit();
  // Drawn after the scene, so the engine's sprites lie on top of the controls.
  VSpriteEngine::singleton()->visit();
  VSpriteEngine::singleton()->dead();
  WRegister* registration = WRegister::existing();
  bool covered = WNotice::shared()->isVisible() || WShareNotice::shared()->isVisible() ||
                 (registration != nullptr && registration->isVisible());
  // Checked on every frame, because these windows open and close without telling the scene. While
  // one of them is up, the login fields must not show through it.
  if (covered) {
    m_pLogin->setEditBoxesVisible(false);
  }
}

// Each press undoes one thing, in this order: phone or password recovery, notice, registration,
// login panel. In registration the avatar chooser goes first, so with it open the first press
// closes the chooser and the second leaves registration. Only with none of these open does the key
// leave the program, by the way that suits the build.
void SceneLogin::onKeypadBackClicked(VUIManager*) {
  WRegister* registration = WRegister::existing();
  if (m_pLogin->isPhoneWindowVisible() || m_pLogin->isFindPasswordVisible()) {
    m_pLogin->closeFindPassword();
  } else if (WNotice::shared()->isVisible()) {
    WNotice::shared()->onBtnCloseClick(WNotice::shared()->closeButton(), {});
  } else if (registration != nullptr && registration->isVisible()) {
    if (registration->chooser()->isVisible()) {
      registration->onBtnCloseChooseAvatar(nullptr, {});
    } else {
      registration->onBtnReturnClicked(nullptr, {});
    }
  } else if (m_pLogin->loginPanel()->isVisible()) {
    m_pLogin->onMyAccountBtnReturnClicked(nullptr, {});
  } else if (UIConfig::newSdk) {
    platform::Host::current().onExitGame();
  } else if (UIConfig::verType == 4) {
    platform::Host::current().quitAccount360();
  } else {
    platform::Director::shared().end();
  }
}

// The arrow and centre handlers only write a log line; they do not move the focus.
void SceneLogin::onKeypadLeftClicked(VUIManager*) { platform::Log::write("login scene: left"); }
void SceneLogin::onKeypadRightClicked(VUIManager*) { platform::Log::write("login scene: right"); }
void SceneLogin::onKeypadUpClicked(VUIManager*) { platform::Log::write("login scene: up"); }
void SceneLogin::onKeypadDownClicked(VUIManager*) { platform::Log::write("login scene: down"); }
void SceneLogin::onKeypadCenterClicked(VUIManager*) { platform::Log::write("login scene: centre"); }
void SceneLogin::onKeypadMenuClicked(VUIManager*) {}
