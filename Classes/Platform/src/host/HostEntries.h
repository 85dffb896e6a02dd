#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The host's calls into the client: results of payments, shares and
// platform logins, push registration, volume, resume, launch arguments and
// the kit's requests. The application's bridge implements it and installs
// itself; entries may arrive on any thread, and the bridge moves the work to
// the frame thread.
class HostEntries {
 public:
  virtual ~HostEntries() = default;

  static void install(HostEntries* entries);
  static HostEntries* installed();

  virtual void nativeLogin(const std::string& launchText) = 0;
  virtual std::string getAccessToken360() = 0;
  virtual std::string getQihooUserId() = 0;
  virtual std::string gameAccount() = 0;
  virtual int gameID() = 0;
  virtual int getGameID() = 0;
  virtual long long gameChrId() = 0;
  virtual void backLogin() = 0;
  virtual void setGameVolume(int volume) = 0;
  virtual void onGameResume() = 0;
  virtual void payResponse(const std::string& result) = 0;
  virtual void smsPayStart() = 0;
  virtual void smsPayEnd(const std::string& result) = 0;
  virtual void smsCMCCAuthCode(const std::string& code) = 0;
  virtual void setPushUserId(const std::string& registrationId, const std::string& channel) = 0;
  virtual void loginRequest360(const std::string& code, const std::string& appKey) = 0;
  virtual void loginRequestBaidu(const std::string& appId, const std::string& code) = 0;
  virtual void loginRequestQifan(const std::string& userId, const std::string& appId) = 0;
  virtual void loginRequestAndGame(const std::string& value, const std::string& userId) = 0;
  virtual void onShareToQQComplete(const std::string& result) = 0;
  virtual void shareResponse(const std::string& result) = 0;
  virtual int onSDKRequest(const std::string& json) = 0;

  // Calls the entry of that name with text arguments, as a host would (the
  // driver's "host ENTRY ARG..."). The entry's result as text ("" for
  // entries without one); nothing when no entries are installed, the name is
  // unknown, the argument count is wrong or a number does not parse.
  static std::optional<std::string> call(std::string_view name, const std::vector<std::string>& args);
};

}  // namespace platform
