/*
 * Builds a seat's face and the player details panel from small layouts made in code and checks
 * what they show. A face is read from its layout first and given its player second; text and fades
 * are then checked after a draw, where the per-frame refresh takes place. What appears depends on
 * shared state, namely the room's match id and flags, the game type and the leaderboard, so the
 * fixtures reset the room and a test sets its own case before showing the player. The panel's
 * tests go through showPlayer(), which opens, switches or closes it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "GAME/messages/TableContext.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/table/TableGameType.h"
#include "GAME/widgets/WGameGift.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "VKControls/support/ToolkitHarness.h"

using platform::Dictionary;
using platform::Point;
using platform::Ref;

namespace {

class SeatFaceTest : public vktest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    overlay = Ref<platform::Node>(platform::Node::create());
    // The back window is set before a face is made, because a chat bubble is moved onto it when
    // shown.
    table::setBackWindow(overlay.get());
    SceneRoom::singleton()->m_wRoomFlags = 0;
    table::setGameType(table::kGameFourSeat);
    SceneRoom::singleton()->m_wMatchID = 0;
    CLIENTUSER user = {};
    std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", "青竹");
    user.m_nGold = 1286400;
    player = Ref<Player>::adopt(Player::create(&user));
    player->m_nSeatIndex = 1;
    player->m_nMatchScore = 730;
    PlayerManager::Singleton()->m_apSeat[1] = player.get();
  }
  void TearDown() override {
    // The table lets go of the overlay while it still exists; it is destroyed later, together with
    // the fixture.
    table::setBackWindow(nullptr);
    SceneRoom::singleton()->m_wRoomFlags = 0;
    PlayerManager::Singleton()->m_apSeat[1] = nullptr;
    SceneRoom::singleton()->m_wMatchID = 0;
    table::setGameType(table::kGameFourSeat);
    ToolkitTest::TearDown();
  }

  // Makes the smallest layout the tests need. Without gold the section is left out altogether, and
  // x puts the face on the left (20) or the right (720) of the table. The child positions are
  // offsets from the face.
  Ref<Dictionary> faceLayout(bool gold, const char* x = "20") {
    Ref<Dictionary> face = Dictionary::make();
    face->set("pos", std::string("{") + x + ",300}");
    face->set("size", "{100,120}");
    if (gold) {
      Ref<Dictionary> label = Dictionary::make();
      label->set("pos", "{0,0}");
      label->set("size", "{100,24}");
      face->set("gold", label.get());
    }
    for (int i = 0; i < 7; ++i) {
      face->set("iconPos" + std::to_string(i), "{" + std::to_string(i * 20) + ",130}");
    }
    face->set("crownFilename", "crown%d.png");
    Ref<Dictionary> chat = Dictionary::make();
    chat->set("pos", "{10,120}");
    chat->set("size", "{60,40}");
    face->set("wChatBack", chat.get());
    Ref<Dictionary> root = Dictionary::make();
    root->set("face", face.get());
    return root;
  }

  Ref<WMJPlayerFace> makeFace(bool gold, const char* x = "20") {
    Ref<WMJPlayerFace> face = WMJPlayerFace::create();
    face->readFromPlist(faceLayout(gold, x).get(), "face");
    face->setPlayer(player.get());
    return face;
  }

  void draw(WMJPlayerFace* face) {
    platform::DrawList list;
    platform::DrawContext::current().begin(&list);
    face->visit();
    platform::DrawContext::current().end();
  }

  Ref<Player> player;
  Ref<platform::Node> overlay;
};

TEST_F(SeatFaceTest, GoldOrMatchPointsFollowTheRoom) {
  Ref<WMJPlayerFace> plain = makeFace(false);
  EXPECT_EQ(plain->getGoldLabel(), nullptr);
  draw(plain.get());  // the per-frame refresh has nothing to show

  Ref<WMJPlayerFace> face = makeFace(true);
  draw(face.get());
  EXPECT_EQ(face->getGoldLabel()->getCaption(), formatMoney(1286400, true));
  SceneRoom::singleton()->m_wMatchID = 120;
  // The player is set again after the match id changes, and the draw then shows the match score
  // from SetUp in place of the gold.
  face->setPlayer(player.get());
  draw(face.get());
  EXPECT_EQ(face->getGoldLabel()->getCaption(), "730");
}

// The table lays every face out again when the game type changes its
// layout section: nothing of the last layout's gold may stay behind.
TEST_F(SeatFaceTest, LayingOutAgainReplacesTheGoldParts) {
  Ref<Dictionary> layout = faceLayout(true);
  Dictionary* face = layout->dictionary("face");
  Ref<Dictionary> back = Dictionary::make();
  back->set("pos", "{0,0}");
  back->set("size", "{100,24}");
  face->set("wGoldBack", back.get());
  Ref<Dictionary> icon = Dictionary::make();
  icon->set("pos", "{0,0}");
  icon->set("size", "{20,20}");
  face->set("wgoldicon", icon.get());
  Ref<WMJPlayerFace> seat = WMJPlayerFace::create();
  seat->readFromPlist(layout.get(), "face");
  // The second read is the point of the test: parts that piled up would give the gold back four
  // children instead of two.
  seat->readFromPlist(layout.get(), "face");
  ASSERT_NE(seat->getGoldLabel(), nullptr);
  EXPECT_EQ(seat->getGoldBack()->getChildrenCount(), 2u) << "one icon and one label";
  EXPECT_EQ(seat->getGoldLabel()->getParent(), seat->getGoldBack());

  // The gold back still exists after this read but hangs under no parent, while the label is null.
  // The draw at the end must cope with both.
  seat->readFromPlist(faceLayout(false).get(), "face");
  EXPECT_EQ(seat->getGoldLabel(), nullptr);
  EXPECT_EQ(seat->getGoldBack()->getParent(), nullptr) << "a layout without gold shows none";
  seat->setPlayer(player.get());
  draw(seat.get());
}

// The avatar's frame covers the face; a touch on it is the face's own, so
// that it opens the player's details.
TEST_F(SeatFaceTest, ATouchOnTheAvatarIsTheFacesOwn) {
  Ref<Dictionary> layout = faceLayout(true);
  Ref<Dictionary> frame = Dictionary::make();
  frame->set("pos", "{0,0}");
  frame->set("size", "{100,120}");
  layout->dictionary("face")->set("headFrame", frame.get());
  Ref<WMJPlayerFace> face = WMJPlayerFace::create();
  face->readFromPlist(layout.get(), "face");
  face->setPlayer(player.get());
  // The face covers 20 to 120 across and 300 to 420 up, so this is its centre, which the frame
  // covers too.
  ASSERT_TRUE(face->onTouchBegan(Point{70, 360}));
  EXPECT_EQ(VControl::getLastSelectControl(), face.get());
}

TEST_F(SeatFaceTest, ARankBadgeShowsForAPlaceInTheRanking) {
  Ref<WMJPlayerFace> face = makeFace(true);
  VWindow* badge = face->getRankWindow();
  EXPECT_FALSE(badge->isVisible());
  face->setMatchOrd(2);
  EXPECT_TRUE(badge->isVisible());
  EXPECT_FLOAT_EQ(badge->getScale(), 0.7f);
  // Zero means no place, so it has to hide a badge that an earlier place has shown.
  face->setMatchOrd(0);
  EXPECT_FALSE(badge->isVisible()) << "no place, no badge";
}

TEST_F(SeatFaceTest, NicknameHiddenWhenTheRoomSaysSo) {
  EXPECT_EQ(makeFace(true)->getNameLabel()->getCaption(), "青竹");
  // The flag is set before a new face is made, so the face gets its player under the new rule. The
  // caption is then a fixed text and not the nickname.
  SceneRoom::singleton()->m_wRoomFlags = SceneRoom::kHideNicknames;
  EXPECT_EQ(makeFace(true)->getNameLabel()->getCaption(), "昵称已隐藏");
  Ref<WMJPlayerFace> empty = makeFace(true);
  empty->setPlayer(nullptr);
  EXPECT_FALSE(empty->isVisible());
}

TEST_F(SeatFaceTest, ChatBubbleOpensLeftOnTheRightAndFades) {
  EXPECT_EQ(makeFace(true)->getChatBack()->getAnchorPoint(), (Point{0, 0}));
  Ref<WMJPlayerFace> face = makeFace(true, "720");
  VWindow* bubble = face->getChatBack();
  // On the right the bubble hangs from its top right corner, so it grows inwards. Its place is the
  // face's plus the layout's offset: 720 + 10 = 730 and 300 + 120 = 420.
  EXPECT_EQ(bubble->getAnchorPoint(), (Point{1, 1}));
  EXPECT_EQ(bubble->getPosition(), (Point{730, 420}));

  face->showChat("快点出牌");
  EXPECT_EQ(bubble->getParent(), overlay.get()) << "the bubble goes on the table's back window";
  // The bubble follows the width of its text, with 20 units in all added for the margins.
  EXPECT_EQ(bubble->getContentSize().width, face->getChatLabel()->getContentSize().width + 20);
  advance(4000);
  face->showChat("再来");  // restarts the five seconds
  // Nine seconds have passed since the first text but five since the second, so the bubble is
  // still full. One second later it is at 128, about half of 255, and after another it is at 0:
  // the fade takes two seconds.
  advance(5000);
  draw(face.get());
  EXPECT_TRUE(face->isChatShown());
  EXPECT_EQ(bubble->getOpacity(), 255);
  advance(1000);
  draw(face.get());
  EXPECT_FALSE(face->isChatShown());
  EXPECT_EQ(bubble->getOpacity(), 128);
  advance(1000);
  draw(face.get());
  EXPECT_EQ(bubble->getOpacity(), 0);
}

TEST_F(SeatFaceTest, IconsTakeTheNextPlaceUpToSevenAndShowingClearsThem) {
  Ref<WMJPlayerFace> face = makeFace(true);
  face->addIcon("zhuang.png");
  face->addIcon("niao.png");
  ASSERT_EQ(face->getIconCount(), 2);
  // Icon places are offsets from the face: 20 + 0 and 300 + 130 for the first, 20 further right
  // for the second.
  EXPECT_EQ(face->getIcon(0)->getPosition(), (Point{20, 430}));
  EXPECT_EQ(face->getIcon(1)->getPosition(), (Point{40, 430}));
  // Two icons are there already, so these six make eight, one more than the layout has places for.
  for (int i = 0; i < 6; ++i) {
    face->addIcon("pao.png");
  }
  EXPECT_EQ(face->getIconCount(), 7) << "an eighth icon is ignored";
  face->setVisible(true);
  EXPECT_EQ(face->getIconCount(), 0);
}

TEST_F(SeatFaceTest, TotalFanAndTingFlagOnlyInTheTwoPlayerGame) {
  Ref<WMJPlayerFace> face = makeFace(true);
  face->setTotalFan(6);
  face->setTingFlag(true);
  EXPECT_FALSE(face->getTotalFanWindow()->isVisible());
  EXPECT_FALSE(face->getTingFlag()->isVisible());
  table::setGameType(table::kGameTwoPlayer);
  // Both values are set again after the switch, because the calls made in the four-seat game
  // showed nothing.
  face->setTotalFan(6);
  face->setTingFlag(true);
  EXPECT_TRUE(face->getTotalFanWindow()->isVisible());
  EXPECT_EQ(face->getTotalFanLabel()->getCaption(), "6");
  EXPECT_TRUE(face->getTingFlag()->isVisible());
  face->setTotalFan(0);
  EXPECT_FALSE(face->getTotalFanWindow()->isVisible());
}

TEST_F(SeatFaceTest, CrownForLeaderboardPlacesOutsideMatches) {
  picture("crown2.png", 30, 20);
  CommonLayout* common = CommonLayout::singleton();
  ASSERT_NE(common, nullptr);
  Ref<WLeaderboard> leaderboard(WLeaderboard::create());
  // Rows are parted by a bar and fields by commas. The first row carries the seated player's
  // nickname and a leading 2, which fits crown2.png from the layout's crown%d.png.
  WLeaderboard::loadLeaderboard("2,0,青竹,5000,0,1|9,0,白鹭,800,0,0", leaderboard->m_vWkGold);
  common->m_pLeaderboard = leaderboard;
  common->m_bHasLeaderboard = true;
  Ref<WMJPlayerFace> face = makeFace(true);
  EXPECT_TRUE(face->getCrown()->isVisible());
  SceneRoom::singleton()->m_wMatchID = 100;
  // Setting the player again makes the face look at the match id, now not zero, and hide the
  // crown.
  face->setPlayer(player.get());
  EXPECT_FALSE(face->getCrown()->isVisible());
  // The layout object is shared, so the leaderboard is taken out again before other tests make
  // faces.
  common->m_pLeaderboard = nullptr;
  common->m_bHasLeaderboard = false;
}

}  // namespace

namespace {

// Works on one panel whose layout names nothing but the medal picture. The players are made on the
// spot with chosen statistics, so the expected texts can be worked out by hand.
class PlayerInfoTest : public vktest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    SceneRoom::singleton()->m_wMatchID = 0;
    SceneRoom::singleton()->m_btMatchState = 0;
    info = WPlayerInfo::create();
    Ref<Dictionary> buff = Dictionary::make();
    buff->set("sBuffFile", "medal%d.png");
    Ref<Dictionary> section = Dictionary::make();
    section->set("wBuff", buff.get());
    Ref<Dictionary> root = Dictionary::make();
    root->set("WPlayerInfo", section.get());
    info->readFromPlist(root.get(), "WPlayerInfo");
  }
  void TearDown() override {
    // The panel is hidden before the shared room and ranking are reset, so it is not left open on
    // a player whose test has ended.
    info->setVisible(false);
    SceneRoom::singleton()->m_wMatchID = 0;
    SceneRoom::singleton()->m_btMatchState = 0;
    WMatchPlayerList::singleton()->clearMatchPlayers();
    ToolkitTest::TearDown();
  }

  Ref<GamePlayer> player(const char* nickname, int wins, int others, int medal = 0) {
    CLIENTUSER user = {};
    std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", nickname);
    // Wins and other results go into two separate counters; their sum is the number of games the
    // panel divides by.
    user.m_anStats[CLIENTUSER::kStatFirstResult] = wins;
    user.m_anStats[CLIENTUSER::kStatFirstResult + 2] = others;
    user.m_wMedal = static_cast<std::uint16_t>(medal);
    return Ref<GamePlayer>::adopt(GamePlayer::create(&user));
  }

  Ref<WPlayerInfo> info;
};

TEST_F(PlayerInfoTest, SameFaceTogglesAndAnotherFaceSwitches) {
  Ref<GamePlayer> a = player("小满", 3, 5);
  Ref<GamePlayer> b = player("老周", 0, 0);
  info->showPlayer(a.get(), Point{100, 200});
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(info->getPosition(), (Point{100, 200}));
  EXPECT_EQ(WGameGift::singleton()->shownPlayer(), a.get());
  // The same player again closes the panel and clears the shown player, which is why the third
  // call opens it once more. A different player switches the open panel without closing it.
  info->showPlayer(a.get(), Point{100, 200});
  EXPECT_FALSE(info->isVisible());
  EXPECT_EQ(info->getShownPlayer(), nullptr);
  info->showPlayer(a.get(), Point{100, 200});
  EXPECT_TRUE(info->isVisible());
  info->showPlayer(b.get(), Point{300, 200});
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(info->getShownPlayer(), b.get());
  EXPECT_EQ(info->label("lbNikeName")->getCaption(), "老周");
}

TEST_F(PlayerInfoTest, WinRateAndMedal) {
  Ref<GamePlayer> counted = player("小满", 3, 5, 2);
  info->showPlayer(counted.get(), Point{});
  // 3 wins and 5 other results make 8 games, and 3 / 8 is 37.50%.
  EXPECT_EQ(info->label("lbWinPercent")->getCaption(), "37.50% (3/8)");
  EXPECT_EQ(info->label("lbBuffDes")->getCaption(), "银牌达人：赢牌时可获得更多手气！");
  Ref<GamePlayer> none = player("老周", 0, 0);
  info->showPlayer(none.get(), Point{});
  // With no games there is nothing to divide by, so a text stands in for the rate. Without a medal
  // the picture is hidden and the description is a single space.
  EXPECT_EQ(info->label("lbWinPercent")->getCaption(), "不统计");
  EXPECT_FALSE(info->getBuffImage()->isVisible());
  EXPECT_EQ(info->label("lbBuffDes")->getCaption(), " ");
}

TEST_F(PlayerInfoTest, MedalPictureCountsDownFromEight) {
  // Medal 2 uses picture 8 - 2 = 6, which is put in place before showPlayer() so that the panel
  // can find it.
  picture("medal6.png", 40, 40);
  Ref<GamePlayer> silver = player("小满", 1, 1, 2);
  info->showPlayer(silver.get(), Point{});
  EXPECT_TRUE(info->getBuffImage()->isVisible());
  EXPECT_TRUE(info->getBuffImage()->getSprite() != nullptr);
}

TEST_F(PlayerInfoTest, RunningMatchTakesPointsFromTheRanking) {
  SceneRoom::singleton()->m_wMatchID = 120;
  SceneRoom::singleton()->m_btMatchState = SceneRoom::kMatchRunning;
  // The ranking entry has just a nickname and a score, so the nickname is what ties it to the
  // player. It must be in the list before the panel is shown.
  MATCHPLAYERORD ranked = {};
  std::snprintf(ranked.m_sNickName, sizeof ranked.m_sNickName, "%s", "小满");
  ranked.m_nScore = 4200;
  WMatchPlayerList::singleton()->addMatchPlayer(&ranked);
  Ref<GamePlayer> a = player("小满", 1, 1);
  info->showPlayer(a.get(), Point{});
  // The ranking's score is also written to the player, not merely shown in the label.
  EXPECT_EQ(a->m_nMatchScore, 4200);
  EXPECT_EQ(info->label("lbMatchPoint")->getCaption(), "4200");
}

TEST_F(PlayerInfoTest, OutsideTouchAndCloseButtonHideIt) {
  Ref<GamePlayer> a = player("小满", 1, 1);
  info->showPlayer(a.get(), Point{});
  info->onControlNeedClose(info.get());
  EXPECT_FALSE(info->isVisible());
  info->showPlayer(a.get(), Point{});
  // The handler is called without a sender, so it must not depend on one.
  info->onBtnCloseClick(nullptr, Point{});
  EXPECT_FALSE(info->isVisible());
}

}  // namespace
