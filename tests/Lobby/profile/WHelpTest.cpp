/*
 * Checks the help window: which rules and question texts it takes from the configuration, how it
 * copes with a layout that lacks parts, and how its tabs switch. laidOut() builds the window from
 * the real layout, while section() builds a small one by hand. UIConfig::verType selects the set
 * of texts, so a test sets it before calling laidOut(). Tab changes are made by calling the click
 * handlers directly, and then the tabs and texts are compared.
 */
#include "Lobby/profile/WHelp.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "Platform/storage/Value.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

class WHelpTest : public apptest::AppTestEnvironment {
 protected:
  void TearDown() override {
    // verType is static and one test changes it, so it is reset here to keep later tests on the
    // default texts.
    UIConfig::verType = 0;
    AppTestEnvironment::TearDown();
  }
  platform::Ref<WHelp> laidOut() {
    platform::Ref<WHelp> help = WHelp::create();
    help->readFromPlist(UIConfig::sharedDict()->dictionary("wSetup"), "WHelp");
    return help;
  }
  // Nests WHelp, then imgBack0, and puts an empty wBack inside only when asked. The Refs made here
  // end with the function or even the statement, so each dictionary stays alive through the one
  // that holds it.
  static platform::Ref<platform::Dictionary> section(bool withContent) {
    platform::Ref<platform::Dictionary> back = platform::Dictionary::make();
    if (withContent) {
      back->set("wBack", platform::Dictionary::make().get());
    }
    platform::Ref<platform::Dictionary> window = platform::Dictionary::make();
    window->set("imgBack0", back.get());
    platform::Ref<platform::Dictionary> root = platform::Dictionary::make();
    root->set("WHelp", window.get());
    return root;
  }
};

TEST_F(WHelpTest, ALayoutWithoutItsBackOrContentLeavesTheTextsEmpty) {
  for (bool withContent : {false}) {
    platform::Ref<WHelp> help = WHelp::create();
    help->readFromPlist(section(withContent).get(), "WHelp");
    EXPECT_TRUE(help->rulesMarkup(0).empty());
    EXPECT_TRUE(help->faqMarkup().empty());
    EXPECT_TRUE(help->faqTab()->isChecked()) << "still as built";
  }
  platform::Ref<WHelp> help = WHelp::create();
  // A null layout must be accepted too and leave the texts empty.
  help->readFromPlist(nullptr, "WHelp");
  EXPECT_TRUE(help->rulesMarkup(0).empty());
}

TEST_F(WHelpTest, TheRulesOfBothGamesAndTheQuestionsComeFromTheConfiguration) {
  platform::Ref<WHelp> help = laidOut();
  platform::Dictionary* strings = UIConfig::sharedConfig()->dictionary("strings");
  EXPECT_EQ(help->rulesMarkup(0), strings->string("help"));
  EXPECT_EQ(help->rulesMarkup(1), strings->string("help1"));
  EXPECT_EQ(help->faqMarkup(), strings->string("FAQ"));
  // Two empty texts would also compare equal, so this makes sure that the rules were really found.
  EXPECT_FALSE(help->rulesMarkup(0).empty());
  EXPECT_TRUE(help->rulesTab(0)->isChecked());
  EXPECT_TRUE(help->rulesText(0)->isVisible());
  EXPECT_FALSE(help->faqTab()->isChecked());
}

TEST_F(WHelpTest, TheOwnBuildShowsItsOwnTextsAndAnEmptySecondTab) {
  // This must come before laidOut(), since the texts are already chosen when it returns.
  UIConfig::verType = WHelp::kOwnTextsVerType;
  platform::Ref<WHelp> help = laidOut();
  platform::Dictionary* strings = UIConfig::sharedConfig()->dictionary("strings");
  EXPECT_EQ(help->rulesMarkup(0), strings->string("help_andGame"));
  // This build has no second set of rules, so the text is empty rather than falling back to help1.
  EXPECT_TRUE(help->rulesMarkup(1).empty());
  EXPECT_EQ(help->faqMarkup(), strings->string("FAQ_andGame"));
}

TEST_F(WHelpTest, OneTabIsSelectedAtATimeAndTheSelectedOneTakesNoTouches) {
  platform::Ref<WHelp> help = laidOut();
  // The selected tab takes no touches, so tapping it again cannot uncheck it and leave no tab
  // selected. Selecting another tab makes it touchable again.
  EXPECT_FALSE(help->rulesTab(0)->isCanTouch());
  help->onCbxFAQClick(help->faqTab(), {});
  EXPECT_TRUE(help->faqTab()->isChecked());
  EXPECT_FALSE(help->faqTab()->isCanTouch());
  EXPECT_TRUE(help->faqText()->isVisible());
  EXPECT_FALSE(help->rulesText(0)->isVisible());
  EXPECT_TRUE(help->rulesTab(0)->isCanTouch());
  // Both rules tabs share this handler, so the control passed in decides which text is shown.
  help->onCbxRulesClick(help->rulesTab(1), {});
  EXPECT_TRUE(help->rulesText(1)->isVisible());
  EXPECT_FALSE(help->rulesTab(0)->isChecked());
  EXPECT_FALSE(help->faqText()->isVisible());
  help->setVisible(true);
  // Hiding and showing must not return to the first tab; the second rules tab, chosen above, has
  // to stay selected.
  help->setVisible(false);
  help->setVisible(true);
  EXPECT_TRUE(help->rulesTab(1)->isChecked()) << "the selected tab survives hiding";
}

}  // namespace
