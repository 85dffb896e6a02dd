/*
 * Tests sharing from choosing a text to paying for it. Texts are stored by place and channel; a
 * click on a channel button picks the text by the number of shares already made and sends a
 * command to the host, and shareSuccess() then raises the counter and writes the counts file.
 * Counters belong to one day, and a day pays for three shares at most. Share is a single object,
 * so resetRun() both separates the tests and plays the part of a restarted program. The clock, the
 * directory and the host come from the test environment.
 */
#include "ShopRewards/share/Share.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "ShopRewards/share/ShareTestEnvironment.h"
#include "ShopRewards/share/WShareActivity.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"

namespace {

constexpr std::uint64_t kDayMs = 24ULL * 3600 * 1000;

// cid is the place shared from and toid the channel. Title, pic and url go in unescaped, so an
// ampersand must be passed as &amp;.
std::string entry(int cid, int toid, int gold, int love, const std::string& title = "t", const std::string& pic = "",
                  const std::string& url = "http://web/") {
  return "<share><cid>" + std::to_string(cid) + "</cid><toid>" + std::to_string(toid) + "</toid><title>" + title +
         "</title><desc>d</desc><pic>" + pic + "</pic><url>" + url + "</url><gold>" + std::to_string(gold) +
         "</gold><love>" + std::to_string(love) + "</love></share>";
}

class ShareTest : public sharetest::ShareTestEnvironment {
 protected:
  void SetUp() override {
    ShareTestEnvironment::SetUp();
    share = Share::singleton();
    share->resetRun();
    // Keeps the welfare activity out of the ordinary tests; the welfare link test opens it again.
    UIConfig::closeShareActivity = true;
  }

  void TearDown() override {
    share->chooser()->setVisible(false);
    share->resetRun();
    ShareTestEnvironment::TearDown();
  }

  void loadTexts(const std::string& entries) {
    ASSERT_TRUE(share->readConfigXml("<root>" + entries + "</root>"));
    // readConfigXml is called without the download handler that marks the texts as loaded, so the
    // mark is set here.
    share->m_bConfigLoaded = true;
  }

  // The result is used unchecked, so the pair must be one that has a counter.
  int countOf(int point, int channel) { return share->getShareNum(point, channel)->count; }

  // A file that is absent gives an empty string.
  std::string countsFile() const {
    std::ifstream in(dir.file(Share::kCountsFile));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // One share from a channel button, reported by the host as done.
  void shareAndSucceed(int point, int channel) {
    // The place comes first, since it selects the texts. The click then fixes the text, its reward
    // and the counter that shareSuccess() raises.
    share->setSharePoint(point);
    share->showChooseChannel();
    share->onBtnChannelClick(share->channelButton(channel), {});
    share->shareSuccess();
  }

  Share* share = nullptr;
};

TEST_F(ShareTest, EachShareOfTheDayTakesTheNextTextAndTheFourthPaysNothing) {
  loadTexts(entry(2, 2, 100, 0, "first") + entry(2, 2, 200, 1, "second") + entry(3, 2, 50, 0));
  // The second argument is the position in the list of texts: 0 is "first" with 100 gold, 1 is
  // "second" with 200.
  EXPECT_EQ(share->getShareConfig(2, 0, 2, false)->gold, 100);
  EXPECT_EQ(share->getShareConfig(2, 1, 2, false)->gold, 200);
  const ShareConfig* past = share->getShareConfig(2, 2, 2, false);
  ASSERT_NE(past, nullptr);
  EXPECT_EQ(past->title, "second") << "past the end the last text is shared";
  EXPECT_EQ(past->gold + past->love, 0) << "without its reward";

  // Place 3 has one text, so its first share pays 50 and the next two are past the end and pay 0.
  for (int i = 0; i < Share::kRewardedSharesADay; ++i) {
    shareAndSucceed(3, Share::kChannelTimeline);
    EXPECT_EQ(share->m_nAwardGold, i == 0 ? 50 : 0) << i;
  }
  EXPECT_EQ(share->todayShares(), 3);
  // The same call gave 100 above. Nothing was shared from place 2, so it is the day's total over
  // all places that stops the reward.
  EXPECT_EQ(share->getShareConfig(2, 0, 2, false)->gold, 0) << "three shares a day are rewarded, no more";
}

TEST_F(ShareTest, AChannelWithoutTextsSharesAndCountsAsChannelZero) {
  // Both texts are for channel 0 and none is for the chat channel, which therefore falls back on
  // them.
  loadTexts(entry(1, 0, 10, 0, "a") + entry(1, 0, 20, 0, "b"));
  share->loadShareNumConfig();
  share->getShareNum(1, 0)->count = 1;
  // The position passed is 0, yet "b" is chosen: with the fallback, the count of 1 in channel 0
  // decides.
  const ShareConfig* chosen = share->getShareConfig(1, 0, Share::kChannelChat, true);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->title, "b") << "chosen by channel 0's count";
  EXPECT_EQ(share->m_nAwardChannel, 0);
  share->setSharePoint(1);
  share->shareSuccess();
  // The success goes to the channel that supplied the text: channel 0 rises from 1 to 2 and chat
  // stays at 0.
  EXPECT_EQ(countOf(1, 0), 2);
  EXPECT_EQ(countOf(1, Share::kChannelChat), 0);
  EXPECT_EQ(share->getShareConfig(4, 0, 2, true), nullptr) << "a place without texts shares nothing";
}

TEST_F(ShareTest, CountsOutlastARunAndBelongToTheDayTheyWereMadeOn) {
  loadTexts(entry(3, 2, 50, 0));
  shareAndSucceed(3, Share::kChannelTimeline);
  shareAndSucceed(3, Share::kChannelTimeline);
  std::string written = countsFile();
  // A piece holds place, channel and count: two shares from place 3 on channel 2.
  EXPECT_NE(written.find("3,2,2"), std::string::npos);
  EXPECT_EQ(std::count(written.begin(), written.end(), '|'), 41) << "42 counters, no trailing bar";

  share->resetRun();
  share->loadShareNumConfig();
  EXPECT_EQ(countOf(3, 2), 2) << "a new run reads today's counts";
  loadTexts(entry(3, 2, 50, 0));

  // Past midnight in the same run, the first share starts the new day.
  clock.advance(kDayMs);
  shareAndSucceed(3, Share::kChannelTimeline);
  // The two shares of the day before are dropped; with them the count would be 3.
  EXPECT_EQ(countOf(3, 2), 1);
  EXPECT_EQ(share->todayShares(), 1);
  share->resetRun();
  share->loadShareNumConfig();
  EXPECT_EQ(countOf(3, 2), 1) << "the new day's file holds the new day's counts only";

  // No share is made on this day, so the loading itself has to notice that the file is old.
  clock.advance(kDayMs);
  share->resetRun();
  share->loadShareNumConfig();
  EXPECT_EQ(share->todayShares(), 0) << "yesterday's file counts for nothing";
}

TEST_F(ShareTest, DamagedPiecesOfTheCountsFileCountAsZero) {
  // The file counts only for the day stored under this key, so without today's day even the good
  // pieces would be ignored.
  UIConfig::writeInt(Share::kCountsDayKey, TimeManager::singleton()->GetDayTime());
  // "x" and "3,5" lack fields, "9,9,9" names no existing counter and "2,2,abc" has no number. The
  // good pieces on either side still load, 1 + 2 = 3.
  std::ofstream(dir.file(Share::kCountsFile)) << "3,2,1|x|9,9,9|3,5|2,2,abc|6,5,2";
  share->loadShareNumConfig();
  EXPECT_EQ(countOf(3, 2), 1);
  EXPECT_EQ(countOf(6, 5), 2);
  EXPECT_EQ(share->todayShares(), 3);
}

TEST_F(ShareTest, TheChooserShowsEachChannelsNextRewardUnderItsButton) {
  // The three channels cover gold with coupons, no reward, and gold alone, where the coupon line
  // is left out.
  loadTexts(entry(6, 2, 500, 2) + entry(6, 3, 0, 0) + entry(6, 5, 300, 0));
  share->setSharePoint(6);
  share->showChooseChannel();
  ASSERT_TRUE(share->chooser()->isVisible());
  VLabelTTF* timeline = share->rewardLabel(Share::kChannelTimeline);
  EXPECT_TRUE(timeline->isVisible());
  EXPECT_EQ(timeline->getCaption(), "奖励：500手气\n2礼券");
  // The label hangs 5 points below the button, offset by its own height, so a caption of two lines
  // sits lower than one of one line.
  float below = share->channelButton(Share::kChannelTimeline)->getPosition().y - timeline->getContentSize().height - 5;
  EXPECT_FLOAT_EQ(timeline->getPosition().y, below);
  EXPECT_FALSE(share->rewardLabel(Share::kChannelChat)->isVisible()) << "nothing to win";
  EXPECT_EQ(share->rewardLabel(Share::kChannelQQ)->getCaption(), "奖励：300手气");
  EXPECT_TRUE(share->channelButton(Share::kChannelQQ)->isVisible());
}

TEST_F(ShareTest, AKitOnlyBuildSharesToQQWithoutTheChooser) {
  loadTexts(entry(3, 5, 100, 0));
  // In this build showChooseChannel() itself starts the QQ share, so no button click is needed.
  UIConfig::verType = 4;
  share->setSharePoint(3);
  share->showChooseChannel();
  EXPECT_FALSE(share->chooser()->isVisible());
  EXPECT_EQ(lastCommand()["sdkName"].asString(), "QQShare");
  EXPECT_EQ(share->m_nAwardGold, 100);
}

TEST_F(ShareTest, AShareWithoutAPictureSharesARealScreenshot) {
  // The timeline text has no picture and the chat text has a web address, which gives the two
  // values of imgType below.
  loadTexts(entry(3, 2, 100, 0) + entry(3, 3, 100, 0, "t", "http://web/p.png"));
  share->setSharePoint(3);
  share->onBtnChannelClick(share->channelButton(Share::kChannelTimeline), {});
  Json::Value command = lastCommand();
  EXPECT_EQ(command["sdkName"].asString(), "weichat");
  EXPECT_EQ(command["whatmsg"].asInt(), 1);
  EXPECT_EQ(command["imgType"].asInt(), 1) << "a local picture";
  EXPECT_EQ(command["picPath"].asString(), dir.file("sharePic.png"));
  // The size tells a drawn picture from an empty or token file.
  EXPECT_GT(std::filesystem::file_size(dir.file("sharePic.png")), 1000u);
  share->onBtnChannelClick(share->channelButton(Share::kChannelChat), {});
  EXPECT_EQ(lastCommand()["imgType"].asInt(), 2);
  EXPECT_EQ(lastCommand()["whatmsg"].asInt(), 0);
  EXPECT_EQ(lastCommand()["picPath"].asString(), "http://web/p.png");
}

TEST_F(ShareTest, TheWelfareLinkTakesTheEncodedCodeOnceAndKeepsTheRestAsText) {
  UIConfig::closeShareActivity = false;
  // Once the XML is read, &amp; is a plain &. Only the first %s takes the code; %d and the second
  // %s must reach the link as they are.
  loadTexts(entry(5, 2, 100, 0, "来玩", "", "http://web/w?c=%s&amp;n=%d%s"));
  WShareActivity* activity = WShareActivity::shared();
  // The space, & and %n in the code show that it is encoded for the link and never read as a
  // format.
  activity->httpResponse(sharetest::answer(200, "getAwardsCode", R"({"Result":"A B&%n"})"));
  ASSERT_TRUE(share->chooser()->isVisible()) << "a fetched code opens the chooser at the lobby's place";
  EXPECT_EQ(share->m_nSharePoint, Share::kWelfarePoint);
  EXPECT_FALSE(share->channelButton(Share::kChannelQQ)->isVisible()) << "the code goes to WeChat only";
  share->onBtnChannelClick(share->channelButton(Share::kChannelTimeline), {});
  std::string encoded;
  URLEncode("A B&%n", encoded);
  EXPECT_EQ(lastCommand()["link"].asString(), "http://web/w?c=" + encoded + "&n=%d%s");
  // The title gets the code as it is, appended to the text, since a title is read and not opened.
  EXPECT_EQ(lastCommand()["title"].asString(), "来玩A B&%n");
}

TEST_F(ShareTest, WithoutTextsNoShareIsSent) {
  share->setSharePoint(2);
  share->onBtnChannelClick(share->channelButton(Share::kChannelTimeline), {});
  EXPECT_TRUE(host->commands.empty());
  EXPECT_FALSE(share->readConfigXml("not xml <"));
  // A failed download leaves the texts unloaded even though its body is well-formed.
  share->onLoadConfigCompleted(sharetest::answer(500, "shareConfig", "<root/>"));
  EXPECT_FALSE(share->isConfigLoaded());
  share->onLoadConfigCompleted(sharetest::answer(200, "shareConfig", "<root/>"));
  EXPECT_TRUE(share->isConfigLoaded()) << "an answer without texts still counts as loaded";
  // Cleared so that the next check depends on the broken answer alone, not on the one before it.
  share->m_bConfigLoaded = false;
  share->onLoadConfigCompleted(sharetest::answer(200, "shareConfig", "not xml <"));
  EXPECT_TRUE(share->isConfigLoaded()) << "so does one that is not XML";
}

}  // namespace
