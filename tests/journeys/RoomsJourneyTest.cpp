/*
 * Walks a player with 15000 gold through the room chooser, into rooms and back, and checks the
 * client's scene and dialogs against the practice service's rooms and queues. SetUp starts a
 * session on an empty data directory, stores the account and points the login window at that
 * service; each test then begins with logIn, which ends with the chooser open. Rooms are entered
 * by a tap on a drawn name, by a direct call on the list, or by a reply packet handed to its
 * handler. The login window and scenes are shared objects that outlive a test, so SetUp and
 * TearDown put the login state back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "DriveSession.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WChooseRoom.h"
#include "Lobby/room/WRoomDesc.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/render/LabelTTF.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "journeys/support/LobbyJourney.h"
#include "src/login/Accounts.h"
#include "src/rooms/PracticeRoom.h"
#include "src/rooms/RoomService.h"
#include "src/web/Signature.h"

namespace {

constexpr const char* kAccount = "player07";
constexpr const char* kPassword = "bamboo";
constexpr int kRichGold = 15000;
// This is a room id, not a place in the list. It is the room recommended to a player with 15000
// gold, so it is shown first.
constexpr int kMiddleRoom = 2;

std::string resourceRoot() {
  // Finds the resources from the running program, not from the working directory: a program at
  // /build/bin/tests gives /build/res/. The link under /proc exists on Linux, and the closing
  // slash lets file names be appended directly.
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  return (executable.parent_path().parent_path() / "res").string() + "/";
}

// The player logs in with 15000 gold, meets the lobby's room list and walks
// into rooms and out again against the practice service's rooms.
class RoomsJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Anything left under that
    // name is removed first, since the first-start behaviour depends on an empty directory.
    data = std::filesystem::temp_directory_path() / ("journey-rooms-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    desktop::Options options;
    options.dataDirectory = data.string();
    options.width = 1280;
    options.height = 720;
    // Screenshots are taken at other window sizes too ("1280x800").
    if (const char* size = std::getenv("MAHJONG_SHOT_SIZE")) {
      // Overwrites the default size only as far as the text can be read: "1280x800" sets both
      // numbers, while text with no number at its start leaves 1280 by 720.
      std::sscanf(size, "%dx%d", &options.width, &options.height);
    }
    session = std::make_unique<drive::DriveSession>(options);
    std::string error;
    ASSERT_TRUE(session->start(resourceRoot(), error)) << error;
    // The account goes straight into the store, so no registration is played. The password is kept
    // as its MD5 hash, while logIn types the plain text. This must follow start, which creates the
    // service.
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{kAccount, practice::md5Hex(kPassword), "青竹", 1, 0});
    setGold(kRichGold);
    rooms = session->service()->module<practice::RoomService>();
    session->step(3000);
    // An empty data directory opens the registration at the first start;
    // this journey logs in with an account of its own.
    journey::closeFirstStartRegistration();
    pointAtThisService();
  }

  void TearDown() override {
    // The login window is shared between tests, so the typed account and password are cleared
    // here. The session is released before its directory is deleted, because the service keeps its
    // store there.
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    window->setAccountText("");
    window->setPasswordText("");
    NetManager::Singleton()->Close();
    session->step(100);
    session.reset();
    std::filesystem::remove_all(data);
  }

  void setGold(int gold) {
    practice::Statement update = session->service()->store().prepare("UPDATE accounts SET gold = ? WHERE account = ?");
    // Changes the stored gold without telling the client. SetUp calls it before the login, so the
    // client learns the 15000 when it logs in.
    update.bind(1, static_cast<std::int64_t>(gold)).bind(2, std::string_view(kAccount));
    ASSERT_TRUE(update.run());
  }

  void pointAtThisService() {
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    journey::pointLoginAt(window, *session->service());
    // Forgets the game server chosen earlier; the tabs test, for one, leaves its mark on this
    // shared field. It is cleared before the login starts over, so that the new start does not use
    // an old choice.
    window->m_nGameId = WLogin::kNoGameId;
    journey::startOverAtLogin(*session, window);
    // Throws away the boxes recorded so far, so that later checks do not meet messages from the
    // start.
    apptest::takeShownBoxes();
  }

  // Leaves the chooser open whichever way the login went. A failed ASSERT ends only this helper,
  // so the test goes on and its own first checks fail as well.
  void logIn() {
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    window->setAccountText(kAccount);
    window->setPasswordText(kPassword);
    ASSERT_TRUE(session->tapControl("btnStart"));
    session->step(2000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
    journey::closeFreeGiftWhenShown(*session);
    apptest::takeShownBoxes();
    // The room records open the chooser after login; else the lobby's
    // four-seat card does.
    if (!SceneHall::singleton()->chooser()->isVisible()) {
      ASSERT_TRUE(session->tapControl("btnOrdinary"));
      session->step(1000);
    }
    apptest::takeShownBoxes();
  }

  WRoomList* roomList() const { return SceneHall::singleton()->roomList(); }

  // The room id of the list's n-th button, in the order the list shows them.
  int buttonRoom(int position) const {
    // Turns a place in the list into a row and a column. With two columns, position 5 is row 5 / 2
    // = 2 and sub-item 5 % 2 = 1. Rows are tagged with their index and buttons with their room id;
    // -99 marks a missing button.
    VListView* view = roomList()->getThisLListView();
    int columns = view->getColumnCount();
    auto* row = dynamic_cast<VListItem*>(view->getChildByTag(position / columns));
    VControl* button = row != nullptr ? row->getSubitem(position % columns) : nullptr;
    return button != nullptr ? button->getTag() : -99;
  }

  // Taps the drawn name of a room, as a finger on its card would.
  bool tapRoomNamed(const std::string& name) {
    Json::Value frame = session->frame();
    for (const Json::Value& text : frame["texts"]) {
      if (text["text"].asString() == name) {
        // The rectangle is left, top or bottom edge, width and height, and the tap goes to its
        // middle: 100, 200, 80, 40 gives 140, 220. The first text that equals the name exactly is
        // used.
        const Json::Value& rect = text["rect"];
        float x = rect[0].asFloat() + rect[2].asFloat() / 2;
        float y = rect[1].asFloat() + rect[3].asFloat() / 2;
        return session->execute("tap " + std::to_string(x) + " " + std::to_string(y))["ok"].asBool();
      }
    }
    // Reports the failure together with the start of the drawn texts, cut at 3000 characters, so
    // the log shows what was on screen instead.
    ADD_FAILURE() << "no drawn text " << name << " in " << frame["texts"].toStyledString().substr(0, 3000);
    return false;
  }

  void useRooms(std::vector<practice::PracticeRoom> list) {
    // Replaces the rooms on the service only. Ids are positions in this list, and the client is
    // not sent the new list by this call.
    rooms->setRooms(session->service()->fourSeat(), std::move(list));
  }

  // Being in a room and waiting in its queue are counted separately, so a test can tell a player
  // who entered from one who also asked for a seat.
  int waitingIn(int roomId) { return rooms->queueLength(session->service()->fourSeat(), roomId); }
  int playersIn(int roomId) { return rooms->playersIn(session->service()->fourSeat(), roomId); }

  void shoot(const std::string& name) {
    // Takes no picture unless the variable names a folder, so ordinary runs write none.
    if (const char* folder = std::getenv("MAHJONG_SHOTS")) {
      session->execute("shot " + (std::filesystem::path(folder) / name).string());
    }
  }

  std::filesystem::path data;
  std::unique_ptr<drive::DriveSession> session;
  // Belongs to the session's service and is not to be used after TearDown releases the session.
  practice::RoomService* rooms = nullptr;
};

TEST_F(RoomsJourneyTest, TheRecommendedRoomLeadsATapQueuesOnceAndReturnLeadsBack) {
  logIn();
  WChooseRoom* chooser = SceneHall::singleton()->chooser();
  ASSERT_TRUE(chooser->isVisible()) << "the chooser is open on the four-seat tab";
  EXPECT_TRUE(chooser->getOrdinaryTab()->isChecked());
  ASSERT_EQ(roomList()->getRoomCount(), 4);
  EXPECT_EQ(roomList()->autoGetRoomId(), kMiddleRoom);
  // The recommended room moves to the front and the others keep their order, so id 2 is followed
  // by id 0.
  EXPECT_EQ(buttonRoom(0), kMiddleRoom) << "the recommended room leads the list";
  EXPECT_EQ(buttonRoom(1), 0);
  shoot("chooser.png");

  ASSERT_TRUE(tapRoomNamed("中级房"));
  session->step(1000);
  SceneRoom* room = SceneRoom::singleton();
  ASSERT_EQ(SceneManager::singleton()->scene(), room);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  // The checks go from the client's idea of the room to the service's: entering must count the
  // player once as present and once as waiting.
  EXPECT_EQ(room->m_nRoomIndex, kMiddleRoom);
  EXPECT_EQ(room->m_sRoomName, "中级房");
  EXPECT_EQ(playersIn(kMiddleRoom), 1) << "the service took the 7";
  EXPECT_EQ(waitingIn(kMiddleRoom), 1) << "exactly one 23: a second would have left the queue";
  EXPECT_TRUE(room->m_bQueued);
  EXPECT_EQ(room->roomHint()->getLabel()->getString(), "请稍候，正在为您寻找合适对手...");
  shoot("room.png");

  ASSERT_TRUE(session->tapControl("btnReturn"));
  session->step(1000);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  EXPECT_EQ(playersIn(kMiddleRoom), 0) << "the 7 with FF FF left the room";
}

TEST_F(RoomsJourneyTest, EachRefusalShowsItsDialogAndItsOkDoesWhatItSays) {
  logIn();
  UIConfig::useQuickPay = false;  // the plain dialogs; the goods journey takes the quick-pay offers
  practice::PracticeRoom full{"满员房", 1, 0, practice::PracticeRoom::kNoUpperLimit, 0, 0};
  // The lower limit of 50000 is above the player's 15000, while the next room's upper limit of
  // 1000 is below it. One account therefore meets both gold refusals.
  practice::PracticeRoom rich{"富豪房", 5, 50000, practice::PracticeRoom::kNoUpperLimit, 0};
  practice::PracticeRoom small{"小房", 1, 0, 1000, 0};
  practice::PracticeRoom closed{"夜场房", 1, 0, practice::PracticeRoom::kNoUpperLimit, 0, 200, 0, 1};
  practice::PracticeRoom open{"新手房", 1, 0, practice::PracticeRoom::kNoUpperLimit, 0};
  // The client keeps the four rooms it was sent at login; the service's new
  // rooms answer for the same positions, and a quick seat finds the first.
  useRooms({open, full, rich, small, closed});
  WRoomList* list = roomList();

  // Calls the list directly because the drawn cards still carry the names from the login, not
  // those of the new rooms.
  list->enterRoom(1);
  session->step(1000);
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "本房间游戏人数已满，建议您去其他房间游戏");
  apptest::answerShownBox(true);
  session->step(1000);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneRoom::singleton()) << "OK asked for a quick seat";
  // Goes back to the lobby before the next refusal, since the next room is again entered from the
  // lobby's list.
  ASSERT_TRUE(session->tapControl("btnReturn"));
  session->step(1000);

  list->enterRoom(2);
  session->step(1000);
  ASSERT_TRUE(box->isVisible());
  EXPECT_NE(box->shownText().find("进入本房间需要"), std::string::npos) << box->shownText();
  apptest::answerShownBox(true);
  ASSERT_TRUE(WShop::shared()->isVisible()) << "OK opens the money shop";
  // The shop opened by OK is closed so that it does not stay over the next dialog or satisfy a
  // later check that it opened.
  CommonLayout::singleton()->m_pShopCentre->onBtnCloseClick(nullptr, {});

  list->enterRoom(3);
  session->step(1000);
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "土豪，你的财富已经超出房间上限了，请移步高倍率房继续游戏。");
  apptest::answerShownBox(true);
  session->step(1000);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneRoom::singleton()) << "OK asked for a quick seat";
  ASSERT_TRUE(session->tapControl("btnReturn"));
  session->step(1000);

  // Position 4 lies past the four rooms the client was sent at login, but the service has a fifth
  // room there and answers for it.
  list->enterRoom(4);
  session->step(1000);
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "您当前的手气不足以进入任何一个房间，请充值。");
  apptest::answerShownBox(true);
  EXPECT_TRUE(WShop::shared()->isVisible()) << "OK opens the money shop";
  CommonLayout::singleton()->m_pShopCentre->onBtnCloseClick(nullptr, {});
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
}

TEST_F(RoomsJourneyTest, TheTabsMoveBetweenTheTwoServersAndBack) {
  logIn();
  WChooseRoom* chooser = SceneHall::singleton()->chooser();
  WLogin* login = SceneLogin::singleton()->m_pLogin.get();
  // The id is remembered because the test asks only that it changes with the tab and comes back,
  // whatever its value is.
  int fourSeatGame = login->m_nGameId;
  ASSERT_TRUE(session->tapControl("cbOrdinary2"));
  // Changing the tab means a login on another server, so several seconds pass before the rooms and
  // the game id are checked.
  session->step(3000);
  apptest::takeShownBoxes();
  EXPECT_TRUE(chooser->getOrdinary2Tab()->isChecked());
  EXPECT_FALSE(chooser->getOrdinaryTab()->isChecked());
  EXPECT_NE(login->m_nGameId, fourSeatGame) << "logged in on the two-player server";
  EXPECT_EQ(SceneHall::singleton()->m_nGameType, 2);
  EXPECT_EQ(roomList()->getRoomCount(), 4) << "that server's rooms arrived";

  ASSERT_TRUE(session->tapControl("cbOrdinary"));
  session->step(3000);
  apptest::takeShownBoxes();
  EXPECT_TRUE(chooser->getOrdinaryTab()->isChecked());
  EXPECT_EQ(login->m_nGameId, fourSeatGame) << "back on the four-seat server";
  EXPECT_EQ(SceneHall::singleton()->m_nGameType, 0);
}

}  // namespace

namespace {

// A room past the room list is a match room: its own layout, the return
// button hidden, and while the match runs the description panel with the clock.
TEST_F(RoomsJourneyTest, AMatchRoomOpensItsOwnLayoutWithTheRunningClock) {
  logIn();
  Packets::SCEnterRoom reply;
  reply.m_nRoomId = 120;
  // The reply is handed to its handler as if it had arrived, with no request sent. The client
  // enters room 120 although the service's list has no such room.
  Packets::SCEnterRoomHandle::Execute(&reply, nullptr);
  SceneRoom* room = SceneRoom::singleton();
  ASSERT_EQ(SceneManager::singleton()->scene(), room);
  EXPECT_EQ(room->sectionName(), SceneRoom::kSectionMatch);
  // The match is set up by hand after entering and before openScene, which lays the room out again
  // with these values.
  room->m_wMatchID = 120;
  room->m_btMatchState = SceneRoom::kMatchRunning;
  // The match began 75 seconds ago. The step of 1100 ms below carries the clock one second
  // further, to 76 seconds, which is shown as 00:01:16.
  room->m_nMatchTime = session->clock().epochSeconds() - 75;
  room->openScene();
  room->showMatchCaption(SceneRoom::kEntryRunningCaption);
  session->step(1100);
  EXPECT_TRUE(room->descPanel()->isVisible());
  EXPECT_FALSE(room->returnButton()->isVisible());
  EXPECT_EQ(room->clockLabel()->getLabel()->getString(), "00:01:16");
  shoot("room-match.png");
}

}  // namespace
