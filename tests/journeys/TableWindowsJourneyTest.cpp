/*
 * Takes one client from the login to the settlement of a single four-seat practice hand, and looks
 * at each table window when the game brings it up or a tap opens it. The stages depend on each
 * other: the piao stake has to be answered before the dice and the deal are waited for, and a
 * window is put away before the next one is tapped. Waiting is done by stepping the session in
 * small slices and asking again, so the limits count stepped milliseconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/HintSprite.h"
#include "GAME/widgets/VDiceSprite.h"
#include "GAME/widgets/WEmotion.h"
#include "Lobby/hall/SceneHall.h"
#include "journeys/support/LobbyJourney.h"
#include "src/login/Accounts.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace {

constexpr const char* kAccount = "windowsplayer";
constexpr const char* kPassword = "pass-word";
constexpr int kStepMs = 250;
// Covers the rest of a whole hand: 600000 ms in slices of 250 ms is at most 2400 steps.
constexpr int kHandMs = 600000;

// The piao chooser, the auto-play overlay, the control panel and the
// settlement over a four-seat practice table whose players choose piao.
class TableWindowsJourneyTest : public journey::LobbyJourney {
 protected:
  void logIn(int width, int height) { logInToLobby("tablewindows", width, height, kAccount, kPassword); }

  // Switches piao on before taking the seat, so that the hand starting there asks for the stake.
  // The loop keeps the last session it visits, which is mine because this client is the one that
  // logged in; with no session the pointer stays null and the assertion ends the helper.
  void sitDownWithPiao() {
    practice::GameServer& server = session->service()->fourSeat();
    practice::GameSession* mine = nullptr;
    server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
    ASSERT_NE(mine, nullptr);
    auto* tables = session->service()->module<practice::TableService>();
    tables->settings().piao = true;
    ASSERT_GE(tables->seatPlayer(server, *mine), 0);
  }

  // Steps first and asks afterwards, so the condition is first tested after 250 ms. A limit of
  // 5000 allows 20 tries; one that is no multiple of 250 is rounded up to the next slice, and a
  // limit of 0 returns false without asking.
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

  // The first child of the table's back window of one kind, or null.
  template <class Kind>
  static Kind* onTheTable(ScenePlay* table) {
    // A missing table or back window counts as "not found", so this can be polled while the scene
    // is still being built.
    if (table == nullptr || table->backWindow() == nullptr) {
      return nullptr;
    }
    // Looks at direct children only, not deeper. The pointer is borrowed from the window's child
    // list, so look it up again after stepping.
    for (const auto& child : table->backWindow()->getChildren()) {
      if (auto* found = dynamic_cast<Kind*>(child.get())) {
        return found;
      }
    }
    return nullptr;
  }

  bool tapControlOf(VControl* control) {
    platform::Point at = control->getWorldPosition();
    platform::Size size = control->getContentSize();
    return run("tap " + std::to_string(at.x + size.width / 2) + " " + std::to_string(at.y + size.height / 2));
  }

  // The pop-up of a seat face opens beside it with that player's details,
  // and a second touch on the same face closes it.
  void lookAtAPlayer(ScenePlay* table, const std::string& size) {
    // The seat number here and the name "playerFace1" below must mean the same seat, or the tap
    // and the pop-up would not belong together.
    WMJPlayerFace* face = table->seatFace(1);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(session->tapControl("playerFace1"));
    session->step(300);
    WPlayerInfo* info = table->playerInfo();
    ASSERT_TRUE(info->isVisible());
    EXPECT_FALSE(info->label("lbNikeName")->getCaption().empty());
    EXPECT_GT(info->getContentSize().width, 0) << "the pop-up has its layout";
    shot("journey-playerinfo-" + size + ".png");
    ASSERT_TRUE(session->tapControl("playerFace1"));
    session->step(300);
    EXPECT_FALSE(info->isVisible());
  }

  void openThePhrases(const std::string& size) {
    ASSERT_TRUE(session->tapControl("btnEmotion"));
    session->step(500);
    WEmotion* panel = CommonLayout::singleton()->m_pEmotion.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_GT(panel->getList()->getCount(), 0);
    shot("journey-emotion-" + size + ".png");
    // Hidden directly instead of by choosing a phrase, so that the panel does not stay over the
    // controls tapped next.
    panel->setVisible(false);
  }

  void playTheWindows(int width, int height) {
    logIn(width, height);
    sitDownWithPiao();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    ScenePlay* table = nullptr;
    // Also stores the table for all later stages, through the captured reference. The null tests
    // come first because the scene and its chooser may not exist on the early tries.
    auto piaoShown = [&] {
      table = ScenePlay::singleton();
      return table != nullptr && table->piaoChooser() != nullptr && table->piaoChooser()->isVisible();
    };
    ASSERT_TRUE(stepUntil(piaoShown, 30000));
    session->step(300);
    shot("journey-piao-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnPiao3"));
    // Checked without a step in between: the tap itself has to hide the chooser.
    EXPECT_FALSE(table->piaoChooser()->isVisible()) << "the chosen stake answers the server";

    ASSERT_TRUE(stepUntil([&] { return onTheTable<VDiceSprite>(table) != nullptr; }, 30000));
    session->step(1200);
    // Searched again because the 1200 ms just stepped could have removed the sprite found by the
    // wait.
    VDiceSprite* dice = onTheTable<VDiceSprite>(table);
    ASSERT_NE(dice, nullptr);
    EXPECT_TRUE(dice->isLanded());
    EXPECT_NE(dice->getDie1(), nullptr) << "the dice found their pictures";
    shot("journey-dice-" + size + ".png");

    ASSERT_TRUE(stepUntil([&] { return table->dealDone(); }, 30000));
    lookAtAPlayer(table, size);
    openThePhrases(size);
    ASSERT_TRUE(stepUntil([&] { return onTheTable<HintSprite>(table) != nullptr; }, 60000))
        << "a new player's first discards are hinted";
    session->step(1100);
    shot("journey-discardhint-" + size + ".png");
    WAutoOutCard* overlay = CommonLayout::singleton()->m_pAutoOutCard.get();
    ASSERT_TRUE(session->tapControl("btnAutoOutCard"));
    // Polled, since the overlay follows the server's answer and not the tap alone; closing it
    // below is waited for in the same way.
    ASSERT_TRUE(stepUntil([&] { return overlay->isShown(); }, 5000)) << "the server plays for me";
    session->step(1000);
    shot("journey-autoplay-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnClose"));
    ASSERT_TRUE(stepUntil([&] { return !overlay->isShown(); }, 5000));

    table->controlPanel()->setVisible(true);
    session->step(100);
    shot("journey-controlpanel-" + size + ".png");
    table->controlPanel()->setVisible(false);

    // No more taps are made for my seat after auto-play is closed, so the hand has to reach its
    // end without them, hence the long limit.
    ASSERT_TRUE(stepUntil([&] { return table->balance()->isVisible(); }, kHandMs));
    session->step(WBalance::kAppearMs + 3000);
    shot("journey-settlement-" + size + ".png");
    ASSERT_TRUE(session->tapControl("btnContinue"));
    EXPECT_FALSE(table->balance()->isVisible());
  }
};

// The same road at three screen shapes, 16:9, 16:10 and 4:3; the size is part of each picture's
// name, so the runs do not overwrite each other.
TEST_F(TableWindowsJourneyTest, At1280x720) { playTheWindows(1280, 720); }
TEST_F(TableWindowsJourneyTest, At1280x800) { playTheWindows(1280, 800); }
TEST_F(TableWindowsJourneyTest, At1024x768) { playTheWindows(1024, 768); }

}  // namespace
