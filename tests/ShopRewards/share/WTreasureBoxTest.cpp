/*
 * Checks the prize window with its boxes and the button that counts the games left until the next
 * one. State, prize kind and game counts sit in the shared WTreasureBox, and the button reads them
 * when showPlayCount() runs, so the tests change the box first and refresh the button afterwards.
 * The manual clock drives the closing, which takes effect in visit().
 */
#include "ShopRewards/share/WTreasureBox.h"

#include <algorithm>
#include "ClientCore/protocol/BagShopMessages.h"
#include "Platform/render/PixelTexture.h"

#include "ShopRewards/share/ShareTestEnvironment.h"
#include "ShopRewards/share/WTreasureBoxPlay.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VWindow.h"

namespace {

class WTreasureBoxTest : public sharetest::ShareTestEnvironment {
 protected:
  void SetUp() override {
    ShareTestEnvironment::SetUp();
    box = WTreasureBox::shared();
    ASSERT_NE(box, nullptr);
    box->setState(WTreasureBox::kReady);
    box->setPrizeKind(3);
  }

  void TearDown() override {
    box->onBtnCloseClicked(nullptr, {});
    box->setState(WTreasureBox::kNoBox);
    ShareTestEnvironment::TearDown();
  }

  WTreasureBox* box = nullptr;
};

TEST_F(WTreasureBoxTest, OnePickAnOpeningAndTheDecoysAlwaysHoldTheCommonPrize) {
  for (int round = 0; round < 12; ++round) {
    box->setVisible(true);
    // The remainder moves the pick through all the boxes in turn, so the rule for the decoys is
    // tried for each position.
    int picked = round % WTreasureBox::kBoxes;
    box->onBoxClick(box->box(picked), {});
    EXPECT_EQ(box->shownKinds()[picked], 3);
    int common = 0;
    for (int i = 0; i < WTreasureBox::kBoxes; ++i) {
      if (i != picked) {
        common += box->shownKinds()[i] == WTreasureBox::kDecoyKind ? 1 : 0;
        EXPECT_TRUE(box->box(i)->isChecked()) << "a decoy shows open";
      }
    }
    EXPECT_GE(common, 1) << round;
    int shown[WTreasureBox::kBoxes];
    // shownKinds() points at the window's own array, so the kinds have to be copied before the
    // second click to have something to compare with.
    std::copy(box->shownKinds(), box->shownKinds() + WTreasureBox::kBoxes, shown);
    box->onBoxClick(box->box((picked + 1) % WTreasureBox::kBoxes), {});
    // The second click is counted but reveals nothing new.
    EXPECT_EQ(box->clickCount(), 2);
    EXPECT_TRUE(std::equal(shown, shown + WTreasureBox::kBoxes, box->shownKinds())) << "a second pick changes nothing";
    box->onBtnCloseClicked(nullptr, {});
  }
}

TEST_F(WTreasureBoxTest, TheWindowClosesItselfAfterThePickAndReopensFresh) {
  box->setVisible(true);
  box->onBoxClick(box->box(0), {});
  // At exactly the limit the window is still open; two milliseconds later the limit is passed and
  // the next visit closes it.
  clock.advance(WTreasureBox::kAutoCloseMs);
  box->visit();
  EXPECT_TRUE(box->isVisible());
  clock.advance(2);
  box->visit();
  EXPECT_FALSE(box->isVisible());
  box->setVisible(true);
  EXPECT_EQ(box->clickCount(), 0);
  EXPECT_FALSE(box->box(0)->isChecked());
}

TEST_F(WTreasureBoxTest, APrizeKindOutsideTheTableCountsAsGold) {
  Packets::SCBBox message;
  message.m_btState = WTreasureBox::kReady;
  // The handler replaces a kind beyond the table with 0, and prizeAmount() answers 0 for such a
  // kind.
  message.m_btPrize = 200;
  EXPECT_EQ(Packets::SCBBoxHandle::Execute(&message, nullptr), EXECUTE_DONE);
  EXPECT_EQ(box->prizeKind(), 0);
  EXPECT_EQ(box->prizeAmount(200), 0);
  EXPECT_GT(box->prizeAmount(4), 0);
}

TEST_F(WTreasureBoxTest, TheButtonCountsTheGamesLeft) {
  platform::Ref<WTreasureBoxPlay> play(WTreasureBoxPlay::create(1));
  // The layout holds a reference to the button for the length of the test, and the last line gives
  // it up so that later tests do not find it.
  CommonLayout::singleton()->m_pTreasureBoxPlay = play;
  box->setState(WTreasureBox::kNoBox);
  box->m_btPlayed = 0;
  // Ten needed and none played leaves 10, which has two digits. After one game 9 is left, and the
  // label moves to its place for one digit.
  box->m_btNeeded = 10;
  play->showPlayCount();
  EXPECT_EQ(play->countLabel()->getCaption(), "10");
  EXPECT_FLOAT_EQ(play->countLabel()->getPosition().x, WTreasureBoxPlay::kTwoDigitsX);
  box->m_btPlayed = 1;
  play->showPlayCount();
  EXPECT_FLOAT_EQ(play->countLabel()->getPosition().x, WTreasureBoxPlay::kOneDigitX);
  play->onBtnTreasureBoxClick(nullptr, {});
  EXPECT_TRUE(play->noGiftHint()->isVisible());
  box->setState(WTreasureBox::kAllTaken);
  play->showPlayCount();
  EXPECT_TRUE(play->hint2()->isVisible());
  EXPECT_FALSE(play->hint()->isVisible());
  box->setState(WTreasureBox::kReady);
  play->askForAction();
  play->setVisible(true);
  // The action asked for above is checked after a visit with the button visible; the click below
  // must stop it.
  play->visit();
  EXPECT_TRUE(play->isActionRunning());
  play->onBtnTreasureBoxClick(nullptr, {});
  EXPECT_TRUE(box->isVisible()) << "a ready box opens the prize window";
  EXPECT_FALSE(play->isActionRunning());
  CommonLayout::singleton()->m_pTreasureBoxPlay = nullptr;
}

TEST_F(WTreasureBoxTest, TheLightTakesItsAlphaFromItsBrightestColour) {
  // Two RGBA pixels. The strongest colour of the first is 200, so its alpha turns from 255 to 200;
  // the second is black and becomes fully transparent. Bytes 3 and 7 are the two alphas.
  platform::Pixels image{2, 1, {10, 200, 30, 255, 0, 0, 0, 255}};
  platform::Ref<platform::Texture> light = WTreasureBox::backTransparent(image);
  auto* pixels = dynamic_cast<platform::PixelTexture*>(light.get());
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->pixels().rgba[3], 200);
  EXPECT_EQ(pixels->pixels().rgba[7], 0);
}

}  // namespace
