#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/core/Log.h"
#include "VKControls/base/CardSprite.h"
#include "VKControls/widgets/VButton.h"
#include "journeys/support/StackedTableJourney.h"
#include "src/login/Accounts.h"
#include "src/login/GameLogin.h"
#include "src/table/MahjongTable.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace {

constexpr const char* kPassword = "pass-word";
constexpr int kMostPlayBetweenCutsMs = 6000;
// A turn that ran out while the client was there lets the service play my
// seat to the end of the hand at once; the client then shows the rest of
// the hand at its own pace before the next one is dealt.
constexpr int kHandOnWaitMs = 300000;
// The client's hold of the message queue outlives a cut (a deal holds it
// up to 30 s), and a hand that ended meanwhile is followed by a new deal.
constexpr int kBackWaitMs = 60000;
constexpr int kDealWaitMs = 40000;
// Ten runs of 25 cuts: 250 cuts, each run a process of its own and well
// under a minute.
constexpr int kCutsPerRun = 25;

// What the service had at my table when it sent the table back, by its
// seats.
struct ServedTable {
  std::vector<std::int32_t> userIds;
  std::vector<practice::SeatHand> hands;
  int wallLeft = 0;
};

// Hands at a four-seat table of the practice service, its bots at the other
// seats, cut off at points a seeded random picks. Each time the client logs
// in again by itself, the service seats it back and sends the table, and
// what the client shows must be what the service sent; then play goes on.
// The walls are shuffled; the stacked-table journey lends its taps.
class CutConnectionJourneyTest : public journey::StackedTableJourney {
 protected:
  void SetUp() override {
    platform::Log::setSink([this](std::string_view line) {
      if (line.find("SCReconnect: the") != std::string_view::npos) {
        ++snapshots;
      }
    });
  }
  void TearDown() override {
    platform::Log::resetSink();
    StackedTableJourney::TearDown();
  }

  // Logged in and seated; every later login is seated again by the service.
  void sitDown(const std::string& name) {
    startClient(name, 1280, 720);
    session->service()->module<practice::GameLogin>()->onLoggedIn(
        [this](practice::GameServer& server, practice::GameSession& mine) { seatAndNote(server, mine); });
    practice::Accounts(session->service()->store())
        .create(practice::NewAccount{name, practice::md5Hex(kPassword), "青竹", 1, 0});
    session->step(3000);
    ASSERT_TRUE(submitLogin(name, kPassword));
    ASSERT_TRUE(stepUntil([] { return table() != nullptr && table()->dealDone() && me() != nullptr; }, kDealWaitMs));
  }

  // Seats the session and keeps what the service has at that moment, which
  // is what its snapshot of a hand in play tells the client.
  void seatAndNote(practice::GameServer& server, practice::GameSession& mine) {
    const int number = tables()->seatPlayer(server, mine);
    served.reset();
    practice::PracticeTable* at = tables()->table(server, number);
    const practice::MahjongTable* hand = at != nullptr ? at->hand() : nullptr;
    if (hand == nullptr || hand->phase() == practice::TablePhase::Waiting) {
      return;
    }
    ServedTable noted;
    noted.wallLeft = hand->wallLeft();
    for (int seat = 0; seat < at->seatCount(); ++seat) {
      noted.userIds.push_back(at->seat(seat) ? at->seat(seat)->user.chrId : 0);
      noted.hands.push_back(hand->hand(seat));
    }
    served = noted;
  }

  // The hand at the table my account sits at; null between hands.
  const practice::MahjongTable* myServedHand() {
    if (me() == nullptr) {
      return nullptr;
    }
    practice::GameServer& server = session->service()->fourSeat();
    int number = 0;
    while (practice::PracticeTable* at = tables()->table(server, number)) {
      if (at->seatOf(me()->m_User.m_nChrId) >= 0) {
        return at->hand();
      }
      ++number;
    }
    return nullptr;
  }

  template <class Done>
  bool playUntil(Done done, int limitMs) {
    for (int waited = 0; waited < limitMs; waited += kPollMs) {
      if (done()) {
        return true;
      }
      playOneStep();
    }
    return done();
  }

  // One poll of play: my seat is played by taps, as a player would, so that
  // the service never has to play it while the client is there.
  void playOneStep() {
    session->step(kPollMs);
    if (table() == nullptr || SceneManager::singleton()->scene() != table() || me() == nullptr) {
      return;
    }
    // A login can bring new notices, whose free-gift tab opens over the
    // table and takes the touches until it is closed.
    if (journey::closeFreeGiftWhenShown(*session)) {
      return;
    }
    if (table()->balance() != nullptr && table()->balance()->isVisible()) {
      session->step(static_cast<int>(WBalance::kAppearMs));
      session->tapControl("btnLiujuContinue") || session->tapControl("btnContinue");
      return;
    }
    if (stopAutoPlay()) {
      return;
    }
    answerClaim();
    discardRightmost();
  }

  // A turn that ran out while the client was away or still catching up is
  // played by the service, which then goes on playing my seat; a player
  // takes the seat back by closing the overlay.
  bool stopAutoPlay() {
    WAutoOutCard* overlay = CommonLayout::singleton()->m_pAutoOutCard.get();
    return overlay != nullptr && overlay->isShown() && session->tapControl("btnClose");
  }

  // An offer is answered with its first button; a chow of several kinds is
  // chosen by its first box.
  void answerClaim() {
    WCPGBar* bar = table()->cpgBar();
    if (bar == nullptr || !bar->isVisible()) {
      return;
    }
    if (bar->getChoiceCount() > 0) {
      session->tapControl("eatBox");
    } else if (!bar->getShownButtons().empty()) {
      session->tapControl(bar->getShownButtons().front()->layoutKey());
    }
  }

  // The first tap raises the tile, the second sends it; once a turn, as
  // the client may show the answer only after a hold of its queue.
  void discardRightmost() {
    if (!myTurn()) {
      discardSent = false;
      return;
    }
    if (discardSent || !myTilesAtRest()) {
      return;
    }
    std::vector<Json::Value> tiles = handTiles(frame());
    if (tiles.empty()) {
      return;
    }
    std::string at = centreOf(tiles.back()["rect"]);
    run("tap " + at);
    run("tap " + at);
    discardSent = true;
  }

  // A drawn tile drops into place; it is tapped once it has landed.
  static bool myTilesAtRest() {
    for (const platform::Ref<CardSprite>& tile : me()->m_vecCards) {
      if (tile && tile->numberOfRunningActions() > 0) {
        return false;
      }
    }
    return true;
  }

  // What the client shows, for a failure message.
  std::string describe() {
    std::string text = "scene=" + frame()["scene"].asString();
    text += " served=" + std::to_string(myServedHand() != nullptr);
    if (table() != nullptr) {
      text += " state=" + std::to_string(table()->tableState()) + " dealt=" + std::to_string(table()->dealDone());
      text += " balance=" + std::to_string(table()->balance() != nullptr && table()->balance()->isVisible());
    }
    return text;
  }
  bool handOn() {
    return myServedHand() != nullptr && table() != nullptr && SceneManager::singleton()->scene() == table() &&
           table()->tableState() == TABLE_PLAYING && table()->dealDone();
  }

  // Cuts the connection and waits, a frame at a time, for the table to come
  // back: the snapshot of the hand, or a new deal when the hand ended while
  // the client was away. False when neither came; `compared` tells whether
  // a dealt hand was sent back to compare.
  bool cutAndComeBack(int cut, bool& compared) {
    const int before = snapshots;
    bool dealCleared = false;
    served.reset();
    discardSent = false;
    NetManager::Singleton()->Close();
    auto back = [&] {
      dealCleared = dealCleared || table() == nullptr || !table()->dealDone();
      return snapshots != before || (dealCleared && handOn());
    };
    bool cameBack = false;
    for (int waited = 0; waited < kBackWaitMs && !cameBack; waited += drive::DriveSession::kFrameMs) {
      session->step(drive::DriveSession::kFrameMs);
      cameBack = back();
    }
    compared = cameBack && snapshots != before && served.has_value();
    if (compared) {
      expectTheServedTable(cut);
    }
    return cameBack;
  }

  // Every seat's hand, melds and discards as the service sent them.
  void expectTheServedTable(int cut) {
    EXPECT_EQ(SceneManager::singleton()->scene(), table()) << "cut " << cut;
    EXPECT_EQ(table()->tableState(), TABLE_PLAYING) << "cut " << cut;
    EXPECT_EQ(table()->remainCards(), served->wallLeft) << "cut " << cut;
    for (std::size_t seat = 0; seat < served->hands.size(); ++seat) {
      auto* player = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->getPlayer(served->userIds[seat]));
      ASSERT_NE(player, nullptr) << "cut " << cut << " seat " << seat;
      expectTheServedSeat(cut, player, served->hands[seat]);
    }
  }

  void expectTheServedSeat(int cut, GamePlayer* player, const practice::SeatHand& held) {
    const int seat = player->m_nSeatIndex;
    EXPECT_EQ(player->handCount(), static_cast<int>(held.tiles.size())) << "cut " << cut << " seat " << seat;
    if (player == me()) {
      std::vector<unsigned char> shown(player->concealed(), player->concealed() + player->handCount());
      std::vector<unsigned char> tiles(held.tiles.begin(), held.tiles.end());
      std::sort(shown.begin(), shown.end());
      std::sort(tiles.begin(), tiles.end());
      EXPECT_EQ(shown, tiles) << "cut " << cut << ": my hand";
    }
    std::vector<unsigned char> discards(player->discards(), player->discards() + player->discardCount());
    EXPECT_EQ(discards, std::vector<unsigned char>(held.discards.begin(), held.discards.end()))
        << "cut " << cut << " seat " << seat << ": discards";
    ASSERT_EQ(player->meldCount(), static_cast<int>(held.melds.size())) << "cut " << cut << " seat " << seat;
    for (int meld = 0; meld < player->meldCount(); ++meld) {
      const EATCARD& shownMeld = player->melds()[meld];
      const EATCARD& heldMeld = held.melds[static_cast<std::size_t>(meld)];
      EXPECT_EQ(shownMeld.m_btKind, heldMeld.m_btKind) << "cut " << cut << " seat " << seat << " meld " << meld;
      // Another seat's concealed kong shows no face.
      if (player == me() || heldMeld.m_btKind != kEatConcealedKong) {
        EXPECT_EQ(shownMeld.m_btFirst, heldMeld.m_btFirst) << "cut " << cut << " seat " << seat << " meld " << meld;
      }
    }
  }

  // Plays for a seeded while between cuts, then cuts once the hand is on.
  void cutRepeatedly(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> playMs(0, kMostPlayBetweenCutsMs / kPollMs);
    int comparisons = 0;
    for (int cut = 0; cut < kCutsPerRun; ++cut) {
      int polls = playMs(random);
      for (int poll = 0; poll < polls; ++poll) {
        playOneStep();
      }
      ASSERT_TRUE(playUntil([this] { return handOn(); }, kHandOnWaitMs))
          << "a hand is on before cut " << cut << " " << describe();
      bool compared = false;
      ASSERT_TRUE(cutAndComeBack(cut, compared)) << "the table came back after cut " << cut << " " << describe();
      comparisons += compared ? 1 : 0;
      if (HasFatalFailure()) {
        return;
      }
    }
    // Nearly every cut falls inside a hand that is still on when the
    // client is back.
    EXPECT_GT(comparisons, kCutsPerRun / 2);
    EXPECT_TRUE(playUntil([this] { return handOn(); }, kHandOnWaitMs)) << "play goes on after the last cut";
  }

  std::optional<ServedTable> served;
  int snapshots = 0;
  bool discardSent = false;
};

TEST_F(CutConnectionJourneyTest, CutsOfTheFirstSeed) {
  sitDown("cutfirst");
  cutRepeatedly(1);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheSecondSeed) {
  sitDown("cutsecond");
  cutRepeatedly(2);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheThirdSeed) {
  sitDown("cutthird");
  cutRepeatedly(3);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheFourthSeed) {
  sitDown("cutfourth");
  cutRepeatedly(4);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheFifthSeed) {
  sitDown("cutfifth");
  cutRepeatedly(5);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheSixthSeed) {
  sitDown("cutsixth");
  cutRepeatedly(6);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheSeventhSeed) {
  sitDown("cutseventh");
  cutRepeatedly(7);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheEighthSeed) {
  sitDown("cuteighth");
  cutRepeatedly(8);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheNinthSeed) {
  sitDown("cutninth");
  cutRepeatedly(9);
}

TEST_F(CutConnectionJourneyTest, CutsOfTheTenthSeed) {
  sitDown("cuttenth");
  cutRepeatedly(10);
}

}  // namespace
