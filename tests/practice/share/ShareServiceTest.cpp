/*
 * Checks the share service by sending it web requests and by calling its module directly. The
 * fixture runs a PracticeService over a temporary folder and creates two accounts, one whose code
 * is shared and one that claims it. Signed requests go through code(), and rewards are judged by
 * rereading the gold from the store. start() can be called again in the middle of a test to show
 * what the folder keeps.
 */
#include "src/share/ShareService.h"

#include <filesystem>
#include <fstream>

#include "../login/ServiceHarness.h"
#include "Platform/support/TempDir.h"
#include "src/login/Accounts.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::ManualClock;
using testing::testOptions;
using testing::WebAnswer;
using testing::webGet;

constexpr const char* kSigning = "test-signing-key";
constexpr std::uint64_t kDayMs = 24ULL * 3600 * 1000;

// The service over a store in its own folder, restartable.
class ShareServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start();
    Accounts accounts(service->store());
    owner = accounts.create({"owner01", md5Hex("abc123"), "主人", 0, 0})->id;
    friendId = accounts.create({"friend01", md5Hex("abc123"), "朋友", 0, 0})->id;
  }

  // Doubles as a restart. The old service is destroyed before the new one opens the same folder,
  // and the module pointer is fetched again because the old one died with its service.
  void start() {
    service.reset();
    service = std::make_unique<PracticeService>(testOptions(folder.path()), clock);
    ASSERT_TRUE(service->start());
    share = service->module<ShareService>();
    ASSERT_NE(share, nullptr);
  }

  // The type picks the action: 0 lists the winners, 1 gives the account's own code, 2 claims a
  // code and 3 asks for the daily share reward. The signature covers the very strings that are
  // sent, joined in this order, then a bar and the key, so another key yields a badly signed
  // request.
  std::string code(int type, std::int64_t id, const std::string& device, const std::string& value,
                   const std::string& key = kSigning) {
    std::string nonce = "1767225600_" + std::to_string(++nonces);
    std::string chrId = std::to_string(id);
    std::string sign = md5Hex(std::to_string(type) + chrId + device + value + nonce + "|" + key);
    return webGet(*service, ShareService::kCodePath,
                  {{"type", std::to_string(type)},
                   {"id", chrId},
                   {"mac", device},
                   {"code", value},
                   {"nonce", nonce},
                   {"auth", sign}})
        .body;
  }

  std::int64_t goldOf(std::int64_t id) { return Accounts(service->store()).byId(id)->gold; }

  // Folder and clock are declared before the service and so are destroyed after it. Both also
  // outlive a restart, which keeps the stored data and the moved time.
  platform::testing::TempDir folder;
  ManualClock clock;
  std::unique_ptr<PracticeService> service;
  ShareService* share = nullptr;
  std::int64_t owner = 0;
  std::int64_t friendId = 0;
  // Not reset by start(), so a request after a restart still carries a fresh nonce.
  int nonces = 0;
};

TEST_F(ShareServiceTest, TheShareTextsNameEveryPlace) {
  WebAnswer texts = webGet(*service, ShareService::kConfigPath, {{"channel", "38zeb"}, {"game", "4"}});
  EXPECT_EQ(texts.status, 200);
  for (int cid = 0; cid <= 6; ++cid) {
    EXPECT_NE(texts.body.find("<cid>" + std::to_string(cid) + "</cid>"), std::string::npos) << cid;
  }
  share->setFault(ShareService::Fault::status500);
  EXPECT_EQ(webGet(*service, ShareService::kConfigPath).status, 500);
}

TEST_F(ShareServiceTest, AWelfareCodeIsClaimedOnceADeviceAndNeverByItsOwner) {
  std::string earlier = code(0, owner, "dev-a", "null");
  EXPECT_NE(earlier.find("雀神阿强"), std::string::npos) << "earlier winners before any claim";
  EXPECT_EQ(earlier.find("朋友"), std::string::npos);
  EXPECT_NE(code(1, owner, "dev-a", "null", "wrong").find("0|"), std::string::npos) << "a bad signature";
  std::string own = code(1, owner, "dev-a", "null");
  std::string ownCode = share->codeOf(owner);
  EXPECT_EQ(own, R"({"Result":")" + ownCode + R"("})");
  EXPECT_EQ(code(1, owner, "dev-a", "null"), own) << "the same code every time";
  std::int64_t before = goldOf(friendId);
  // The account's own code gives 5, an unknown one 4 and a paid claim 1. The unknown code does not
  // use up the claim of dev-b, which is paid on the next request.
  EXPECT_EQ(code(2, owner, "dev-a", ownCode), R"({"Result":"5"})");
  EXPECT_EQ(code(2, friendId, "dev-b", "NOSUCH"), R"({"Result":"4"})");
  EXPECT_EQ(code(2, friendId, "dev-b", ownCode), R"({"Result":"1"})");
  EXPECT_EQ(goldOf(friendId), before + ShareService::kCodeGold);
  EXPECT_EQ(code(2, friendId, "dev-b", ownCode), R"({"Result":"2"})") << "one claim a device";
  EXPECT_EQ(goldOf(friendId), before + ShareService::kCodeGold);
  std::string winners = code(0, owner, "dev-a", "null");
  EXPECT_NE(winners.find("朋友"), std::string::npos);
  EXPECT_LT(winners.find("朋友"), winners.find("雀神阿强")) << "the real claim before the earlier winners";
  EXPECT_NE(winners.find(R"("rxgold":"20000")"), std::string::npos);
}

TEST_F(ShareServiceTest, TheDailyShareRewardOutlastsARestartAndComesBackTheNextDay) {
  std::string ownCode = share->codeOf(owner);
  std::int64_t before = goldOf(owner);
  // A refused code does not use up the day: the next request is still paid.
  EXPECT_EQ(code(3, owner, "dev-a", "other"), R"({"Result":"0"})") << "only one's own code";
  EXPECT_EQ(code(3, owner, "dev-a", ownCode), R"({"Result":"1"})");
  start();
  EXPECT_EQ(share->codeOf(owner), ownCode);
  EXPECT_EQ(code(3, owner, "dev-a", ownCode), R"({"Result":"2"})");
  // Moves the time on by 86,400,000 ms. The final sum is two rewards, one for each day; the
  // refusal between them adds nothing.
  clock.now += kDayMs;
  EXPECT_EQ(code(3, owner, "dev-a", ownCode), R"({"Result":"1"})");
  EXPECT_EQ(goldOf(owner), before + 2 * ShareService::kShareCodeGold);
}

TEST_F(ShareServiceTest, ActivitiesComeWithPicturesAndASignedPage) {
  WebAnswer list = webGet(*service, ShareService::kActivityListPath);
  ASSERT_EQ(list.status, 200);
  EXPECT_NE(list.body.find("<isbest>1</isbest>"), std::string::npos);
  EXPECT_NE(list.body.find("<status>2</status>"), std::string::npos);
  WebAnswer picture = webGet(*service, "/activity/pic/act1.png");
  EXPECT_EQ(picture.status, 200);
  // A PNG file starts with one non-text byte, followed by these three letters.
  EXPECT_EQ(picture.body.substr(1, 3), "PNG");
  // This page is signed with the account name followed by its password hash, with no nonce and no
  // signing key.
  std::string sign = md5Hex(std::string("owner01") + md5Hex("abc123"));
  EXPECT_EQ(
      webGet(*service, ShareService::kActivityPagePath, {{"id", std::to_string(owner)}, {"sign", sign}, {"to", "x"}})
          .status,
      200);
  EXPECT_EQ(webGet(*service, ShareService::kActivityPagePath, {{"id", std::to_string(owner)}, {"sign", "0"}}).status,
            403);
}

TEST_F(ShareServiceTest, TheKitSharesALocalPictureOnlyWhenItExistsAndCanBeCancelled) {
  std::string picture = folder.file("sharePic.png");
  EXPECT_EQ(share->kitShareResult("imageLocalUrl", picture), 0);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next check. Its three letters are no real picture; being there is enough.
  std::ofstream(picture) << "png";
  EXPECT_EQ(share->kitShareResult("imageLocalUrl", picture), 1);
  EXPECT_EQ(share->kitShareResult("imageUrl", ""), 1);
  share->setKitAnswer(ShareService::KitAnswer::cancel);
  EXPECT_EQ(share->kitShareResult("imageLocalUrl", picture), 0);
}

}  // namespace
}  // namespace practice
