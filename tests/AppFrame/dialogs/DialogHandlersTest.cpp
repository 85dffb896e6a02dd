/*
 * Feeds server messages straight to their handlers and checks what reaches the screen, the player
 * or the host. Each handler is called through its static Execute with a message filled in by hand
 * and a player that may be null, and reports EXECUTE_DONE in the checked calls even when it
 * ignores the content. The message and waiting boxes belong to the shared layout, so the fixture
 * hides both after each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/DialogTestSupport.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WWaiting.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "VKControls/widgets/VButton.h"

namespace {

class DialogHandlersTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    layout = CommonLayout::singleton();
    ASSERT_NE(layout, nullptr);
  }
  // The boxes are hidden first, while the environment they live in is still up.
  void TearDown() override {
    layout->m_pMsgBox->setVisible(false);
    layout->hideWaiting();
    DialogTest::TearDown();
  }
  CommonLayout* layout = nullptr;
};

TEST_F(DialogHandlersTest, ServerMessageHidesTheWaitingBoxAndShowsItsText) {
  struct Case {
    const char* text;
    bool shown;
  };
  // Only the first text reaches the message box. The two room refusals are swallowed, yet they
  // must still take the waiting box away, or the player would be left behind it.
  const Case cases[] = {
      {"服务器维护中", true},
      {"房间已满员，请换一个", false},
      {"此房间需要至少1000手气", false},
  };
  for (const Case& c : cases) {
    layout->showWaiting("wait", true);
    Packets::SCMessageBox message;
    message.m_sText = c.text;
    EXPECT_EQ(Packets::SCMessageBoxHandle::Execute(&message, nullptr), EXECUTE_DONE);
    EXPECT_FALSE(layout->m_pWaiting->isVisible()) << c.text;
    EXPECT_EQ(layout->m_pMsgBox->isVisible(), c.shown) << c.text;
    if (c.shown) {
      EXPECT_EQ(layout->m_pMsgBox->shownText(), c.text);
      EXPECT_FALSE(layout->m_pMsgBox->cancelButton()->isVisible());
    }
    // Hidden after each case, so that a box from the case before is not taken for one shown by the
    // next.
    layout->m_pMsgBox->setVisible(false);
  }
}

TEST_F(DialogHandlersTest, BoundPhoneNumberReachesMyselfOnly) {
  platform::Ref<Player> myself(new Player());
  // The Ref adds its own count to the one that came with new; releasing that first one leaves the
  // Ref as the only owner.
  myself->release();
  Packets::SCMobileData message;
  message.m_btKind = Packets::SCMobileData::kKindBoundPhone;
  std::strcpy(message.m_sData, "13800000000");
  Packets::SCMobileDataHandle::Execute(&message, myself.get());
  EXPECT_EQ(myself->m_sPhoneNum, "13800000000");

  // Two messages that must not touch the stored number: one of another kind with a text, and one
  // of the right kind with an empty text. Either would show as a change from 13800000000.
  message.m_btKind = 1;
  std::strcpy(message.m_sData, "other");
  Packets::SCMobileDataHandle::Execute(&message, myself.get());
  message.m_btKind = Packets::SCMobileData::kKindBoundPhone;
  message.m_sData[0] = '\0';
  Packets::SCMobileDataHandle::Execute(&message, myself.get());
  EXPECT_EQ(myself->m_sPhoneNum, "13800000000");
  EXPECT_EQ(Packets::SCMobileDataHandle::Execute(&message, nullptr), EXECUTE_DONE);
}

}  // namespace

namespace {

TEST_F(DialogHandlersTest, AnOpenRequestOpensOnlyWebPages) {
  struct Case {
    std::uint8_t mode;
    const char* address;
    bool opened;
  };
  // Mode and scheme must both fit. A file address is refused in web mode, and the app mode and the
  // unknown mode 7 open nothing even with an https address.
  const Case cases[] = {
      {Packets::SCOpenURL::kModeWebAddress, "https://example.org/page", true},
      {Packets::SCOpenURL::kModeWebAddress, "file:///etc/passwd", false},
      {Packets::SCOpenURL::kModeApp, "https://example.org/app", false},
      {7, "https://example.org/other", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The host's list keeps growing over the cases, so each one is measured against the count just
    // before it.
    std::size_t before = host->opened.size();
    Packets::SCOpenURL message;
    message.m_btMode = c.mode;
    message.m_sAddress = c.address;
    EXPECT_EQ(Packets::SCOpenURLHandle::Execute(&message, nullptr), EXECUTE_DONE);
    EXPECT_EQ(host->opened.size(), before + (c.opened ? 1 : 0));
  }
}

}  // namespace
