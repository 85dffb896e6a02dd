/*
 * Runs the client against a practice service in the same process and checks what the lobby shows,
 * both in the drawn frames and in the window singletons. LobbyJourney holds the session and its
 * data folder: open() starts both sides, creates the account, logs in and stops in the hall, and
 * close() undoes this. Two fixtures mix it in, one with a fixed window size and one run per size.
 * Time moves on through session->step(), in milliseconds, so delayed effects are looked for after
 * a step.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/dialogs/WWaiting.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "DriveSession.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/hall/WHallContent.h"
#include "Lobby/hall/WMsgBanner.h"
#include "Lobby/room/WChooseRoom.h"
#include "ShopRewards/notice/WNotice.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/windows/VPopupWnd.h"
#include "journeys/support/LobbyJourney.h"
#include "src/PracticeService.h"
#include "src/login/Accounts.h"
#include "src/rooms/RoomService.h"
#include "src/web/AccountWeb.h"
#include "src/web/Signature.h"

namespace {

// Characters that would split a query: the binding-code request must send the
// account percent-encoded and sign it as it is.
constexpr const char* kAccount = "lobby+01&a=b";
constexpr const char* kPassword = "secret";

// Finds the resources from the program's own place, not the working directory:
// /work/build/bin/tests gives /work/build/res/, closing slash included. It relies on Linux's
// /proc/self/exe, and read_symlink throws when that link can't be read.
std::string resourceRoot() {
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  return (executable.parent_path().parent_path() / "res").string() + "/";
}

// Matches part of a drawn text, so a name is also found inside a longer label. A frame without
// texts gives false.
bool frameShows(const Json::Value& frame, const std::string& wanted) {
  for (const Json::Value& text : frame["texts"]) {
    if (text["text"].asString().find(wanted) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// A player logs in to the practice service inside the driver and lands in
// the lobby, at a given window size.
class LobbyJourney {
 public:
  // Ends with the player in the hall, or with a fatal failure at the step that went wrong. The
  // name and the process id keep data folders apart.
  void open(int width, int height, const std::string& name) {
    data = std::filesystem::temp_directory_path() / ("journey-lobby-" + name + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    desktop::Options options;
    options.dataDirectory = data.string();
    options.width = width;
    options.height = height;
    session = std::make_unique<drive::DriveSession>(options);
    std::string error;
    ASSERT_TRUE(session->start(resourceRoot(), error)) << error;
    // The account has to exist before the login. It is created with the password's MD5 digest,
    // while the form further down gets the password in clear.
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{kAccount, practice::md5Hex(kPassword), "青竹", 1, 0});
    session->step(3000);
    journey::closeFirstStartRegistration();
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    // The window must know this session's service before the tap on btnStart; clearing the chosen
    // game id makes the login begin with no server picked.
    journey::pointLoginAt(window, *session->service());
    window->m_nGameId = WLogin::kNoGameId;
    window->setAccountText(kAccount);
    window->setPasswordText(kPassword);
    ASSERT_TRUE(session->tapControl("btnStart"));
    session->step(3000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton()) << "the login was accepted";
    if (WNotice::shared()->isVisible()) {
      ASSERT_TRUE(journey::closeFreeGiftWhenShown(*session)) << "the free-gift tab closes by its button";
    }
  }

  // The login window is a singleton and outlives the session, so its form is emptied here, or the
  // next open() would find this account still in it.
  void close() {
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    window->setAccountText("");
    window->setPasswordText("");
    NetManager::Singleton()->Close();
    // Gives the client a moment to handle the closed connection while the session still exists.
    // The data folder goes last, once the session is gone.
    session->step(100);
    session.reset();
    std::filesystem::remove_all(data);
  }

  // MAHJONG_SHOTS names a folder that keeps the pictures for looking at.
  void shot(const std::string& name) {
    const char* kept = std::getenv("MAHJONG_SHOTS");
    // Unset and empty count the same: the picture then goes to the data folder, which close()
    // removes.
    std::filesystem::path folder = kept != nullptr && *kept != '\0' ? std::filesystem::path(kept) : data;
    std::filesystem::create_directories(folder);
    std::string file = (folder / name).string();
    ASSERT_TRUE(session->execute("shot " + file)["ok"].asBool());
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
  }

  std::filesystem::path data;
  std::unique_ptr<drive::DriveSession> session;
};

class LobbyJourneyTest : public ::testing::Test, public LobbyJourney {
 protected:
  void SetUp() override { open(1280, 720, "main"); }
  void TearDown() override { close(); }
};

TEST_F(LobbyJourneyTest, ShowsThePlayerAndTheOnlineCountFromTheService) {
  SceneHall* hall = SceneHall::singleton();
  Json::Value frame = session->frame();
  EXPECT_EQ(frame["scene"].asString(), "hall");
  EXPECT_TRUE(frameShows(frame, "青竹"));
  EXPECT_TRUE(frameShows(frame, "在线人数")) << "the online count came from the web service";
  ASSERT_NE(hall->onlineLabel(), nullptr);
  // rfind with start 0 can match just at the front, so a result of 0 means the caption begins with
  // this text, whatever count follows it.
  EXPECT_EQ(hall->onlineLabel()->getCaption().rfind("在线人数", 0), 0u);
}

TEST_F(LobbyJourneyTest, MarqueeTextsScrollInTurn) {
  // The server's marquee messages, two in one go.
  practice::PracticeService* service = session->service();
  service->module<practice::RoomService>()->announce(service->fourSeat(), {"第一条系统公告", "第二条系统公告"});
  session->step(300);
  Json::Value first = session->frame();
  EXPECT_TRUE(frameShows(first, "第一条系统公告"));
  EXPECT_FALSE(frameShows(first, "第二条系统公告")) << "the second waits for the first";
  shot("hall-marquee-1280x720.png");
  // The first text crosses the strip at 100 points a second.
  bool secondShown = false;
  // At most 120 steps of 100 ms, which is 12 seconds or 1200 points of travel; it stops at the
  // first frame that shows the second text.
  for (int step = 0; step < 120 && !secondShown; ++step) {
    session->step(100);
    secondShown = frameShows(session->frame(), "第二条系统公告");
  }
  EXPECT_TRUE(secondShown);
  EXPECT_FALSE(frameShows(session->frame(), "第一条系统公告"));
}

TEST_F(LobbyJourneyTest, BackClosesTheChooserThenAsksThenReturnsToTheLoginPage) {
  SceneHall* hall = SceneHall::singleton();
  ASSERT_TRUE(session->tapControl("btnOrdinary"));
  session->step(1000);
  ASSERT_TRUE(hall->chooser()->isVisible()) << "the card's check ran and opened the chooser";
  shot("hall-chooser-1280x720.png");

  ASSERT_TRUE(session->execute("key back")["ok"].asBool());
  session->step(200);
  EXPECT_FALSE(hall->chooser()->isVisible());
  EXPECT_FALSE(hall->leavePopup()->isVisible());

  ASSERT_TRUE(session->execute("key back")["ok"].asBool());
  session->step(200);
  ASSERT_TRUE(hall->leavePopup()->isVisible());
  EXPECT_TRUE(frameShows(session->frame(), "确定要离开大厅"));
  shot("hall-leave-1280x720.png");

  // A second press closes the question; a third asks again.
  ASSERT_TRUE(session->execute("key back")["ok"].asBool());
  session->step(200);
  EXPECT_FALSE(hall->leavePopup()->isVisible());
  ASSERT_TRUE(session->execute("key back")["ok"].asBool());
  session->step(200);
  ASSERT_TRUE(hall->leavePopup()->isVisible());

  // Puts a text in the marquee just before leaving, so that the later check for a hidden banner
  // has something to prove.
  CommonLayout::singleton()->addBannerMsg("离开前的公告");
  ASSERT_TRUE(session->tapControl("btnLeave"));
  session->step(1000);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneLogin::singleton());
  EXPECT_FALSE(SceneLogin::singleton()->m_pLogin->m_bLoggedIn);
  EXPECT_FALSE(CommonLayout::singleton()->msgBanner()->isVisible()) << "leaving empties the marquee";
  session->step(2000);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneLogin::singleton()) << "no login starts by itself";
}

TEST_F(LobbyJourneyTest, BindsAPhoneWithACodeSentToIt) {
  SceneHall* hall = SceneHall::singleton();
  practice::AccountWeb* web = session->service()->module<practice::AccountWeb>();
  ASSERT_NE(web, nullptr);
  hall->onBtnBindClick(hall->giftButton(), {});
  session->step(200);
  ASSERT_TRUE(hall->bindPanel()->isVisible());
  EXPECT_EQ(hall->bindAccountLabel()->getCaption(), kAccount);
  // Nothing can be confirmed before a code was asked for; the same button is expected to be
  // enabled after the request.
  EXPECT_FALSE(hall->bindOkButton()->isEnabled());
  shot("hall-bindphone-1280x720.png");

  // The service checks the signature over the account as it was typed.
  hall->phoneBox()->setInputText("13800138000");
  ASSERT_TRUE(session->tapControl("btnAuthCode"));
  session->step(1000);
  ASSERT_FALSE(web->phoneMessages().empty()) << "the signed code request was accepted";
  const std::string& text = web->phoneMessages().back().text;
  // The code is the six bytes after the full-width colon. That colon takes three bytes in UTF-8,
  // so its own size is added: with the colon at byte 12, the code starts at byte 15.
  std::size_t colon = text.find("：");
  ASSERT_NE(colon, std::string::npos);
  std::string code = text.substr(colon + std::string("：").size(), 6);
  EXPECT_TRUE(hall->isCountingDown());
  EXPECT_EQ(hall->getCodeLabel()->getCaption().rfind("获取验证码(", 0), 0u);
  EXPECT_TRUE(hall->bindOkButton()->isEnabled());

  hall->codeBox()->setInputText(code);
  ASSERT_TRUE(session->tapControl("btnok"));
  session->step(1000);
  EXPECT_FALSE(hall->bindPanel()->isVisible());
  EXPECT_EQ(PlayerManager::Singleton()->Myself()->m_sPhoneNum, "13800138000");
  EXPECT_TRUE(frameShows(session->frame(), "手机绑定成功"));
}

// A loopback port where nobody listens: bound, read and let go.
int closedPort() {
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port is 0 and bind lets the kernel pick a free one, which getsockname then
  // reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(socket);
  return ntohs(address.sin_port);
}

// The practice service runs no game-type-1 server and its configuration
// names none, so the lobby's layout leaves that card out. A deployment that
// names one which is down: the card's tap shows the loading box, then the
// usual failure box, and the lobby comes back on its own server.
TEST_F(LobbyJourneyTest, AGameTypeOneServerThatIsDownLeavesAUsableLobby) {
  constexpr int kOtherGameId = 9;
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  SceneHall* hall = SceneHall::singleton();
  // Checked before the entry is added, so the server tried further down can come from the added
  // entry alone.
  EXPECT_EQ(window->changeGameByType(1, ""), 0) << "the configuration names no game-type-1 server";
  // The port goes in as a signed 16-bit value that keeps the same bits: 40000 is stored as -25536.
  window->m_vecLoginConfig.push_back(
      LOGINCONFIG{1, kOtherGameId, "127.0.0.1", static_cast<std::int16_t>(closedPort())});
  hall->content()->onbtnBRNNClick(hall->content()->brnnButton(), {});
  // No step() lies between the click and this check, so the loading box has to come up inside the
  // handler itself.
  ASSERT_TRUE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_EQ(CommonLayout::singleton()->m_pWaiting->shownText(), WHallContent::kLoadingText);
  session->step(1000);
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().text, "加载失败，请稍候重试。");
  session->step(3000);
  EXPECT_EQ(SceneManager::singleton()->scene(), hall);
  EXPECT_TRUE(window->m_bLoggedIn) << "logged in again on the lobby's server";
  EXPECT_NE(window->m_nGameId, kOtherGameId);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  ASSERT_TRUE(session->tapControl("btnOrdinary"));
  session->step(1500);
  EXPECT_TRUE(hall->chooser()->isVisible()) << "the lobby goes on working";
  EXPECT_GT(hall->roomCount(), 0);
}

// One window size to test. Its text form, such as 1280x800, ends up in the data folder's name, the
// picture names and the test's own name.
struct ScreenSize {
  int width;
  int height;
};

class LobbyLookTest : public ::testing::TestWithParam<ScreenSize>, public LobbyJourney {
 protected:
  void SetUp() override {
    // Set before open(), which needs it for the folder name; the test body uses it again for the
    // pictures.
    name = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    open(GetParam().width, GetParam().height, name);
  }
  void TearDown() override { close(); }
  std::string name;
};

TEST_P(LobbyLookTest, TheLobbyIsDrawnWhole) {
  Json::Value frame = session->frame();
  for (const char* key :
       {"btnOrdinary", "btnOrdinary2", "btnMatch", "btnEntertainment", "btnquickstart", "btnShop", "btnBag", "btnGift",
        "btnActivity", "btnExchange", "btnFeedback", "btnPay", "btnPay2", "btnShare", "btnPromotion", "headbg"}) {
    bool drawn = false;
    for (const Json::Value& control : frame["controls"]) {
      drawn = drawn || control["key"].asString() == key;
    }
    // EXPECT rather than ASSERT, so one missing control doesn't hide the others; the key says
    // which one it was.
    EXPECT_TRUE(drawn) << key;
  }
  CommonLayout::singleton()->addBannerMsg("欢迎来到墨竹湾麻将，祝您游戏愉快！");
  session->step(1500);
  shot("hall-" + name + ".png");
  ASSERT_TRUE(session->tapControl("cbOpenCtrlPnl"));
  session->step(500);
  shot("hall-panel-" + name + ".png");
  // The open panel lies over the room cards: a tap on its settings button,
  // over the last card, reaches the button.
  VWindow* panel = SceneHall::singleton()->controlPanel();
  ASSERT_TRUE(panel->isVisible());
  // The button is picked by its position in the list, so the count is checked first: a changed
  // panel stops here rather than tapping something else.
  ASSERT_EQ(panel->getChildren().size(), 3u);
  VControl* settings = dynamic_cast<VControl*>(panel->getChildren()[1].get());
  ASSERT_NE(settings, nullptr);
  platform::Point at = settings->getWorldPosition();
  platform::Size size = settings->getContentSize();
  // Half the size is added to the position to hit the middle: a button at 900,40 with size 60 by
  // 30 is tapped at 930,55.
  session->execute("tap " + std::to_string(at.x + size.width / 2) + " " + std::to_string(at.y + size.height / 2));
  session->step(500);
  WSetup* setup = CommonLayout::singleton()->m_pSetup.get();
  ASSERT_NE(setup, nullptr);
  EXPECT_TRUE(setup->isVisible());
  setup->setVisible(false);
  ASSERT_TRUE(session->tapControl("btnOrdinary"));
  session->step(1000);
  ASSERT_TRUE(SceneHall::singleton()->chooser()->isVisible());
  shot("hall-chooser-" + name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyLookTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1280, 800}, ScreenSize{1024, 768}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           // gtest wants parameter names made of letters, digits and underscores,
                           // so the two numbers are joined by an x.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
