/*
 * Fetches the version file, notices and item descriptions over HTTP, posts signed usage records,
 * and checks the digest helpers behind those signatures. The tests change the module's version and
 * notices in place and then look for the change in the next answer. For usage records they compare
 * the reply with the number of rows in the store, so a refusal must also leave nothing behind.
 */
#include <json/json.h>

#include "ServiceHarness.h"
#include "src/web/LaunchWeb.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::ManualClock;
using testing::testOptions;
using testing::webGet;
using testing::webPost;

class LaunchWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service.start());
    launch = service.module<LaunchWeb>();
    ASSERT_NE(launch, nullptr);
  }

  // Returns -1 when the query gives no row, so a failed count cannot pass for an empty table.
  std::int64_t storedEvents() {
    Statement count = service.store().prepare("SELECT COUNT(*) FROM usage_events");
    return count.step() ? count.integer(0) : -1;
  }

  ManualClock clock;
  PracticeService service{testOptions(), clock};
  LaunchWeb* launch = nullptr;
};

TEST(SignatureTest, DigestsAreLowerCaseMd5AndComparedWithoutCase) {
  EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(md5Hex("东风"), "0ca2de02b38fcddc77903914efad73df");
  // The pieces are joined before hashing: "ab" and "c" give the digest of "abc", and its
  // upper-case form is accepted.
  EXPECT_TRUE(signatureMatches("ab", "c", "900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_FALSE(signatureMatches("ab", "d", "900150983cd24fb0d6963f7d28e17f72"));
  EXPECT_FALSE(sameDigest("", ""));
}

TEST_F(LaunchWebTest, TheVersionFileCarriesEveryElementAndItsSwitches) {
  launch->version().curCode = 7;
  launch->version().closeTheCasino = true;
  // The angle brackets must come back escaped, or they would read as an element inside msg.
  launch->version().msg = "修复<问题>";
  testing::WebAnswer answer = webGet(service, "/version");
  ASSERT_EQ(answer.status, 200);
  // Looks for fragments, not the whole file. The first and last also hold the opening and closing
  // version tags.
  for (const char* element : {"<version><lowcode>0</lowcode><curcode>7</curcode><name>1.00</name>",
                              "<pay>practice,practicekit,CMCC,38zeb</pay>", "<closeTheCasino>1</closeTheCasino>",
                              "<closeRecommend>0</closeRecommend>", "<closeShareActivity>0</closeShareActivity>",
                              "<closeLoginByRegion>0</closeLoginByRegion>", "<size></size>", "<itemdesc>23</itemdesc>",
                              "<msg>修复&lt;问题&gt;</msg></version>"}) {
    EXPECT_NE(answer.body.find(element), std::string::npos) << element;
  }
  // Checked apart from the list because the web port is chosen at run time and is part of the base
  // URL.
  EXPECT_NE(answer.body.find("<url>" + service.web().baseUrl() + "download</url>"), std::string::npos);
}

TEST_F(LaunchWebTest, NoticesAndItemDescriptionsAreServedInTheirGrammars) {
  // The title's & must be escaped, while the colour marks in braces pass through unchanged.
  launch->notices().push_back(Notice{9, 1, "10-12", "A & B", "", 0, "{C=$FF0000}红{/}", 3});
  testing::WebAnswer notices = webGet(service, "/notice?v=29446");
  ASSERT_EQ(notices.status, 200);
  EXPECT_NE(notices.body.find("<notice><id>9</id><type>1</type><time>10-12</time><title>A &amp; B</title><url></url>"
                              "<view>0</view><text>{C=$FF0000}红{/}</text><op>3</op></notice>"),
            std::string::npos);

  // The comparison below goes byte by byte: a body opening with "<?xml" passes, because '?' (0x3F)
  // is greater than '/' (0x2F).
  testing::WebAnswer list = webGet(service, "/files/itemdesc.plist?v=1.00");
  ASSERT_EQ(list.status, 200);
  // The client keeps a download only when it sorts after "</plist>".
  EXPECT_GT(list.body, std::string("</plist>"));
  EXPECT_NE(list.body.find("<key>记牌器</key><string>"), std::string::npos);
}

Json::Value viewChange(std::uint32_t stamp) {
  Json::Value domain;
  domain["Head"] = 0;
  domain["GameId"] = 4;
  domain["TimeStamp"] = stamp;
  domain["Version"] = 3;
  domain["UserId"] = 0;
  domain["SceneId"] = 2;
  return domain;
}

// The signature is passed in and not worked out here, so a test can pair a sound record with a
// wrong one. It sits in Basic, outside the signed Domain.
std::string record(int action, const Json::Value& domain, const std::string& sign) {
  Json::Value whole;
  whole["Basic"]["Action"] = action;
  whole["Basic"]["Sign"] = sign;
  whole["Domain"] = domain;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, whole);
}

TEST_F(LaunchWebTest, UsageRecordsAreKeptOnlyWithTheirSignature) {
  // Sorted names: GameId, Head, SceneId, TimeStamp, UserId, Version.
  std::string sign = md5Hex("4|0|2|1767225600|0|3|stat-secret");
  EXPECT_EQ(webPost(service, "/statistics", record(10006, viewChange(1767225600), sign)).body, "1|ok");
  EXPECT_EQ(storedEvents(), 1);

  // Dropping and adding fields shows that the signed text follows the names present: Chann,
  // DevType, GameId, Head, Mac, TimeStamp, UserId, Version.
  Json::Value start = viewChange(1767225601);
  start.removeMember("SceneId");
  start["Mac"] = "356938035643809";
  start["DevType"] = 1;
  start["Chann"] = "38zeb";
  start["Extra"] = Json::Value(Json::arrayValue);  // neither a number nor a text: not signed
  std::string startSign = md5Hex("38zeb|1|4|0|356938035643809|1767225601|0|3|stat-secret");
  EXPECT_EQ(webPost(service, "/statistics", record(10002, start, startSign)).body, "1|ok");

  // The values are right and in order, but the secret is missing from the signed text.
  std::string forged = record(10006, viewChange(1767225600), md5Hex("4|0|2|1767225600|0|3|"));
  EXPECT_EQ(webPost(service, "/statistics", forged).body.substr(0, 2), "0|");
  EXPECT_EQ(webPost(service, "/statistics", "{\"Basic\":").body.substr(0, 2), "0|");
  // Still the two accepted records: neither the forged one nor the broken JSON was stored.
  EXPECT_EQ(storedEvents(), 2);
}

}  // namespace
}  // namespace practice
