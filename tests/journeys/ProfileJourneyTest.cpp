// The personal centre, the help page and the feedback window, used as a
// player would: nickname, sex and password changed at the practice service,
// the new password logging in, the bank with a password holding "&" and
// "#", and feedback reaching the service as GBK.
#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "VKControls/lists/VLabelTTF.h"
#include "journeys/support/LobbyJourney.h"
#include "src/web/ProfileWeb.h"

namespace {

constexpr const char* kAccount = "player01";
constexpr const char* kPassword = "abc123";
// In a URL-encoded form an unescaped "&" ends a field and "#" starts a fragment, so this password
// sent raw would arrive as "ab". A change that passes with kPassword can still fail with this one.
constexpr const char* kNewPassword = "ab&c#12";

// Each test calls logIn first, because the helpers below read the session and the account that it
// sets up. An ASSERT_ inside a void helper returns from that helper only: the failure is recorded,
// but the calling test carries on with its next line.
class ProfileJourneyTest : public journey::LobbyJourney {
 protected:
  // Logs in with an account whose nickname is still its name, so that the
  // nickname can be changed.
  void logIn(const std::string& name, int width, int height, const std::string& password = kPassword) {
    startClient(name, width, height);
    // The account goes straight into the running service's store, so the client has to be started
    // first. The store holds the MD5 digest, while the login window below gets the plain text. The
    // third value is the nickname, equal to the account name.
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{kAccount, practice::md5Hex(password), kAccount, 0, 0});
    session->step(3000);
    journey::closeFirstStartRegistration();
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    pointAtThisService(window);
    window->setAccountText(kAccount);
    window->setPasswordText(password);
    ASSERT_TRUE(session->tapControl("btnStart"));
    session->step(3000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
    journey::closeFreeGiftWhenShown(*session);
  }
  // Reads the record anew on each call, so a value taken before a change stays as it was and can
  // serve as the baseline. The account has to exist already, since the result of byName is
  // dereferenced unchecked.
  practice::Account stored() { return *practice::Accounts(session->service()->store()).byName(kAccount); }
  practice::ProfileWeb* web() { return session->service()->module<practice::ProfileWeb>(); }
  WMyInfoBar* centre() { return SceneHall::singleton()->personalCentre(); }
  // Taps a text field and types into it.
  void typeInto(const std::string& key, const std::string& text) {
    ASSERT_TRUE(session->tapControl(key)) << key;
    ASSERT_TRUE(run("type " + text)) << key;
  }
  // Empties a field that holds a few characters, then types into it.
  void retype(const std::string& key, const std::string& text) {
    ASSERT_TRUE(session->tapControl(key)) << key;
    // Twelve presses cover the four digits of "5000" or "2000"; the other eight land on an empty
    // field and still have to be accepted. A text longer than twelve characters would keep its
    // beginning.
    for (int erased = 0; erased < 12; ++erased) {
      ASSERT_TRUE(run("key backspace"));
    }
    ASSERT_TRUE(run("type " + text)) << key;
  }
  std::string shownText() {
    WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
    // A hidden box counts as empty text even if it still holds an old message; awaitMessage relies
    // on that to know that nothing has been shown yet.
    return box->isVisible() ? box->shownText() : "";
  }
  // Waits for the web service's answer to show in the message box.
  std::string awaitMessage() {
    // Steps at most 20 times 250, that is 5000, and not at all when a box is already up. The
    // previous box must therefore be answered first, or its old text comes back as the new answer.
    // On a timeout the result is empty and the caller's comparison fails.
    for (int round = 0; round < 20 && shownText().empty(); ++round) {
      session->step(250);
    }
    return shownText();
  }
  void answer(bool ok) {
    apptest::answerShownBox(ok);
    session->step(100);
  }
  // A combo box opens from its drop button, at its right end.
  void tapDropButtonOf(const std::string& key) {
    Json::Value drawn = frame();
    for (const Json::Value& control : drawn["controls"]) {
      if (control["key"].asString() == key) {
        const Json::Value& rect = control["rect"];
        // The rect is left, top, width, height. A box at 100, 50 sized 200 by 40 is tapped at 288,
        // 70: 12 inside the right edge and halfway down.
        float x = rect[0].asFloat() + rect[2].asFloat() - 12;
        float y = rect[1].asFloat() + rect[3].asFloat() / 2;
        ASSERT_TRUE(run("tap " + std::to_string(x) + " " + std::to_string(y)));
        return;
      }
    }
    FAIL() << key << " is not drawn";
  }
  // The tick box left of a problem's words.
  void tapBoxBeside(const std::string& text) {
    Json::Value drawn = frame();
    for (const Json::Value& run : drawn["texts"]) {
      if (run["text"].asString() == text) {
        const Json::Value& rect = run["rect"];
        // Words that start at x 300 are tapped at 276, in the box to their left. The position
        // comes from the current frame, so it follows the layout at any window size.
        float x = rect[0].asFloat() - 24;
        float y = rect[1].asFloat() + rect[3].asFloat() / 2;
        // The loop variable is also called run and hides the method, hence the explicit this.
        ASSERT_TRUE(this->run("tap " + std::to_string(x) + " " + std::to_string(y)));
        return;
      }
    }
    FAIL() << text << " is not drawn";
  }
  // The lobby's menu opens under the carousel's cards, which take the tap
  // on its settings row; the settings window is opened as that row does.
  void openSettings() {
    CommonLayout::singleton()->onBtnSetupClick(nullptr, {});
    session->step(300);
  }
  void shootEveryWindow(int width, int height) {
    // The size becomes part of every picture's name, as in "profile-base-1024x768.png", so runs at
    // different sizes don't overwrite each other. What can fail here is a tap on a control; the
    // look of the pictures is not asserted.
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    logIn("profile-sizes-" + size, width, height);
    ASSERT_TRUE(session->tapControl("headbg"));
    session->step(300);
    shot("profile-base-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnPsdModi"));
    session->step(100);
    shot("profile-password-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnclose"));
    ASSERT_TRUE(session->tapControl("btnopenbox"));
    session->step(100);
    shot("profile-avatars-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnok"));
    ASSERT_TRUE(session->tapControl("btnChangeAccount"));
    session->step(100);
    shot("profile-change-account-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnCloseChangeAccount"));
    ASSERT_TRUE(session->tapControl("cbBank"));
    session->step(1000);
    shot("profile-bank-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnClose"));
    ASSERT_TRUE(session->tapControl("btnFeedback"));
    session->step(300);
    shot("profile-feedback-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnClose"));
    openSettings();
    ASSERT_TRUE(session->tapControl("btnHelp"));
    session->step(300);
    shot("help-four-" + size + ".png");
  }
  void tapText(const std::string& text) {
    // An empty result means the text is not on screen; otherwise it is the position in the form
    // that the tap command takes.
    std::string where = journey::centreOfText(frame(), text);
    ASSERT_FALSE(where.empty()) << text;
    ASSERT_TRUE(run("tap " + where)) << text;
  }
};

TEST_F(ProfileJourneyTest, NicknameSexAndPasswordChangeAndTheNewPasswordLogsIn) {
  logIn("profile-account", 1280, 720);
  ASSERT_TRUE(session->tapControl("headbg"));
  session->step(500);
  ASSERT_TRUE(centre()->isVisible());
  EXPECT_TRUE(journey::shows(frame(), kAccount));
  shot("profile-base-1280x720.png");

  ASSERT_TRUE(session->tapControl("btnEdit"));
  // The field starts with the account name as nickname, so "player01" takes eight presses, one for
  // each character.
  for (std::size_t typed = 0; typed < std::string(kAccount).size(); ++typed) {
    ASSERT_TRUE(run("key backspace"));
  }
  ASSERT_TRUE(run("type 牌友甲乙"));
  ASSERT_TRUE(run("key return"));
  EXPECT_EQ(awaitMessage(), "修改成功！您的昵称已修改为：牌友甲乙，重新登录后生效! 点击确定按钮立即重新登录!");
  // Declining the new login keeps the centre open for the steps that follow. The lobby's label
  // already has to show the new nickname, although the message speaks of the next login.
  answer(false);
  EXPECT_EQ(stored().nickname, "牌友甲乙");
  EXPECT_EQ(SceneHall::singleton()->nicknameLabel()->getCaption(), "牌友甲乙");

  tapDropButtonOf("sexCmbBox");
  session->step(100);
  tapText("女");
  EXPECT_EQ(awaitMessage(), "确定要将性别修改为 女 吗？");
  // Two boxes follow each other here: the question, then the service's result. Confirming closes
  // the first, so that the next wait can't pick up its text again.
  answer(true);
  EXPECT_EQ(awaitMessage(), "性别修改成功！重新登录后生效! 点击确定按钮立即重新登录!");
  answer(false);
  // 1 is the stored value for 女; after the new login the same choice is read back through isGirl.
  EXPECT_EQ(stored().sex, 1);

  ASSERT_TRUE(session->tapControl("btnPsdModi"));
  session->step(100);
  typeInto("edOldPsd", kPassword);
  typeInto("edNewPsd", kNewPassword);
  typeInto("edNewPsd2", kNewPassword);
  shot("profile-password-1280x720.png");
  // Return closes the input method, which lowers the dialog again.
  ASSERT_TRUE(run("key return"));
  ASSERT_TRUE(session->tapControl("btnok"));
  EXPECT_EQ(awaitMessage(), "密码修改成功! 确定用新密码立即重新登录吗？");
  answer(false);
  // Comparing digests proves that the whole text arrived: a password cut at "&" or "#" would give
  // a different one.
  EXPECT_EQ(stored().passwordMd5, practice::md5Hex(kNewPassword));

  // The new password logs in, through the change of account.
  ASSERT_TRUE(session->tapControl("btnChangeAccount"));
  session->step(100);
  typeInto("edtAccount", kAccount);
  typeInto("edtPwd", kNewPassword);
  ASSERT_TRUE(run("key return"));
  shot("profile-change-account-1280x720.png");
  ASSERT_TRUE(session->tapControl("btnLogin"));
  session->step(4000);
  // The hall was already the scene before the tap, so this line alone doesn't prove a login. The
  // closed centre and the player's new nickname and sex complete the evidence.
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  EXPECT_FALSE(centre()->isVisible());
  Player* myself = PlayerManager::Singleton()->Myself();
  ASSERT_NE(myself, nullptr);
  EXPECT_STREQ(myself->m_User.m_sNickName, "牌友甲乙") << "the new login carries the new nickname";
  EXPECT_TRUE(myself->m_User.isGirl());
}

TEST_F(ProfileJourneyTest, TheBankTakesAndGivesBackGoldWithAPasswordHoldingAmpersandAndHash) {
  logIn("profile-bank", 1280, 720, kNewPassword);
  std::int64_t id = stored().id;
  // The balance is set before the bank page is opened, so that loading it brings these three
  // units, which the page shows as "3百万".
  ASSERT_TRUE(web()->setBank(id, 3 * practice::ProfileWeb::kBankUnit, 12));
  ASSERT_TRUE(session->tapControl("headbg"));
  session->step(300);
  ASSERT_TRUE(session->tapControl("cbBank"));
  // The balance arrives some time after the tap, so the test steps until it is loaded, for 20
  // rounds at most.
  for (int round = 0; round < 20 && !centre()->isBankLoaded(); ++round) {
    session->step(250);
  }
  ASSERT_TRUE(centre()->isBankLoaded());
  EXPECT_TRUE(journey::shows(frame(), "3百万"));
  // Gold is compared with this baseline, so the test doesn't depend on how much a new account
  // starts with.
  std::int64_t gold = stored().gold;

  typeInto("edBankGold", "5000");
  typeInto("edPswd2", kNewPassword);
  shot("profile-bank-1280x720.png");
  ASSERT_TRUE(run("key return"));
  ASSERT_TRUE(session->tapControl("btnBankSave"));
  EXPECT_EQ(awaitMessage(), "存入成功");
  answer(true);
  EXPECT_EQ(web()->bankGold(id), 3 * practice::ProfileWeb::kBankUnit + 5000);
  EXPECT_EQ(stored().gold, gold - 5000);

  // Only the amount is typed again; the password field keeps what was entered for the deposit, and
  // the withdrawal uses it.
  retype("edBankGold", "2000");
  ASSERT_TRUE(run("key return"));
  ASSERT_TRUE(session->tapControl("btnBankLoad"));
  EXPECT_EQ(awaitMessage(), "取出成功");
  answer(true);
  // 5000 in and 2000 out leave the bank 3000 above its start and the player's gold 3000 below the
  // baseline.
  EXPECT_EQ(web()->bankGold(id), 3 * practice::ProfileWeb::kBankUnit + 3000);
  EXPECT_EQ(stored().gold, gold - 3000);

  retype("edBankGold", "1000");
  ASSERT_TRUE(session->tapControl("edPswd2"));
  // One press turns "ab&c#12" into "ab&c#1", which is enough to make the password wrong.
  ASSERT_TRUE(run("key backspace"));
  ASSERT_TRUE(run("key return"));
  ASSERT_TRUE(session->tapControl("btnBankSave"));
  EXPECT_EQ(awaitMessage(), "二级密码错误");
  answer(true);
  EXPECT_EQ(web()->bankGold(id), 3 * practice::ProfileWeb::kBankUnit + 3000) << "a wrong password moves nothing";
}

TEST_F(ProfileJourneyTest, FeedbackReachesTheServiceAsGbkWithTheTickedProblem) {
  logIn("profile-feedback", 1280, 720);
  ASSERT_TRUE(session->tapControl("btnFeedback"));
  session->step(300);
  EXPECT_TRUE(journey::shows(frame(), "您的游戏账号：player01"));
  typeInto("edtSuggestion", "出牌的时候有点卡顿请看看");
  ASSERT_TRUE(run("key return"));
  tapBoxBeside("游戏卡顿");
  shot("profile-feedback-1280x720.png");
  ASSERT_TRUE(session->tapControl("btnSubmit"));
  // The thanks are expected right after the tap, without waiting for the service, so they don't
  // show that the feedback has arrived. The loop below waits for that.
  EXPECT_EQ(shownText(), "感谢您提交的问题，我们会及时为您解决，感谢您对我们游戏的支持。");
  answer(true);
  for (int round = 0; round < 20 && web()->feedback().empty(); ++round) {
    session->step(250);
  }
  ASSERT_EQ(web()->feedback().size(), 1u);
  EXPECT_EQ(web()->feedback()[0].account, kAccount);
  // The ticked problem follows the typed text on a line of its own. Both are compared as readable
  // text, so characters garbled by the conversion on the way would fail here.
  EXPECT_EQ(web()->feedback()[0].message, "出牌的时候有点卡顿请看看\n游戏卡顿");
}

TEST_F(ProfileJourneyTest, TheHelpPageExplainsBothGames) {
  logIn("profile-help", 1280, 720);
  openSettings();
  ASSERT_TRUE(session->tapControl("btnHelp"));
  session->step(300);
  // The rules with "平胡" show as soon as the window opens; the other two pages each need a tap on
  // their tab and are recognised by a phrase of their own.
  EXPECT_TRUE(journey::shows(frame(), "平胡"));
  shot("help-four-1280x720.png");
  ASSERT_TRUE(session->tapControl("cbxRules1"));
  session->step(100);
  EXPECT_TRUE(journey::shows(frame(), "64张"));
  shot("help-two-1280x720.png");
  ASSERT_TRUE(session->tapControl("cbxFAQ"));
  session->step(100);
  EXPECT_TRUE(journey::shows(frame(), "二级密码"));
}

// Every window of this part at the other window sizes, for looking at.
TEST_F(ProfileJourneyTest, TheWindowsAt1280x800) { shootEveryWindow(1280, 800); }

TEST_F(ProfileJourneyTest, TheWindowsAt1024x768) { shootEveryWindow(1024, 768); }

}  // namespace
