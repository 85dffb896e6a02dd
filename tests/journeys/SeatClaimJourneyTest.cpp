/*
 * Drives a logged-in client to a four-seat practice table, puts the claim bar, the phrase list and
 * the jackpot panel on screen in turn, and saves a picture of each with the screen size in its
 * name. The fixture seats the player first and keeps the table scene that the picture routine then
 * works on. The same walk runs at four screen sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WCPGBar.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WJackPot.h"
#include "Lobby/hall/SceneHall.h"
#include "VKControls/layer/VUIManager.h"
#include "journeys/support/LobbyJourney.h"
#include "src/login/Accounts.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace {

constexpr const char* kAccount = "claimplayer";
constexpr const char* kPassword = "pass-word";

// The claim bar, its chow choice, the quick phrases and the jackpot at a
// practice table, as they look on each screen shape.
class SeatClaimJourneyTest : public journey::LobbyJourney {
 protected:
  // Seats the player from the service side instead of by taps in the lobby, then steps 11000 ms so
  // that the client can reach the table before the scene is read.
  void sitAtTable(int width, int height) {
    logInToLobby("claims", width, height, kAccount, kPassword);
    // A fatal assertion returns from its own function and no further, so a failed login has to be
    // noticed here before the session is used.
    if (HasFatalFailure()) {
      return;
    }
    practice::GameServer& server = session->service()->fourSeat();
    practice::GameSession* mine = nullptr;
    // The last session visited wins; with none the pointer stays null and the next assertion stops
    // the helper.
    server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
    ASSERT_NE(mine, nullptr);
    ASSERT_GE(session->service()->module<practice::TableService>()->seatPlayer(server, *mine), 0);
    session->step(11000);
    table = ScenePlay::singleton();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->cpgBar(), nullptr);
  }

  void shotsAt(int width, int height) {
    sitAtTable(width, height);
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    WCPGBar* bar = table->cpgBar();

    bar->showQuestEatBar(0x12);
    session->step(40);
    EXPECT_TRUE(bar->isVisible());
    shot("claimbar-" + size + ".png");

    // With 6 as the last tile, the tiles 4, 5 and 7 complete two runs, 4-5-6 and 5-6-7, hence the
    // two choices expected below.
    table::marks().lastTile = 6;
    unsigned char tiles[] = {4, 5, 7};
    bar->selectEatCard(3, tiles, 0, nullptr);
    session->step(40);
    EXPECT_EQ(bar->getChoiceCount(), 2);
    shot("chow-" + size + ".png");
    bar->showQuestEatBar(0);

    WEmotion* panel = table::emotionPanel();
    table->controlLayer()->addControl(panel);
    panel->setVisible(true);
    session->step(40);
    EXPECT_GT(panel->getList()->getCount(), 0);
    shot("emotion-" + size + ".png");
    // Hidden again so that it does not cover the jackpot picture.
    panel->setVisible(false);

    WJackPot* pot = table::jackPotPanel();
    table->controlLayer()->addControl(pot);
    pot->setVisible(true);
    pot->setJackPot(1286400, 3, 1);
    pot->setWinBet("老周", 100, 52000);
    pot->getInfoWindow()->setVisible(true);
    session->step(40);
    shot("jackpot-" + size + ".png");
  }

  ScenePlay* table = nullptr;
};

TEST_F(SeatClaimJourneyTest, ClaimsPhrasesAndJackpotAt1280x720) { shotsAt(1280, 720); }
TEST_F(SeatClaimJourneyTest, ClaimsPhrasesAndJackpotAt1280x800) { shotsAt(1280, 800); }
TEST_F(SeatClaimJourneyTest, ClaimsPhrasesAndJackpotAt960x640) { shotsAt(960, 640); }
TEST_F(SeatClaimJourneyTest, ClaimsPhrasesAndJackpotAt1024x768) { shotsAt(1024, 768); }

}  // namespace
