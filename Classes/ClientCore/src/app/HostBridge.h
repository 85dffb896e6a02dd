#pragma once

#include <functional>
#include <string>

#include "Platform/host/HostEntries.h"

// The host's calls into the client. Entries that change state never act on
// the caller's thread: the work is handed to the frame thread, where most
// entries wait a fixed time on a timed sprite before their handler runs;
// the getters answer at once. Launch texts and kit requests are never
// logged: they may carry a password or a token.
class HostBridge : public platform::HostEntries {
 public:
  // Milliseconds each delayed entry waits on the frame thread.
  static constexpr int kResumeDelayMs = 500;
  static constexpr int kPayResultDelayMs = 100;
  static constexpr int kSmsPayTimeoutMs = 60000;
  static constexpr int kSmsPayEndDelayMs = 1;
  static constexpr int kAuthCodeDelayMs = 300;
  static constexpr int kPushBindDelayMs = 1000;
  static constexpr int kQuickLoginDelayMs = 1;
  static constexpr int kPlatformLoginDelayMs = 100;
  static constexpr int kShareAwardDelayMs = 1000;
  static constexpr int kGameId = 4;

  // Makes the one bridge and installs it as the host's entries.
  static HostBridge* installShared();

  void nativeLogin(const std::string& launchText) override;
  std::string getAccessToken360() override;
  std::string getQihooUserId() override;
  std::string gameAccount() override;
  int gameID() override;
  int getGameID() override;
  long long gameChrId() override;
  void backLogin() override;
  void setGameVolume(int volume) override;
  void onGameResume() override;
  void payResponse(const std::string& result) override;
  void smsPayStart() override;
  void smsPayEnd(const std::string& result) override;
  void smsCMCCAuthCode(const std::string& code) override;
  void setPushUserId(const std::string& registrationId, const std::string& channel) override;
  void loginRequest360(const std::string& code, const std::string& appKey) override;
  void loginRequestBaidu(const std::string& appId, const std::string& code) override;
  void loginRequestQifan(const std::string& userId, const std::string& appId) override;
  void loginRequestAndGame(const std::string& value, const std::string& userId) override;
  void onShareToQQComplete(const std::string& result) override;
  void shareResponse(const std::string& result) override;
  // 1 when the text parsed and names a command type from 2 to 7, else 0.
  int onSDKRequest(const std::string& json) override;

  // Answers a getter from the frame thread's state: at once on the frame
  // thread, otherwise by asking the next frame and waiting for it, bounded
  // (a program in the background answers with the fallback).
  static std::string answerOnFrame(std::function<std::string()> read, std::string fallback);
  static constexpr int kLongestGetterWaitMs = 1000;

  // Runs work at the start of the next frame.
  static void onNextFrame(std::function<void()> work);
  // Runs work on the frame thread delayMs after the next frame began.
  static void afterDelay(int delayMs, std::function<void()> work);
};
