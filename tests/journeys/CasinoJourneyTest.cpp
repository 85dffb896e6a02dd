/*
 * Plays the casino's slot machines and blackjack from the tap to the booked gold. A test logs a
 * new account in, fixes the outcome by stacking win types or a deck in the practice service, and
 * then presses the client's own buttons through the drive session. The service runs in the same
 * process, so the gold in its store can be compared with the gold the client shows. Time passes by
 * stepping the session, and a wait is a row of steps with a limit. Stacking has to come before the
 * start button, and login before both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/casino/PokerRanker.h"
#include "Lobby/casino/WBlackJack.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/casino/WMiniTiger.h"
#include "Lobby/casino/WTiger.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WChooseRoom.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"
#include "journeys/support/LobbyJourney.h"
#include "src/Store.h"
#include "src/casino/CasinoGames.h"
#include "src/login/Accounts.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace {

constexpr const char* kPassword = "pass-word";
constexpr std::int64_t kRichGold = 5000000;
constexpr int kStepMs = 100;

// Cards of blackjack as the service deals them: point 1 the three to 12 the
// ace, 13 the two; colour 0 to 3.
std::uint8_t card(int point, int colour) { return static_cast<std::uint8_t>(point << 4 | colour); }
// From the three up to the ace a point is the card's rank less two, so the ten is 8 and the king
// 11, while the two comes last as 13. The point fills the high four bits: card(kTen, 2) is 8 << 4
// | 2, or 0x82.
constexpr int kTwo = 13, kThree = 1, kFive = 3, kSix = 4, kSeven = 5, kEight = 6, kNine = 7, kTen = 8, kKing = 11,
              kAce = 12;

// The account id and the casino pointer are filled in by logInRich, so a test calls it before the
// other helpers. The casino belongs to the session's service and must not be used after the
// session has gone.
class CasinoJourneyTest : public journey::LobbyJourney {
 protected:
  // Starts the client first, because the account is created in the store of the service that comes
  // with the session. The password is stored as its MD5 and typed in plain at the login form.
  void logInRich(const std::string& name, int width, int height, std::int64_t gold = kRichGold) {
    startClient(name, width, height);
    practice::Accounts accounts(session->service()->store());
    std::optional<practice::Account> made =
        accounts.create(practice::NewAccount{name, practice::md5Hex(kPassword), "青竹", 1, 0});
    ASSERT_TRUE(made);
    // The gold is written before the login, so the client receives the wanted amount with its
    // player data and both sides start out equal.
    practice::Statement give = session->service()->store().prepare("UPDATE accounts SET gold = ? WHERE id = ?");
    give.bind(1, gold).bind(2, made->id);
    ASSERT_TRUE(give.run());
    accountId = made->id;
    session->step(3000);
    ASSERT_TRUE(submitLogin(name, kPassword));
    session->step(3000);
    ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
    // The gift window, when it comes up, would lie over the hall and take the taps meant for it.
    journey::closeFreeGiftWhenShown(*session);
    casino = session->service()->module<practice::CasinoGames>();
    ASSERT_NE(casino, nullptr);
  }

  // Reads the store anew at each call, so a value kept from before a game can be compared with one
  // taken after it. The account must exist, as the result is used without a check.
  std::int64_t storedGold() { return practice::Accounts(session->service()->store()).byId(accountId)->gold; }
  // This is the client's own copy, which changes when the client books a result and not when the
  // service does.
  int shownGold() { return PlayerManager::Singleton()->Myself()->m_User.m_nGold; }

  // Steps first and asks afterwards, so a condition that already holds still costs one step of 100
  // ms, and a limit of 0 gives false without asking. The limit is rounded up to whole steps: 250
  // allows three, or 300 ms.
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

  WTiger* openTiger() {
    CommonLayout::singleton()->showTiger();
    // Leaves time for the machine's set-up, such as its highest stake, to come from the service
    // before a test reads it.
    session->step(500);
    return CommonLayout::singleton()->m_pTiger.get();
  }

  // One spin of the lobby machine on the stacked win type; the hand the reels
  // rest on is judged by the independent ranker.
  void spinFor(WTiger* tiger, int winType) {
    // One win type is stacked for one spin. The gold and the pool are read before the press, since
    // both change once the service has played it.
    casino->stackWinTypes({winType});
    std::int64_t before = storedGold();
    std::int64_t poolBefore = casino->pool();
    ASSERT_TRUE(session->tapControl("btnStart"));
    ASSERT_TRUE(tiger->isWaiting());
    // A second press while the spin is asked for sends nothing more.
    session->tapControl("btnStart");
    ASSERT_TRUE(stepUntil([&] { return tiger->isRunning(); }, 3000));
    // Running covers the turning reels only, while waiting begins at the press and lasts until the
    // game is over. The wait for running to begin must come first, otherwise this one would
    // succeed before the reels had started.
    ASSERT_TRUE(stepUntil([&] { return !tiger->isRunning(); }, 20000));
    std::vector<std::uint8_t> shown;
    for (int reel = 0; reel < SlotReels::kReels; ++reel) {
      shown.push_back(tiger->reels().middleCard(reel));
    }
    EXPECT_EQ(pokerranker::rank(shown), winType) << "the reels rest on a hand of the server's win type";
    // The gold is compared only after the game over, because the winnings may not have reached the
    // shown gold when the reels stop.
    ASSERT_TRUE(stepUntil([&] { return !tiger->isWaiting(); }, 5000));
    // The stake counts against the win: a lost spin at 100000 gives -100000. The cast makes the
    // whole sum 64 bits wide.
    std::int64_t paid = static_cast<std::int64_t>(tiger->getWinGold()) + tiger->getExtraGold() - tiger->getBet();
    EXPECT_EQ(storedGold(), before + paid);
    EXPECT_EQ(shownGold(), storedGold()) << "the shown gold books the spin exactly once";
    // Extra gold is paid out of the pool and a tenth of the stake goes into it, so a spin at
    // 100000 without extra gold adds 10000. A second spin from the repeated press would add its
    // share again.
    EXPECT_EQ(casino->pool(), poolBefore - tiger->getExtraGold() + tiger->getBet() / 10) << "one spin was played";
  }

  std::int64_t accountId = 0;
  practice::CasinoGames* casino = nullptr;
};

TEST_F(CasinoJourneyTest, TheLobbySlotMachineSpinsToEveryWinTypeAndBooksTheGold) {
  logInRich("tigerspins", 1280, 720);
  WTiger* tiger = openTiger();
  ASSERT_NE(tiger, nullptr);
  ASSERT_TRUE(tiger->isVisible());
  EXPECT_EQ(tiger->getMaxBet(), practice::CasinoGames::kSlotMaxBet) << "the set-up arrived";
  EXPECT_EQ(tiger->rateLabel(9)->getCaption(), "100");
  // Start without a stake only points at the chips.
  ASSERT_TRUE(session->tapControl("btnStart"));
  EXPECT_TRUE(tiger->betHint()->isVisible());
  EXPECT_FALSE(tiger->isWaiting());
  // Each press adds a chip of 50000, so two make the 100000 checked below.
  ASSERT_TRUE(session->tapControl("btnBet1"));
  ASSERT_TRUE(session->tapControl("btnBet1"));
  EXPECT_EQ(tiger->getBet(), 100000);
  EXPECT_EQ(tiger->betLabel()->getCaption(), "100000");
  // The stake stays on the machine between spins, so no chip is pressed inside the loop.
  for (int type = 0; type < SlotHand::kWinTypes; ++type) {
    SCOPED_TRACE("win type " + std::to_string(type));
    spinFor(tiger, type);
    // A spin without a win shows no panel, and then btnClose would close the machine itself and
    // end the round of spins.
    if (tiger->winOverlay()->isVisible()) {
      ASSERT_TRUE(session->tapControl("btnClose")) << "the close button first hides the win panel";
      EXPECT_FALSE(tiger->winOverlay()->isVisible());
    }
    // Gives the end of this result time to pass before the next start.
    session->step(2500);
  }
}

TEST_F(CasinoJourneyTest, TheLobbySlotMachineCountsUpAWinAndRefusesWhatItMust) {
  logInRich("tigerwin", 1280, 720);
  WTiger* tiger = openTiger();
  shot("casino-tiger-open-1280x720.png");
  // Four chips of 500000 reach the maximum of 2000000 exactly. The account holds 5000000, so the
  // fifth chip is turned down for the maximum and not for lack of gold.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(session->tapControl("btnBet2"));
  }
  EXPECT_EQ(tiger->getBet(), practice::CasinoGames::kSlotMaxBet);
  ASSERT_TRUE(session->tapControl("btnBet2"));
  session->step(300);
  shot("casino-tiger-refusal-1280x720.png");
  std::vector<apptest::ShownBox> boxes = apptest::takeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "最大押注为2000000，你的押注已经超过最大押注。") << "a chip past the maximum is refused";
  EXPECT_EQ(tiger->getBet(), practice::CasinoGames::kSlotMaxBet) << "the refusal keeps the stake";
  casino->stackWinTypes({8});
  ASSERT_TRUE(session->tapControl("btnStart"));
  ASSERT_TRUE(stepUntil([&] { return tiger->isRunning(); }, 3000));
  session->step(900);
  shot("casino-tiger-spinning-1280x720.png");
  ASSERT_TRUE(stepUntil([&] { return tiger->winOverlay()->isVisible(); }, 20000));
  // The wait above looks every 100 ms, so the panel may already be that old. The number is
  // therefore read some 600 to 700 ms into its count, and again 1200 ms later when it must have
  // arrived.
  session->step(600);
  std::string counting = tiger->winNumber()->getCaption();
  EXPECT_NE(counting, "x" + std::to_string(tiger->getWinGold())) << "the number still counts up";
  session->step(1200);
  EXPECT_EQ(tiger->winNumber()->getCaption(), "x" + std::to_string(tiger->getWinGold()));
  shot("casino-tiger-win-1280x720.png");
  EXPECT_EQ(shownGold(), storedGold());
}

TEST_F(CasinoJourneyTest, ReopeningTheSlotMachineBeforeGameOverKeepsTheWinnings) {
  logInRich("tigerreopen", 1280, 720);
  WTiger* tiger = openTiger();
  ASSERT_TRUE(session->tapControl("btnBet1"));
  // A winning type is needed here, as a lost spin would leave no winnings to go missing.
  casino->stackWinTypes({6});
  ASSERT_TRUE(session->tapControl("btnStart"));
  ASSERT_TRUE(stepUntil([&] { return tiger->isRunning(); }, 3000));
  // The reels have stopped but the game over has not been handled, which is the gap in which the
  // window is closed.
  ASSERT_TRUE(stepUntil([&] { return !tiger->isRunning(); }, 20000));
  // Closed and opened again while the game over is still pending.
  ASSERT_TRUE(session->tapControl("btnClose"));
  EXPECT_FALSE(tiger->isVisible());
  openTiger();
  EXPECT_EQ(shownGold(), storedGold()) << "the winnings reached the shown gold";
  // Lets the pending game over run its course. If it booked the winnings again, the shown gold
  // would now be above the stored gold.
  session->step(3000);
  EXPECT_EQ(shownGold(), storedGold()) << "and only once";
}

TEST_F(CasinoJourneyTest, TheCasinoListOpensBothGames) {
  logInRich("casinolist", 1280, 720);
  session->step(1000);
  ASSERT_TRUE(SceneHall::singleton()->casinoList()->isLoaded());
  SceneHall::singleton()->chooser()->show(ROOMINDEX_CASINO);
  session->step(500);
  // The place to tap is taken from the text in a newly drawn frame, so the test doesn't depend on
  // where the list puts its entries.
  ASSERT_TRUE(run("tap " + journey::centreOfText(frame(), "扑克老虎机")));
  session->step(500);
  WTiger* tiger = CommonLayout::singleton()->m_pTiger.get();
  ASSERT_NE(tiger, nullptr);
  EXPECT_TRUE(tiger->isVisible());
  EXPECT_EQ(tiger->getMinBet(), practice::CasinoGames::kSlotMinBet);
  // The slot machine is closed so that the list can be tapped again for the second game.
  ASSERT_TRUE(session->tapControl("btnClose"));
  EXPECT_FALSE(tiger->isVisible());
  ASSERT_TRUE(run("tap " + journey::centreOfText(frame(), "欢乐21点")));
  session->step(500);
  WBlackJack* jack = CommonLayout::singleton()->m_pBlackJack.get();
  ASSERT_NE(jack, nullptr);
  EXPECT_TRUE(jack->isVisible());
}

// The fixture already is a googletest test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class CasinoLooksTest : public CasinoJourneyTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CasinoLooksTest, EveryCasinoWindowIsShownAtThisSize) {
  auto [width, height] = GetParam();
  std::string size = std::to_string(width) + "x" + std::to_string(height);
  // The height tells the accounts apart, since two of the three sizes share the width 1280.
  logInRich("casinolooks" + std::to_string(height), width, height);
  WTiger* tiger = openTiger();
  ASSERT_TRUE(session->tapControl("btnBet1"));
  shot("casino-tiger-" + size + ".png");
  ASSERT_TRUE(session->tapControl("btnHelp"));
  session->step(200);
  shot("casino-tiger-help-" + size + ".png");
  // This closes the help and leaves the machine open, as the next tap is on one of its buttons.
  // The same button name later closes the ranking, the win panel and finally the machine.
  ASSERT_TRUE(session->tapControl("btnClose"));
  ASSERT_TRUE(session->tapControl("btnPaiHang"));
  session->step(200);
  shot("casino-tiger-ranking-" + size + ".png");
  ASSERT_TRUE(session->tapControl("btnClose"));
  casino->stackWinTypes({9});
  ASSERT_TRUE(session->tapControl("btnStart"));
  ASSERT_TRUE(stepUntil([&] { return tiger->winOverlay()->isVisible(); }, 25000));
  // The win number has finished counting by then, so the picture shows the full amount.
  session->step(1800);
  shot("casino-tiger-win-" + size + ".png");
  ASSERT_TRUE(session->tapControl("btnClose"));
  casino->stackWinTypes({0});
  ASSERT_TRUE(session->tapControl("btnStart"));
  ASSERT_TRUE(stepUntil([&] { return tiger->lostImage()->isVisible(); }, 25000));
  shot("casino-tiger-lost-" + size + ".png");
  // The loss banner is given time to finish, so that a single close is enough for the window.
  session->step(2500);
  ASSERT_TRUE(session->tapControl("btnClose"));
  EXPECT_FALSE(tiger->isVisible()) << "one close hides the loss banner and the window";

  CommonLayout::singleton()->showBlackJack();
  WBlackJack* jack = CommonLayout::singleton()->m_pBlackJack.get();
  session->step(300);
  shot("casino-blackjack-" + size + ".png");
  ASSERT_TRUE(session->tapControl("btnBet1"));
  // The player gets ten and six, 16, and the dealer nine and eight, 17. The five and the last ten
  // are left for draws, and the wait for the result accepts a win or a loss.
  casino->stackDeck({card(kTen, 0), card(kSix, 1), card(kNine, 2), card(kEight, 3), card(kFive, 0), card(kTen, 2)});
  ASSERT_TRUE(session->tapControl("btnStart"));
  // Both conditions are needed: the dealer's two cards must lie on the table and the player must
  // be allowed to act before the picture and the stand.
  ASSERT_TRUE(stepUntil([&] { return jack->hitButton()->isEnabled() && jack->dealerPlacedCount() == 2; }, 15000));
  shot("casino-blackjack-dealt-" + size + ".png");
  ASSERT_TRUE(session->tapControl("btnStand"));
  ASSERT_TRUE(stepUntil([&] { return jack->isGameOver(); }, 15000));
  ASSERT_TRUE(stepUntil([&] { return jack->lostPanel()->isVisible() || jack->winPanel()->isVisible(); }, 10000));
  session->step(500);
  shot("casino-blackjack-result-" + size + ".png");
  // The result panel appears while the hand still counts as running, so the help is opened only
  // after it has ended.
  ASSERT_TRUE(stepUntil([&] { return !jack->isGameRunning(); }, 10000));
  ASSERT_TRUE(session->tapControl("btnHelp"));
  session->step(200);
  shot("casino-blackjack-help-" + size + ".png");
}

// The sizes cover the shapes 16:9, 16:10 and 4:3. Each runs as a test of its own, with a new
// client and account.
INSTANTIATE_TEST_SUITE_P(Sizes, CasinoLooksTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1280, 800}, std::pair{1024, 768}));

}  // namespace

namespace {

// Blackjack by the practice service's rules, one stacked deck a hand: the
// player's two cards, the dealer's two, then the draws.
class BlackJackJourneyTest : public CasinoJourneyTest {
 protected:
  WBlackJack* openBlackJack() {
    CommonLayout::singleton()->showBlackJack();
    session->step(300);
    return CommonLayout::singleton()->m_pBlackJack.get();
  }

  // Stakes a chip, deals the stacked hand and waits until it can be played
  // (or has ended at once).
  void deal(WBlackJack* jack, std::vector<std::uint8_t> deck) {
    // The deck must be in place before the start, because the service deals from it at once. One
    // chip makes the stake 50000, on which the expected changes in the tests rest.
    casino->stackDeck(std::move(deck));
    ASSERT_TRUE(session->tapControl("btnBet1"));
    ASSERT_TRUE(session->tapControl("btnStart"));
    // A natural can end the hand without a move by the player, so waiting for the dealer's cards
    // alone would not cover it.
    ASSERT_TRUE(stepUntil([&] { return jack->dealerPlacedCount() == 2 || jack->isGameOver(); }, 15000));
  }

  // Waits for the result panel; the shown gold then matches the service's.
  void expectResult(WBlackJack* jack, VWindow* panel, std::int64_t change, std::int64_t before) {
    // The change is the net result against the gold before the stake: 50000 for a win, -50000 for
    // a loss, 0 for a tie and 75000 for a natural.
    ASSERT_TRUE(stepUntil([&] { return panel->isVisible(); }, 20000));
    EXPECT_EQ(storedGold(), before + change);
    EXPECT_EQ(shownGold(), storedGold()) << "the balance message settles the hand";
    ASSERT_TRUE(stepUntil([&] { return !jack->isGameRunning(); }, 10000));
    // The win panel is put away by a tap on it. The loss and tie panels get no tap, and another
    // hand can follow them.
    if (jack->winPanel()->isVisible()) {
      ASSERT_TRUE(session->tapControl("wWinBack"));
    }
  }
};

TEST_F(BlackJackJourneyTest, AHitThenAStandWinsWhenTheDealerBusts) {
  logInRich("blackjackplay", 1280, 720);
  WBlackJack* jack = openBlackJack();
  const std::int64_t bet = 50000;

  // Hit to 18 and stand; the dealer turns 16, draws a ten and busts: a win.
  std::int64_t before = storedGold();
  // Player and dealer both start with ten and six. The two is the player's hit, 16 + 2 = 18, and
  // the last ten is the dealer's draw, 16 + 10 = 26. The steps of deal() are written out here
  // because the test looks at the table while the cards are still coming.
  casino->stackDeck({card(kTen, 0), card(kSix, 1), card(kTen, 2), card(kSix, 3), card(kTwo, 0), card(kTen, 1)});
  ASSERT_TRUE(session->tapControl("btnBet1"));
  ASSERT_TRUE(session->tapControl("btnStart"));
  // The deal is paced: a card a second, each landing after its flight.
  session->step(1300);
  // After 1300 ms the first card has landed and the second, sent a second after it, is still on
  // its way.
  EXPECT_EQ(jack->myPlacedCount(), 1);
  EXPECT_EQ(jack->dealerPlacedCount(), 0);
  EXPECT_FALSE(jack->hitButton()->isEnabled());
  ASSERT_TRUE(stepUntil([&] { return jack->dealerPlacedCount() == 2; }, 15000));
  EXPECT_EQ(jack->myPlacedCount(), 2);
  EXPECT_TRUE(jack->hitButton()->isEnabled()) << "the last card of the deal landed";
  ASSERT_TRUE(session->tapControl("btnHit"));
  ASSERT_TRUE(stepUntil([&] { return jack->myPlacedCount() == 3; }, 10000));
  EXPECT_EQ(jack->myPoints()->getCaption(), "18");
  shot("casino-blackjack-hit-1280x720.png");
  ASSERT_TRUE(session->tapControl("btnStand"));
  // The 16 is shown only between the reveal and the draw, so this wait has to come before the one
  // for the third card.
  ASSERT_TRUE(stepUntil([&] { return jack->dealerPoints()->getCaption() == "16"; }, 10000))
      << "the reveal turns the dealer's hidden card";
  ASSERT_TRUE(stepUntil([&] { return jack->dealerPlacedCount() == 3; }, 10000)) << "then the dealer draws";
  expectResult(jack, jack->winPanel(), bet, before);
}

TEST_F(BlackJackJourneyTest, ABustLosesAndATieKeepsTheStake) {
  logInRich("blackjackbust", 1280, 720);
  WBlackJack* jack = openBlackJack();
  std::int64_t before = storedGold();
  // The player holds 16 against the dealer's 19 and draws the king, which makes 26. The bust ends
  // the hand, so no stand follows.
  deal(jack, {card(kTen, 0), card(kSix, 1), card(kTen, 2), card(kNine, 3), card(kKing, 0)});
  ASSERT_TRUE(session->tapControl("btnHit"));
  expectResult(jack, jack->lostPanel(), -50000, before);
  shot("casino-blackjack-bust-1280x720.png");

  // Read again because the first hand has already cost 50000.
  before = storedGold();
  // Ten and eight on both sides make 18 each. No further card is stacked, as neither side draws.
  deal(jack, {card(kTen, 0), card(kEight, 1), card(kTen, 2), card(kEight, 3)});
  ASSERT_TRUE(session->tapControl("btnStand"));
  expectResult(jack, jack->tiePanel(), 0, before);
}

TEST_F(BlackJackJourneyTest, ANaturalEndsTheHandAtOnceAndPaysThreeToTwo) {
  logInRich("blackjacknatural", 1280, 720);
  WBlackJack* jack = openBlackJack();
  std::int64_t before = storedGold();
  // Ace and king are 21 in two cards, while the dealer's ten and seven make 17. Three to two on
  // 50000 is 75000.
  deal(jack, {card(kAce, 0), card(kKing, 1), card(kTen, 2), card(kSeven, 3)});
  ASSERT_TRUE(stepUntil([&] { return jack->myMark()->isVisible(); }, 15000)) << "the blackjack mark blinks";
  expectResult(jack, jack->winPanel(), 75000, before);
}

TEST_F(BlackJackJourneyTest, TheServiceRefusesAClosedTableAndAThinPurse) {
  // The purse is chosen around the floor of 100000: one chip leaves 110000, which is enough, and
  // two leave 60000, which is not.
  logInRich("blackjackrefused", 1280, 720, 160000);
  WBlackJack* jack = openBlackJack();
  casino->setBlackJackClosed(true);
  ASSERT_TRUE(session->tapControl("btnBet1"));
  ASSERT_TRUE(session->tapControl("btnStart"));
  session->step(500);
  std::vector<apptest::ShownBox> boxes = apptest::takeShownBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].text, "对不起，黑杰克未在开放时间，给你带来不便敬请谅解！");
  EXPECT_TRUE(jack->startButton()->isVisible()) << "back to betting";
  // The refusal clears the stake, so the chips have to be pressed anew for the second attempt.
  EXPECT_EQ(jack->getBet(), 0);
  casino->setBlackJackClosed(false);
  // 160000 gold and a 50000 stake leave more than the floor; the chip is
  // taken, then the gold falls before the deal.
  ASSERT_TRUE(session->tapControl("btnBet1"));
  // Only the client's copy is raised, so from its side a second chip is affordable. The service
  // still counts 160000 - 100000 = 60000 and refuses the hand, which shows that the store decides.
  PlayerManager::Singleton()->Myself()->m_User.m_nGold = 1000000;
  ASSERT_TRUE(session->tapControl("btnBet1"));
  ASSERT_TRUE(session->tapControl("btnStart"));
  session->step(11000);
  boxes = apptest::takeShownBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].text, "本次游戏押注后你账户剩余手气少于100000，不能开始游戏！");
  EXPECT_EQ(storedGold(), 160000) << "nothing was staked";
}

// Runs on the same login and gold helpers as the lobby machine, with the screen size as its
// parameter.
class TableSlotJourneyTest : public CasinoJourneyTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TableSlotJourneyTest, TheTablesSlotMachineSpinsAtTheTable) {
  auto [width, height] = GetParam();
  std::string size = std::to_string(width) + "x" + std::to_string(height);
  logInRich("tableslot" + std::to_string(height), width, height);
  practice::GameServer& server = session->service()->fourSeat();
  practice::GameSession* mine = nullptr;
  // Keeps the last session visited. One client is logged in, so that is the player's own.
  server.forEachSession([&mine](practice::GameSession& each) { mine = &each; });
  ASSERT_NE(mine, nullptr);
  // A negative seat number means that the player was not seated.
  ASSERT_GE(session->service()->module<practice::TableService>()->seatPlayer(server, *mine), 0);
  // The scene object may exist before it is the one being shown, so both are asked for.
  ASSERT_TRUE(stepUntil(
      [] { return ScenePlay::singleton() != nullptr && SceneManager::singleton()->scene() == ScenePlay::singleton(); },
      30000));
  // The deal takes the table's touches until it is done.
  ASSERT_TRUE(stepUntil([] { return ScenePlay::singleton()->dealDone(); }, 30000));
  ASSERT_TRUE(session->tapControl("btnMiniTiger"));
  session->step(500);
  WMiniTiger* mini = ScenePlay::singleton()->m_pMiniTiger;
  ASSERT_NE(mini, nullptr);
  ASSERT_TRUE(mini->isVisible());
  EXPECT_EQ(mini->getMinBet(), practice::CasinoGames::kSlotMinBet) << "the set-up reached the table's panel";
  ASSERT_TRUE(session->tapControl("btnBetIncrease"));
  // The stake begins at the minimum, and one press raises it by the same amount again.
  EXPECT_EQ(mini->getBet(), 2 * practice::CasinoGames::kSlotMinBet);
  shot("casino-minitiger-" + size + ".png");
  casino->stackWinTypes({7});
  std::int64_t before = storedGold();
  ASSERT_TRUE(session->tapControl("btnStart"));
  ASSERT_TRUE(stepUntil([&] { return mini->getRunState() == WMiniTiger::kReelsRunning; }, 5000));
  ASSERT_TRUE(stepUntil([&] { return mini->resultPanel()->isVisible(); }, 20000));
  std::vector<std::uint8_t> shown;
  for (int reel = 0; reel < SlotReels::kReels; ++reel) {
    shown.push_back(mini->reels().middleCard(reel));
  }
  EXPECT_EQ(pokerranker::rank(shown), 7);
  EXPECT_EQ(shownGold(), storedGold());
  // Win type 7 pays 25 times the stake, and the stake itself is taken off, so the account gains 24
  // stakes.
  EXPECT_EQ(storedGold(), before - mini->getBet() + mini->getBet() * 25);
  shot("casino-minitiger-result-" + size + ".png");
  // The check itself asks the panel to close. It must refuse while the result is up and agree once
  // the 3200 ms below have passed.
  EXPECT_FALSE(mini->hide()) << "the result panel keeps it open";
  session->step(3200);
  EXPECT_TRUE(mini->hide());
}

// The prefix may be the same as for the looks tests, because googletest joins it with the
// fixture's name.
INSTANTIATE_TEST_SUITE_P(Sizes, TableSlotJourneyTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1280, 800}, std::pair{1024, 768}));

}  // namespace
