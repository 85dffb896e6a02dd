/*
 * Clicks rich text items through the shared layout and checks which addresses the host is asked to
 * open. Only items of the URL kind open a page, and the version type decides whether even those
 * do.
 */
#include <gtest/gtest.h>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/DialogTestSupport.h"
#include "VKControls/richtext/COMMANDITEM.h"

namespace {

class RichTextCommandsTest : public dialogtest::DialogTest {
 protected:
  void click(std::uint8_t kind, const std::string& text) {
    COMMANDITEM command;
    command.kind = kind;
    command.text = text;
    CommonLayout::singleton()->onRichTextItemClicked(nullptr, &command);
  }
  void TearDown() override {
    // verType is static; its value was saved when the fixture was constructed, before SetUp or the
    // test could change it.
    UIConfig::verType = savedVerType;
    DialogTest::TearDown();
  }
  int savedVerType = UIConfig::verType;
};

TEST_F(RichTextCommandsTest, WebLinksGetASchemeWhenTheyHaveNone) {
  UIConfig::verType = 0;
  click(RICHITEM_URL, "example.org/page");
  click(RICHITEM_URL, "https://example.org/secure");
  click(RICHITEM_CMD, "http://example.org/not-a-link");
  // The middle click had its scheme already and stays as it was; the command item opens nothing
  // although its text is a web address.
  EXPECT_EQ(host->opened, (std::vector<std::string>{"http://example.org/page", "https://example.org/secure"}));

  UIConfig::verType = 7;
  click(RICHITEM_URL, "example.org/page");
  // Still the two addresses from before, so version type 7 opened nothing.
  EXPECT_EQ(host->opened.size(), 2u);
}

}  // namespace
