/*
 * Covers the settings window and the function hints, both of which keep their state in UIConfig.
 * The window's tests set a control, call its click or touch handler by hand and then reload the
 * settings file, which shows that the change was written at once. The hint tests check the text
 * format that stores how often each hint was shown, and that the counts are dropped when the
 * stored day is not today.
 */
#include "AppFrame/dialogs/WSetup.h"

#include <gtest/gtest.h>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WFunctionPrompt.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "Platform/storage/UserDefault.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

class WSetupTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    setup = WSetup::create();
  }

  // Re-reads the settings file, as the next start of the program would.
  void readSettingsFromDisk() {
    // Giving the store the path it already has makes it load the file again, so a value that was
    // held in memory but not written would be lost here.
    platform::UserDefault::shared().setFilePath(platform::UserDefault::shared().filePath());
  }

  // A drag of the knob by dx points, as the touches report it (local to the
  // knob, which moves under the finger).
  void drag(VButton* knob, float dx) {
    // The press at 10 is the reference: a move to 10 + dx, still measured from the knob, reads as
    // a shift by dx.
    setup->onBtnMusicTouchBegan(knob, {10, 10});
    setup->onBtnMusicMove(knob, {10 + dx, 10});
  }

  platform::Ref<WSetup> setup;
};

TEST_F(WSetupTest, TheMuteBoxShowsOnlyWhenBothSoundsAreOffAndTickingItSilencesBoth) {
  UIConfig::playBgm = true;
  UIConfig::playEffect = false;
  setup->setVisible(true);
  EXPECT_FALSE(setup->isCbxMuteClicked());
  // The box takes its new state first, because the handler called by hand has to find it as a real
  // click would leave it.
  setup->muteBox()->setChecked(true);
  setup->onCbxMuteClicked(setup->muteBox(), {});
  EXPECT_FALSE(UIConfig::playBgm);
  EXPECT_FALSE(UIConfig::playEffect);
  readSettingsFromDisk();
  // The default is the opposite of the expected value, so a key that was never written fails the
  // check.
  EXPECT_FALSE(UIConfig::readBool("PlayBgm", true)) << "written at once: it outlasts a kill";
  EXPECT_FALSE(UIConfig::readBool("PlayEffect", true));
}

TEST_F(WSetupTest, TheBoxesAreWrittenAtOnce) {
  setup->setVisible(true);
  setup->vibrationBox()->setChecked(false);
  setup->onCbxVibratClicked(setup->vibrationBox(), {});
  setup->hintsBox()->setChecked(false);
  setup->onCbxFunctionPromptClicked(setup->hintsBox(), {});
  readSettingsFromDisk();
  EXPECT_FALSE(UIConfig::readBool("Vibrat", true));
  EXPECT_FALSE(UIConfig::readBool("FunctionPrompt", true));
}

TEST_F(WSetupTest, AKnobDragSetsTheVolumeWithinTheTrack) {
  float length = setup->trackLength();
  ASSERT_GT(length, 0);
  UIConfig::bgmVolumn = 0.5f;
  setup->setVisible(true);
  VButton* knob = setup->musicKnob();
  // The offset is cut to a whole point: half of a track 301 long gives 150, not 150.5.
  EXPECT_FLOAT_EQ(knob->getPositionX(), setup->knobStartX() + static_cast<int>(length * 0.5f));
  float fillBefore = setup->musicFill()->getContentSize().width;
  drag(knob, length * 0.15f);
  // 0.5 plus 0.15 of the track; the tolerance leaves room for the knob having started on a whole
  // point.
  EXPECT_NEAR(UIConfig::bgmVolumn, 0.65f, 0.01f);
  EXPECT_NEAR(setup->musicFill()->getContentSize().width, fillBefore + length * 0.15f, 0.5f);
  // Five track lengths overshoot from wherever the knob stands, so the volume must stop at 1 here
  // and at 0 on the way back.
  drag(knob, length * 5);
  EXPECT_FLOAT_EQ(UIConfig::bgmVolumn, 1.0f);
  EXPECT_FLOAT_EQ(knob->getPositionX(), setup->knobStartX() + length);
  drag(knob, -length * 5);
  EXPECT_FLOAT_EQ(UIConfig::bgmVolumn, 0.0f);
  readSettingsFromDisk();
  EXPECT_FLOAT_EQ(UIConfig::readFloat("BgmVolumn", 0.5f), 0.0f);
}

TEST_F(WSetupTest, SetupClickedBeforeAnyTableMakesTheWindowAndShowsIt) {
  CommonLayout* common = CommonLayout::singleton();
  common->onBtnSetupClick(nullptr, {});
  ASSERT_TRUE(common->m_pSetup);
  EXPECT_TRUE(common->m_pSetup->isVisible());
  WSetup* first = common->m_pSetup.get();
  common->m_pSetup->setVisible(false);
  common->onBtnSetupClick(nullptr, {});
  EXPECT_EQ(common->m_pSetup.get(), first) << "made once";
  common->m_pSetup->setVisible(false);
}

TEST(WFunctionPromptCounts, ALaterRecordOfATagReplacesTheEarlierOne) {
  // Each record is a three-digit tag and a one-digit count: 0121 sets tag 12 to 1, then 0122 sets
  // it to 2.
  auto counts = WFunctionPrompt::parseShowCounts("01210122");
  EXPECT_EQ(counts[12], 2);
  // The tag 1200 does not fit three digits, so its record comes from showCountRecord. The plain
  // records on both sides, 0051 and 0072, show that the parser finds where it starts and ends.
  counts = WFunctionPrompt::parseShowCounts("0051" + WFunctionPrompt::showCountRecord(1200, 1) + "0072");
  EXPECT_EQ(counts[5], 1);
  EXPECT_EQ(counts[1200], 1);
  EXPECT_EQ(counts[7], 2) << "a tag above 999 does not run into the next record";
  // Reading just three digits of 1200 would have left a count under 120.
  EXPECT_EQ(counts[120], 0);
}

TEST(WFunctionPromptCounts, ABrokenTextKeepsWhatCameBeforeTheBreak) {
  auto counts = WFunctionPrompt::parseShowCounts("0031xx9");
  EXPECT_EQ(counts[3], 1);
}

TEST(WFunctionPromptCounts, ShortDetailsAreSixAndAHalfPointsAByte) {
  EXPECT_FLOAT_EQ(WFunctionPrompt::bubbleWidth(20, 300), 130);
  // 30 bytes at 6.5 would need 195, well under 300, yet the full width is used: somewhere between
  // 20 and 30 bytes a text no longer counts as short.
  EXPECT_FLOAT_EQ(WFunctionPrompt::bubbleWidth(30, 300), 300);
}

class WFunctionPromptTest : public apptest::AppTestEnvironment {};

TEST_F(WFunctionPromptTest, ANewDayForgetsTheCounts) {
  // Tag 300 shown once, stored under day 1, which is not today.
  UIConfig::writeStr("strShowCount", "3001");
  UIConfig::writeInt("PromptDayTime", 1);
  platform::Ref<WFunctionPrompt> prompt = WFunctionPrompt::create();
  EXPECT_EQ(prompt->showCount(300), 0);
  // The default "x" tells a text that was emptied from a key that is missing.
  EXPECT_EQ(UIConfig::readStr("strShowCount", "x"), "");
  EXPECT_EQ(UIConfig::readInt("PromptDayTime", 1), TimeManager::singleton()->GetDayTime());

  // The first prompt has stored today's date, so this count of 2 for tag 300 is kept by the next
  // one.
  UIConfig::writeStr("strShowCount", "3002");
  platform::Ref<WFunctionPrompt> sameDay = WFunctionPrompt::create();
  EXPECT_EQ(sameDay->showCount(300), 2);
  EXPECT_TRUE(sameDay->prompts(SCENE_REGISTER).empty()) << "a hint shown twice today leaves its list";
}

}  // namespace
