/*
 * Feeds the room scene hand-built server messages by calling their handlers directly, then reads
 * back the scene, the waiting box, the shown dialogs and the marquee. The scenes and the common
 * layout are singletons that outlive a test. SetUp therefore puts the hall back on screen, forgets
 * the last room and match, and takes away dialogs left from before. Time in the match clock comes
 * from the fixture's own clock, which a test moves by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/hall/WMsgBanner.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/Texture.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/COMMANDITEM.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VImage.h"

namespace {

using namespace Packets;

ROOMINFO room(int id, const char* name, int minimum) {
  ROOMINFO info{};
  info.m_nRoomId = static_cast<std::int16_t>(id);
  // The struct starts zeroed and the copy stops one byte short, so a name that is too long is cut
  // and still ends in a zero.
  std::strncpy(info.m_sName, name, sizeof info.m_sName - 1);
  info.m_nRate = 10;
  info.m_nMinGold = minimum;
  info.m_nMaxGold = ROOMINFO::kNoUpperLimit;
  return info;
}

std::string text(VLabelTTF* label) { return label->getLabel()->getString(); }

class SceneRoomTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    std::vector<ROOMINFO> rooms = {room(0, "新手房", 0), room(1, "初级房", 5000)};
    // An enter reply carries only a room number, so the name and rate that the tests expect come
    // from this list.
    SceneHall::singleton()->roomList()->setRoomCount(2, rooms.data());
    scene = SceneRoom::singleton();
    // Makes the first reply of each test count as a room change. Otherwise a test could inherit
    // the room of the one before and take the same-room path.
    scene->m_nRoomIndex = SceneRoom::kNoRoom;
    scene->m_wMatchID = 0;
    scene->m_btMatchState = 0;
    SceneManager::singleton()->changeScene(SceneHall::singleton());
    apptest::takeShownBoxes();
  }

  // Delivers an enter reply for three tables, the middle one in state 7, which becomes the {0, 7,
  // 0} that the table test reads. Negative room numbers survive the cast to 16 bits.
  void reply(std::uint8_t result, int roomId) {
    SCEnterRoom message;
    message.m_btResult = result;
    message.m_nRoomId = static_cast<std::int16_t>(roomId);
    message.m_nTableCount = 3;
    message.m_abTableState[1] = 7;
    SCEnterRoomHandle::Execute(&message, nullptr);
  }

  SceneRoom* scene = nullptr;
};

TEST_F(SceneRoomTest, AnOrdinaryRoomOpensWithItsNameAndRateAndQueuesOnlyWhenTheRoomChanges) {
  SceneHall::singleton()->roomList()->setLastRoomId(1);
  // Old texts are planted so that finding them empty later proves the entry cleared them.
  scene->m_sMatchRule = "前3名晋级";
  scene->m_sMatchRule2 = "打满4局";
  reply(SCEnterRoom::kResultEntered, 1);
  ASSERT_EQ(SceneManager::singleton()->scene(), scene);
  EXPECT_EQ(scene->m_nRoomIndex, 1);
  EXPECT_EQ(scene->m_sMatchRule, "") << "a new room forgets both rule texts";
  EXPECT_EQ(scene->m_sMatchRule2, "");
  EXPECT_EQ(scene->m_sRoomName, "初级房");
  EXPECT_EQ(text(scene->rateLabel()), "倍率: 10");
  EXPECT_EQ(scene->m_abRoomData.size(), 3u);
  EXPECT_EQ(scene->sectionName(), SceneRoom::kSectionRoom);
  // With no gold the queue toggle tells the player to go back.
  EXPECT_EQ(text(scene->roomHint()), "手气值不足，请点击返回按钮进入合适房间继续游戏");

  // The first entry left a hint, so it is blanked here. If the second reply queued again, the text
  // would return.
  scene->showRoomHint("");
  scene->m_btMatchState = SceneRoom::kMatchRunning;
  scene->m_wMatchID = 5;
  scene->m_sMatchRule2 = "打满4局";
  reply(SCEnterRoom::kResultEntered, 1);
  EXPECT_EQ(text(scene->roomHint()), "") << "the same room is not queued again";
  EXPECT_EQ(scene->m_wMatchID, 5) << "the same room keeps its match record";
  EXPECT_EQ(scene->m_sMatchRule2, "打满4局");
}

TEST_F(SceneRoomTest, TheFirstEntryShowsMyOwnHeadPictureOverTheLayoutsPlaceholder) {
  CLIENTUSER user{};
  user.m_nChrId = 4343;
  Player* myself = PlayerManager::Singleton()->newPlayer(&user);
  // The head picture is read from the player's own record, so the test is pointless unless the new
  // player is that one.
  ASSERT_EQ(PlayerManager::Singleton()->Myself(), myself);
  myself->m_sHeadPic = "pic/face/girl2.png";
  reply(SCEnterRoom::kResultEntered, 0);
  ASSERT_EQ(SceneManager::singleton()->scene(), scene);
  platform::Sprite* head = scene->headPicture()->getSprite();
  ASSERT_NE(head, nullptr);
  ASSERT_NE(head->getTexture(), nullptr);
  // Searches inside the texture name, so a folder in front of the path does no harm.
  EXPECT_NE(head->getTexture()->name().find("pic/face/girl2.png"), std::string::npos) << head->getTexture()->name();
  // The manager is shared, so the player is removed or later tests would find it.
  PlayerManager::Singleton()->delPlayer(myself);
}

TEST_F(SceneRoomTest, ARoomIdBelowMinusOneIsARefusalAndAnUnknownResultOnlyClearsTheWaitingBox) {
  CommonLayout::singleton()->showWaiting("正在进入，请稍后...", true);
  reply(SCEnterRoom::kResultEntered, -7);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_EQ(scene->m_nRoomIndex, SceneRoom::kNoRoom) << "no room array was indexed";
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  EXPECT_TRUE(apptest::takeShownBoxes().empty());

  // The first reply closed the box, so it must be up again for the second check to mean anything.
  CommonLayout::singleton()->showWaiting("正在进入，请稍后...", true);
  reply(7, 0);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
}

TEST_F(SceneRoomTest, RefusalsShowTheirDialogs) {
  // The replies below name room 0, which asks for nothing, yet the second text says 5000. That
  // figure belongs to room 1, set here as the last room.
  SceneHall::singleton()->roomList()->setLastRoomId(1);
  struct Case {
    std::uint8_t result;
    std::string text;
  };
  const std::vector<Case> cases = {
      {SCEnterRoom::kResultFull, "本房间游戏人数已满，建议您去其他房间游戏"},
      {SCEnterRoom::kResultTooPoor, "进入本房间需要5000手气,您手气不足，不能进入房间，请充值。"},
      {SCEnterRoom::kResultTooRich, "土豪，你的财富已经超出房间上限了，请移步高倍率房继续游戏。"},
      {SCEnterRoom::kResultNoRoom, "您当前的手气不足以进入任何一个房间，请充值。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    reply(c.result, 0);
    // Taking the boxes also empties the record, so each case finds exactly its own.
    std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_TRUE(shown[0].ok);
    EXPECT_TRUE(shown[0].cancel);
  }
}

TEST_F(SceneRoomTest, RoomMessagesReachTheHintAndTheMarqueeByKind) {
  struct Case {
    int kind;
    bool hint;
    bool marquee;
  };
  // Kind 130 is above 127, so it would miss its case if the byte were read as signed.
  const std::vector<Case> cases = {
      {13, true, true}, {29, true, true}, {30, false, true}, {130, false, true}, {12, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Both outputs are emptied for each case. The hint of kind 29 would otherwise still stand for
    // kind 30, and the marquee of 130 for kind 12.
    scene->showRoomHint("");
    WMsgBanner* banner = CommonLayout::singleton()->msgBanner();
    ASSERT_NE(banner, nullptr);
    banner->clearMsg();
    SCSay message;
    message.m_btKind = static_cast<std::uint8_t>(c.kind);
    // The literal holds one backslash between the lines. The hint turns it into a line break and
    // the marquee drops it.
    std::strcpy(message.m_sText, "第一行\\第二行");
    SCSayHandle::Execute(&message, nullptr);
    EXPECT_EQ(text(scene->roomHint()), c.hint ? "第一行\n第二行" : "");
    EXPECT_EQ(banner->isVisible(), c.marquee);
    if (c.marquee) {
      // The marquee shows the text without the line-break marks.
      ASSERT_GT(banner->textControl()->getLineCount(), 0u);
      EXPECT_EQ(banner->textControl()->getLine(0).front()->text, "第一行第二行");
    }
  }
}

TEST_F(SceneRoomTest, TableStatesOutsideTheRoomChangeNothing) {
  reply(SCEnterRoom::kResultEntered, 0);
  // Valid indexes are 0 to 2, so 3 is the first one past the end.
  for (int index : {-1, 3, 600}) {
    scene->setTableState(index, 0x1234);
  }
  EXPECT_EQ(scene->m_abRoomData, (std::vector<std::uint8_t>{0, 7, 0}));
  scene->setTableState(2, 0x1234);
  EXPECT_EQ(scene->m_abRoomData[2], 0x34) << "the low byte";
}

TEST_F(SceneRoomTest, TheClockShowsDaysOnlyFromOneDayOn) {
  // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(SceneRoom::formatClock(90061), "01天01:01:01");
  EXPECT_EQ(SceneRoom::formatClock(600), "00:10:00");
  EXPECT_EQ(SceneRoom::formatClock(0), "00:00:00");
}

TEST_F(SceneRoomTest, ARestBreakCountsDownFromTenMinutesAndThenUp) {
  reply(SCEnterRoom::kResultEntered, 0);
  scene->m_wMatchID = 5;
  scene->m_btMatchState = SceneRoom::kMatchRunning;
  scene->showMatchCaption(SceneRoom::kEntryRunningCaption);
  ASSERT_TRUE(scene->matchStateLabel()->isVisible());
  EXPECT_EQ(text(scene->matchStateLabel()), "剩余休息时间：");
  scene->updateMatchState();
  EXPECT_EQ(text(scene->clockLabel()), "00:10:00");
  // 601 seconds pass against a break of 600, so the clock is one second over and shows 00:00:01
  // instead of a negative time.
  clock.advance(601000);
  scene->updateMatchState();
  EXPECT_EQ(text(scene->clockLabel()), "00:00:01") << "past the break the clock counts up";

  scene->m_btMatchState = SceneRoom::kMatchSignUp;
  scene->showMatchCaption(SceneRoom::kEntryRunningCaption);
  EXPECT_FALSE(scene->matchStateLabel()->isVisible()) << "a break shows its clock only while running";
}

}  // namespace
