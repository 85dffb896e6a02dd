/*
 * Covers the web pages around the game: leaderboards and their prizes, the casino list with its
 * pictures, and the reward for downloading another game. Requests go to a started service holding
 * one new account. pick() and gift() sign theirs, each with its own layout, and the tests pass
 * another key to see them refused. Prize state is followed from the leaderboard entry through the
 * pick and back to the entry.
 */
#include "practice/login/ServiceHarness.h"
#include "src/login/Accounts.h"
#include "src/web/GameListsWeb.h"
#include "src/web/LeaderboardWeb.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::ManualClock;
using testing::testOptions;
using testing::webGet;

constexpr const char* kSigning = "test-signing-key";

class SocialWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service.start());
    std::optional<Account> created = Accounts(service.store()).create({"ranked01", md5Hex("abc123"), "青竹", 0, 0});
    ASSERT_TRUE(created.has_value());
    id = std::to_string(created->id);
  }
  // The signature joins op, game id, account id, rnd and key without separators; the "4" in it
  // must match the gameid that is sent.
  std::string pick(const std::string& op, const std::string& rnd, const std::string& key = kSigning) {
    return webGet(
               service, "/leaderboard/pick",
               {{"op", op}, {"gameid", "4"}, {"chrid", id}, {"rnd", rnd}, {"auth", md5Hex(op + "4" + id + rnd + key)}})
        .body;
  }
  // Here the whole field string is signed as one piece, with a bar before the key.
  std::string gift(const std::string& fields, const std::string& key = kSigning) {
    return webGet(service, "/moregames/gift", {{"fields", fields}, {"auth", md5Hex(fields + "|" + key)}}).body;
  }
  long long gold() { return Accounts(service.store()).byId(std::stoll(id))->gold; }

  ManualClock clock;
  PracticeService service{testOptions(), clock};
  // Kept as text because the requests and expected rows need it so; gold() turns it back into a
  // number.
  std::string id;
};

TEST_F(SocialWebTest, ListsAreRankedBestFirstAndCutAtTheTop) {
  std::string body = webGet(service, "/leaderboard", {{"op", "tdgold"}, {"gameid", "4"}, {"top", "2"}}).body;
  // Rows are separated by bars and fields by commas. The rank comes first, then an id, which is 0
  // in these rows and the account's own id in the entry test below.
  EXPECT_EQ(body, "1,0,小李飞刀,12000000,4,1|2,0,东风不败,9860000,2,1");
  EXPECT_EQ(webGet(service, "/leaderboard", {{"op", "nothing"}, {"gameid", "4"}}).body.substr(0, 2), "-1");
}

TEST_F(SocialWebTest, AnOwnEntryTellsWhetherThePrizeCanBePicked) {
  std::string entry = webGet(service, "/leaderboard", {{"op", "wkgold"}, {"gameid", "4"}, {"chrid", id}}).body;
  // The last field is the pick state: 1 while the prize is open, 0 once it has been picked.
  EXPECT_EQ(entry, "13," + id + ",青竹,20000,0,1,1");
  EXPECT_EQ(webGet(service, "/leaderboard", {{"op", "tdgold"}, {"gameid", "4"}, {"chrid", id}}).body,
            "13," + id + ",青竹,20000,0,1")
      << "only the prize lists add the pick state";
}

TEST_F(SocialWebTest, APrizeIsPickedOnceAndOnlyWithTheRightSignature) {
  EXPECT_EQ(pick("gwkgold", "20260101080000_42", "wrong-key").substr(0, 2), "0|");
  long long before = gold();
  // Picking uses gwkgold, while the list of the same prize is asked for as wkgold. The second pick
  // below has a new rnd, so its refusal is due to the prize and not to a repeated request.
  EXPECT_EQ(pick("gwkgold", "20260101080000_42").substr(0, 2), "1|");
  EXPECT_EQ(gold(), before + 1000);
  EXPECT_EQ(pick("gwkgold", "20260101080001_43").substr(0, 3), "-1|") << "once a prize";
  std::string entry = webGet(service, "/leaderboard", {{"op", "wkgold"}, {"gameid", "4"}, {"chrid", id}}).body;
  EXPECT_EQ(entry.back(), '0');
}

TEST_F(SocialWebTest, TheCasinoListNamesItsPicturesWhichAreServed) {
  std::string list = webGet(service, "/casino/list").body;
  EXPECT_NE(list.find("<posid>10</posid><sname>欢乐21点</sname><classid>1</classid><detail>1</detail>"),
            std::string::npos);
  std::size_t at = list.find("/casino/pic/");
  ASSERT_NE(at, std::string::npos);
  // Cuts the path out of the list, from its start up to the next tag, so the picture is fetched
  // under the name the list gave.
  std::string path = list.substr(at, list.find('<', at) - at);
  std::string picture = webGet(service, path).body;
  EXPECT_EQ(picture.substr(1, 3), "PNG");
  // The list request is counted; the picture request after it is not.
  EXPECT_EQ(service.module<GameListsWeb>()->casinoRequests(), 1);
}

TEST_F(SocialWebTest, TheDownloadRewardIsPromisedOncePerGame) {
  // The second field is the account and the fourth the game: 11 is known, while 99 below is
  // refused although its signature is right.
  std::string fields = "1|" + id + "|2|11|dev-1|3|1767225600_12";
  EXPECT_EQ(gift(fields, "wrong-key").substr(0, 2), "0|");
  EXPECT_NE(gift(fields).find("2000手气"), std::string::npos);
  EXPECT_NE(gift(fields).find("已经领取过"), std::string::npos);
  EXPECT_EQ(gift("1|" + id + "|2|99|dev-1|3|n").substr(0, 2), "0|") << "no such game";
}

}  // namespace
}  // namespace practice
