#pragma once

#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/scene/Application.h"

// The application object: launch, background and foreground, the launch
// arguments, and the device operations the rest of the client reaches the
// host through (thin calls of platform::Host with the stated failure values).
class AppDelegate : public platform::Application {
 public:
  // The design size and the windows' fit-screen rates a frame gets.
  struct ScreenFit {
    platform::Size design;
    float rateX = 1;
    float rateY = 1;
  };
  static constexpr float kDesignWidth = 960;
  static constexpr float kBaseDesignHeight = 540;
  static constexpr double kFrameInterval = 1.0 / 30;

  AppDelegate();
  ~AppDelegate() override;
  static AppDelegate* shared();

  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;
  // A start by another application with a query text.
  virtual void launchedFromOtherApp(const char* query);

  static ScreenFit screenFitFor(platform::Size frame);

  // --- launch arguments (account|password|...; never logged) ------------------
  static void setArgs(const char* text);
  // The stored text when not empty, else the host's start parameters (kept
  // when not empty); empty when there is neither.
  static std::string getArgs();

  // --- device operations -------------------------------------------------------
  static std::string getChannelName();
  static std::string getIMSI();
  // The device id; "" when the host has none.
  static std::string getIMEI();
  static std::string getProviderName();
  static std::string getVersionName();
  static int getVersionBuild();
  // A fraction of 1.
  static float getBatteryLevel();
  static int getNetState();
  static bool isWiFiEnabled() { return true; }
  static bool is3GEnabled() { return true; }
  static bool sendSMS(const std::string& to, const std::string& text);
  static bool callTel(const std::string& number);
  // Opens only http and https addresses; false for anything else.
  static bool openUrl(const std::string& url);
  static bool launchGameCenter(const std::string& text);
  static bool canOpenApp(const std::string& package);
  // Hands an http or https download to the host; nothing is ever run.
  static bool startDownload(const std::string& title, const std::string& text, const std::string& url);
  static void UmengPageStart(const std::string& name);
  static void UmengPageEnd(const std::string& name);
  static void createShortcut();
  static void setPasteboardText(const std::string& text);
  // Starts an installed app, or downloads it when a url is given.
  static bool openApp(const std::string& name, const std::string& package, const std::string& url,
                      const std::string& params);

  // Step 2 of returning with launch arguments: mark the login window not
  // connected, close the connection, show the login scene and press start.
  static void restartLogin();

 private:
  void applyScreenFit();
};
