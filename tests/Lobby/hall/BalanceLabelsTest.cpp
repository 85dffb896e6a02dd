// Kept beside the lobby tests: it builds the lobby and the room scene,
// which take the shared windows onto their own control layers.
#include <gtest/gtest.h>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "ClientCore/text/NumberFormat.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/audio/AudioEngine.h"
#include "VKControls/lists/VLabelTTF.h"

namespace {

// Gives the manager a player with 100 gold and 5 silver. The tests then write to the player's
// record directly and call updateGoldShow(), which has to carry the new values to the labels of
// the open scene.
class BalanceLabelsTest : public apptest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    CLIENTUSER me = apptest::userRecord(1, "me", 0);
    me.m_nGold = 100;
    me.m_nSilver = 5;
    myself = manager->newPlayer(&me);
  }
  void TearDown() override {
    // The room is a singleton: match fields left set would make later tests read match points
    // where they expect gold.
    SceneRoom* room = SceneRoom::singleton();
    room->m_wMatchID = 0;
    room->m_btMatchState = 0;
    room->m_btMatchFlag = 0;
    // Opening the room started its music; later tests start from silence.
    platform::AudioEngine::shared().stopBackgroundMusic();
    PlayerTest::TearDown();
  }

  Player* myself = nullptr;
};

TEST_F(BalanceLabelsTest, TheOpenLobbyShowsTheBalanceAsItChanges) {
  SceneHall* hall = SceneHall::singleton();
  SceneManager::singleton()->changeScene(hall);
  myself->m_User.m_nGold = 123456789;
  myself->m_User.m_nSilver = 4200;
  CommonLayout::singleton()->updateGoldShow();
  // Gold goes through the short format with its own starting amount, silver through the plain
  // money format.
  EXPECT_EQ(hall->goldLabel()->getCaption(), formatNumW(123456789, CommonLayout::kShortGoldFrom, true));
  EXPECT_EQ(hall->silverLabel()->getCaption(), formatMoney(4200, true));
}

TEST_F(BalanceLabelsTest, TheRoomShowsGoldOrTheMatchPointsItsFlagsAskFor) {
  SceneRoom* room = SceneRoom::singleton();
  SceneManager::singleton()->changeScene(room);
  myself->m_User.m_nGold = 777;
  CommonLayout::singleton()->updateGoldShow();
  EXPECT_EQ(room->moneyLabel()->getCaption(), "手气:" + formatMoney(777, true));

  // Match number, running state and points flag are all set before the label is expected to switch
  // from gold to the score.
  room->m_wMatchID = 3;
  room->m_btMatchState = SceneRoom::kMatchRunning;
  room->m_btMatchFlag = SceneRoom::kMatchFlagPoints;
  myself->m_nMatchScore = 42;
  CommonLayout::singleton()->updateGoldShow();
  EXPECT_EQ(room->moneyLabel()->getCaption(), "积分:42");
}

// With the manager emptied there is no balance to show, so the marker caption must survive the
// update.
TEST_F(BalanceLabelsTest, BeforeLoginNothingIsRewritten) {
  SceneHall* hall = SceneHall::singleton();
  SceneManager::singleton()->changeScene(hall);
  hall->goldLabel()->setCaption("kept");
  emptyManager();
  CommonLayout::singleton()->updateGoldShow();
  EXPECT_EQ(hall->goldLabel()->getCaption(), "kept");
}

}  // namespace
