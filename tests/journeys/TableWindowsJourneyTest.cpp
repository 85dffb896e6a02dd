#include <gtest/gtest.h>

#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "Lobby/hall/SceneHall.h"
#include "journeys/support/LobbyJourney.h"
#include "src/login/Accounts.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace {

constexpr const char* kAccount = "windowsplayer";
constexpr const char* kPassword = "pass-word";
constexpr int kStepMs = 250;
constexpr int kHandMs = 600000;

// The piao chooser, the auto-play overlay, the control panel and the
// settlement over a four-seat practice table whose players choose piao.
class TableWindowsJourneyTest : public journey::LobbyJourney {
 protected:
  void logIn(int width, int height) { logInToLobby("tablewindows", width, height, kAccount, kPassword); }

  void sitDownWithPiao() {
    practice::GameServer& server = session->service()->fourSeat();
    practice::GameSession* mine = nullptr;
    server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
    ASSERT_NE(mine, nullptr);
    auto* tables = session->service()->module<practice::TableService>();
    tables->settings().piao = true;
    ASSERT_GE(tables->seatPlayer(server, *mine), 0);
  }

  template <class Done>
  bool stepUntil(Done done, int limitMs) {
    for (int waited = 0; waited < limitMs; waited += kStepMs) {
      session->step(kStepMs);
      if (done()) {
        return true;
      }
    }
    return false;
  }

  void playTheWindows(int width, int height) {
    logIn(width, height);
    sitDownWithPiao();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    ScenePlay* table = nullptr;
    auto piaoShown = [&] {
      table = ScenePlay::singleton();
      return table != nullptr && table->piaoChooser() != nullptr && table->piaoChooser()->isVisible();
    };
    ASSERT_TRUE(stepUntil(piaoShown, 30000));
    session->step(300);
    shot("journey-piao-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnPiao3"));
    EXPECT_FALSE(table->piaoChooser()->isVisible()) << "the chosen stake answers the server";

    ASSERT_TRUE(stepUntil([&] { return table->dealDone(); }, 30000));
    WAutoOutCard* overlay = CommonLayout::singleton()->m_pAutoOutCard.get();
    ASSERT_TRUE(session->tapControl("btnAutoOutCard"));
    ASSERT_TRUE(stepUntil([&] { return overlay->isShown(); }, 5000)) << "the server plays for me";
    session->step(1000);
    shot("journey-autoplay-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnClose"));
    ASSERT_TRUE(stepUntil([&] { return !overlay->isShown(); }, 5000));

    table->controlPanel()->setVisible(true);
    session->step(100);
    shot("journey-controlpanel-" + size + ".png");
    table->controlPanel()->setVisible(false);

    ASSERT_TRUE(stepUntil([&] { return table->balance()->isVisible(); }, kHandMs));
    session->step(WBalance::kAppearMs + 3000);
    shot("journey-settlement-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnContinue"));
    EXPECT_FALSE(table->balance()->isVisible());
  }
};

TEST_F(TableWindowsJourneyTest, At1280x720) { playTheWindows(1280, 720); }
TEST_F(TableWindowsJourneyTest, At1280x800) { playTheWindows(1280, 800); }
TEST_F(TableWindowsJourneyTest, At1024x768) { playTheWindows(1024, 768); }

}  // namespace
