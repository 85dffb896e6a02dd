/*
 * Tests the shared lobby scene: online count, notices, the back key, phone binding, build flags
 * and what happens when the scene opens. Most tests work on the singleton, so the fixture clears
 * what is showing beforehand and puts global flags back afterwards. Server answers are handed
 * straight to the response handlers and time is moved by a manual clock. Tests that need different
 * flags or layout build a second lobby and then have the shared one rebuilt.
 */
#include "Lobby/hall/SceneHall.h"

#include <tinyxml.h>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "Lobby/casino/WBlackJack.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/casino/WMiniGameWnd.h"
#include "Lobby/casino/WTiger.h"
#include "Lobby/hall/HallTestSupport.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "Lobby/room/WChooseRoom.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/notice/WNotice.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/windows/VPopupWnd.h"

namespace {

class SceneHallTest : public halltest::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    hall = SceneHall::singleton();
    pretendLoggedIn();
    // Tests before this one share the lobby: nothing of theirs stays up.
    // Boxes are answered, so that their queue moves on.
    WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
    // Answering one box can bring up the next in the queue, so the loop goes on until none shows.
    // The limit of 64 keeps an endless queue from hanging the set-up.
    for (int guard = 0; box->isVisible() && guard < 64; ++guard) {
      box->onBtnClicked(box->okButton(), {});
    }
    VUIManager* layer = hall->controlLayer();
    // Hides each control on the layer but the background window and the message box, which was
    // dealt with above.
    for (std::size_t index = 0; index < layer->getControlCount(); ++index) {
      VControl* control = layer->getControl(index);
      if (control != hall->backWindow() && control != box) {
        control->setVisible(false);
      }
    }
  }
  // Lobby, waiting box and build flags outlive the test, so whatever a test may have changed is
  // put back here, whether or not it passed.
  void TearDown() override {
    hall->leavePopup()->setVisible(false);
    hall->personalCentre()->setVisible(false);
    hall->bindPanel()->setVisible(false);
    hall->chooser()->hide();
    CommonLayout::singleton()->hideWaiting();
    offerMiniGame(false);
    UIConfig::launchGameCenter = false;
    UIConfig::closeShare = false;
    UIConfig::verType = 0;
    HallTest::TearDown();
  }
  void back() { hall->onKeypadBackClicked(hall->controlLayer()); }
  // The casino list with blackjack on offer, or with a room alone.
  void offerMiniGame(bool offered) {
    TiXmlDocument document;
    // Both lists hold one entry, so what the lobby offers depends on the entry's content and not
    // on the list being empty.
    document.Parse(offered ? "<list><pos><posid>1</posid><classid>1</classid><detail>1</detail></pos></list>"
                           : "<list><pos><posid>1</posid><classid>2</classid><detail>0</detail></pos></list>");
    hall->casinoList()->loadCasinosInfoFromXML(&document);
  }
  // The tag names the request that is answered, such as "online", "Code" or "bind".
  static platform::HttpResponse reply(int status, const char* tag, const char* body) {
    return platform::HttpResponse{status, tag, body};
  }

  SceneHall* hall = nullptr;
};

// A good answer comes first, so that each bad one can be seen to leave 1234 standing: a negative
// count, an error status, text that is no number, and broken XML.
TEST_F(SceneHallTest, TheOnlineCountShowsOnlyAnAnswerItCanTrust) {
  VLabelTTF* count = hall->onlineLabel();
  ASSERT_NE(count, nullptr) << "the layout names the label";
  // The address is a format string and must keep its place for a number.
  EXPECT_NE(hall->onlineUrl().find("%d"), std::string::npos);
  hall->httpResponseOnline(reply(200, "online", "<online>1234</online>"));
  EXPECT_EQ(count->getCaption(), "在线人数1234");
  for (const auto& ignored : {reply(200, "online", "<online>-1</online>"), reply(500, "online", "<online>9</online>"),
                              reply(200, "online", "<online>many</online>"), reply(200, "online", "not xml <")}) {
    hall->httpResponseOnline(ignored);
    EXPECT_EQ(count->getCaption(), "在线人数1234") << ignored.body;
  }
}

TEST_F(SceneHallTest, TheNoticesAreTitledOrLinked) {
  std::map<int, NOTICEITEM>& notices = SceneLogin::singleton()->m_mapNotice;
  // The notices live in the shared login scene, so the map is emptied before and after.
  notices.clear();
  EXPECT_EQ(hall->showNotices(), "    暂无公告");
  notices[1] = NOTICEITEM{1, "维护通知", "", 0, "今晚维护", 0, 0, ""};
  notices[2] = NOTICEITEM{2, "新活动", "http://example.test/a", 0, "快来参加", 0, 0, ""};
  // Notices come in the order of their keys. One without a link gets a coloured title, one with a
  // link becomes a URL run, and the text follows on its own line.
  EXPECT_EQ(hall->showNotices(), "<C=$00FFFF>维护通知</>\n今晚维护\n<URL=http://example.test/a>新活动</>\n快来参加");
  notices.clear();
  // The angle brackets in the title become full-width ones, so that it is shown as text and not
  // read as markup. The empty text still leaves its line break.
  notices[3] = NOTICEITEM{3, "<C=$FF0000>假", "", 0, "", 0, 0, ""};
  EXPECT_EQ(hall->showNotices(), "<C=$00FFFF>＜C=$FF0000＞假</>\n") << "a title opens no run of its own";
  notices.clear();
}

// Each press may act on one layer only. The order is waiting box, which blocks the key, then
// personal centre, then room chooser, and last the question about leaving.
TEST_F(SceneHallTest, BackClosesOneLayerAPress) {
  CommonLayout::singleton()->showWaiting("请稍候", true);
  hall->personalCentre()->setVisible(true);
  back();
  EXPECT_TRUE(hall->personalCentre()->isVisible()) << "nothing while the waiting box shows";
  CommonLayout::singleton()->hideWaiting();

  back();
  EXPECT_FALSE(hall->personalCentre()->isVisible());
  EXPECT_FALSE(hall->leavePopup()->isVisible()) << "only the personal centre closed";

  hall->chooser()->show(ROOMINDEX_ORDINARY);
  back();
  EXPECT_FALSE(hall->chooser()->isVisible());
  EXPECT_FALSE(hall->leavePopup()->isVisible());

  back();
  ASSERT_TRUE(hall->leavePopup()->isVisible());
  // One of two stay buttons shows, depending on whether the casino list offers a game.
  EXPECT_TRUE(hall->stayButton()->isVisible()) << "no casino game to offer";
  EXPECT_FALSE(hall->stayAndPlayButton()->isVisible());
  // (The popup, shown over the running lobby, is the front window the next
  // press closes; the lobby journey walks that.)
  hall->askLeaveHall(hall->stayButton(), {});
  EXPECT_FALSE(hall->leavePopup()->isVisible());

  // The same popup with a game on offer: the other button takes the place of the plain one, and
  // pressing it also opens blackjack.
  offerMiniGame(true);
  back();
  EXPECT_FALSE(hall->stayButton()->isVisible());
  EXPECT_TRUE(hall->stayAndPlayButton()->isVisible());
  hall->askLeaveHall(hall->stayAndPlayButton(), {});
  EXPECT_FALSE(hall->leavePopup()->isVisible());
  WBlackJack* blackJack = CommonLayout::singleton()->m_pBlackJack.get();
  ASSERT_NE(blackJack, nullptr);
  EXPECT_TRUE(blackJack->isVisible()) << "staying to play opens the casino game";
}

// The control that opened the panel matters: coming from the gift button, back ends at the panel
// and does not go on to ask about leaving.
TEST_F(SceneHallTest, BackWithTheBindingPanelOpenFromTheGiftCentreOnlyClosesIt) {
  hall->onBtnBindClick(hall->giftButton(), {});
  ASSERT_TRUE(hall->bindPanel()->isVisible());
  back();
  EXPECT_FALSE(hall->bindPanel()->isVisible());
  EXPECT_FALSE(hall->leavePopup()->isVisible());
}

TEST_F(SceneHallTest, TheBindingPanelRisesOnceForTheKeyboardAndClosesWithoutRecursing) {
  hall->onBtnBindClick(hall->giftButton(), {});
  // The height at rest, against which the rise and the return are measured.
  float resting = hall->bindPanelInner()->getPositionY();
  hall->onEdboxShow(hall->phoneBox());
  hall->onEdboxShow(hall->phoneBox());  // the same box tapped again
  // Raised once although two events came; a second rise would give resting + 2 x kBindMoveUp.
  EXPECT_FLOAT_EQ(hall->bindPanelInner()->getPositionY(), resting + SceneHall::kBindMoveUp);
  hall->onWBindClick(hall->bindCloseButton(), {});
  EXPECT_FLOAT_EQ(hall->bindPanelInner()->getPositionY(), resting) << "closing while typing lowers it again";

  // Opened by no control, closing runs the back chain past the panel once.
  hall->onBtnBindClick(nullptr, {});
  hall->onWBindClick(hall->bindCloseButton(), {});
  EXPECT_FALSE(hall->bindPanel()->isVisible());
  EXPECT_FLOAT_EQ(hall->bindPanelInner()->getPositionY(), resting);
  // The back chain may have gone on as far as the question about leaving, so the popup is put
  // away.
  hall->leavePopup()->setVisible(false);
}

TEST_F(SceneHallTest, InDpadModeBackAlsoHidesTheLeaderboard) {
  CommonLayout* common = CommonLayout::singleton();
  if (!common->m_pLeaderboard) {
    // Tests before this one may have built the shared windows without it.
    common->m_pLeaderboard = WLeaderboard::create();
  }
  WLeaderboard* leaderboard = common->m_pLeaderboard.get();
  leaderboard->setVisible(true);
  // A global switch, so it is set for this one press only and cleared before the checks.
  VControl::AllowNavigate = true;
  back();
  VControl::AllowNavigate = false;
  EXPECT_FALSE(leaderboard->isVisible());
  hall->leavePopup()->setVisible(false);
}

// The first opening uses up the changed flag, so the second one finds nothing new to show.
TEST_F(SceneHallTest, NewNoticesFromTheLoginPageOpenTheFreeGiftTabOnce) {
  WNotice* notice = WNotice::shared();
  notice->setVisible(false);
  SceneLogin::singleton()->m_bNoticeChanged = true;
  hall->openScene();
  EXPECT_TRUE(notice->isVisible());
  EXPECT_FALSE(SceneLogin::singleton()->m_bNoticeChanged);
  notice->setVisible(false);
  hall->openScene();
  EXPECT_FALSE(notice->isVisible()) << "shown once";
  // Opening the lobby may have started its music, which would play on into later tests.
  platform::AudioEngine::shared().stopBackgroundMusic();
}

TEST_F(SceneHallTest, InAGameCentreBuildTheLastBackEndsTheProgram) {
  UIConfig::launchGameCenter = true;
  back();
  EXPECT_FALSE(hall->leavePopup()->isVisible());
  EXPECT_TRUE(platform::Director::shared().hasEnded());
  // The ended state would stay in the shared director, so it is replaced by a new one.
  platform::Director::shared() = platform::Director();
}

// The checks run in order: a number of 10 digits is refused, then a code of 5 digits. Last comes a
// well-formed pair, refused because no code was requested for this number.
TEST_F(SceneHallTest, BindingInputIsCheckedBeforeAnythingIsSent) {
  hall->onBtnBindClick(hall->giftButton(), {});
  // Counted beforehand, since earlier tests may have left requests pending; only the difference
  // matters.
  std::size_t pending = platform::HttpClient::shared().pendingCount();
  hall->phoneBox()->setInputText("1380013800");
  hall->onWBindClick(hall->getCodeButton(), {});
  EXPECT_EQ(hall->bindHintLabel()->getCaption(), "请输入正确的手机号码");

  hall->phoneBox()->setInputText("13800138000");
  hall->codeBox()->setInputText("12345");
  hall->onWBindClick(hall->bindOkButton(), {});
  EXPECT_EQ(hall->bindHintLabel()->getCaption(), "请输入6位验证码");

  hall->codeBox()->setInputText("123456");
  hall->onWBindClick(hall->bindOkButton(), {});
  EXPECT_EQ(hall->bindHintLabel()->getCaption(), "手机号码已更改，请重新获取验证码。");
  EXPECT_EQ(platform::HttpClient::shared().pendingCount(), pending) << "nothing was sent";
}

// The reply is a status and a text, split at the bar. Status 1 starts the 180 seconds, locks the
// request button and frees the OK button.
TEST_F(SceneHallTest, ACodeReplyStartsThreeMinutesOfCountdown) {
  hall->onBtnBindClick(hall->giftButton(), {});
  hall->httpResponse(reply(200, "Code", "1|验证码已发送"));
  EXPECT_EQ(hall->bindHintLabel()->getCaption(), "验证码已发送");
  EXPECT_EQ(hall->getCodeLabel()->getCaption(), "获取验证码(180)");
  EXPECT_FALSE(hall->getCodeButton()->isEnabled());
  EXPECT_TRUE(hall->bindOkButton()->isEnabled());
  clock.advance(179500);
  // The remaining time comes from the clock, not from the number of calls: a single step after
  // 179.5 seconds shows 1, as the last half second is rounded up.
  hall->bindCountdownStep();
  EXPECT_EQ(hall->getCodeLabel()->getCaption(), "获取验证码(1)");
  clock.advance(1000);
  hall->bindCountdownStep();
  EXPECT_EQ(hall->getCodeLabel()->getCaption(), "获取验证码");
  EXPECT_TRUE(hall->getCodeButton()->isEnabled());
  // One more step after the end, to see that the countdown has stopped and does not start over.
  clock.advance(1000);
  hall->bindCountdownStep();
  EXPECT_FALSE(hall->isCountingDown());
}

// Without a bar there is no text to take, so the hint becomes a blank. Status 0 shows its text.
// Either way the panel stays open for another try, and the first reply also ends the waiting box.
TEST_F(SceneHallTest, ARefusedOrShortReplyChangesOnlyTheHint) {
  hall->onBtnBindClick(hall->giftButton(), {});
  CommonLayout::singleton()->showWaiting("请稍后。。。", true);
  hall->httpResponse(reply(200, "bind", "nothing to split"));
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_EQ(hall->bindHintLabel()->getCaption(), " ");
  EXPECT_TRUE(hall->bindPanel()->isVisible());
  hall->httpResponse(reply(200, "bind", "0|验证码错误"));
  EXPECT_EQ(hall->bindHintLabel()->getCaption(), "验证码错误");
  EXPECT_TRUE(hall->bindPanel()->isVisible());
}

// A host that knows its phone number and otherwise behaves like the recording one.
class PhoneHost : public apptest::RecordingHost {
 public:
  using RecordingHost::RecordingHost;
  std::string getPhoneNum() override { return "+8613900139000"; }
};

TEST_F(SceneHallTest, TheHostsNumberFillsThePhoneBoxWithoutItsCountryPrefix) {
  platform::DesktopHost::Settings settings;
  PhoneHost phone(settings);
  platform::Host::install(&phone);
  hall->onBtnBindClick(hall->giftButton(), {});
  // The three characters "+86" are dropped, which leaves the 11 digits that the phone box expects.
  EXPECT_EQ(hall->phoneBox()->getInputText(), "13900139000");
  // phone is a local object, so the fixture's host must be installed again before it goes out of
  // scope. The check above is an EXPECT and does not return early, so this line is reached even
  // when it fails.
  platform::Host::install(host.get());
}

// closeShare hides only the share button. Of the build types tried, 7 hides both buttons and 3
// only the promotion.
TEST_F(SceneHallTest, ShareAndPromotionFollowTheBuild) {
  struct Case {
    bool closeShare;
    int verType;
    bool shareShown;
    bool promotionShown;
  };
  for (const Case& build : {Case{false, 0, true, true}, Case{true, 0, false, true}, Case{false, 7, false, false},
                            Case{false, 3, true, false}}) {
    UIConfig::closeShare = build.closeShare;
    UIConfig::verType = build.verType;
    // The flags take effect while a lobby is initialized, so each case needs a new one.
    platform::Ref<SceneHall> lobby = SceneHall::create();
    lobby->initialize();
    EXPECT_EQ(lobby->shareButton()->isVisible(), build.shareShown) << build.verType;
    EXPECT_EQ(lobby->promotionButton()->isVisible(), build.promotionShown) << build.verType;
  }
  // The fresh lobbies borrowed the shared banner; the lobby takes it back.
  SceneHall::singleton()->finalize();
  SceneHall::singleton();
}

// Decorations are looked up by their key in the layout. The test adds one to the shared hall
// layout, so the entry has to be in place before the lobby is created.
TEST_F(SceneHallTest, AFocusDecorationOfTheLayoutShowsAndHidesByName) {
  platform::Ref<platform::Dictionary> shop = platform::Dictionary::make();
  shop->set("name", platform::Value("hallSealGlow"));
  shop->set("csbFile", platform::Value("pic/anim/hallSealGlow.anim"));
  shop->set("pos", platform::Value("{10,10}"));
  platform::Dictionary* layout = UIConfig::sharedDict()->dictionary("hall");
  layout->set("aniBtnShop", platform::Value(shop.get()));
  platform::Ref<SceneHall> lobby = SceneHall::create();
  lobby->initialize();
  platform::KeyframeAnimation* decoration = lobby->focusAnimation("aniBtnShop");
  ASSERT_NE(decoration, nullptr);
  EXPECT_FALSE(decoration->isVisible());
  lobby->setBtnFocusWithAniOn("aniBtnShop");
  EXPECT_TRUE(decoration->isVisible());
  EXPECT_TRUE(decoration->isPlaying());
  lobby->setBtnFocusWithAniOff("aniBtnShop");
  EXPECT_FALSE(decoration->isVisible());
  EXPECT_FALSE(decoration->isPlaying());
  EXPECT_EQ(lobby->focusAnimation("aniBtnGift"), nullptr) << "the layout names no such decoration";
  // Switching on a name without a decoration must do nothing; the test only has to get past this
  // call.
  lobby->setBtnFocusWithAniOn("aniBtnGift");
  // The dictionary is shared, so a lobby built later would otherwise get the decoration too.
  layout->remove("aniBtnShop");
  // The fresh lobby borrowed the shared banner; the lobby takes it back.
  SceneHall::singleton()->finalize();
  SceneHall::singleton();
}

// The opening passes the registration's flag on as the wish for a quick start and clears it, so
// that a later opening is an ordinary one.
TEST_F(SceneHallTest, RightAfterAnAutomaticRegistrationTheLobbyQuickStartsWithoutMusic) {
  WRegister* registration = WRegister::open();
  registration->m_bRegistered = true;
  hall->openScene();
  EXPECT_TRUE(CommonLayout::singleton()->m_bAutoQuickStart);
  EXPECT_FALSE(registration->m_bRegistered);
  EXPECT_FALSE(platform::AudioEngine::shared().isBackgroundMusicPlaying());
  hall->closeScene();
}

TEST_F(SceneHallTest, AGiftButtonPressedOnTheLoginPageWaitsOutTheQuickStartOfAFreshRegistration) {
  SceneManager::singleton()->changeScene(SceneLogin::singleton());
  WLogin* login = WLogin::shared();
  ASSERT_NE(login, nullptr);
  // Logged out, so that the gift button cannot act at once and its wish has to be kept as a
  // pending action.
  login->m_bLoggedIn = false;
  login->setAccountText("notice02");
  login->setPasswordText("secret2");
  WNotice* notice = WNotice::shared();
  notice->showFreeGift();
  notice->onBtnClicked(notice->giftButton(WNotice::kGiftQuickSeat), {});
  NetManager::Singleton()->Close();
  ASSERT_TRUE(notice->hasPendingAction());

  // Now two wishes compete at the opening: the quick start of the registration and the seat asked
  // for by the gift button. The quick start goes first and the other stays pending.
  WRegister::open()->m_bRegistered = true;
  SceneManager::singleton()->changeScene(hall);
  EXPECT_TRUE(CommonLayout::singleton()->m_bAutoQuickStart);
  EXPECT_TRUE(notice->hasPendingAction()) << "the quick start of the registration is the only request";

  // The first opening used up the registration's flag, so nothing holds the pending action back
  // any longer.
  hall->closeScene();
  hall->openScene();
  EXPECT_FALSE(notice->hasPendingAction()) << "the next opening runs it";
}

// The game window and its container are shared between scenes, so opening the lobby has to hide
// both.
TEST_F(SceneHallTest, AMiniGameOpenInTheRoomDoesNotFollowIntoTheLobby) {
  CommonLayout* common = CommonLayout::singleton();
  common->showTiger();
  ASSERT_TRUE(common->m_pMiniGameWnd->isVisible());
  hall->openScene();
  EXPECT_FALSE(common->m_pTiger->isVisible());
  EXPECT_FALSE(common->m_pMiniGameWnd->isVisible());
  hall->closeScene();
}

}  // namespace
