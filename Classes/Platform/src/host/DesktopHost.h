#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/host/Host.h"
#include "Platform/host/PracticeKit.h"

namespace platform {

// The host on a Linux desktop. It does for real what a desktop can: a device
// id made once and kept in the writable directory, the battery level, the
// network state, web pages in the user's browser and the clipboard. The rest
// (SMS, dialling, other apps, analytics, platform logins, payment and share
// kits) is not a desktop feature and answers with the failure value, so
// nothing ever reports a payment that did not happen; only when the practice
// service is in use does its play-money kit answer kit commands and host
// payments. Every call is recorded
// in HostCallLog.
class DesktopHost : public Host {
 public:
  struct Settings {
    std::string channel = "38zeb";
    std::string versionName = "1.00";
    int versionBuild = 0;
    std::string startParams;
    // Where the device id is kept; the writable directory's "device.id"
    // when empty.
    std::string deviceIdPath;
    std::string powerSupplyRoot = "/sys/class/power_supply";
    std::string networkRoot = "/sys/class/net";
    // Starts a program with its arguments, without a shell; posix_spawn of
    // the first argument, found on the path, when unset.
    std::function<bool(const std::vector<std::string>& argv)> launch;
    // The practice service's kit address; empty (the default) when the
    // practice service is not the one in use, and then no kit answers.
    std::string practiceKitUrl;
  };

  DesktopHost();
  explicit DesktopHost(Settings settings);

  static constexpr int kFullBattery = 100;
  static constexpr int kNetWifi = 2;
  static constexpr int kNetNone = 0;

  std::string getChannelName() override;
  std::string getStartParams() override;
  std::optional<std::string> getIMSI() override;
  std::optional<std::string> getDeviceId() override;
  std::string getProviderName() override;
  std::string getVersionName() override;
  int getVersionBuild() override;
  int getBatteryLevel() override;
  int getNetType() override;
  std::string getPhoneNum() override;

  int checkApp(const std::string& package) override;
  bool startOtherApp(const std::string& package, const std::string& activity, const std::string& params) override;
  int openOtherApp(const std::string& name, const std::string& package, const std::string& url,
                   const std::string& params) override;
  bool startGameCenter(const std::string& args) override;
  bool sendSMS(const std::string& to, const std::string& text) override;
  bool callTel(const std::string& number) override;
  bool startDownLoad(const std::string& title, const std::string& text, const std::string& url) override;
  void WebBrowser(const std::string& url, const std::string& title, bool fullScreen) override;
  void openUrl(const std::string& url) override;
  void setClipboardText(const std::string& text) override;
  void installShortcut() override;

  void onPageStart(const std::string& page) override;
  void onPageEnd(const std::string& page) override;

  void login360() override;
  void loginBaidu() override;
  void loginQifan() override;
  void loginAndGame() override;
  void switchAccount360() override;
  void switchAccountBaidu() override;
  void quitAccount360() override;
  void andGameOutGame() override;
  void smsUnicom(const std::string& text) override;

  int sendSDKComnd(const std::string& json) override;
  void onExitGame() override;
  void practicePayInit(const std::string& softcode, const std::string& keys) override;
  bool practicePay(const std::string& payText) override;

  // Opens an http or https page in the browser; false for any other address
  // or when the browser could not be started.
  bool openWebPage(const std::string& url);

 private:
  std::string deviceIdPath() const;
  std::optional<std::string> readDeviceId(const std::string& path) const;
  void notOnDesktop(const char* method);

  Settings settings_;
  std::optional<std::string> deviceId_;
  Ref<PracticeKit> practiceKit_;
};

}  // namespace platform
