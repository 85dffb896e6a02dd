/*
 * Feeds hand-written HTTP answers to the login gift window and checks the cells, buttons and boxes
 * that result. A "query" answer sets the day and whether it was picked, an "xml" answer brings the
 * seven gifts, show() opens the window, and a "pick" answer claims the gift. The window is one
 * shared object, so the fixture hides it and clears the picked flag before each test. The day and
 * the gift list are not reset, which is why the tests send the answers they depend on.
 */
#include <gtest/gtest.h>

#include "AppFrame/dialogs/WMsgBox.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/Texture.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

// Builds a list of one gift a day. Days 4 and 6 (indexes 3 and 5) are of kind 2 whatever goldtype
// says, so giftXml(7, 1) gives five gifts of kind 1 and two of kind 2. days may be at most 7, the
// length of amounts.
std::string giftXml(int days, int goldtype = 0) {
  std::string xml = "<gifts>";
  // 4000 and 4001 lie on either side of the limit between the small and the big pile picture.
  const int amounts[] = {1000, 4000, 4001, 1, 3000, 2, 10000};
  for (int i = 0; i < days; ++i) {
    int type = i == 3 || i == 5 ? 2 : goldtype;
    int windex = i == 5 ? 20053 : 2;
    xml += "<goods><inday>" + std::to_string(i + 1) + "</inday><goldtype>" + std::to_string(type) + "</goldtype><num>" +
           std::to_string(amounts[i]) + "</num><windex>" + std::to_string(windex) + "</windex></goods>";
  }
  return xml + "</gifts>";
}

class LoginGiftTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    // Boxes other tests left queued would be shown first.
    apptest::takeShownBoxes();
    gift = WLoginGift::shared();
    ASSERT_NE(gift, nullptr);
    gift->hide();
    gift->m_bPickedToday = false;
  }
  void TearDown() override {
    gift->hide();
    GoodsTestEnvironment::TearDown();
  }
  void reply(const std::string& tag, const std::string& body, int status = 200) {
    platform::HttpResponse response;
    response.status = status;
    response.tag = tag;
    response.body = body;
    gift->httpResponse(response);
    // Drops requests the handler may have started, so the window hears only the answers the test
    // writes.
    platform::HttpClient::shared().cancelAll();
  }
  // Shows the window for the day the query answered.
  void showDay(const std::string& query) {
    // A bare number is a day still to pick; "0|3" says that day 3 has been picked.
    reply("query", query);
    reply("xml", giftXml(7));
    gift->show();
  }
  bool checked(std::size_t index) { return gift->cell(index)->getChildByTag(WLoginGift::kTagCheckMark)->isVisible(); }
  bool grey(std::size_t index) {
    // The cast is unchecked: the cell must have a child with this tag, and it must be a VControl.
    return static_cast<VControl*>(gift->cell(index)->getChildByTag(WLoginGift::kTagGiftImage))->isGrayScale();
  }

  WLoginGift* gift = nullptr;
};

TEST_F(LoginGiftTest, TodaysCellIsTheOneToPickAndTheDaysBeforeAreChecked) {
  showDay("3");
  ASSERT_TRUE(gift->isVisible());
  EXPECT_EQ(gift->day(), 3);
  EXPECT_TRUE(checked(0) && checked(1));
  EXPECT_TRUE(grey(0));
  EXPECT_FALSE(checked(2) || checked(3) || checked(6));
  EXPECT_EQ(gift->todayCell(), gift->cell(2));
  EXPECT_TRUE(gift->cell(2)->isCanTouch());
  EXPECT_FALSE(gift->cell(3)->isCanTouch());
  EXPECT_TRUE(gift->pickButton()->isVisible());
  EXPECT_FALSE(gift->playButton()->isVisible());
}

TEST_F(LoginGiftTest, APickedDayChecksItselfAndOffersToPlay) {
  showDay("0|3");
  EXPECT_TRUE(gift->m_bPickedToday);
  EXPECT_TRUE(checked(0) && checked(1) && checked(2));
  EXPECT_EQ(gift->todayCell(), nullptr);
  EXPECT_TRUE(gift->playButton()->isVisible());
  EXPECT_FALSE(gift->pickButton()->isVisible());
}

TEST_F(LoginGiftTest, APickedAnswerWithoutADayOfTheCycleLeavesTheDayUnknown) {
  // 9 lies outside the seven days and "0" names no day, yet both still say that today's gift is
  // taken.
  for (const char* answer : {"0|9", "0"}) {
    // Sets a known day first, so that day() == 0 below shows the answer cleared it.
    reply("query", "2");
    showDay(answer);
    EXPECT_TRUE(gift->m_bPickedToday) << answer;
    EXPECT_EQ(gift->day(), 0) << answer;
    EXPECT_TRUE(gift->isVisible()) << "the gift list came: " << answer;
    for (std::size_t i = 0; i < WLoginGift::kDays; ++i) {
      EXPECT_FALSE(checked(i) || gift->cell(i)->isCanTouch()) << answer << " cell " << i;
    }
    EXPECT_TRUE(gift->playButton()->isVisible()) << answer;
    gift->hide();
    // Without this the flag from the first answer would make the check pass for the second.
    gift->m_bPickedToday = false;
  }
}

TEST_F(LoginGiftTest, AnswersThatAreNoDayChangeNothing) {
  reply("query", "2");
  // Unlike "0|9", a bare "8" is not a picked answer, so it must leave both the day and the flag
  // alone.
  for (const char* garbled : {"", "x|1", "8", "-1"}) {
    reply("query", garbled);
    EXPECT_EQ(gift->day(), 2) << garbled;
    EXPECT_FALSE(gift->m_bPickedToday) << garbled;
  }
  // The body would count as picked with status 200; the status alone rejects it.
  reply("query", "0|5", 500);
  EXPECT_FALSE(gift->m_bPickedToday);
}

TEST_F(LoginGiftTest, GiftPicturesFollowTheirKindAndAmount) {
  showDay("1");
  // Returns an empty name when there is no sprite or texture, so the find() checks fail instead of
  // crashing.
  auto picture = [&](std::size_t index) {
    auto* image = static_cast<VImage*>(gift->cell(index)->getChildByTag(WLoginGift::kTagGiftImage));
    platform::Sprite* sprite = image->getSprite();
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->name() : std::string();
  };
  EXPECT_NE(picture(1).find("giftimg0.png"), std::string::npos) << "4000 is a small pile";
  EXPECT_NE(picture(2).find("giftimg1.png"), std::string::npos) << "4001 is a big one";
  EXPECT_NE(picture(3).find("Items/2.png"), std::string::npos);
  EXPECT_NE(picture(5).find("Items/2071.png"), std::string::npos) << "item 20053 has its own picture";
}

TEST_F(LoginGiftTest, AListThatIsNotSevenGiftsOrHasAnUnknownKindKeepsTheWindowClosed) {
  reply("query", "1");
  reply("xml", giftXml(6));
  gift->show();
  EXPECT_FALSE(gift->isVisible());
  reply("xml", giftXml(7, 1));
  gift->show();
  EXPECT_FALSE(gift->isVisible());
}

TEST_F(LoginGiftTest, APickIsTakenOnlyFromAWholeAnswer) {
  showDay("2");
  // In "1|2|" the amount is empty and the name is absent; the last one has text but starts with 0,
  // not 1.
  for (const char* garbled : {"", "1", "1|2|", "0|今天已领取"}) {
    reply("pick", garbled);
    EXPECT_FALSE(gift->m_bPickedToday) << garbled;
  }
  // Clears whatever the refused answers put up or queued, so the text read below belongs to the
  // good answer.
  common->m_pMsgBox->setVisible(false);
  apptest::takeShownBoxes();
  // The third field is the amount and the fourth the name, which the box joins as "手气 x 2000".
  reply("pick", "1|2|2000|手气");
  EXPECT_TRUE(gift->m_bPickedToday);
  EXPECT_EQ(common->m_pMsgBox->shownText(), "手气 x 2000 奖励已给您奉上，真是羡煞旁人了。");
  EXPECT_TRUE(checked(1));
  EXPECT_FALSE(gift->cell(1)->isCanTouch());
}

}  // namespace
