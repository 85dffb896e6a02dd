#include <gtest/gtest.h>

#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "journeys/support/Journey.h"

namespace {

class TableSceneJourney : public journey::Journey {};

// The first request for the table scene can come while the lobby names a
// game type without a table scene of its own (a room server reached
// directly): it still gets the one table scene, which the mahjong types
// then share.
TEST_F(TableSceneJourney, AFirstRequestUnderATypeWithoutATableGetsTheTable) {
  startClient("table-scene");
  ASSERT_TRUE(session->execute("step 1000")["ok"].asBool());
  ASSERT_EQ(SceneGame::sceneOfType(0), nullptr) << "nothing asked for the table before the login";
  SceneHall* hall = SceneHall::singleton();
  hall->m_nGameType = 1;
  SceneGame* table = SceneGame::singleton();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->gameType(), 1);
  EXPECT_EQ(table->getMaxTableSeat(), 4);
  hall->m_nGameType = 0;
  EXPECT_EQ(SceneGame::singleton(), table);
  EXPECT_EQ(table->gameType(), 0);
  // What was made outside a frame is let go by the next one.
  EXPECT_TRUE(session->execute("step 1")["ok"].asBool());
}

}  // namespace
