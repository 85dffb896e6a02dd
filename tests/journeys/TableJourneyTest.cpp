#include <gtest/gtest.h>

#include <string>

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "Pending/SceneHall.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/windows/VWindow.h"
#include "src/login/Accounts.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"
#include "support/Journey.h"

namespace {

constexpr const char* kAccount = "tableplayer";
constexpr const char* kPassword = "pass-word";
constexpr int kStepMs = 1000;
constexpr int kHandMs = 600000;

// Whole hands at a table of the practice service, its bots at the other
// seats; the service plays my seat once my turn runs out.
class TableJourneyTest : public journey::Journey {
 protected:
  void logIn(int width, int height) {
    startClient("table", width, height);
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{kAccount, practice::md5Hex(kPassword), "青竹", 1, 0});
    session->step(3000);
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
      bool two = entry.type == 2;
      entry.port = static_cast<std::int16_t>(two ? session->service()->twoPlayer().port()
                                                 : session->service()->fourSeat().port());
    }
    window->m_wPort = session->service()->fourSeat().port();
    window->setAccountText(kAccount);
    window->setPasswordText(kPassword);
    ASSERT_TRUE(session->tapControl("btnStart"));
    session->step(3000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  }

  // Seats my session at a new table of the four-seat server.
  void sitDown() {
    practice::GameServer& server = session->service()->fourSeat();
    practice::GameSession* mine = nullptr;
    server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
    ASSERT_NE(mine, nullptr);
    auto* tables = session->service()->module<practice::TableService>();
    ASSERT_GE(tables->seatPlayer(server, *mine), 0);
  }

  int tilesOfKind(const Json::Value& frame, const std::string& kind) {
    int count = 0;
    for (const Json::Value& tile : frame["tiles"]) {
      count += tile["kind"].asString() == kind ? 1 : 0;
    }
    return count;
  }

  // Steps until a hand is over: the settlement shows.
  bool playUntilSettlement() {
    for (int waited = 0; waited < kHandMs; waited += kStepMs) {
      session->step(kStepMs);
      ScenePlay* table = ScenePlay::singleton();
      if (table != nullptr && table->balance() != nullptr && table->balance()->isVisible()) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(TableJourneyTest, FourSeatsPlayAWholeHandToTheSettlement) {
  logIn(1280, 720);
  sitDown();
  session->step(3000);
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(SceneManager::singleton()->scene(), table);
  session->step(8000);
  Json::Value dealt = frame();
  EXPECT_EQ(dealt["scene"].asString(), "game");
  EXPECT_GT(dealt["tiles"].size(), 40u) << "four hands are on the table";
  shot("table-four-start.png");
  std::fprintf(stderr,
               "DBG back vis %d size %f %f layer vis %d pos %f %f children %zu layerchildren %zu running %p table %p\n",
               table->backWindow()->isVisible(), table->backWindow()->getContentSize().width,
               table->backWindow()->getContentSize().height, table->controlLayer()->isVisible(),
               table->backWindow()->getPositionX(), table->backWindow()->getPositionY(),
               table->backWindow()->getChildren().size(), table->controlLayer()->getChildren().size(),
               (void*)SceneManager::singleton()->scene(), (void*)table);
  ASSERT_TRUE(playUntilSettlement());
  shot("table-four-settlement.png");
}

}  // namespace
