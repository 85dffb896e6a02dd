/*
 * Sends signed web requests to a running service and checks both the reply and what the store
 * holds afterwards. Each request carries an MD5 digest over some of its fields in a fixed order,
 * followed by a key, and the replies checked here begin with "1|" for success or "0|" for refusal,
 * except that the tests also look at whole texts. Refusals are tried before the success they
 * guard, so that a refused request which still changed something would show.
 */
#include "ServiceHarness.h"
#include "src/login/Accounts.h"
#include "src/web/AccountWeb.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::ManualClock;
using testing::testOptions;
using testing::webGet;

// Registration and the push binding have keys of their own, and the password and phone requests
// use the signing key. The values differ so that a request signed with the wrong one is refused.
constexpr const char* kSigning = "test-signing-key";
constexpr const char* kRegKey = "test-register-k";
constexpr const char* kPushKey = "00112233aabbccdd";
constexpr const char* kDevice = "356938035643809";

// The framework builds a new fixture for each test. The clock is declared before the service that
// is constructed with it, and so also outlives it.
class AccountWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can use web without
    // a check.
    ASSERT_TRUE(service.start());
    web = service.module<AccountWeb>();
    ASSERT_NE(web, nullptr);
  }

  std::string registerAccount(const std::string& account, const std::string& password, const std::string& nickname,
                              const std::string& key = kRegKey) {
    // For player01 with abc123 the digest covers "player01|abc123|0||" and then the key. The
    // nickname and the other fields are not part of it.
    std::string sign = md5Hex(account + "|" + password + "|0||" + key);
    httplib::Params params = {
        {"account", account}, {"nickname", nickname}, {"password", password}, {"email", ""},     {"sex", "1"},
        {"platform", "2"},    {"promoter", ""},       {"channel", "38zeb"},   {"mac", kDevice},  {"build", "0"},
        {"game", "4"},        {"idtype", "0"},        {"phone", ""},          {"referrer", "0"}, {"auth", sign}};
    return webGet(service, "/register", params).body;
  }

  // Looks the account up in the store at each call, so a test sees the state after its last
  // request. Tests that dereference the result directly rely on the account having been
  // registered.
  std::optional<Account> account(const std::string& name) { return Accounts(service.store()).byName(name); }

  ManualClock clock;
  PracticeService service{testOptions(), clock};
  AccountWeb* web = nullptr;
};

TEST_F(AccountWebTest, RegistrationIsSignedWithItsOwnKeyAndKeepsOnlyTheDigest) {
  // This refusal must leave no account behind, or the same name could not be registered just
  // below.
  EXPECT_EQ(registerAccount("K123456789", "abc123", "K123456789", kSigning).substr(0, 2), "0|")
      << "the signing secret is not the registration key";
  std::string reply = registerAccount("K123456789", "abc123", "牌友甲乙", kRegKey);
  EXPECT_EQ(reply, "1|注册成功|1|湖南");
  std::optional<Account> made = account("K123456789");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->passwordMd5, md5Hex("abc123"));
  EXPECT_EQ(made->nickname, "牌友甲乙");
  EXPECT_EQ(made->sex, 1);
  EXPECT_EQ(made->gold, Accounts::kStartingGold);

  EXPECT_EQ(registerAccount("K123456789", "abc123", "K123456789"), "0|该账号已被注册，请换一个账号。");
  EXPECT_LT(reply.size(), 201u);
}

// A seeded account starts with the gold it was given.
TEST_F(AccountWebTest, AnAccountSeededWithGoldStartsWithIt) {
  NewAccount rich{"seeded01", md5Hex("abc123"), "富翁", 0, 0};
  rich.gold = 3000000;
  ASSERT_TRUE(Accounts(service.store()).create(rich));
  EXPECT_EQ(account("seeded01")->gold, 3000000);
}

TEST_F(AccountWebTest, RegistrationRefusesFieldsOutsideTheFormsLimits) {
  struct Case {
    const char* account;
    const char* password;
    const char* nickname;
    bool accepted;
  };
  // Each refused row breaks one limit and is otherwise acceptable. Lengths count in GBK, two bytes
  // to a Chinese character: 东南西 is nine bytes in UTF-8 but six in GBK, and passes. The name with a
  // bar is long enough, so the bar alone, which separates the fields of signed texts and replies,
  // gets it refused.
  const Case cases[] = {
      {"abcde", "abc123", "nickname", false},  // five bytes
      {"东风", "abc123", "nickname", false},   // four GBK bytes
      {"东南西", "abc123", "nickname", true},  // six GBK bytes
      {"abcdefghijklmnopqrstu", "abc123", "nickname", false},
      {"abc|def", "abc123", "nickname", false},
      {"player02", "abc12", "nickname", false},
      {"player03", "密码密码密码", "nickname", false},
      {"player04", "abc123", "昵称", false},
  };
  for (const Case& test : cases) {
    std::string reply = registerAccount(test.account, test.password, test.nickname);
    EXPECT_EQ(reply.substr(0, 2), test.accepted ? "1|" : "0|") << test.account << " " << test.password;
  }
}

TEST_F(AccountWebTest, APasswordIsFoundAgainOnADeviceTheAccountUsed) {
  registerAccount("player01", "abc123", "nickname");
  auto byDevice = [&](const std::string& accountName, const std::string& device, const std::string& key) {
    // These fields are joined without separators, unlike those of a registration.
    std::string sign = md5Hex("0" + accountName + device + "2" + key);
    return webGet(service, "/password/device",
                  {{"kind", "0"}, {"account", accountName}, {"mac", device}, {"platform", "2"}, {"auth", sign}})
        .body;
  };
  // A wrong key, a device the account never used and an unknown account are refused in turn, and
  // the old password still stands after them.
  EXPECT_EQ(byDevice("player01", kDevice, "other-key").substr(0, 2), "0|");
  EXPECT_EQ(byDevice("player01", "999999999999999", kSigning).substr(0, 2), "0|");
  EXPECT_EQ(byDevice("nobody99", kDevice, kSigning).substr(0, 2), "0|");
  EXPECT_EQ(account("player01")->passwordMd5, md5Hex("abc123"));

  std::string reply = byDevice("player01", kDevice, kSigning);
  ASSERT_EQ(reply.substr(0, 2), "1|");
  // The reply carries the new password in plain text after "1|", while the account keeps only its
  // digest, so the check hashes it first.
  std::string newPassword = reply.substr(2);
  EXPECT_EQ(newPassword.size(), AccountWeb::kNewPasswordLength);
  EXPECT_EQ(account("player01")->passwordMd5, md5Hex(newPassword));
}

TEST_F(AccountWebTest, APasswordIsSentToTheBoundPhoneOnly) {
  registerAccount("player01", "abc123", "nickname");
  auto byPhone = [&](const std::string& phone) {
    // The phone number is not covered by this digest, so the refusals below come from comparing it
    // with the bound number and not from the signature.
    std::string sign = md5Hex(std::string("3player01") + kSigning);
    return webGet(service, "/password/phone",
                  {{"kind", "3"}, {"account", "player01"}, {"phone", phone}, {"platform", "2"}, {"auth", sign}})
        .body;
  };
  EXPECT_EQ(byPhone("13912345678"), "0|该账号没有绑定手机，无法通过手机找回密码。");
  Accounts(service.store()).bindPhone(account("player01")->id, "13912345678");
  EXPECT_EQ(byPhone("13912345679"), "0|手机号码与账号绑定的号码不一致。");
  // Neither refusal may have sent a message; the single one counted below belongs to the accepted
  // request.
  EXPECT_TRUE(web->phoneMessages().empty());

  EXPECT_EQ(byPhone("13912345678").substr(0, 2), "1|");
  ASSERT_EQ(web->phoneMessages().size(), 1u);
  const PhoneMessage& sent = web->phoneMessages()[0];
  EXPECT_EQ(sent.phone, "13912345678");
  std::string marker = "新密码是：";
  // find and size both count bytes, so the sum is the first byte after the marker, where the
  // password begins.
  std::size_t start = sent.text.find(marker) + marker.size();
  std::string password = sent.text.substr(start, AccountWeb::kNewPasswordLength);
  EXPECT_EQ(account("player01")->passwordMd5, md5Hex(password));
}

TEST_F(AccountWebTest, APhoneIsBoundDirectlyWithAValidNumber) {
  registerAccount("player01", "abc123", "nickname");
  auto bind = [&](const std::string& phone, const std::string& key) {
    std::string sign = md5Hex("1player01" + phone + key);
    return webGet(service, "/phone/bind", {{"kind", "1"}, {"account", "player01"}, {"phone", phone}, {"auth", sign}})
        .body;
  };
  EXPECT_EQ(bind("13912345678", "wrong").substr(0, 2), "0|");
  // Eleven digits, but with a beginning that is not accepted; the next number begins well and is
  // one digit short.
  EXPECT_EQ(bind("12912345678", kSigning).substr(0, 2), "0|");
  EXPECT_EQ(bind("1391234567", kSigning).substr(0, 2), "0|");
  EXPECT_EQ(account("player01")->phone, "");
  EXPECT_EQ(bind("18012345678", kSigning), "1|手机绑定成功！");
  EXPECT_EQ(account("player01")->phone, "18012345678");

  registerAccount("player02", "abc123", "nickname");
  Accounts(service.store()).bindPhone(account("player02")->id, "13912345678");
  // A number held by another account is refused, and the binding player01 already has stays as it
  // was.
  EXPECT_EQ(bind("13912345678", kSigning), "0|该手机号码已绑定其他账号。");
  EXPECT_EQ(account("player01")->phone, "18012345678");
}

TEST_F(AccountWebTest, APhoneIsBoundWithTheCodeSentToItOnceAndInTime) {
  registerAccount("player01", "abc123", "nickname");
  std::string id = std::to_string(account("player01")->id);
  auto askCode = [&] {
    std::string sign = md5Hex(std::string("2player01") + kSigning);
    return webGet(service, "/phone/code",
                  {{"kind", "2"}, {"account", "player01"}, {"phone", "15012345678"}, {"platform", "2"}, {"auth", sign}})
        .body;
  };
  auto sentCode = [&] {
    // The full-width colon takes three bytes in UTF-8, hence the 3; the code is the six characters
    // after it.
    return web->phoneMessages().back().text.substr(web->phoneMessages().back().text.find("：") + 3, 6);
  };
  auto bind = [&](const std::string& code, const std::string& nonce) {
    // Bars separate the fields here, but the key follows the nonce directly.
    std::string sign = md5Hex("1001|" + id + "|2|" + code + "|15012345678|" + nonce + kSigning);
    return webGet(service, "/phone/bindcode",
                  {{"kind", "1001"},
                   {"id", id},
                   {"platform", "2"},
                   {"code", code},
                   {"phone", "15012345678"},
                   {"nonce", nonce},
                   {"auth", sign}})
        .body;
  };

  EXPECT_EQ(askCode(), "1|验证码已发送，请注意查收。");
  std::string code = sentCode();
  // The code is not known in advance, so the wrong one is chosen to differ from it whatever it is.
  std::string wrong = code == "000000" ? "111111" : "000000";
  EXPECT_EQ(bind(wrong, "1767225600_1").substr(0, 2), "0|");
  // The code is right this time, so only the nonce can be the reason: a failed try uses it up as
  // well. The next call shows that one wrong try does not use up the code.
  EXPECT_EQ(bind(code, "1767225600_1").substr(0, 2), "0|") << "a nonce is good once";
  EXPECT_EQ(bind(code, "1767225600_2"), "1|手机绑定成功！");
  EXPECT_EQ(account("player01")->phone, "15012345678");
  EXPECT_EQ(bind(code, "1767225600_3").substr(0, 2), "0|") << "a code is good once";

  askCode();
  // One millisecond past the lifetime on the service's clock. Code and nonce are both new, which
  // leaves age as the only ground for refusal.
  clock.now += AccountWeb::kCodeLifetimeMs + 1;
  EXPECT_EQ(bind(sentCode(), "1767225900_4").substr(0, 2), "0|") << "a code runs out";
}

TEST_F(AccountWebTest, ThePushBindingIsSignedWithItsOwnKey) {
  registerAccount("player01", "abc123", "nickname");
  std::string id = std::to_string(account("player01")->id);
  auto bind = [&](const std::string& key) {
    // The digest takes the values in the order of the parameters below, with nothing between them.
    std::string sign = md5Hex(id + "reg-77" + "20000" + "0" + "38zeb" + "4" + "0" + "1767225600" + key);
    return webGet(service, "/push/bind",
                  {{"id", id},
                   {"regid", "reg-77"},
                   {"gold", "20000"},
                   {"silver", "0"},
                   {"channel", "38zeb"},
                   {"game", "4"},
                   {"build", "0"},
                   {"ts", "1767225600"},
                   {"auth", sign}})
        .body;
  };
  EXPECT_EQ(bind(kSigning).substr(0, 2), "0|");
  EXPECT_EQ(bind(kPushKey), "1|ok");
  // The reply alone does not prove that the binding was stored, so the row is read back.
  Statement query = service.store().prepare("SELECT reg_id FROM push_bindings WHERE account_id = ?");
  query.bind(1, account("player01")->id);
  ASSERT_TRUE(query.step());
  EXPECT_EQ(query.text(0), "reg-77");
}

}  // namespace
}  // namespace practice
