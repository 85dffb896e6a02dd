// The login window as the controller of the connection: the server choice,
// the connect greeting, the login request and the redirect.
#include <cstdio>
#include <cstring>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/MD5.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/table/TableGameType.h"
#include "Platform/core/Log.h"

namespace {

// These values are compared with the type of the LOGINCONFIG entries when changeGameByType looks
// up a server.
enum ServerType : int { kServerOwn = 0, kServerOther = 1, kServerTwoPlayer = 2 };

constexpr const char* kHomeRegion = "湖南";
constexpr const char* kPlatformCode = "3";
// Keeps the low byte of the game id, so that it takes eight bits of the version word: an id of 300
// would go out as 44.
constexpr unsigned kGameIdMask = 0xFF;

// Copies text into a fixed field, cut to the field and terminated.
void copyField(char* field, std::size_t fieldSize, const std::string& text) {
  // One byte is held back for the terminator: a field of 8 takes at most 7 bytes of text. The
  // field size must be at least 1, since the subtraction is unsigned.
  std::size_t length = std::min(text.size(), fieldSize - 1);
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

// The GBK account cut to at most `limit` bytes without splitting a
// two-byte character.
std::string cutGbk(const std::string& gbk, std::size_t limit) {
  // With a limit of 5 and three two-byte characters, end goes 0, 2, 4; the next step would reach
  // 6, so 4 bytes are kept.
  std::size_t end = 0;
  while (end < gbk.size()) {
    std::size_t width = static_cast<unsigned char>(gbk[end]) >= 0x81 ? 2 : 1;
    if (end + width > limit) {
      break;
    }
    end += width;
  }
  // A lone lead byte at the very end counts as two and carries end one past the text; the minimum
  // brings it back.
  return gbk.substr(0, std::min(end, gbk.size()));
}

}  // namespace

// Decides what serves as the password: the token in these builds, the typed password otherwise.
// onLogin, fillLoginFields and enterAfterLogin must agree on it, so they all ask here.
bool WLogin::isPlatformLoginBuild() const {
  return (UIConfig::verType >= 4 && UIConfig::verType <= 7) || UIConfig::newSdk;
}

// The first match wins if a type occurs twice. The pointer leads into m_vecLoginConfig and is
// valid only while that list is unchanged; null means there is no such entry.
const LOGINCONFIG* WLogin::entryOfType(int type) const {
  for (const LOGINCONFIG& entry : m_vecLoginConfig) {
    if (entry.type == type) {
      return &entry;
    }
  }
  return nullptr;
}

// Picks the server, then logs in. With fewer than two entries there is nothing to choose and the
// current host is used; a remembered game type comes next, and the region decides last. Both
// parameters are ignored, so callers may pass null.
void WLogin::onLoginClick(VControl*, platform::Point) {
  if (m_vecLoginConfig.size() < 2) {
    onLogin();
    return;
  }
  if (UIConfig::nLastGameType != -1) {
    WLogin::shared()->changeGameByType(static_cast<unsigned char>(UIConfig::nLastGameType), "");
    return;
  }
  WRegister* registration = WRegister::existing();
  // The two-player server is chosen only for a known region that does not contain the home region.
  // With region login closed, no registration window or an empty region text, the player goes to
  // the own server.
  bool ownServer = UIConfig::closeLoginByRegion || registration == nullptr || registration->regionText().empty() ||
                   registration->regionText().find(kHomeRegion) != std::string::npos;
  changeGameByType(ownServer ? kServerOwn : kServerTwoPlayer, "");
}

// Returns 1 when a switch was started and 0 when the type has no entry or its game is already
// connected. A caller that wants to reconnect to the same game must therefore clear m_bConnected
// first.
int WLogin::changeGameByType(unsigned char type, const char* waitText) {
  const LOGINCONFIG* entry = entryOfType(type);
  if (entry == nullptr) {
    return 0;
  }
  if (m_nGameId == entry->gameId && m_bConnected) {
    return 0;
  }
  // Works on a copy, so the address passed on stays valid for the whole call even if the list
  // changes meanwhile.
  LOGINCONFIG target = *entry;
  changeGame(target.address.c_str(), static_cast<unsigned short>(target.port), target.gameId);
  if (waitText != nullptr && waitText[0] != '\0') {
    CommonLayout::singleton()->showWaiting(waitText, true);
  }
  return 1;
}

// The old connection is closed before anything is checked: if onLogin then finds the account or
// password empty, no connection is left and none is dialled.
void WLogin::changeGame(const char* address, unsigned short port, int gameId) {
  NetManager::Singleton()->Close();
  m_bConnected = false;
  m_sHost = address != nullptr ? address : "";
  m_wPort = port;
  m_nGameId = gameId;
  table::setLoginGameId(gameId);
  onLogin();
}

void WLogin::onLogin() {
  hideLoginPanel();
  std::string account = getUserID();
  std::string password = isPlatformLoginBuild() ? m_sToken : getPassword();
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(0, true);
  }
  if (account.empty() || password.empty()) {
    CommonLayout::singleton()->m_pMsgBox->showMsg("请输入账号和密码！", true, false, this, &WLogin::onMsgboxInputError);
    return;
  }
  if (SceneManager::singleton()->scene() == SceneLogin::singleton()) {
    CommonLayout::singleton()->showWaiting("正在登录，请稍候...", true);
  }
  m_bLoggedIn = false;
  // Each login started here gets its full allowance of server moves. SCConnect dials through
  // connectTo directly, so its moves keep counting towards the limit.
  m_nServerMoves = 0;
  connectTo(m_sHost, m_wPort);
}

void WLogin::connectTo(const std::string& host, std::uint16_t port) {
  // Remembered apart from m_sHost, which onConnect may replace with an address and which a server
  // move leaves alone. greetingNamesOtherServer needs the name exactly as it was dialled.
  m_sDialledHost = host;
  NetManager::Singleton()->ConnectToServer(host.c_str(), port);
}

void WLogin::onConnect(platform::Object*) {
  platform::Log::write("已连接到服务器");
  m_bConnected = true;
  // A connection that succeeds ends the row of failures counted by reconnectAfterFailure.
  m_nFallbacks = 0;
  m_dwLoginTick = TimeManager::singleton()->RunTick();
  // A host name is replaced by the address the connection reports, and that address is saved:
  // onSocketError falls back on "servIP" when a later name lookup fails.
  if (!NetManager::isIPString(m_sHost.c_str())) {
    m_sHost = NetManager::Singleton()->getHost();
    UIConfig::writeStr("servIP", m_sHost);
  }
}

bool WLogin::greetingNamesOtherServer(const char* host, unsigned short port) const {
  NetManager* net = NetManager::Singleton();
  if (port != static_cast<unsigned short>(net->getPort())) {
    return true;
  }
  // A greeting may name the server by the name that was dialled rather
  // than by the address it resolved to.
  return std::strcmp(host, net->getHost().c_str()) != 0 && m_sDialledHost != host;
}

// Answers the server's greeting in one of three ways: move to the server it names, resume after a
// redirect, or send an ordinary login. The mobile data goes out first in each case, so a server
// that sends the client on receives it too.
void WLogin::SCConnect(char* host, unsigned short port, unsigned int) {
  sendMobileData();
  if (host != nullptr && greetingNamesOtherServer(host, port)) {
    // Two servers that name each other would otherwise pass the client back and forth without end;
    // at the limit the login is sent on the present connection.
    if (m_nServerMoves < kMaxServerMoves) {
      ++m_nServerMoves;
      // Set before Close(), so that onDisconnect does not report this deliberate close to the
      // player.
      m_bQuietClose = true;
      platform::Log::write("重定向到%s:%d", host, port);
      // Copied before Close(), so the new dial does not depend on the caller's buffer outliving
      // the connection.
      std::string target = host;
      NetManager::Singleton()->Close();
      connectTo(target, port);
      return;
    }
    platform::Log::write("the greeting named another server %d times in a row; logging in here", m_nServerMoves);
  }
  m_nServerMoves = 0;
  // Resuming needs both a pending redirect and a known character id; without the id the ordinary
  // login below is sent.
  if (m_bRedirect && PlayerManager::Singleton()->m_nChrDBID != 0) {
    m_bRedirect = false;
    m_bQuietClose = false;
    m_bLoggedIn = false;
    m_dwLoginTick = TimeManager::singleton()->RunTick();
    Packets::CSRedirect request;
    fillLoginFields(request.m_btKind, request.m_sAccount, request.m_sPassword, request.m_dwVersion, request.m_sDevice);
    // Overrides the kind fillLoginFields has just derived from the id type now selected: the
    // redirect must repeat the kind of the last login sent.
    request.m_btKind = m_btLoginKind;
    request.m_wValueA = m_wRedirectA;
    request.m_nValueB = m_nRedirectB;
    request.m_btValueC = m_btRedirectC;
    NetManager::SendPacket(&request);
    return;
  }
  platform::Log::write("正在登录...");
  m_bQuietClose = false;
  m_bConnected = true;
  m_dwLoginTick = TimeManager::singleton()->RunTick();
  sendLogin();
}

// Shared by the login and the redirect message. The copies are bounded by the field sizes of
// CSLogin, so the fields of any other message passed in must be at least as large.
void WLogin::fillLoginFields(std::uint8_t& kind, char* account, char* password, std::uint32_t& version, char* device) {
  // The modulo keeps the index inside the code table whatever the selector returns.
  kind = static_cast<std::uint8_t>(Packets::CSLogin::kKindFlag | m_abtIdCode[idTypeIndex() % kMaxIdTypes]);
  std::string gbk = cutGbk(u2g(getUserID()), kAccountBytes);
  copyField(account, sizeof(Packets::CSLogin::m_sAccount), gbk);
  if (isPlatformLoginBuild()) {
    m_sSentPassword = m_sToken.substr(0, kTokenChars);
  } else {
    m_sSentPassword = MD5(getPassword()).toString();
  }
  copyField(password, sizeof(Packets::CSLogin::m_sPassword), m_sSentPassword);
  std::uint32_t gameByte = static_cast<std::uint32_t>(m_nGameId) & kGameIdMask;
  // The game byte sits above the build number in one word; the shift binds tighter than the or.
  // The build number has to stay below the shifted byte, or the two would mix.
  version = gameByte << Packets::CSLogin::kGameIdShift | static_cast<std::uint32_t>(AppDelegate::getVersionBuild());
  std::string deviceText = SceneLogin::singleton()->m_szMark;
  // The mark goes in front of the device id. It is how a confirmed notice reaches the server, see
  // onMsgboxSureError.
  deviceText += AppDelegate::getIMEI().substr(0, kDeviceIdChars);
  copyField(device, sizeof(Packets::CSLogin::m_sDevice), deviceText);
}

void WLogin::sendLogin() {
  Packets::CSLogin request;
  fillLoginFields(request.m_btKind, request.m_sAccount, request.m_sPassword, request.m_dwVersion, request.m_sDevice);
  m_btLoginKind = request.m_btKind;
  NetManager::SendPacket(&request);
  SceneLogin* scene = SceneLogin::singleton();
  // Keeps what this login was made with; enterAfterLogin writes the account record from these
  // copies, not from the input fields, which may have changed by then.
  scene->m_sAccount = getUserID();
  scene->m_sPassword = getPassword();
  scene->m_btIdType = static_cast<std::uint8_t>(idTypeIndex());
}

void WLogin::sendMobileData() {
  std::string channel = AppDelegate::getChannelName();
  if (channel.empty()) {
    return;
  }
  Packets::CSMobileData request;
  std::string provider = AppDelegate::getProviderName();
  // The desktop host always names a carrier; "no carrier" is an empty name.
  if (!provider.empty()) {
    request.m_btKind = Packets::CSMobileData::kKindDeviceTexts;
    std::string texts[] = {channel, u2g(provider), std::to_string(AppDelegate::getNetState()), kPlatformCode};
    for (std::string& text : texts) {
      if (text.size() > 255) {
        text.resize(255);
      }
      if (!request.appendText(text.c_str())) {
        platform::Log::write("mobile data: the texts do not fit");
        // Nothing is sent rather than a message with some of the four texts missing.
        return;
      }
    }
  } else {
    request.m_btKind = Packets::CSMobileData::kKindChannel;
    if (!request.setData(channel.data(), static_cast<unsigned>(std::min<std::size_t>(channel.size(), 1024)))) {
      return;
    }
  }
  NetManager::SendPacket(&request);
}

// Leaves for another server while keeping the player. The three values are stored here and sent by
// SCConnect once the new server has greeted the client.
void WLogin::redirect(char* host, unsigned short port, unsigned short a, short b, unsigned char c) {
  CommonLayout::singleton()->showWaiting("正在连接服务器，请稍候...", true);
  m_bQuietClose = true;
  m_bRedirect = true;
  m_wRedirectA = a;
  m_nRedirectB = b;
  m_btRedirectC = c;
  Packets::CSSoftClose close;
  close.m_btValue = 0;
  NetManager::SendPacket(&close);
  // Cleared before the new dial, so that onDisconnect takes the end of the old connection for no
  // loss and neither reconnects nor asks the player.
  m_bConnected = false;
  connectTo(host != nullptr ? host : "", port);
}

// Either change restarts the period that testConnectState measures.
void WLogin::setConnected(bool connected) {
  m_bConnected = connected;
  m_dwLoginTick = TimeManager::singleton()->RunTick();
}
