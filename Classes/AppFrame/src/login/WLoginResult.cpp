// The login window's reactions: the login result, the login timeout, a
// failed connect, a lost connection and the answers to its messages.
#include <cstdio>
#include <cstring>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/CLIENTUSER.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WChooseRoom.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/scene/Director.h"
#include "VKControls/base/VControl.h"
#include "VKControls/layer/VUIManager.h"

namespace {

// Names the codes that are handled specially; the rest appear as plain numbers in resultText.
enum LoginResult : int {
  kOk = 0,
  kTooOld = 4,
  kBanned = 7,
  kConfirmNotice = 19,
};

constexpr int kLookupFailed = -2;
// Cleared from the user's flags before the player object is made.
constexpr std::uint8_t kFlagReserved = 0x80;
constexpr const char* kFailedLoad = "加载失败，请稍候重试。";
// The precision counts digits without the sign, so -2 becomes "-002".
constexpr const char* kMarkerFormat = "%.3d";
constexpr int kConfirmedMarker = -2;

WMsgBox* msgBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

bool onLoginScene() { return SceneManager::singleton()->scene() == SceneLogin::singleton(); }

}  // namespace

// The reason is used for two codes only, the ban and the notice to confirm; for the others it is
// ignored. Null counts as empty.
std::string WLogin::resultText(int code, const char* reason) {
  std::string given = reason != nullptr ? reason : "";
  switch (code) {
    case -2:
    case -1:
      return "此账号已在其他地方登录，或已经被锁定，请先在其他登录的地方完成游戏或等待3分钟后再登录!";
    case 1:
      return "登录账号不存在，请检查输入是否有误、大小写和通行证类型是否正确!";
    case 2:
      return "登录账号密码错误，请检查输入是否有误、大小写和通行证类型是否正确！";
    case 3:
      return "账号数据错误!";
    case kTooOld:
      return "您的客户端版本过低，请及时更新到最新版本！";
    case 5:
      return "错误的游戏类型，请重新下载最新版本安装！";
    case 6:
      return "游戏数据错误，请稍后再试。";
    case kBanned:
      // A reason of one byte or none counts as missing, and the general text is shown instead.
      return given.size() > 1 ? given : "您的账号已被查封，详情请联系客服或查看官网公告。";
    case 8:
      return "";
    case 9:
      return "由于您连续3次登录失败，账号将锁定3分钟，请等待3分钟后再试。";
    case 10:
      return "此账号只能在指定设备登录，如有疑问，请联系客服，或查看官方网站账号安全相关介绍。";
    case 11:
      return "此账号只能在指定IP登录，如有疑问，请联系客服，或查看官方网站账号安全相关介绍。";
    case 12:
      return "需要输入短信验证码(暂不支持)。";
    case 13:
      return "手机验证码不匹配！";
    case 14:
    case 15:
      return "需要输入矩阵码(暂不支持)。";
    case 16:
      return "矩阵码已过期，请到官方网站更新您的矩阵码或取消矩阵码保护后再登录。";
    case kConfirmNotice:
      return given + ",请确认以上信息以便继续游戏！";
    default:
      return "未知错误";
  }
}

// Success needs both code 0 and a user. A code 0 without a user is handled as a failure, and on
// the login scene it shows the text for unknown errors, as resultText has no case for 0.
void WLogin::processLoginResult(int code, CLIENTUSER* user) {
  if (code == kOk && user != nullptr) {
    enterAfterLogin(user);
    return;
  }
  if (!onLoginScene()) {
    msgBox()->showMsg(kFailedLoad, true, false);
    changeGameByType(static_cast<unsigned char>(SceneHall::singleton()->m_nGameType), "");
    return;
  }
  showResultMessage(code, user);
  // Cleared before Close(), so that onDisconnect finds no lost connection to report on top of the
  // message just shown.
  m_bConnected = false;
  NetManager::Singleton()->Close();
}

void WLogin::showResultMessage(int code, CLIENTUSER* user) {
  // On a failed login the nickname field carries the server's reason rather than a name.
  const char* reason = user != nullptr ? user->m_sNickName : "";
  std::string text = resultText(code, reason);
  if (code == kTooOld) {
    // The version message gives way to a box that is already open, and it is shown only while
    // m_nCurCode is 0.
    if (SceneLogin::singleton()->m_nCurCode == 0 && !msgBox()->isVisible()) {
      msgBox()->showMsg(text.c_str(), true, false);
    }
    return;
  }
  if (code == kConfirmNotice) {
    msgBox()->showMsg(text.c_str(), true, false, this, &WLogin::onMsgboxSureError);
    return;
  }
  msgBox()->showMsg(text.c_str(), true, false, this, &WLogin::onMsgboxInputError);
}

// Turns a successful login into a player and a scene. The account record is saved on the way, so
// it holds only accounts that the server has accepted.
void WLogin::enterAfterLogin(CLIENTUSER* user) {
  m_bLoggedIn = true;
  PlayerManager* players = PlayerManager::Singleton();
  // The player object of an earlier login is removed first, so that a reconnection does not leave
  // two of them for the same person.
  if (players->Myself() != nullptr) {
    players->delPlayer(players->Myself());
  }
  // Platform builds keep no record: their logins use a token obtained anew, not a password the
  // player typed.
  if (!isPlatformLoginBuild()) {
    SceneLogin* scene = SceneLogin::singleton();
    saveAccRecord(scene->m_sAccount.c_str(), scene->m_sPassword.c_str(), scene->m_btIdType);
  }
  UIConfig::writeStr("nikename", user->m_sNickName);
  UIConfig::writeInt("gold", user->m_nGold);
  UIConfig::writeInt("sex", user->m_btFlags);
  UIConfig::flush();
  // Only the top bit goes: 0x81 becomes 0x01. This has to come before newPlayer, which receives
  // the same record.
  user->m_btFlags = static_cast<std::uint8_t>(user->m_btFlags & ~kFlagReserved);
  Player* myself = players->newPlayer(user);
  if (myself == nullptr) {
    platform::Log::write("错误：玩家本人对象为空!");
  } else {
    // The id comes from the player manager, not from the user record. It must be set before the
    // scene changes.
    myself->m_dwChrDBID = static_cast<std::uint32_t>(players->m_nChrDBID);
    enterByServerKind();
  }
  CommonLayout::singleton()->hideWaiting();
  askForPhoneAndBindPush();
}

// Recognises the server by its game id and swaps the game's packets to match: the old sets are
// finalized before the new one is initialised. Type 1 goes straight into a room, while the others
// open the hall.
void WLogin::enterByServerKind() {
  const LOGINCONFIG* other = entryOfType(1);
  const LOGINCONFIG* twoPlayer = entryOfType(2);
  SceneHall* hall = SceneHall::singleton();
  if (other != nullptr && m_nGameId == other->gameId) {
    SceneGame::finalizeGamePackets(0);
    SceneGame::finalizeGamePackets(1);
    SceneGame::initGamePackets(1);
    hall->m_nGameType = 1;
    platform::Dictionary* config = UIConfig::sharedConfig();
    platform::Dictionary* section = config != nullptr ? config->dictionary("Server1") : nullptr;
    // Room 0 is passed when the configuration or its "Server1" section is missing.
    hall->enterRoom(section != nullptr ? static_cast<int>(section->integer("RoomID")) : 0);
    return;
  }
  if (twoPlayer != nullptr && m_nGameId == twoPlayer->gameId) {
    SceneGame::finalizeGamePackets(0);
    SceneGame::finalizeGamePackets(2);
    SceneGame::initGamePackets(2);
    hall->m_nGameType = 2;
  } else {
    // Finalizes the game being left, so this must run before m_nGameType is overwritten below.
    // When the type is already 0, set 0 is finalized twice.
    SceneGame::finalizeGamePackets(hall->m_nGameType);
    SceneGame::finalizeGamePackets(0);
    SceneGame::initGamePackets(0);
    hall->m_nGameType = 0;
  }
  SceneManager::singleton()->changeScene(hall);
}

void WLogin::askForPhoneAndBindPush() {
  Player* myself = PlayerManager::Singleton()->Myself();
  // Asks only while no number is known. The message consists of its kind alone, hence the length
  // of 0; the push binding after it is sent in either case.
  if (myself != nullptr && myself->m_sPhoneNum.empty()) {
    Packets::CSMobileData ask;
    ask.m_btKind = Packets::CSMobileData::kKindAskBoundPhone;
    ask.m_wLength = 0;
    NetManager::SendPacket(&ask);
  }
  sendPushBind();
}

void WLogin::onMsgboxSureError(VControl*) {
  // On cancel the connection stays closed and the mark is not set, so a later login goes out as
  // unconfirmed.
  if (msgBox()->getModalResult() == WMsgBox::kResultCancel) {
    return;
  }
  char marker[8] = {};
  std::snprintf(marker, sizeof marker, kMarkerFormat, kConfirmedMarker);
  // Must be set before onLogin: fillLoginFields puts the mark in front of the device id when the
  // login is sent.
  SceneLogin::singleton()->m_szMark = marker;
  // The connection was closed when the notice was shown: connect again so
  // that the confirmed login leaves at once.
  onLogin();
}

// Runs when an error box is closed. A client started from the game center returns there with its
// arguments and ends; otherwise the login window is made ready for another try.
void WLogin::onMsgboxInputError(VControl*) {
  if (UIConfig::launchGameCenter) {
    std::string args = AppDelegate::getArgs();
    platform::Host::current().startGameCenter(args);
    platform::Director::shared().end();
    return;
  }
  hideStatusHint();
  if (VControl::AllowNavigate) {
    SceneLogin::singleton()->controlLayer()->useLayout(GameScene::kNavigateLayoutMain);
  }
}

// Watches for a login that stays unanswered: connected but not logged in for longer than
// kLoginTimeoutMs. Returns 0 when it has just timed out and 1 in all other cases.
int WLogin::testConnectState() {
  if (!m_bConnected || m_bLoggedIn) {
    return 1;
  }
  unsigned now = TimeManager::singleton()->RunTick();
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is
  // 32. A wait of exactly the limit is not yet a timeout.
  if (now - m_dwLoginTick <= kLoginTimeoutMs) {
    return 1;
  }
  NetManager::Singleton()->Close();
  // Without this, changeGameByType would take the game for connected and return without dialling
  // when the ids match.
  m_bConnected = false;
  CommonLayout::singleton()->hideWaiting();
  msgBox()->showMsg("登录超时，请检查网络环境。如果您的网络环境不好，可能影响游戏体验！", true, false, this,
                    &WLogin::onMsgboxInputError);
  changeGameByType(0, "");
  return 0;
}

void WLogin::onSocketError(platform::Object*, SOCKETEVENT previous) {
  platform::Log::write("连接错误：%d", static_cast<int>(previous));
  NetManager* net = NetManager::Singleton();
  // The name could not be resolved, so the address saved by the last good connection is tried in
  // its place.
  if (previous == SOCKETEVENT_RESOLVING && net->getConnectErrCode() == kLookupFailed) {
    std::string saved = UIConfig::readStr("servIP", "");
    // The comparison stops a loop: after one try m_sHost equals the saved address, and the next
    // failure goes on to the messages below.
    if (!saved.empty() && saved != m_sHost) {
      m_sHost = saved;
      connectTo(m_sHost, m_wPort);
      return;
    }
  } else if (previous == SOCKETEVENT_RESOLVING && m_nGameId == UIConfig::kGameId) {
    msgBox()->showMsg("连接服务器失败，请检查网络WIFI或3G是否开启，以及网络信号是否稳定。", true, false, this,
                      &WLogin::onMsgboxInputError);
  }
  CommonLayout::singleton()->hideWaiting();
  if (onLoginScene()) {
    msgBox()->showMsg("连接服务器失败，请检查网络！", true, false, this, &WLogin::onMsgboxInputError);
    return;
  }
  reconnectAfterFailure();
}

void WLogin::reconnectAfterFailure() {
  // The room chooser belongs to the server that could not be reached.
  WChooseRoom* chooser = SceneHall::singleton()->chooser();
  if (chooser != nullptr && chooser->isVisible()) {
    chooser->hide();
  }
  // Off the login scene the lobby's server is tried once more; a second
  // failure in a row goes back to the login scene instead of trying forever.
  if (m_nFallbacks >= 1) {
    // The first failure finds 0, raises it to 1 and dials again; the second finds 1 and lands
    // here. The reset gives the next attempt from the login scene a fresh count.
    m_nFallbacks = 0;
    m_bLoggedIn = false;
    SceneManager::singleton()->changeScene(SceneLogin::singleton());
    return;
  }
  ++m_nFallbacks;
  msgBox()->showMsg(kFailedLoad, true, false);
  changeGameByType(static_cast<unsigned char>(SceneHall::singleton()->m_nGameType), "");
}

// Sorts closes by the flags the other methods set: one that was expected has m_bConnected already
// cleared and passes silently, one during a session leads to a reconnection or a question, and one
// before the login is complete gets a plain notice.
void WLogin::onDisconnect(platform::Object*) {
  platform::Log::write("已从服务器断开连接");
  if (onLoginScene()) {
    CommonLayout::singleton()->hideWaiting();
  }
  bool wasConnected = m_bConnected;
  // Cleared first: the reconnection below must not take the closed
  // connection for the one it is already on.
  m_bConnected = false;
  if (wasConnected) {
    if (m_bLoggedIn) {
      if (UIConfig::autoReconnect) {
        msgBox()->setVisible(false);
        m_bLoggedIn = false;
        m_dwLoginTick = TimeManager::singleton()->RunTick();
        // The scene changes before the login starts, because onLogin shows its waiting box only on
        // the login scene.
        SceneManager::singleton()->changeScene(SceneLogin::singleton());
        onLoginClick(nullptr, {});
      } else {
        msgBox()->showMsg("已断开服务器连接，是否重新连接？", true, true, this, &WLogin::onMsgBoxNetDisconnect);
      }
    } else if (!m_bQuietClose && !msgBox()->isVisible()) {
      msgBox()->showMsg("已断开服务器连接!", true, false);
    }
  }
}

void WLogin::onMsgBoxNetDisconnect(VControl*) {
  // OK takes the same steps as the automatic reconnection in onDisconnect; any other answer just
  // returns to the login scene without dialling.
  if (msgBox()->getModalResult() == WMsgBox::kResultOk) {
    m_bLoggedIn = false;
    m_dwLoginTick = TimeManager::singleton()->RunTick();
    SceneManager::singleton()->changeScene(SceneLogin::singleton());
    onLoginClick(nullptr, {});
    return;
  }
  SceneManager::singleton()->changeScene(SceneLogin::singleton());
}
