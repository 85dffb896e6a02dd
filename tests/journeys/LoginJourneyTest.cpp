/*
 * Takes the client's login through its exchange with the practice service and checks both ends:
 * what the client shows and stores, and what the service recorded in its trail of received
 * messages. The fixture starts a session with a fresh data folder and one account and points the
 * login window at this service. A test can then bend the server's answers or the client's server
 * list, fill the form and start the login. The windows are singletons that outlive a test, so
 * SetUp() and TearDown() both put the login window back in order.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "DriveSession.h"
#include "Lobby/hall/SceneHall.h"
#include "journeys/support/Journey.h"
#include "journeys/support/LobbyJourney.h"
#include "src/login/Accounts.h"
#include "src/login/GameLogin.h"
#include "src/web/Signature.h"

namespace {

using journey::resourceRoot;

constexpr const char* kAccount = "player01";
// Characters that would split a query or a form if they went unencoded.
constexpr const char* kPassword = "a&b=c";

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The client logs in to the practice service inside the driver, for real:
// greeting, login with the password's digest, the result and player data.
class LoginJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = std::filesystem::temp_directory_path() / ("journey-login-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    desktop::Options options;
    options.dataDirectory = data.string();
    options.width = 1280;
    options.height = 720;
    session = std::make_unique<drive::DriveSession>(options);
    std::string error;
    ASSERT_TRUE(session->start(resourceRoot(), error)) << error;
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{kAccount, practice::md5Hex(kPassword), "青竹", 1, 0});
    // Borrowed from the service, so it is valid until session.reset(). The tests bend the server's
    // answers and read its trail through it.
    login = session->service()->module<practice::GameLogin>();
    session->step(3000);
    pointAtThisService();
  }

  // The window may still hold the state of an earlier test, so the address and the chosen game id
  // are set anew, and the start-over comes after them to run with the new values. The last call
  // just throws away the boxes shown so far.
  void pointAtThisService() {
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    journey::pointLoginAt(window, *session->service());
    window->m_nGameId = WLogin::kNoGameId;
    journey::startOverAtLogin(*session, window);
    shownTexts();
  }

  void TearDown() override {
    // The next journey's first open must not log in with this form.
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    window->setAccountText("");
    window->setPasswordText("");
    NetManager::Singleton()->Close();
    session->step(100);
    session.reset();
    std::filesystem::remove_all(data);
  }

  void fillForm() {
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    window->setAccountText(kAccount);
    window->setPasswordText(kPassword);
  }

  // Server and id must match in the same entry, because the tests tell the two servers apart by
  // it: id 2 on one and not on the other.
  bool trailHas(practice::GameServerKind server, std::uint16_t id) const {
    for (const auto& received : login->trail()) {
      if (received.server == server && received.id == id) {
        return true;
      }
    }
    return false;
  }

  // Takes the recorded boxes, so a later call returns those shown since. Some tests call it just
  // to start from an empty list.
  std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const apptest::ShownBox& shown : apptest::takeShownBoxes()) {
      texts.push_back(shown.text);
    }
    return texts;
  }

  std::filesystem::path data;
  std::unique_ptr<drive::DriveSession> session;
  practice::GameLogin* login = nullptr;
};

TEST_F(LoginJourneyTest, LogsInKeepsThePasswordSealedAndRestoresTheForm) {
  ASSERT_EQ(session->frame()["scene"].asString(), "login");
  EXPECT_TRUE(session->execute("shot " + (data / "login.png").string())["ok"].asBool());
  fillForm();
  ASSERT_TRUE(session->tapControl("btnStart"));
  session->step(2000);
  EXPECT_TRUE(trailHas(practice::GameServerKind::fourSeat, 2)) << "the login left";
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton()) << "the login was accepted";
  journey::closeFreeGiftWhenShown(*session);
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  EXPECT_TRUE(window->m_bLoggedIn);
  EXPECT_EQ(window->m_sSentPassword, practice::md5Hex(kPassword));

  // No file of the writable directory holds the password in clear.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (entry.is_regular_file()) {
      EXPECT_EQ(readAll(entry.path()).find(kPassword), std::string::npos) << entry.path();
    }
  }
  // Makes sure the scan above had the login record among its files.
  ASSERT_TRUE(std::filesystem::exists(data / WLogin::kRecordFile));

  // A dropped connection logs in again by itself.
  int logins = 0;
  // The trail keeps growing, so the logins so far are counted as a base. With one before the drop,
  // two are expected after it; three would mean a repeated try.
  for (const auto& received : login->trail()) {
    logins += received.id == 2 ? 1 : 0;
  }
  shownTexts();
  NetManager::Singleton()->Close();
  session->step(2000);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton()) << "back in the lobby";
  int again = 0;
  for (const auto& received : login->trail()) {
    again += received.id == 2 ? 1 : 0;
  }
  EXPECT_EQ(again, logins + 1);
  EXPECT_TRUE(SceneLogin::singleton()->m_pLogin->m_bLoggedIn);

  // What a new start reads back: the record fills the form again.
  window->setAccountText("");
  window->setPasswordText("");
  // Both boxes were emptied first, so what they hold now has to come from the saved record, and
  // the password must come back in clear.
  window->readAccRecord();
  EXPECT_EQ(window->getUserID(), kAccount);
  EXPECT_EQ(window->getPassword(), kPassword);
}

TEST_F(LoginJourneyTest, RedirectSendsSoftCloseThenTheRedirectLogin) {
  login->redirectAfterLogin(practice::GameServerKind::fourSeat, practice::GameServerKind::twoPlayer);
  fillForm();
  ASSERT_TRUE(session->tapControl("btnStart"));
  session->step(3000);
  login->clearRedirects();
  // The first server gets id 243 and the second id 215, the redirect's own login; the ordinary
  // login, id 2, must not reach the second.
  EXPECT_TRUE(trailHas(practice::GameServerKind::fourSeat, 243));
  EXPECT_TRUE(trailHas(practice::GameServerKind::twoPlayer, 215));
  EXPECT_FALSE(trailHas(practice::GameServerKind::twoPlayer, 2)) << "a redirect never logs in afresh";
  EXPECT_TRUE(SceneLogin::singleton()->m_pLogin->m_bLoggedIn);
}

TEST_F(LoginJourneyTest, AGreetingNamingTheOtherServerMovesThereQuietly) {
  // Unlike a redirect after the result, this one comes in the greeting, before a login was sent,
  // so the ordinary login with id 2 goes to the second server.
  login->greetWith(practice::GameServerKind::fourSeat, practice::GameServerKind::twoPlayer);
  fillForm();
  ASSERT_TRUE(session->tapControl("btnStart"));
  session->step(3000);
  login->clearRedirects();
  EXPECT_FALSE(trailHas(practice::GameServerKind::fourSeat, 2)) << "no login on the server that sent us on";
  EXPECT_TRUE(trailHas(practice::GameServerKind::twoPlayer, 2));
  EXPECT_TRUE(SceneLogin::singleton()->m_pLogin->m_bLoggedIn);
  for (const std::string& text : shownTexts()) {
    EXPECT_NE(text, "已断开服务器连接!") << "the move is quiet";
  }
}

TEST_F(LoginJourneyTest, WithNoServerThePlayerIsToldAndCanTryAgain) {
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
    entry.port = 1;  // nothing listens there
  }
  fillForm();
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(session->tapControl("btnStart")) << "the screen stays usable";
    session->step(2000);
    std::vector<std::string> texts = shownTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "连接服务器失败，请检查网络！");
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
    EXPECT_EQ(session->frame()["scene"].asString(), "login");
    // Forgets the server chosen in this attempt, as the fixture does at the start, so the second
    // attempt runs the same way.
    window->m_nGameId = WLogin::kNoGameId;
  }
}

TEST_F(LoginJourneyTest, EveryRefusalShowsItsText) {
  fillForm();
  for (int code : {-1, 1, 2, 3, 5, 9, 16, 17}) {
    login->forceResult(practice::GameLogin::ForcedResult{code, "", 0});
    // Without this the last box could be from the code before, and back() would prove nothing for
    // this one.
    shownTexts();
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    window->onLoginClick(nullptr, {});
    session->step(1000);
    std::vector<std::string> texts = shownTexts();
    ASSERT_FALSE(texts.empty()) << code;
    // Compares with the client's own resultText(): what is tested is that the code reaches the
    // box, not the wording.
    EXPECT_EQ(texts.back(), WLogin::resultText(code, "")) << code;
    EXPECT_FALSE(window->m_bConnected) << code;
  }
  login->forceResult(std::nullopt);
}

TEST_F(LoginJourneyTest, ASilentServerTimesOutAfterTwentySeconds) {
  // A server that takes the connection and never says a word: the kernel
  // completes the handshake for a listening socket nobody accepts on.
  int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(silent, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(silent, 8), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
    entry.port = static_cast<std::int16_t>(ntohs(address.sin_port));
  }
  fillForm();
  ASSERT_TRUE(session->tapControl("btnStart"));
  session->step(1000);
  ASSERT_TRUE(window->m_bConnected) << "connected, waiting for the greeting";
  // 1000 and 18500 ms make 19.5 seconds from the tap, just short of the limit; the step of 1000
  // further down ends at 20.5 and so crosses it.
  session->step(18500);
  for (const std::string& text : shownTexts()) {
    EXPECT_EQ(text.find("登录超时"), std::string::npos) << "not before 20 s";
  }
  session->step(1000);
  int timeouts = 0;
  for (const std::string& text : shownTexts()) {
    timeouts += text.find("登录超时") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(timeouts, 1);
  ::close(silent);
}

// The greeting may name the server by the host name the client dialled:
// that is this server, and the client logs in at once.
TEST_F(LoginJourneyTest, AGreetingWithTheDialledNameLogsInWithoutMoving) {
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
    entry.address = "localhost";
  }
  std::uint16_t port = session->service()->fourSeat().port();
  login->greetWithAddress(practice::GameServerKind::fourSeat, "localhost", port);
  // Shared with the callback, which is registered on the service: TearDown() closes the connection
  // after this test's locals are gone, and the counter must still exist then.
  auto closed = std::make_shared<int>(0);
  session->service()->fourSeat().onDisconnect([closed](practice::GameSession&) { ++*closed; });
  fillForm();
  ASSERT_TRUE(session->tapControl("btnStart"));
  session->step(3000);
  login->clearRedirects();
  EXPECT_TRUE(window->m_bLoggedIn);
  EXPECT_EQ(*closed, 0) << "no connection was dropped to move";
  int logins = 0;
  for (const auto& received : login->trail()) {
    logins += received.id == 2 ? 1 : 0;
  }
  EXPECT_EQ(logins, 1);
}

// The login request as the client builds it: the kind flag with the id
// type's code, the account in GBK, the password's digest, the game id byte
// (255 before any server was chosen) over the build, and the device marker
// with the first 15 characters of the device id.
TEST_F(LoginJourneyTest, TheLoginRequestCarriesExactlyItsFields) {
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  window->m_vecLoginConfig.resize(1);  // one server: no switch, game id byte 255
  const std::string account = "青竹01";
  window->setAccountText(account);
  window->setPasswordText(kPassword);
  ASSERT_TRUE(session->tapControl("btnStart"));
  session->step(1500);
  const std::vector<std::uint8_t>& body = login->lastLoginBody();
  ASSERT_FALSE(body.empty()) << "the login left";

  std::vector<std::uint8_t> expected;
  // A text goes out as one length byte and then its bytes, without a closing zero. The MD5 digest,
  // for one, has 32 characters and so starts with 0x20.
  auto text = [&expected](const std::string& bytes) {
    expected.push_back(static_cast<std::uint8_t>(bytes.size()));
    expected.insert(expected.end(), bytes.begin(), bytes.end());
  };
  expected.push_back(static_cast<std::uint8_t>(0x80 | window->m_abtIdCode[window->idTypeIndex()]));
  // Two literals, because in a single one the digits 01 would be read as part of the hex escape
  // before them. The length byte is 6: two bytes for each of the two characters, plus the two
  // digits.
  text(
      "\xC7\xE0\xD6\xF1"
      "01");  // 青竹 in GBK
  text(practice::md5Hex(kPassword));
  // The game id byte sits above the build number, and the loop sends the word lowest byte first:
  // build 258 gives 0xFF000102 and goes out as 02 01 00 FF.
  std::uint32_t word = 0xFFu << 24 | static_cast<std::uint32_t>(AppDelegate::getVersionBuild());
  for (int shift = 0; shift < 32; shift += 8) {
    expected.push_back(static_cast<std::uint8_t>(word >> shift));
  }
  // Four zeros and up to 15 characters, so 19 at most; a shorter device id is taken whole.
  text("0000" + AppDelegate::getIMEI().substr(0, 15));
  EXPECT_EQ(body, expected);
}

// Needs the exact key, so "list" does not match a longer key that contains it.
bool drawsControl(const Json::Value& frame, const std::string& key) {
  for (const Json::Value& control : frame["controls"]) {
    if (control["key"].asString() == key) {
      return true;
    }
  }
  return false;
}

TEST_F(LoginJourneyTest, TapsOnTheVersionShowTheChannelThenOpenThePromoterWindow) {
  session->step(100);
  const std::string version = "V" + UIConfig::versionName;
  // The taps follow one another with no step() between them, and the count runs on from one to the
  // next: four here, then the fifth and the sixth singly.
  for (int tap = 1; tap <= 4; ++tap) {
    ASSERT_TRUE(session->tapControl("lbVersion")) << tap;
  }
  EXPECT_TRUE(journey::shows(session->frame(), version)) << "four taps change nothing";
  ASSERT_TRUE(session->tapControl("lbVersion"));
  EXPECT_TRUE(journey::shows(session->frame(), AppDelegate::getChannelName())) << "the fifth shows the channel";
  EXPECT_FALSE(drawsControl(session->frame(), "wExtMan"));
  ASSERT_TRUE(session->tapControl("lbVersion"));
  EXPECT_TRUE(drawsControl(session->frame(), "wExtMan")) << "the sixth opens the promoter window";
}

TEST_F(LoginJourneyTest, TheAccountBoxHidesWhileTheIdTypeListIsDown) {
  session->step(100);
  Json::Value before = session->frame();
  ASSERT_TRUE(drawsControl(before, "account"));
  ASSERT_FALSE(drawsControl(before, "list"));
  ASSERT_TRUE(session->tapControl("button")) << "the id-type box's drop button";
  // Taken with no step() after the tap, so the list and the account box have to change places at
  // once. The closing tap must undo both.
  Json::Value dropped = session->frame();
  EXPECT_TRUE(drawsControl(dropped, "list"));
  EXPECT_FALSE(drawsControl(dropped, "account"));
  ASSERT_TRUE(session->tapControl("button"));
  Json::Value closed = session->frame();
  EXPECT_FALSE(drawsControl(closed, "list"));
  EXPECT_TRUE(drawsControl(closed, "account"));
}

}  // namespace
