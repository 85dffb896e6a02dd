#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/net/SocketEvent.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/windows/VWindow.h"

struct CLIENTUSER;
class VAnimation;
class VButton;
class VCheckBox;
class VComboBox;
class VEditBox;
class VImage;
class VLabelTTF;
class VUIManager;
class SignedRequest;

// One entry of the server list.
struct LOGINCONFIG {
  std::int32_t type = 0;
  std::int32_t gameId = 0;
  std::string address;
  std::int16_t port = 0;
};

// The login scene's main window: the account form and the decorations of
// the login page. It is also the controller of the connection to the game
// servers: the server list, the greeting, the login and its result, the
// login timeout, disconnection, redirection and the account record.
class WLogin : public VWindow {
 public:
  static constexpr unsigned kLoginTimeoutMs = 20000;
  static constexpr int kNoGameId = -1;
  static constexpr int kMaxIdTypes = 8;
  static constexpr std::size_t kAccountBytes = 20;
  static constexpr std::size_t kTokenChars = 32;
  static constexpr std::size_t kDeviceIdChars = 15;
  static constexpr int kEditBoxBytes = 12;
  // Consecutive server-named moves followed before the greeting is taken
  // as it stands.
  static constexpr int kMaxServerMoves = 3;
  static constexpr const char* kRecordFile = "vornakSerious.dat";

  static WLogin* create();
  // The login scene's login window.
  static WLogin* shared();
  WLogin();
  ~WLogin() override;
  bool init() override;
  void visit() override;

  // --- connection and login (the protocol) ---
  int changeGameByType(unsigned char type, const char* waitText);
  void changeGame(const char* address, unsigned short port, int gameId);
  void onLogin();
  void onLoginClick(VControl* sender, platform::Point at);
  void sendLogin();
  void sendMobileData();
  void SCConnect(char* host, unsigned short port, unsigned int value);
  void processLoginResult(int code, CLIENTUSER* user);
  void redirect(char* host, unsigned short port, unsigned short a, short b, unsigned char c);
  int testConnectState();
  void setConnected(bool connected);
  void onConnect(platform::Object* sender);
  void onDisconnect(platform::Object* sender);
  void onSocketError(platform::Object* sender, SOCKETEVENT previous);
  void onMsgboxInputError(VControl* sender);
  void onMsgboxSureError(VControl* sender);
  void onMsgBoxNetDisconnect(VControl* sender);
  void readAccRecord();
  void saveAccRecord(const char* account, const char* password, int idCode);
  // The message shown for a refused login; empty when none is shown.
  static std::string resultText(int code, const char* reason);

  // --- the window ---
  void registeControls(VUIManager* layer);
  std::string getUserID() const;
  std::string getPassword() const;
  void setAccountText(const std::string& account);
  void setPasswordText(const std::string& password);
  void selectIdType(int index);
  int idTypeIndex() const;
  void showHeadPic(const char* file);
  void onBtnStartClicked(VControl* sender, platform::Point at);
  void onRegisterClick(VControl* sender, platform::Point at);
  void onBtnGetpswdClick(VControl* sender, platform::Point at);
  void onBtnMyAccountClicked(VControl* sender, platform::Point at);
  void onMyAccountBtnReturnClicked(VControl* sender, platform::Point at);
  void onBtnNoticeClick(VControl* sender, platform::Point at);
  void onVersionClick(VControl* sender, platform::Point at);
  void onBtnExtmanClick(VControl* sender, platform::Point at);
  void onChkAutoLoginClicked(VControl* sender, platform::Point at);
  void onCmBoxClick(VControl* sender, platform::Point at);
  // The id-type box's change callback: the list opened, closed or chose.
  void onCmBoxChange(VControl* sender);
  void onLoginPanelVisible(VControl* sender, bool visible) {}
  void onWRegisterVisible(VControl* sender, bool visible);
  void onImeShow(VControl* sender);
  void onImeHide(VControl* sender);
  void onPasswordChanged(VControl* sender);
  void onAccountChanged(VControl* sender);
  void onPassWordIME();
  void onPasswordImeDue(VControl* sender);
  static bool checkUsefulRange(VControl* node, platform::Point point, bool& inside);
  void onNoticeInRange(VControl* sender, platform::Point at, bool* inRange);
  void onBtnNoticeOnDraw(VControl* sender);
  VButton* noticeButton() const { return m_pBtnNotice.get(); }
  VWindow* loginPanelFrame() const { return m_pPanelFrame.get(); }
  void toHigherVist();
  // The light sweep's opacities and scale t ms into a cycle.
  static std::uint8_t moveLightOpacity(unsigned t);
  static std::uint8_t backLightOpacity(unsigned t);
  static double backLightScale(unsigned t);
  void restartLightSweep();
  void hideLoginPanel();
  void hideStatusHint();
  void setEditBoxesVisible(bool visible);
  VControl* startButton() const;
  VControl* loginButton() const;
  VEditBox* accountBox() const { return m_pAccount.get(); }
  VEditBox* passwordBox() const { return m_pPassword.get(); }
  VLabelTTF* versionLabel() const { return m_pVersion.get(); }
  VWindow* loginPanel() const { return m_pLoginPanel.get(); }
  VWindow* infoPanel() const { return m_pInfoPanel.get(); }

  // Platform logins: the host's values are traded for an account and a
  // token of the service.
  void on360Login(VControl* sender = nullptr);
  void onBaiduLogin(VControl* sender = nullptr);
  void onQifanLogin(VControl* sender = nullptr);
  void onAndGameLogin(VControl* sender = nullptr);
  static bool isPlatformLoginTag(const std::string& tag);

  // --- find password: by this device, by phone, or on the web page ---
  void onBtnFindPwdClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onWinEdVisible(VControl* sender, bool visible);
  void showOpHint(const char* text, bool phoneWindow);
  void HttpRequest(bool byPhone);
  void httpResponse(const platform::HttpResponse& response);
  bool isFindPasswordVisible() const;
  bool isPhoneWindowVisible() const;
  // The back key: the phone window first, then the find window.
  void closeFindPassword();
  VWindow* findWindow() const { return m_pFindPwd.get(); }
  VWindow* phoneWindow() const { return m_pInputPhone.get(); }
  VEditBox* findAccountBox() const { return m_pFindAccount.get(); }
  VEditBox* findPhoneBox() const { return m_pFindPhone.get(); }
  const std::string& findHint(bool phoneWindow) const;
  void onPlatformLoginReply(const platform::HttpResponse& response);
  void send360Login();

  // Defined with the bridge.
  void sendPushBind();
  void onGetShareAward();
  void onHttpGetShareAwardCompleted(const platform::HttpResponse& response);
  void onSmsPayEnd();

  std::vector<LOGINCONFIG> m_vecLoginConfig;
  std::string m_sHost;
  std::uint16_t m_wPort = 0;
  std::int32_t m_nGameId = kNoGameId;
  std::uint8_t m_btLoginKind = 0;
  bool m_bConnected = false;
  bool m_bQuietClose = false;
  bool m_bLoggedIn = false;
  bool m_bRedirect = false;
  std::uint16_t m_wRedirectA = 0;
  std::int16_t m_nRedirectB = 0;
  std::uint8_t m_btRedirectC = 0;
  std::uint32_t m_dwLoginTick = 0;
  std::string m_sToken;
  std::string m_sSentPassword;
  std::uint8_t m_btIdTypeCount = 0;
  std::uint8_t m_abtIdCode[kMaxIdTypes] = {};

  std::string m_sLoginArgA;
  std::string m_sLoginArgB;
  std::string m_sPushRegId;
  std::string m_sPushChannel;
  std::string m_sSmsPayText;
  std::uint32_t m_dwSmsPayStart = 0;
  std::string m_sAccessToken360;
  std::string m_sQihooUserId;
  std::string m_sPushBindUrl;
  std::string m_sShareAwardUrl;
  std::string m_sGetPswdUrl;

 private:
  // Steps of init, in the layout's order.
  platform::Dictionary* homeSection() const;
  void buildInfoPanel(platform::Dictionary* home);
  void buildIdTypes(platform::Dictionary* home);
  void buildEditBoxes(platform::Dictionary* home);
  void buildButtons(platform::Dictionary* home);
  void buildDecorations(platform::Dictionary* home);
  void buildVersionLabel(platform::Dictionary* home);
  void buildLoginPanel(platform::Dictionary* login);
  void buildLoginPanelLooks(platform::Dictionary* section);
  void buildLogo(platform::Dictionary* home);
  void buildLoginAnimation(platform::Dictionary* home);
  void buildServerList();
  void installConnectionCallbacks();
  VButton* addButton(VControl* parent, platform::Dictionary* section, const char* key,
                     void (WLogin::*member)(VControl*, platform::Point));
  void buildPromoterWindow();
  void buildFindPassword();
  void buildPhoneWindow(platform::Dictionary* find);
  void readFindFrame(VWindow* window, platform::Dictionary* section, const char* const* keys, std::size_t count,
                     platform::Point turnedPatternAt);
  void sendPlatformLogin(const char* tag, const char* format, const SignedRequest& fields);

  // Steps of the protocol.
  bool isPlatformLoginBuild() const;
  const LOGINCONFIG* entryOfType(int type) const;
  void fillLoginFields(std::uint8_t& kind, char* account, char* password, std::uint32_t& version, char* device);
  void enterAfterLogin(CLIENTUSER* user);
  void enterByServerKind();
  void showResultMessage(int code, CLIENTUSER* user);
  void askForPhoneAndBindPush();
  bool greetingNamesOtherServer(const char* host, unsigned short port) const;
  void reconnectAfterFailure();
  void connectTo(const std::string& host, std::uint16_t port);

  platform::Ref<VWindow> m_pInfoPanel;
  platform::Point m_ptPanelRest;
  platform::Ref<VImage> m_pInfo;
  platform::Ref<VImage> m_pHeadPic;
  platform::Ref<VComboBox> m_pIdTypes;
  platform::Ref<VEditBox> m_pAccount;
  platform::Ref<VEditBox> m_pPassword;
  platform::Ref<VButton> m_pBtnStart;
  platform::Ref<VButton> m_pBtnRegister;
  platform::Ref<VButton> m_pBtnGetPswd;
  platform::Ref<VButton> m_pBtnMyAccount;
  platform::Ref<VButton> m_pBtnNotice;
  platform::Ref<VImage> m_pMoveLight;
  platform::Ref<VImage> m_pBackLight;
  platform::Ref<VImage> m_pLogo;
  platform::Ref<VImage> m_pDecoration;
  platform::Ref<VWindow> m_pVersionBack;
  platform::Ref<VLabelTTF> m_pVersion;
  platform::Ref<VWindow> m_pLoginPanel;
  platform::Ref<VButton> m_pBtnLogin;
  platform::Ref<VLabelTTF> m_pHintMsg;
  platform::Ref<VCheckBox> m_pChkAutoLogin;
  platform::Ref<VWindow> m_pPromoter;
  platform::Ref<VEditBox> m_pPromoterEdit;
  platform::Ref<VWindow> m_pFindPwd;
  platform::Ref<VEditBox> m_pFindAccount;
  platform::Ref<VLabelTTF> m_pFindHint;
  platform::Ref<VButton> m_pBtnByDevice;
  platform::Ref<VButton> m_pBtnByWeb;
  platform::Ref<VButton> m_pBtnByPhone;
  platform::Ref<VButton> m_pBtnFindClose;
  platform::Ref<VWindow> m_pInputPhone;
  platform::Ref<VEditBox> m_pFindPhone;
  platform::Ref<VLabelTTF> m_pPhoneHint;
  platform::Ref<VButton> m_pBtnPhoneOk;
  platform::Ref<VButton> m_pBtnPhoneClose;
  std::string m_sFindHint;
  std::string m_sPhoneHint;
  bool m_bNoticeRangeChecked = false;
  // The login panel's frame, hidden while the registration window shows.
  platform::Ref<VWindow> m_pPanelFrame;
  // The logo and the script that animates it, when the layout has them.
  platform::Ref<VWindow> m_pLogoWindow;
  platform::Ref<VAnimation> m_pLogoAnimation;
  // The page's skeletal animation ("loginAni"), when the layout has one.
  platform::Ref<platform::KeyframeAnimation> m_pLoginAni;
  float m_fPanelFrameRestHeight = 0;
  unsigned m_dwLightStart = 0;
  int m_nVersionTaps = 0;
  int m_nServerMoves = 0;
  int m_nFallbacks = 0;
  // The host as dialled, before the connect resolved a name: a greeting that
  // names the server by that name names this server, not another one.
  std::string m_sDialledHost;
};
