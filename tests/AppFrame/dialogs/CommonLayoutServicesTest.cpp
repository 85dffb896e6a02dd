/*
 * Checks the services of the shared layout that other screens rely on: picture caching, banner
 * text, text replacement, signed page addresses, and which window gives way to which. Most of the
 * text work goes through static methods compared with exact results, while the click handlers are
 * called directly and judged by window visibility and by the message boxes they raise.
 * takeShownBoxes hands over the boxes shown so far and empties the record, so each call covers
 * only what happened since the one before. The layout, the bag and the settings are shared between
 * tests, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "Platform/http/HttpClient.h"
#include "Platform/support/LoopbackServer.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/WShop.h"
#include "VKControls/widgets/VImage.h"

namespace {

class CommonLayoutServicesTest : public apptest::AppTestEnvironment {
 protected:
  // Drops boxes a test did not look at, so the next test does not count them as its own.
  void TearDown() override {
    apptest::takeShownBoxes();
    AppTestEnvironment::TearDown();
  }
};

TEST_F(CommonLayoutServicesTest, CachedPicturesAreNamedAfterTheAddressesLastPart) {
  std::string folder = platform::FileUtils::shared().getWritablePath();
  // The file name is the prefix followed by whatever comes after the last slash: "actpic" and
  // "c.png" give "actpicc.png". With no slash, nothing after it, or a null address, the path is
  // empty.
  EXPECT_EQ(CommonLayout::getLocalPathByUrl("http://a.b/x/c.png", "actpic"), folder + "actpicc.png");
  EXPECT_EQ(CommonLayout::getLocalPathByUrl("c.png", "actpic"), "");
  EXPECT_EQ(CommonLayout::getLocalPathByUrl("http://a.b/x/", "actpic"), "") << "no last part, no file";
  EXPECT_EQ(CommonLayout::getLocalPathByUrl(nullptr, "actpic"), "");
}

TEST_F(CommonLayoutServicesTest, ADownloadedPictureIsKeptByteForByteAndAFailureKeepsNothing) {
  // The length is given because the text holds a zero byte: 8 bytes of header, the zero, a one,
  // and "rest" make 14. Without it the string would end after 8 bytes and the test would not
  // notice a cut at the zero.
  const std::string picture("\x89PNG\r\n\x1a\n\0\x01rest", 14);
  platform::testing::LoopbackServer server([&](const auto& request) {
    platform::testing::LoopbackServer::Reply reply;
    if (request.target.find("missing") != std::string::npos) {
      reply.status = 404;
    }
    // The 404 reply carries the picture too, so the status alone must keep it from being stored.
    reply.body = picture;
    return reply;
  });
  CommonLayout* common = CommonLayout::singleton();
  common->loadImgFromUrl(server.url("/pics/ok.png").c_str());
  common->loadImgFromUrl(server.url("/pics/missing.png").c_str());
  for (int i = 0; i < 500 && platform::HttpClient::shared().pendingCount() > 0; ++i) {
    platform::HttpClient::shared().waitForActivity(20);
    platform::HttpClient::shared().poll();
  }
  // The host differs from the server's, but the cache path depends only on the last part, so this
  // names the same file.
  std::ifstream in(CommonLayout::getLocalPathByUrl("http://x/ok.png", "actpic"), std::ios::binary);
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), picture);
  EXPECT_FALSE(
      platform::FileUtils::shared().isFileExist(CommonLayout::getLocalPathByUrl("http://x/missing.png", "actpic")));
}

TEST_F(CommonLayoutServicesTest, BannerTimeTagsBecomeDurationsAndOtherMarkupStays) {
  std::string hour;
  longToDateTimeName(3600, hour);
  EXPECT_EQ(CommonLayout::bannerText("开赛还有<TIME=3600>，快来"), "开赛还有" + hour + "，快来");
  // The sign is dropped and the text after the number ignored, so "-3600 x" reads as the same hour
  // as 3600. The colour tag and its "</>" stay, whereas a MATCH tag below loses both of its ends
  // and keeps only the words between them.
  EXPECT_EQ(CommonLayout::bannerText("<C=$FF0000>红</>还有<TIME=-3600 x>!"), "<C=$FF0000>红</>还有" + hour + "!");
  EXPECT_EQ(CommonLayout::bannerText("空<TIME=>的"), "空<TIME=>的") << "an empty value stays";
  EXPECT_EQ(CommonLayout::bannerText("报名<MATCH=12>大奖赛</>吧"), "报名大奖赛吧");
  EXPECT_EQ(CommonLayout::bannerText("a\\b\\\\c"), "abc");
  std::string longest;
  longToDateTimeName(std::numeric_limits<int>::max(), longest);
  // The magnitude would be 2147483648, one more than an int holds, so it is held at 2147483647, as
  // is the positive value below.
  EXPECT_EQ(CommonLayout::bannerText("<TIME=-2147483648>"), longest) << "the smallest int has no int magnitude";
  EXPECT_EQ(CommonLayout::bannerText("<TIME=2147483648>"), longest);
}

TEST_F(CommonLayoutServicesTest, ReplaceScansOnAfterEachInsertion) {
  std::string text = "aaa";
  // The result is the position just after the last insertion: three insertions of two characters
  // end at 6. Going on behind each insertion is also what lets the replacement contain the
  // searched text without looping for ever.
  EXPECT_EQ(CommonLayout::string_replace(text, "a", "aa"), 6u);
  EXPECT_EQ(text, "aaaaaa");
  std::string tail = "x\\y-z";
  EXPECT_EQ(CommonLayout::string_replace(tail, "\\", ""), 1u) << "the scan stops just after the last insertion";
  EXPECT_EQ(tail, "xy-z");
  std::string none = "abc";
  EXPECT_EQ(CommonLayout::string_replace(none, "q", "r"), 0u);
}

TEST_F(CommonLayoutServicesTest, ReliveResultsHaveTheirTexts) {
  EXPECT_STREQ(CommonLayout::reliveResultText(0), "复活成功，请等待系统配桌后继续游戏。");
  EXPECT_STREQ(CommonLayout::reliveResultText(5), "复活失败：复活费用错误。");
  EXPECT_STREQ(CommonLayout::reliveResultText(9), "复活失败，您被淘汰了！");
  CommonLayout::singleton()->hideReliveMsg(9);
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].cancel);
}

TEST_F(CommonLayoutServicesTest, TheCustomerServicePageIsSignedWithTheLoweredAccountAndCredential) {
  // The account is lowered before signing, "Player01" and "cred" giving "player01cred", and the
  // device id goes to the digest as its second argument. Neither account nor credential appears in
  // the address itself.
  std::string url =
      CommonLayout::tefuAddress("http://k/tefu?id=%lld&imei=%s&sign=%s", 77, "Player01", "cred", "860000000000001");
  EXPECT_EQ(
      url, "http://k/tefu?id=77&imei=860000000000001&sign=" + SignedRequest::digest("player01cred", "860000000000001"));
  EXPECT_EQ(CommonLayout::tefuAddress("http://k/%s", 1, "a", "b", "c"), "") << "a format that does not fit";
}

TEST_F(CommonLayoutServicesTest, TheShopOpensOnlyWithAPayChannelElseTheOfficialBuildIsOffered) {
  CommonLayout* common = CommonLayout::singleton();
  WShop* shop = common->m_pShop.get();
  // Kept so that the channel code can be put back at the end; it is static and would otherwise
  // stay "no-such-channel" for later tests.
  std::string channel = UIConfig::channelCode;
  UIConfig::payList.clear();
  UIConfig::channelCode = "no-such-channel";
  // Called after each change of payList or channelCode, so that pay items worked out from the
  // former settings do not decide whether the shop opens.
  shop->clearPayItems();
  UIConfig::officialDownUrl = "http://127.0.0.1:1/official.apk";
  common->onBtnShopClick(nullptr, {});
  EXPECT_FALSE(shop->isVisible());
  EXPECT_EQ(SceneLogin::singleton()->m_sDownUrl, UIConfig::officialDownUrl);
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "您目前游戏版本不包含支付功能，需要更新至官方版本进行游戏么？");
  EXPECT_TRUE(shown[0].cancel);
  // The channel is still the unknown one, so the pay list by itself is enough to open the shop.
  UIConfig::payList = "practice";
  shop->clearPayItems();
  common->onBtnShopClick(nullptr, {});
  EXPECT_TRUE(shop->isVisible());
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
  shop->setVisible(false);
  UIConfig::payList.clear();
  UIConfig::channelCode = channel;
  shop->clearPayItems();
}

TEST_F(CommonLayoutServicesTest, TheBagTheShopAndTheSettingsWindowTakeTurns) {
  CommonLayout* common = CommonLayout::singleton();
  WBag* bag = WBag::singleton();
  common->onBtnSetupClick(nullptr, {});
  ASSERT_TRUE(common->m_pSetup);
  common->onBtnBagClick(nullptr, {});
  EXPECT_TRUE(bag->isVisible());
  EXPECT_FALSE(common->m_pSetup->isVisible()) << "the bag covers the settings window";
  common->onBtnSetupClick(nullptr, {});
  EXPECT_TRUE(common->m_pSetup->isVisible());
  EXPECT_FALSE(bag->isVisible());
  // The settings click has just closed the bag; it is opened again to give the shop something to
  // close. The pay list must be set before the shop click, or there may be no pay channel to open
  // the shop with.
  common->onBtnBagClick(nullptr, {});
  UIConfig::payList = "practice";
  common->onBtnShopClick(nullptr, {});
  EXPECT_FALSE(bag->isVisible()) << "the shop closes the bag";
  UIConfig::payList.clear();
  common->m_pSetup->setVisible(false);
}

}  // namespace
