/*
 * Feeds server messages to their packet handlers and checks what they do to the merchant dialog,
 * the message box and the merchant id on the shared CommonLayout. say() builds and runs one such
 * message. The fixture sets the game id before each test and hides both windows after it. Frames
 * advance the time, so a test that taps the close button first draws past the zoom.
 */
#include "AppFrame/dialogs/WMerchantDlg.h"

#include <gtest/gtest.h>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/DialogTestSupport.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "VKControls/widgets/VButton.h"

namespace {

class WMerchantDlgTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    layout = CommonLayout::singleton();
    ASSERT_NE(layout, nullptr);
    dialog = layout->m_pMerchantDlg.get();
    // Under id 4 a merchant message opens the dialog; under 5 it does not.
    WLogin::shared()->m_nGameId = 4;
  }
  void TearDown() override {
    dialog->hide();
    layout->m_pMsgBox->setVisible(false);
    DialogTest::TearDown();
  }
  void say(int id, const char* name, const char* text) {
    Packets::SCMerchantSay message;
    message.m_nDialog = id;
    std::snprintf(message.m_sTitle, sizeof message.m_sTitle, "%s", name);
    message.m_sText = text;
    EXPECT_EQ(Packets::SCMerchantSayHandle::Execute(&message, nullptr), EXECUTE_DONE);
  }

  CommonLayout* layout = nullptr;
  WMerchantDlg* dialog = nullptr;
};

TEST_F(WMerchantDlgTest, ServerTextOpensTheDialogAndHidesTheMessageBox) {
  layout->m_pMsgBox->showMsg("covered", true, false);
  say(31, "掌柜", "欢迎光临");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isClosing());
  EXPECT_EQ(layout->m_nMerchantId, 31);
  EXPECT_FALSE(layout->m_pMsgBox->isVisible());

  Packets::SCMerchantDlgClose close;
  Packets::SCMerchantDlgCloseHandle::Execute(&close, nullptr);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->isClosing());
}

TEST_F(WMerchantDlgTest, OtherGamesOpenNoDialog) {
  WLogin::shared()->m_nGameId = 5;
  // An id left by an earlier message would spoil the check for 0 below.
  layout->m_nMerchantId = 0;
  say(32, "掌柜", "欢迎");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(layout->m_nMerchantId, 0);
}

TEST_F(WMerchantDlgTest, CloseButtonAndATouchOutsideHideIt) {
  for (bool outside : {false, true}) {
    say(33, "", "text");
    // One millisecond past the zoom the close button stands at its final place and size.
    frameAfterMs(WMerchantDlg::kZoomMs + 1);
    if (outside) {
      tapAt(platform::Point{5, 5});
    } else {
      tap(dialog->closeButton());
    }
    EXPECT_FALSE(dialog->isVisible());
  }
}

TEST_F(WMerchantDlgTest, DimsTheScreenAtAQuarter) {
  say(34, "", "text");
  platform::DrawList list = frameAfterMs(250);
  bool veiled = false;
  // The veil is a quad without a texture, black at alpha 64 of 255 (about 0.25), whose corner 2
  // lies at the far end of the 960 by 540 area.
  for (const platform::DrawQuad& quad : list.quads()) {
    veiled = veiled || (!quad.texture && quad.tint == platform::Color4B{0, 0, 0, 64} &&
                        quad.corners[2].position == platform::Point{960, 540});
  }
  EXPECT_TRUE(veiled);
}

}  // namespace
