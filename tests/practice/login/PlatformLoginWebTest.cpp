/*
 * Asks each platform's web path for an account and token, then uses that pair to log in on the
 * four-seat game server. The web answer is a line of fields split by bars: a status, the account,
 * the token and, for some platforms, more. Tokens take the place of the password in the game
 * login, so the web side and the game side must agree on them through the service's accounts.
 */
#include "ServiceHarness.h"
#include "src/web/WebReplies.h"

namespace practice {
namespace {

using testing::GameClient;
using testing::ManualClock;
using testing::testOptions;
using testing::webGet;

// Always returns at least one field, so fields[0] can be read even for an empty body. Empty fields
// are kept: "1||x" gives three.
std::vector<std::string> fieldsOf(const std::string& body) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t bar = body.find('|', start);
    fields.push_back(body.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    // Without a further bar, the field just added was the last one.
    if (bar == std::string::npos) {
      return fields;
    }
    start = bar + 1;
  }
}

class PlatformLoginWebTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(service.start()); }

  // Logs in on a connection of its own, which closes on return, so one call's session does not
  // stay open into the next.
  std::int32_t gameLogin(const std::string& account, const std::string& token) {
    GameClient client(service, service.fourSeat().port());
    client.expect(1);
    WireWriter body;
    body.u8(0x80).str(account, 21).str(token, 34).u32(4u << 24).str("0000356938035643809", 36);
    client.send(2, body);
    ReceivedFrame result = client.expect(3);
    WireReader reader(result.body.data(), result.body.size());
    return reader.i32();
  }

  ManualClock clock;
  PracticeService service{testOptions(), clock};
};

TEST_F(PlatformLoginWebTest, EachPlatformAnswersWithItsFieldsAndATokenThatLogsIn) {
  struct Case {
    const char* path;
    httplib::Params params;
    std::size_t fields;
  };
  // The last number is how many fields the answer must have. Two platforms share the code and two
  // share the user id, so equal ids meet across platforms.
  const Case cases[] = {
      {"/pay/360/wap/getauth.aspx",
       {{"appkey", "k"},
        {"code", "c-1"},
        {"rnd", "000000"},
        {"channel", "360apk"},
        {"regMac", "m"},
        {"regVer", "0"},
        {"version", "1"}},
       10},
      {"/pay/baidu/wapv1/getauth.aspx",
       {{"appid", "a"}, {"code", "c-1"}, {"rnd", "000000"}, {"channel", "baidu"}, {"regMac", "m"}, {"regVer", "0"}},
       4},
      {"/pay/qifan/getacc.aspx",
       {{"appid", "a"}, {"userid", "u-1"}, {"channel", "qifan"}, {"regMac", "m"}, {"regVer", "0"}},
       3},
      {"/pay/andgame/wap/getacc.aspx",
       {{"appid", "2"}, {"userid", "u-1"}, {"p", "p"}, {"channel", "andgame"}, {"regMac", "m"}, {"regVer", "0"}},
       3},
  };
  std::set<std::string> accounts;
  for (const Case& test : cases) {
    std::vector<std::string> fields = fieldsOf(webGet(service, test.path, test.params).body);
    ASSERT_EQ(fields.size(), test.fields) << test.path;
    EXPECT_EQ(fields[0], "1");
    EXPECT_EQ(fields[2].size(), 32u);
    accounts.insert(fields[1]);
    EXPECT_EQ(gameLogin(fields[1], fields[2]), 0) << test.path;
    // This and the old token below make two wrong tries in a row. A third before the last login
    // would lock the account.
    EXPECT_EQ(gameLogin(fields[1], "0123456789abcdef0123456789abcdef"), 2) << test.path;

    // The same platform user gets the same account and a new token; the
    // old token no longer opens it.
    std::vector<std::string> again = fieldsOf(webGet(service, test.path, test.params).body);
    EXPECT_EQ(again[1], fields[1]);
    EXPECT_EQ(gameLogin(fields[1], fields[2]), 2) << test.path;
    EXPECT_EQ(gameLogin(again[1], again[2]), 0) << test.path;
  }
  // Four different names from only two distinct user values, so the platform is part of what
  // identifies an account.
  EXPECT_EQ(accounts.size(), 4u) << "each platform has accounts of its own";
}

TEST_F(PlatformLoginWebTest, IncompleteRequestsAreRefusedWithAMessage) {
  // Leaves out the code, so there is no platform user to answer for. The reply is status 0 and a
  // message.
  std::vector<std::string> noCode =
      fieldsOf(webGet(service, "/pay/360/wap/getauth.aspx", {{"appkey", "k"}, {"channel", "360apk"}}).body);
  ASSERT_EQ(noCode.size(), 2u);
  EXPECT_EQ(noCode[0], "0");
  std::vector<std::string> wrongChannel =
      fieldsOf(webGet(service, "/pay/qifan/getacc.aspx", {{"appid", "a"}, {"userid", "u"}, {"channel", "baidu"}}).body);
  EXPECT_EQ(wrongChannel[0], "0");
}

}  // namespace
}  // namespace practice
