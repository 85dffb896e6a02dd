/*
 * Drives the login scene through the ways it is fed: HTTP replies picked out by tag (version,
 * itemdesc, notice), the launch text, stored settings, the back key and scene changes. Message
 * boxes and calls to the host are recorded instead of acted on, so a test reads back what was
 * shown or answers it. Scene, form, layout and UIConfig outlive a single step, so the fixture
 * resets the version state and the form, and tests put back the switches they flip.
 */
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/support/ShownBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/scene/SceneSplash.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/time/TimeManager.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/share/WShareActivity.h"
#include "ShopRewards/share/WShareNotice.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

// Makes a reply that succeeded; a test for a failed one changes the status afterwards.
platform::HttpResponse reply(const char* tag, std::string body) {
  platform::HttpResponse response;
  response.status = 200;
  response.tag = tag;
  response.body = std::move(body);
  return response;
}

class SceneLoginTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    scene = SceneLogin::singleton();
    // The scene is a singleton, so codes and texts from an earlier version reply would otherwise
    // mix with this test's.
    scene->m_nLowCode = -1;
    scene->m_nCurCode = 0;
    scene->m_sUpdateMsg.clear();
    scene->m_sSize.clear();
    apptest::takeShownBoxes();
  }

  void TearDown() override {
    // An account left in the form could be taken for one that the next test filled in.
    scene->m_pLogin->setAccountText("");
    scene->m_pLogin->setPasswordText("");
    AppTestEnvironment::TearDown();
  }

  SceneLogin* scene = nullptr;
};

TEST_F(SceneLoginTest, ALongUpdateTextIsCutSoThatAMandatoryUpdateStillShows) {
  // The message box refuses a text over 511 bytes outright. Passed on uncut, 900 bytes would show
  // nothing at all, and the player would not learn that the update is mandatory.
  std::string longText(900, 'x');
  scene->onHttpRequestCompleted(
      reply("version", "<r><version><lowcode>50</lowcode><curcode>60</curcode><name>2.0</name><msg>" + longText +
                           "</msg></version></r>"));
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_LE(shown[0].text.size(), SceneLogin::kMaxBoxText);
  EXPECT_NE(shown[0].text.find("必须更新才能继续游戏"), std::string::npos);
  EXPECT_TRUE(scene->m_bMustUpdate);
}

TEST_F(SceneLoginTest, ALongVersionNameOrSizeStillLeavesTheMandatoryUpdateShowing) {
  // Name, size and update text are 700 bytes each, so cutting the update text alone cannot make
  // room: the long name and size have to be shortened too.
  std::string longText(700, 'n');
  scene->onHttpRequestCompleted(reply("version", "<r><version><lowcode>50</lowcode><curcode>60</curcode><name>" +
                                                     longText + "</name><size>" + longText + "</size><msg>" + longText +
                                                     "</msg></version></r>"));
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_LE(shown[0].text.size(), SceneLogin::kMaxBoxText);
  EXPECT_NE(shown[0].text.find("(大小：n"), std::string::npos) << "the size keeps a part";
  EXPECT_NE(shown[0].text.find("更新内容：</>n"), std::string::npos) << "so does the update text";
  EXPECT_NE(shown[0].text.find("必须更新才能继续游戏"), std::string::npos);
}

TEST_F(SceneLoginTest, OnlyAWebAddressIsHandedToTheDownloader) {
  struct Case {
    const char* url;
    bool handed;
  };
  const Case cases[] = {
      {"https://dl.example/new.apk", true},
      {"http://dl.example/new.apk", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
  };
  for (const Case& c : cases) {
    // There is no lowcode here, just a curcode of 60, so the box offers an update; confirming it
    // is what starts the download.
    scene->onHttpRequestCompleted(
        reply("version", std::string("<r><version><curcode>60</curcode><url>") + c.url + "</url></version></r>"));
    apptest::answerShownBox(true);
    ASSERT_EQ(host->downloads.size(), c.handed ? 1u : 0u) << c.url;
    if (c.handed) {
      // rfind from position 0 tests for a prefix: the address must come first, while something may
      // follow it.
      EXPECT_EQ(host->downloads[0].rfind(c.url, 0), 0u);
    }
    // Emptied so that the count for the next address starts at 0.
    host->downloads.clear();
  }
}

TEST_F(SceneLoginTest, OpeningTheSceneClosesTheServerDialog) {
  WMerchantDlg* dialog = CommonLayout::singleton()->m_pMerchantDlg.get();
  // Opened directly rather than through a packet, so the game id plays no part.
  dialog->merchantSay("掌柜", "还在吗？");
  ASSERT_TRUE(dialog->isVisible());
  scene->openScene();
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SceneLoginTest, AGameCentreBuildWithoutALoginHandsBack) {
  UIConfig::launchGameCenter = true;
  // With an empty launch text there is no account to log in with, so control goes back to the game
  // centre.
  AppDelegate::setArgs("");
  scene->openScene();
  ASSERT_EQ(host->handedBack.size(), 1u) << "no launch text at all";
  // Six fields make a usable login; the count below stays at the one hand-back from before.
  AppDelegate::setArgs("acc|pw|昵称|x|12345|y");
  scene->openScene();
  EXPECT_EQ(host->handedBack.size(), 1u) << "a usable login stays";
  EXPECT_EQ(scene->m_pLogin->getUserID(), "acc");
  // The switch is static and would make later opens hand back as well.
  UIConfig::launchGameCenter = false;
}

TEST_F(SceneLoginTest, VersionRepliesThatDoNotParseChangeNothing) {
  // The text breaks off inside curcode. The 9 is readable, but a document that does not parse must
  // not leave half of its values behind.
  scene->onHttpRequestCompleted(reply("version", "<r><version><curcode>9"));
  platform::HttpResponse failed = reply("version", "");
  failed.status = 500;
  scene->onHttpRequestCompleted(failed);
  // Still the 0 from SetUp: neither the broken text nor the status 500 got through.
  EXPECT_EQ(scene->m_nCurCode, 0);
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
}

TEST_F(SceneLoginTest, ReviewModeOnlyForTheReviewChannel) {
  // Build 10 is newer than the server's curcode 5. On an ordinary channel that means nothing
  // special and the pay list is taken over; on the channel "apple" it turns the review mode on and
  // leaves the pay list empty.
  UIConfig::versionBuild = 10;
  UIConfig::channelCode = "38zeb";
  scene->onHttpRequestCompleted(reply("version", "<r><version><curcode>5</curcode><pay>a,b</pay></version></r>"));
  EXPECT_FALSE(UIConfig::auditing);
  EXPECT_EQ(UIConfig::payList, "a,b");
  UIConfig::channelCode = "apple";
  scene->onHttpRequestCompleted(reply("version", "<r><version><curcode>5</curcode><pay>a,b</pay></version></r>"));
  EXPECT_TRUE(UIConfig::auditing);
  EXPECT_TRUE(UIConfig::payList.empty());
  // Static as well: left on, it would hold for the tests that follow.
  UIConfig::auditing = false;
}

TEST_F(SceneLoginTest, OnlyAPropertyListReplacesTheItemDescriptions) {
  std::string path = dir.file("itemdesc.plist");
  // The letter z sorts after the character that opens a tag, so a check that compared the order of
  // strings instead of looking for the tags would let this text through.
  scene->onHttpRequestCompleted(reply("itemdesc", "zzz sorts after the end tag"));
  EXPECT_FALSE(std::filesystem::exists(path));
  scene->onHttpRequestCompleted(reply("itemdesc",
                                      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>"
                                      "<string>b</string></dict></plist>"));
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(SceneLoginTest, NoticesAreMarkedByTheirType) {
  UIConfig::lastNoticeId = 10;
  // With today as the last notice day, a change of day cannot be the reason for a mark.
  UIConfig::lastNoticeTime = TimeManager::singleton()->GetDayTime();
  struct Case {
    const char* body;
    bool changed;
  };
  // The last seen id is 10. Type 2 marks a change even with the older id 3, type 1 does not on a
  // day already noted, and type 0 goes by the id: 5 is old, 11 is new.
  const Case cases[] = {
      {"<r><notice><id>3</id><type>2</type></notice></r>", true},
      {"<r><notice><id>4</id><type>1</type></notice></r>", false},
      {"<r><notice><id>5</id><type>0</type></notice></r>", false},
      {"<r><notice><id>11</id><type>0</type><text>{b}hi{/b}</text></notice></r>", true},
  };
  for (const Case& c : cases) {
    scene->m_bNoticeChanged = false;
    // Set again before each reply, so that no case depends on what the one before it stored.
    UIConfig::lastNoticeId = 10;
    scene->onHttpGetNoticeCompleted(reply("notice", c.body));
    EXPECT_EQ(scene->m_bNoticeChanged, c.changed) << c.body;
  }
  ASSERT_EQ(scene->m_mapNotice.count(11), 1u);
  // Tags inside the text are written with braces, since angle brackets would be read as part of
  // the XML; they are turned back when the notice is stored.
  EXPECT_EQ(scene->m_mapNotice[11].text, "<b>hi</b>");
  EXPECT_EQ(scene->m_mapNotice[11].title, "") << "a missing text reads as empty";
}

TEST_F(SceneLoginTest, LaunchArgumentsFillTheForm) {
  // The account acc.r arrives as acc with the id type at index 1, and the third field becomes the
  // nickname.
  AppDelegate::setArgs("acc.r|pw|昵称|x|12345|y");
  scene->openScene();
  EXPECT_EQ(scene->m_pLogin->getUserID(), "acc");
  EXPECT_EQ(scene->m_pLogin->getPassword(), "pw");
  EXPECT_EQ(scene->m_pLogin->idTypeIndex(), 1);
  EXPECT_EQ(scene->nicknameText(), "昵称");
  // The launch text is used up, so opening the scene again does not fill the form a second time.
  EXPECT_EQ(AppDelegate::getArgs(), "");
  // Without this the account from the first launch text would still be there and hide the result
  // of the second.
  scene->m_pLogin->setAccountText("");
  AppDelegate::setArgs("a|b|c|d|e");
  scene->openScene();
  EXPECT_EQ(scene->m_pLogin->getUserID(), "") << "five fields are not a login";
}

TEST_F(SceneLoginTest, TheAvatarFollowsBitZeroOfTheFlags) {
  // 0x80 has bit 0 clear and gives the boy, 0x81 has it set and gives the girl; the high bit makes
  // a test for "not zero" fail on the first.
  UIConfig::writeInt("sex", 0x80);
  UIConfig::writeInt("headIdx4", 1);
  scene->showInfo();
  EXPECT_NE(scene->avatarFile().find("boy1.png"), std::string::npos) << scene->avatarFile();
  UIConfig::writeInt("sex", 0x81);
  scene->showInfo();
  EXPECT_NE(scene->avatarFile().find("girl1.png"), std::string::npos);
  // The count belongs to the shared layout, so it is kept and put back after the case with no
  // avatars.
  int count = CommonLayout::singleton()->m_nFaceCount;
  CommonLayout::singleton()->m_nFaceCount = 0;
  scene->showInfo();  // no avatars: nothing to pick, and no division by zero
  CommonLayout::singleton()->m_nFaceCount = count;
  EXPECT_EQ(scene->nicknameText(), "游客");
}

TEST_F(SceneLoginTest, WithoutAShareActivityTheVersionReplyClosesIt) {
  const char* body = "<r><version><closeShareActivity>0</closeShareActivity></version></r>";
  WShareActivity* activity = WShareActivity::shared();
  ASSERT_TRUE(activity->isConfigured());
  scene->onHttpRequestCompleted(reply("version", body));
  EXPECT_FALSE(UIConfig::closeShareActivity);
  // Reading from no plist leaves the activity unconfigured, and then the same reply, whose 0 asks
  // to keep it open, closes it.
  activity->readFromPlist(nullptr, WShareActivity::kSection);
  UIConfig::closeShareActivity = false;
  scene->onHttpRequestCompleted(reply("version", body));
  EXPECT_TRUE(UIConfig::closeShareActivity);
  // Loads the section again, because the activity is shared.
  activity->readFromPlist(boxesSection(), WShareActivity::kSection);
  UIConfig::closeShareActivity = false;
  apptest::takeShownBoxes();
}

TEST_F(SceneLoginTest, TheShareNoticeHidesTheFormWhileItShows) {
  WLogin* login = scene->m_pLogin.get();
  login->setEditBoxesVisible(true);
  WShareNotice::shared()->setVisible(true);
  // The form gives way during visit(), so the scene has to be drawn while the notice is up. Hiding
  // the notice afterwards does not bring the boxes back; they wait for setEditBoxesVisible.
  scene->visit();
  WShareNotice::shared()->setVisible(false);
  EXPECT_FALSE(login->accountBox()->isVisible());
  EXPECT_FALSE(login->passwordBox()->isVisible());
  login->setEditBoxesVisible(true);
}

TEST_F(SceneLoginTest, BackClosesTheAvatarChooserBeforeTheRegistration) {
  WLogin* login = scene->m_pLogin.get();
  login->onRegisterClick(nullptr, {});
  // existing() returns what onRegisterClick made, and it is checked before use because it may be
  // null.
  WRegister* registration = WRegister::existing();
  ASSERT_NE(registration, nullptr);
  EXPECT_FALSE(login->loginPanelFrame()->isVisible());
  registration->chooser()->setVisible(true);
  // Each press takes down one window, the topmost first: now the chooser, with the next press the
  // registration, after which the login form returns.
  scene->onKeypadBackClicked(nullptr);
  EXPECT_FALSE(registration->chooser()->isVisible());
  EXPECT_TRUE(registration->isVisible());
  scene->onKeypadBackClicked(nullptr);
  EXPECT_FALSE(registration->isVisible());
  EXPECT_TRUE(login->accountBox()->isVisible());
  EXPECT_TRUE(login->loginPanelFrame()->isVisible());
}

// A filled form logs in by itself only on the open that follows the splash
// and only with auto-login on; the login shows its waiting box.
TEST_F(SceneLoginTest, OnlyTheOpenAfterTheSplashLogsInByItself) {
  struct Case {
    bool autoLogin;
    bool fromSplash;
    bool logsIn;
  };
  const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  // A launch text would fill the form on its own and blur what the cases compare.
  AppDelegate::setArgs("");
  for (const Case& c : cases) {
    UIConfig::autoLogin = c.autoLogin;
    scene->m_pLogin->setAccountText("acc");
    scene->m_pLogin->setPasswordText("pw");
    // Both ways end with an open of the login scene and differ in the scene before it: the splash,
    // or the login scene itself. The cast gives both sides of the conditional the same pointer
    // type.
    SceneManager::singleton()->changeScene(c.fromSplash ? static_cast<GameScene*>(SceneSplash::singleton()) : scene);
    SceneManager::singleton()->changeScene(scene);
    EXPECT_EQ(CommonLayout::singleton()->isWaitingShown(), c.logsIn) << c.autoLogin << " " << c.fromSplash;
    // Undoes the login before the next case: a waiting box or a connection left from the first,
    // which does log in, would make the others look as if they had too.
    NetManager::Singleton()->Close();
    scene->m_pLogin->m_bConnected = false;
    CommonLayout::singleton()->hideWaiting();
  }
  UIConfig::autoLogin = true;
}

}  // namespace
