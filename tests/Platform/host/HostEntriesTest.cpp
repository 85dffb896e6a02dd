/*
 * Calls host entries by name with text arguments and checks what comes back as text. A recording
 * implementation is installed as the receiver; entries without a result append a line to its list,
 * while the getters return fixed values. A call that ran gives a string, empty when the entry
 * returns nothing, whereas a refused call gives no value at all. The receiver lives on the test's
 * stack, so each test uninstalls it before it ends.
 */
#include "Platform/host/HostEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Records which entry ran with what.
class RecordingEntries : public HostEntries {
 public:
  void nativeLogin(const std::string& text) override { seen.push_back("nativeLogin " + text); }
  // The getters answer with fixed values and leave no line, so they never show up in the recorded
  // list.
  std::string getAccessToken360() override { return "tok"; }
  std::string getQihooUserId() override { return "q"; }
  std::string gameAccount() override { return "alice"; }
  int gameID() override { return 4; }
  int getGameID() override { return 4; }
  // Too large for 32 bits, so a narrowing on the way to text would change the digits.
  long long gameChrId() override { return 1234567890123LL; }
  void backLogin() override { seen.push_back("backLogin"); }
  void setGameVolume(int volume) override { seen.push_back("setGameVolume " + std::to_string(volume)); }
  void onGameResume() override { seen.push_back("onGameResume"); }
  void payResponse(const std::string& result) override { seen.push_back("payResponse " + result); }
  void smsPayStart() override { seen.push_back("smsPayStart"); }
  void smsPayEnd(const std::string& result) override { seen.push_back("smsPayEnd " + result); }
  void smsCMCCAuthCode(const std::string& code) override { seen.push_back("smsCMCCAuthCode " + code); }
  void setPushUserId(const std::string& id, const std::string& channel) override {
    // Both arguments go into the line in order, so swapped ones would be noticed.
    seen.push_back("setPushUserId " + id + " " + channel);
  }
  // The four login entries take the same arguments; the prefix is what tells them apart in the
  // list.
  void loginRequest360(const std::string& a, const std::string& b) override { seen.push_back("360 " + a + b); }
  void loginRequestBaidu(const std::string& a, const std::string& b) override { seen.push_back("baidu " + a + b); }
  void loginRequestQifan(const std::string& a, const std::string& b) override { seen.push_back("qifan " + a + b); }
  void loginRequestAndGame(const std::string& a, const std::string& b) override { seen.push_back("and " + a + b); }
  void onShareToQQComplete(const std::string& result) override { seen.push_back("qq " + result); }
  void shareResponse(const std::string& result) override { seen.push_back("wechat " + result); }
  // The answer depends on the argument, so a result of 1 shows that the text arrived.
  int onSDKRequest(const std::string& json) override { return json.empty() ? 0 : 1; }

  // One line per recorded entry, in the order they ran.
  std::vector<std::string> seen;
};

TEST(HostEntriesTest, EntriesAreCalledByNameWithTextArguments) {
  RecordingEntries entries;
  HostEntries::install(&entries);
  // An empty string means the entry ran and had nothing to return.
  EXPECT_EQ(HostEntries::call("payResponse", {"1"}), "");
  EXPECT_EQ(HostEntries::call("setGameVolume", {"7"}), "");
  EXPECT_EQ(HostEntries::call("setPushUserId", {"reg", "ch"}), "");
  EXPECT_EQ(HostEntries::call("gameID", {}), "4");
  EXPECT_EQ(HostEntries::call("gameChrId", {}), "1234567890123");
  EXPECT_EQ(HostEntries::call("gameAccount", {}), "alice");
  EXPECT_EQ(HostEntries::call("onSDKRequest", {"{}"}), "1");
  EXPECT_EQ(entries.seen, (std::vector<std::string>{"payResponse 1", "setGameVolume 7", "setPushUserId reg ch"}));
  HostEntries::install(nullptr);
}

TEST(HostEntriesTest, UnknownNamesWrongCountsAndBadNumbersCallNothing) {
  RecordingEntries entries;
  // Must stay ahead of the install, as it checks the call with no receiver.
  EXPECT_FALSE(HostEntries::call("backLogin", {}).has_value()) << "nothing installed";
  HostEntries::install(&entries);
  EXPECT_FALSE(HostEntries::call("noSuchEntry", {}).has_value());
  EXPECT_FALSE(HostEntries::call("payResponse", {}).has_value());
  EXPECT_FALSE(HostEntries::call("backLogin", {"extra"}).has_value());
  // Text that is not a number stops the call; it is not taken as volume 0.
  EXPECT_FALSE(HostEntries::call("setGameVolume", {"loud"}).has_value());
  // The refusals must come before the receiver is touched, not just give no value.
  EXPECT_TRUE(entries.seen.empty());
  HostEntries::install(nullptr);
}

}  // namespace
}  // namespace platform
