#pragma once

#include <optional>
#include <string>

namespace platform {

// The host application's methods that the client calls: device data, SMS,
// dialling, web pages, other apps, downloads, analytics pages, the desktop
// shortcut, platform logins and the kit's command bus. Each returns the
// stated failure value when the host cannot do it (in comments below).
// Calls are made on the frame thread.
class Host {
 public:
  virtual ~Host() = default;

  // The host in use; a DesktopHost unless one was installed.
  static Host& current();
  // Installs a host (not owned); null restores the default.
  static void install(Host* host);

  // Device and build data.
  virtual std::string getChannelName() = 0;              // "38zeb"
  virtual std::string getStartParams() = 0;              // ""
  virtual std::optional<std::string> getIMSI() = 0;      // none
  virtual std::optional<std::string> getDeviceId() = 0;  // none
  virtual std::string getProviderName() = 0;             // "未知"
  virtual std::string getVersionName() = 0;              // "1.00"
  virtual int getVersionBuild() = 0;                     // 0
  virtual int getBatteryLevel() = 0;                     // percent; 0
  virtual int getNetType() = 0;                          // 1 mobile data, 2 WiFi; 0
  virtual std::string getPhoneNum() = 0;                 // ""

  // Other applications, messages and pages.
  virtual int checkApp(const std::string& package) = 0;  // 0
  virtual bool startOtherApp(const std::string& package, const std::string& activity,
                             const std::string& params) = 0;  // false
  virtual int openOtherApp(const std::string& name, const std::string& package, const std::string& url,
                           const std::string& params) = 0;                                                    // 0
  virtual bool startGameCenter(const std::string& args) = 0;                                                  // false
  virtual bool sendSMS(const std::string& to, const std::string& text) = 0;                                   // false
  virtual bool callTel(const std::string& number) = 0;                                                        // false
  virtual bool startDownLoad(const std::string& title, const std::string& text, const std::string& url) = 0;  // false
  virtual void WebBrowser(const std::string& url, const std::string& title, bool fullScreen) = 0;
  // The engine activity's page opening: the system's web browser.
  virtual void openUrl(const std::string& url) = 0;
  virtual void setClipboardText(const std::string& text) = 0;
  virtual void installShortcut() = 0;

  // Analytics pages.
  virtual void onPageStart(const std::string& page) = 0;
  virtual void onPageEnd(const std::string& page) = 0;

  // Platform logins and payments of the distribution platforms.
  virtual void login360() = 0;
  virtual void loginBaidu() = 0;
  virtual void loginQifan() = 0;
  virtual void loginAndGame() = 0;
  virtual void switchAccount360() = 0;
  virtual void switchAccountBaidu() = 0;
  virtual void quitAccount360() = 0;
  virtual void andGameOutGame() = 0;
  virtual void smsUnicom(const std::string& text) = 0;

  // The maker's kit: the JSON command bus (result only logged) and its exit.
  virtual int sendSDKComnd(const std::string& json) = 0;  // 0
  virtual void onExitGame() = 0;

  // The practice service's play-money pay method: its one initialisation
  // call and a payment of the pay text. Only a host that plays the practice
  // service does anything; others report failure.
  virtual void practicePayInit(const std::string& softcode, const std::string& keys) {}
  virtual bool practicePay(const std::string& payText) { return false; }
};

}  // namespace platform
