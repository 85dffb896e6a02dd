/*
 * Checks the window that offers a player eliminated from a match another chance, from the offer
 * through the chosen option to the single answer byte sent to the server. Tests open it with
 * offer(), look at the option rows, press a button or let time pass, and read the bytes with
 * answers(). The byte is 0 for a refusal and the option's index plus one for an acceptance. The
 * bag and the player's gold decide which options can be taken. Tests that expect an answer must
 * connect first.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "Lobby/match/MatchTestSupport.h"
#include "Lobby/match/WRelive.h"
#include "Platform/render/LabelTTF.h"
#include "ShopRewards/bag/WBag.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

class WReliveTest : public matchtest::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // The bag is a singleton and decides which options are enabled, so items left by another test
    // would change the result.
    WBag::singleton()->clearItems();
    relive = WRelive::create();
    apptest::takeShownBoxes();
  }
  // The costs go in as a bare pointer without a length, so pass at least one cost for each name.
  // Seconds and times are narrowed to a byte and must stay within 0 to 255.
  void offer(int seconds, int times, std::vector<int> costs, std::vector<std::string> names) {
    relive->show(static_cast<unsigned char>(seconds), static_cast<unsigned char>(times), costs.data(), names);
  }
  std::vector<LoopbackServer::Bytes> answers() { return sent(Packets::CSRelive::kId); }
  std::string label(int row) const { return relive->optionLabel(row)->getLabel()->getString(); }

  platform::Ref<WRelive> relive;
};

TEST_F(WReliveTest, TheFreeReliveIsOfferedWithoutOptionsOrForTheLastFreeTime) {
  ASSERT_TRUE(connect());
  offer(20, 3, {}, {});
  EXPECT_EQ(label(0), "免费复活");
  EXPECT_TRUE(relive->optionBox(0)->isChecked());
  relive->onBtnClicked(relive->okButton(), {});
  EXPECT_EQ(answers(), (std::vector<LoopbackServer::Bytes>{{1}}));

  // With one time left and a first cost of 0, the paid options are dropped and just the free row
  // is built, so row 1 has no box.
  offer(20, 1, {0, 500}, {"手气", "参赛券"});
  EXPECT_EQ(label(0), "免费复活");
  EXPECT_EQ(relive->optionBox(1), nullptr);
}

TEST_F(WReliveTest, AnItemTheBagLacksIsGreyAndTheCurrencyIsChosen) {
  ASSERT_TRUE(connect());
  me(5000);
  // The bag is empty, so the item in row 0 cannot be paid. The choice falls to row 1, where 5000
  // covers the 1000 asked, and the answer is 2.
  offer(20, 2, {1, 1000}, {"复活卡", "手气"});
  EXPECT_FALSE(relive->optionBox(0)->isEnabled());
  EXPECT_FALSE(relive->optionBox(0)->isChecked());
  EXPECT_TRUE(relive->optionBox(1)->isChecked());
  EXPECT_EQ(label(1), "手气 ×1000");
  EXPECT_TRUE(relive->okButton()->isEnabled());
  relive->onBtnClicked(relive->okButton(), {});
  EXPECT_EQ(answers(), (std::vector<LoopbackServer::Bytes>{{2}}));

  CLIENTITEM card{};
  std::snprintf(card.m_sName, sizeof card.m_sName, "%s", "复活卡");
  card.m_anValue[CLIENTITEM::kValueCount] = 1;
  // A list replaces the bag without announcing anything in the item popup.
  WBag::singleton()->addItems(&card, 1);
  offer(20, 2, {1}, {"复活卡"});
  EXPECT_TRUE(relive->optionBox(0)->isEnabled()) << "the bag holds it now";
  WBag::singleton()->clearItems();
}

TEST_F(WReliveTest, TooLittleGoldAsksForATopUpButCancelStillRefuses) {
  ASSERT_TRUE(connect());
  me(100);
  offer(20, 2, {1000}, {"手气"});
  // 100 does not cover 1000, so the message box appears and the window closes without an answer.
  relive->onBtnClicked(relive->okButton(), {});
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  EXPECT_TRUE(matchtest::anyShows(shown, "您的手气不足，请充值。"));
  EXPECT_FALSE(server.anythingArrives());
  EXPECT_FALSE(relive->isVisible());

  // The window is hidden by now, so cancelling needs a new offer.
  offer(20, 2, {1000}, {"手气"});
  relive->onBtnClicked(relive->cancelButton(), {});
  EXPECT_EQ(answers(), (std::vector<LoopbackServer::Bytes>{{0}}));
}

TEST_F(WReliveTest, AnOfferLeftAloneIsRefusedOnceWhenItsTimeRunsOut) {
  ASSERT_TRUE(connect());
  offer(20, 2, {}, {});
  // Time is in milliseconds: 19000 is still inside the 20 seconds, and 1001 more makes 20001, just
  // past the end. The check happens in visit(), so moving the clock alone does nothing.
  frameAfter(19000);
  relive->visit();
  EXPECT_TRUE(relive->isVisible());
  frameAfter(1001);
  relive->visit();
  // A second pass after the end must not send another refusal.
  relive->visit();
  EXPECT_FALSE(relive->isVisible());
  EXPECT_EQ(relive->answersSent(), 1);
  EXPECT_EQ(answers(), (std::vector<LoopbackServer::Bytes>{{0}}));
  EXPECT_FALSE(server.anythingArrives()) << "exactly one refusal";
}

TEST_F(WReliveTest, ResultsReadAsTheServerMeansThem) {
  EXPECT_STREQ(CommonLayout::reliveResultText(0), "复活成功，请等待系统配桌后继续游戏。");
  EXPECT_STREQ(CommonLayout::reliveResultText(5), "复活失败：复活费用错误。");
  EXPECT_STREQ(CommonLayout::reliveResultText(7), "复活失败，您被淘汰了！");
  Packets::SCReliveMsg message;
  message.m_btCount = 1;
  message.m_btSeconds = 15;
  // An offer without options opens the shared window, and the result message handled below has to
  // close that same window before showing its text.
  Packets::SCReliveMsgHandle::Execute(&message, nullptr);
  ASSERT_TRUE(CommonLayout::singleton()->m_pRelive);
  EXPECT_TRUE(CommonLayout::singleton()->m_pRelive->isVisible());
  Packets::SCRelive result;
  result.m_btResult = 3;
  Packets::SCReliveHandle::Execute(&result, nullptr);
  EXPECT_FALSE(CommonLayout::singleton()->m_pRelive->isVisible());
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "复活失败：复活次数已满！");
}

// The option rows' own boxes, tapped where a finger would, and the D-pad
// focus moving down the rows, each check their own option.
TEST_F(WReliveTest, AnOptionsOwnBoxAndTheFocusOnItsRowCheckThatOption) {
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();  // the last test's connection closing
  me(100000);
  offer(20, 2, {100, 200, 300}, {"手气", "手气", "手气"});
  // The drag scrolls the third row up so that the tap lands on its box.
  matchtest::dragUp(relive.get(), relive->optionList(), 48);
  matchtest::tapThrough(relive.get(), relive->optionBox(2));
  EXPECT_TRUE(relive->optionBox(2)->isChecked());
  EXPECT_FALSE(relive->optionBox(0)->isChecked());
  relive->onBtnClicked(relive->okButton(), {});
  EXPECT_EQ(answers(), (std::vector<LoopbackServer::Bytes>{{3}})) << "option 2 is choice 3";

  VControl::AllowNavigate = true;
  offer(20, 2, {100, 200, 300}, {"手气", "手气", "手气"});
  relive->optionList()->setFocus();
  // Focus starts on the first row, so one step down checks option 1 and the next option 2. A
  // nonzero return means the key was used.
  ASSERT_NE(relive->optionList()->onNavigate(VKEY_DOWN), 0);
  EXPECT_TRUE(relive->optionBox(1)->isChecked());
  EXPECT_FALSE(relive->optionBox(0)->isChecked());
  ASSERT_NE(relive->optionList()->onNavigate(VKEY_DOWN), 0);
  EXPECT_TRUE(relive->optionBox(2)->isChecked());
  relive->setVisible(false);
}

}  // namespace
