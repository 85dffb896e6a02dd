#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "GAME/messages/TableContext.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "Pending/SceneRoom.h"
#include "Pending/SeatFaceHooks.h"
#include "Pending/TableContext.h"
#include "VKControls/support/ToolkitHarness.h"

using platform::Dictionary;
using platform::Point;
using platform::Ref;

namespace {

class SeatFaceTest : public vktest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    pending::seatFaceState() = pending::SeatFaceState();
    pending::seatFaceState().overlay = Ref<platform::Node>(platform::Node::create());
    pending::setTableGameType(table::kGameFourSeat);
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
    PlayerManager::Singleton()->m_apSeat[1] = nullptr;
    SceneRoom::singleton()->m_wMatchID = 0;
    pending::seatFaceState() = pending::SeatFaceState();
    pending::setTableGameType(table::kGameFourSeat);
    ToolkitTest::TearDown();
  }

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
};

TEST_F(SeatFaceTest, GoldOrMatchPointsFollowTheRoom) {
  Ref<WMJPlayerFace> plain = makeFace(false);
  EXPECT_EQ(plain->getGoldLabel(), nullptr);
  draw(plain.get());  // the per-frame refresh has nothing to show

  Ref<WMJPlayerFace> face = makeFace(true);
  draw(face.get());
  EXPECT_EQ(face->getGoldLabel()->getCaption(), formatMoney(1286400, true));
  SceneRoom::singleton()->m_wMatchID = 120;
  face->setPlayer(player.get());
  draw(face.get());
  EXPECT_EQ(face->getGoldLabel()->getCaption(), "730");
}

TEST_F(SeatFaceTest, NicknameHiddenWhenTheRoomSaysSo) {
  EXPECT_EQ(makeFace(true)->getNameLabel()->getCaption(), "青竹");
  pending::seatFaceState().nicknamesHidden = true;
  EXPECT_EQ(makeFace(true)->getNameLabel()->getCaption(), "昵称已隐藏");
  Ref<WMJPlayerFace> empty = makeFace(true);
  empty->setPlayer(nullptr);
  EXPECT_FALSE(empty->isVisible());
}

TEST_F(SeatFaceTest, ChatBubbleOpensLeftOnTheRightAndFades) {
  EXPECT_EQ(makeFace(true)->getChatBack()->getAnchorPoint(), (Point{0, 0}));
  Ref<WMJPlayerFace> face = makeFace(true, "720");
  VWindow* bubble = face->getChatBack();
  EXPECT_EQ(bubble->getAnchorPoint(), (Point{1, 1}));
  EXPECT_EQ(bubble->getPosition(), (Point{730, 420}));

  face->showChat("快点出牌");
  EXPECT_EQ(bubble->getParent(), pending::seatFaceState().overlay.get());
  EXPECT_EQ(bubble->getContentSize().width, face->getChatLabel()->getContentSize().width + 20);
  advance(4000);
  face->showChat("再来");  // restarts the five seconds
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
  EXPECT_EQ(face->getIcon(0)->getPosition(), (Point{20, 430}));
  EXPECT_EQ(face->getIcon(1)->getPosition(), (Point{40, 430}));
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
  pending::setTableGameType(table::kGameTwoPlayer);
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
  pending::seatFaceState().leaderboards = true;
  pending::seatFaceState().leaderboardPlaces["青竹"] = 2;
  Ref<WMJPlayerFace> face = makeFace(true);
  EXPECT_TRUE(face->getCrown()->isVisible());
  SceneRoom::singleton()->m_wMatchID = 100;
  face->setPlayer(player.get());
  EXPECT_FALSE(face->getCrown()->isVisible());
}

}  // namespace
