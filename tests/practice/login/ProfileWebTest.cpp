/*
 * Checks the signed web requests that change a player's password, nickname and sex, move gold in
 * and out of the bank, take feedback and report pay points. The fixture's helpers build each
 * request with its signature and return the reply text. Tests then compare that reply with the
 * account in the store or the module's own figures. The layout of the signed text differs between
 * requests, so each helper spells out its own.
 */
#include "ServiceHarness.h"
#include "src/Gbk.h"
#include "src/login/Accounts.h"
#include "src/web/ProfileWeb.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::ManualClock;
using testing::testOptions;
using testing::webGet;

// Must equal the signing secret in testOptions, or every request signed here is refused.
constexpr const char* kSigning = "test-signing-key";

class ProfileWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service.start());
    web = service.module<ProfileWeb>();
    ASSERT_NE(web, nullptr);
    std::optional<Account> made =
        Accounts(service.store()).create(NewAccount{"player01", md5Hex("abc123"), "player01", 0, 0});
    ASSERT_TRUE(made);
    id = made->id;
  }
  // Reads the store afresh on each call, so a test sees the state after its latest request. The
  // account must exist, as the result is dereferenced unchecked.
  Account account() { return *Accounts(service.store()).byId(id); }
  std::string password(const std::string& oldPassword, const std::string& newPassword, const std::string& nonce) {
    std::string ids = std::to_string(id);
    // Bars separate the values, but the key follows the nonce directly. The raw values are signed,
    // not their URL-encoded form, which matters for passwords holding & or #.
    std::string sign = md5Hex("1100|" + ids + "|2|" + oldPassword + "|" + newPassword + "|" + nonce + kSigning);
    return webGet(service, ProfileWeb::kPasswordPath,
                  {{"kind", "1100"},
                   {"id", ids},
                   {"platform", "2"},
                   {"old", oldPassword},
                   {"new", newPassword},
                   {"nonce", nonce},
                   {"auth", sign}})
        .body;
  }
  std::string bank(const std::string& secondPassword, const char* kind, const char* direction, const char* amount,
                   const std::string& key = kSigning) {
    // Joined without separators: password "ab&c#12", kind 0, direction 0 and amount 5000 give
    // "ab&c#12005000", then the key.
    std::string sign = md5Hex(secondPassword + kind + direction + amount + key);
    return webGet(service, ProfileWeb::kBankPath,
                  {{"op", ""},
                   {"account", "player01"},
                   {"password", secondPassword},
                   {"kind", kind},
                   {"direction", direction},
                   {"amount", amount},
                   {"auth", sign}})
        .body;
  }
  // A query signs only the word get and the key, unlike a transfer.
  std::string query(const std::string& name) {
    return webGet(service, ProfileWeb::kBankPath,
                  {{"op", "get"},
                   {"account", name},
                   {"password", ""},
                   {"kind", "0"},
                   {"direction", ""},
                   {"amount", "0"},
                   {"auth", md5Hex(std::string("get") + kSigning)}})
        .body;
  }

  ManualClock clock;
  PracticeService service{testOptions(), clock};
  ProfileWeb* web = nullptr;
  std::int64_t id = 0;
};

TEST_F(ProfileWebTest, APasswordChangeNeedsTheOldPasswordAndAFreshNonce) {
  EXPECT_EQ(password("wrong1", "ab&c#12", "1_1"), "0|原密码错误");
  // Five characters, one below the minimum. The old password is right, so the new one is what gets
  // refused.
  EXPECT_EQ(password("abc123", "short", "1_2"), "0|新密码应为6~20个英文字母、数字或符号");
  EXPECT_EQ(password("abc123", "ab&c#12", "1_3"), "1|密码修改成功");
  EXPECT_EQ(account().passwordMd5, md5Hex("ab&c#12"));
  // Both passwords would be acceptable by now, which leaves the repeated nonce as the reason.
  EXPECT_EQ(password("ab&c#12", "abc123", "1_3"), "0|请求已过期，请重试。") << "a nonce is used once";
}

TEST_F(ProfileWebTest, NicknameAndSexChangesAreSignedAndChecked) {
  auto nickname = [&](const std::string& wanted, const std::string& key) {
    return webGet(service, ProfileWeb::kNicknamePath,
                  {{"kind", "1"},
                   {"account", "player01"},
                   {"nickname", wanted},
                   {"auth", md5Hex("1player01" + wanted + key)}})
        .body;
  };
  EXPECT_EQ(nickname("牌友甲乙", "other-key").substr(0, 2), "0|");
  // Five letters, one too few. The signature is right, so the request gets as far as the length
  // rule.
  EXPECT_EQ(nickname("abcde", kSigning), "0|昵称由6~15个字母数字或3~7个汉字构成。");
  EXPECT_EQ(nickname("牌友甲乙", kSigning), "1|牌友甲乙");
  EXPECT_EQ(account().nickname, "牌友甲乙");
  // The two refusals above did not use up the single change; the accepted one did.
  EXPECT_EQ(nickname("牌友丙丁", kSigning), "0|昵称只能修改一次。");

  std::string ids = std::to_string(id);
  std::string sign = md5Hex("1002|" + ids + "|2|1|9_9" + std::string(kSigning));
  EXPECT_EQ(webGet(service, ProfileWeb::kSexPath,
                   {{"kind", "1002"}, {"id", ids}, {"platform", "2"}, {"sex", "1"}, {"nonce", "9_9"}, {"auth", sign}})
                .body,
            "1|性别修改成功");
  EXPECT_EQ(account().sex, 1);
}

TEST_F(ProfileWebTest, TheBankMovesMoneyOnlyWithTheLoginPasswordAndEnoughOfIt) {
  // Changing the password first shows that the bank follows the current login password: the old
  // one is refused two lines down.
  ASSERT_EQ(password("abc123", "ab&c#12", "2_1"), "1|密码修改成功");
  EXPECT_EQ(query("player01"), "1|0|0");
  EXPECT_EQ(bank("abc123", "0", "0", "5000"), "0|二级密码错误");
  EXPECT_EQ(bank("ab&c#12", "0", "0", "5000", "other-key").substr(0, 2), "0|");
  EXPECT_EQ(bank("ab&c#12", "0", "0", "999999999"), "0|存入失败：携带的数额不足");
  // Direction 0 pays in and direction 1 takes out.
  EXPECT_EQ(bank("ab&c#12", "0", "0", "5000"), "1|存入成功|5000");
  EXPECT_EQ(account().gold, Accounts::kStartingGold - 5000);
  EXPECT_EQ(web->bankGold(id), 5000);
  // 6000 is more than the 5000 in the bank, and the refusal leaves the balance as it was for the
  // next withdrawal.
  EXPECT_EQ(bank("ab&c#12", "0", "1", "6000"), "0|取出失败：银行存款不足");
  EXPECT_EQ(bank("ab&c#12", "0", "1", "2000"), "1|取出成功|2000");
  // 5000 paid in and 2000 taken back leave the player 3000 short of the starting gold.
  EXPECT_EQ(account().gold, Accounts::kStartingGold - 3000);
  EXPECT_EQ(bank("ab&c#12", "0", "1", "-5"), "0|操作数额有误");
  // The extra 5 shows that the report rounds down: 7 units and 5 gold are given as 7.
  ASSERT_TRUE(web->setBank(id, 7 * ProfileWeb::kBankUnit + 5, 40));
  EXPECT_EQ(query("player01"), "1|7|40") << "gold is reported in millions";
  EXPECT_EQ(webGet(service, ProfileWeb::kBankPath,
                   {{"op", "get"}, {"account", "player01"}, {"auth", md5Hex(std::string("get") + "wrong")}})
                .body.substr(0, 2),
            "0|")
      << "a query signed with another secret is refused";
}

TEST_F(ProfileWebTest, FeedbackArrivesAsGbkAndIsKeptAsText) {
  // The text is turned into GBK before it is URL-encoded, so the service has to convert it back
  // for the comparisons below to hold.
  std::string message = toGbk("游戏卡顿\n无法登录");
  EXPECT_EQ(
      webGet(service, ProfileWeb::kFeedbackPath,
             {{"kind", "3"}, {"account", toGbk("玩家01")}, {"contact", ""}, {"message", message}, {"platform", "2"}})
          .body,
      "1|感谢您的反馈");
  ASSERT_EQ(web->feedback().size(), 1u);
  EXPECT_EQ(web->feedback()[0].account, "玩家01");
  EXPECT_EQ(web->feedback()[0].message, "游戏卡顿\n无法登录");
  EXPECT_EQ(webGet(service, ProfileWeb::kFeedbackPath, {{"kind", "3"}, {"message", ""}}).body, "0|留言长度有误");
}

TEST_F(ProfileWebTest, PayPointsAreReadForTheSignedAccount) {
  ASSERT_TRUE(web->setPayPoints(id, 42));
  // The account is named by its id in the second field, and the whole string is signed as one
  // value.
  std::string data = "0|" + std::to_string(id) + "|356938035643809|4|2|1767225600";
  EXPECT_EQ(webGet(service, ProfileWeb::kPayPointPath, {{"data", data}, {"auth", md5Hex(data + "|" + kSigning)}}).body,
            "1|42");
  // The same data signed without the bar before the key is refused, so that bar belongs to the
  // signed text.
  EXPECT_EQ(
      webGet(service, ProfileWeb::kPayPointPath, {{"data", data}, {"auth", md5Hex(data + kSigning)}}).body.substr(0, 2),
      "0|");
}

}  // namespace
}  // namespace practice
