/*
 * Sends share award requests to a started service over its web interface and checks both the
 * answer and the stored account. Each request is signed by award(), the answer is judged by its
 * first characters, and the account is then read again from the store. SetUp() creates the account
 * and keeps its opening gold, so gold is compared relative to startGold.
 */
#include "ServiceHarness.h"
#include "src/login/Accounts.h"
#include "src/web/ShareAwardWeb.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::ManualClock;
using testing::testOptions;
using testing::webGet;

constexpr const char* kSigning = "test-signing-key";

class ShareAwardWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service.start());
    std::optional<Account> created = Accounts(service.store()).create({"sharer01", md5Hex("abc123"), "nick", 0, 0});
    ASSERT_TRUE(created.has_value());
    id = created->id;
    startGold = created->gold;
  }

  std::string award(const std::string& nonce, const std::string& gold, const std::string& key = kSigning) {
    std::string chrId = std::to_string(id);
    // The signed text holds the query's values in this fixed order, with the key last. A value
    // fixed here, such as love 3, also stands in the query below, and the two have to change
    // together.
    std::string sign = md5Hex("2|" + chrId + "|dev-1|4|2|" + nonce + "|" + gold + "|3|" + key);
    return webGet(service, "/share/award",
                  {{"kind", "2"},
                   {"id", chrId},
                   {"mac", "dev-1"},
                   {"game", "4"},
                   {"platform", "2"},
                   {"nonce", nonce},
                   {"gold", gold},
                   {"love", "3"},
                   {"auth", sign}})
        .body;
  }

  // service is constructed from clock, so clock has to be declared first.
  ManualClock clock;
  PracticeService service{testOptions(), clock};
  std::int64_t id = 0;
  std::int64_t startGold = 0;
};

TEST_F(ShareAwardWebTest, AnAwardIsCreditedOncePerNonce) {
  EXPECT_EQ(award("1767225600_123456", "500", "wrong-key").substr(0, 2), "0|");
  EXPECT_EQ(award("1767225600_123456", "500").substr(0, 2), "1|");
  EXPECT_EQ(award("1767225600_123456", "500").substr(0, 3), " 1|") << "a repeat is answered without a message";
  std::optional<Account> after = Accounts(service.store()).byId(id);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->gold, startGold + 500);
  EXPECT_EQ(after->love, 3);
}

TEST_F(ShareAwardWebTest, AnAwardOutsideItsRangeIsRefused) {
  // Each request has its own nonce, so neither refusal can come from a repeated one.
  EXPECT_EQ(award("1767225600_654321", "-5").substr(0, 2), "0|");
  EXPECT_EQ(award("1767225600_654322", "100000000").substr(0, 2), "0|");
  EXPECT_EQ(Accounts(service.store()).byId(id)->gold, startGold);
}

TEST_F(ShareAwardWebTest, ThreeSharesADayArePaidAndTheNextDayPaysAgain) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(award("1767225600_10000" + std::to_string(i), "100").substr(0, 2), "1|") << i;
  }
  EXPECT_EQ(award("1767225600_100009", "100").substr(0, 3), " 1|") << "the fourth is answered silently";
  EXPECT_EQ(Accounts(service.store()).byId(id)->gold, startGold + 300);
  // One day in milliseconds. The nonce below moves on by the same day in seconds: 1767225600 +
  // 86400 = 1767312000.
  clock.now += 24ULL * 3600 * 1000;
  EXPECT_EQ(award("1767312000_100010", "100").substr(0, 2), "1|");
  EXPECT_EQ(Accounts(service.store()).byId(id)->gold, startGold + 400);
}

}  // namespace
}  // namespace practice
