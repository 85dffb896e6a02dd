/*
 * Plays reward journeys in a client session wired to a practice service and checks both ends of
 * each one. A test enters the lobby, starts a claim by a tap, a direct handler call or a sent
 * message, and steps the session so that requests, answers and animations can run. It then
 * compares what the client's windows show with the gold and bag kept in the service's store.
 * Rules, stacked draws and failures are set on the service before the request they affect. The
 * windows are shared objects, so a step often closes one before the next opens. A second fixture
 * walks the same windows for pictures at three sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "DriveSession.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/SceneGame.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/rewards/PKCardSprite.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "ShopRewards/rewards/WLottery.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "journeys/support/LobbyJourney.h"
#include "src/goods/GoodsService.h"
#include "src/rewards/RewardsService.h"

namespace {

constexpr const char* kAccount = "reward01";
constexpr const char* kPassword = "secret1";
// One day is 86,400,000 ms. The login gift test moves the session's clock by exactly this much, so
// the same hour of the following day is reached whatever the time was at the start.
constexpr std::uint64_t kDayMs = 86400ull * 1000;
constexpr int kStepMs = 250;
// An upper bound of ten minutes for a whole hand played automatically. stepUntil returns as soon
// as the settlement shows, so the full time is spent only when it never comes.
constexpr int kHandMs = 600000;

class RewardsJourneyTest : public journey::LobbyJourney {
 protected:
  // The two extra seconds let the answers that follow a login arrive. Tests read the login gift's
  // goods, the share bonus and the bag straight after this call without stepping again, so
  // shortening the wait can make them read values not yet filled in.
  void enterLobby(const std::string& name, int width = 1280, int height = 720) {
    logInToLobby(name, width, height, kAccount, kPassword);
    session->step(2000);
  }
  practice::RewardsService* rewards() { return session->service()->module<practice::RewardsService>(); }
  practice::GoodsService* goods() { return session->service()->module<practice::GoodsService>(); }
  // The result of byName is used without a check, so accountId and storedGold need the account to
  // exist; call them after enterLobby.
  std::int64_t accountId() { return practice::Accounts(session->service()->store()).byName(kAccount)->id; }
  // Reads the service's own record. The client keeps a separate copy in m_User.m_nGold, and tests
  // that care about both compare each one on its own.
  std::int64_t storedGold() { return practice::Accounts(session->service()->store()).byName(kAccount)->gold; }
  // Writes the account row directly, and nothing here tells the client about it. The ASSERT leaves
  // only this helper when the update fails; the calling test carries on with the failure recorded.
  void setGold(std::int64_t gold) {
    practice::Statement set = session->service()->store().prepare("UPDATE accounts SET gold = ? WHERE account = ?");
    set.bind(1, gold).bind(2, std::string_view(kAccount));
    ASSERT_TRUE(set.run());
  }
  static bool drawsPicture(const Json::Value& shown, const std::string& file) {
    for (const Json::Value& picture : shown["pictures"]) {
      // A part of the path is enough to match, so callers can pass "Items/6070.png" whatever
      // folder stands before it in the frame.
      if (picture["file"].asString().find(file) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  static Player* me() { return PlayerManager::Singleton()->Myself(); }
  static WMsgBox* msgBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }
  // Counts the lottery cards in the service's bag, not in the client's. A bag without such an item
  // gives 0, which is also the answer expected once the last card is spent.
  int serverCards() {
    for (const practice::PracticeItem& item : goods()->bagOf(accountId())) {
      if (item.name == WLottery::kCardItemName) {
        return item.count;
      }
    }
    return 0;
  }
  // The button of the gift centre's row for that bag, or null.
  static VButton* bagButton(int bagId) {
    // Walks from the list to its rows, to the first sub-item of a row, to the buttons inside that
    // cell, and matches on the tag, which holds the bag id. The casts skip children of other
    // kinds.
    VListView* list = WGiftBagCentre::shared()->list();
    for (const auto& child : list->getChildren()) {
      auto* row = dynamic_cast<VListItem*>(child.get());
      VControl* cell = row != nullptr ? row->getSubitem(0) : nullptr;
      // The empty vector stands in when the child is no row or the row has no first cell, so the
      // loop runs zero times instead of following a null pointer.
      for (const auto& part : cell != nullptr ? cell->getChildren() : std::vector<platform::Ref<platform::Node>>{}) {
        auto* button = dynamic_cast<VButton*>(part.get());
        if (button != nullptr && button->getTag() == bagId) {
          return button;
        }
      }
    }
    return nullptr;
  }
  void openGiftCentre() {
    // The button may go by either name; the second tap is tried only when the first finds nothing
    // to tap.
    ASSERT_TRUE(session->tapControl("btnGift") || session->tapControl("btnGift_up"));
    session->step(1500);
    ASSERT_TRUE(WGiftBagCentre::shared()->isVisible());
  }
  // Calls the card's click handler directly, so no screen position is involved, then gives the
  // flip 300 ms before the caller goes on to the next card.
  void flip(int index) {
    WLottery* lottery = WLottery::shared();
    lottery->onCardClick(lottery->card(index), {});
    session->step(300);
  }
  // Steps first and tests afterwards, so the condition is not looked at before 250 ms have passed.
  // A limit of 10000 allows 40 checks. On a timeout it returns false and leaves the judgement to
  // the caller's ASSERT.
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
  // Drops the connection, lets the client notice it for half a second, and logs in through the
  // same login window. The wait for the lobby ends after ten one-second steps even without
  // success, so the caller must check the scene itself.
  void logInAgain() {
    NetManager::Singleton()->Close();
    session->step(500);
    WLogin* window = SceneLogin::singleton()->m_pLogin.get();
    pointAtThisService(window);
    window->setAccountText(kAccount);
    window->setPasswordText(kPassword);
    window->onBtnStartClicked(nullptr, {});
    for (int waited = 0; waited < 10 && SceneManager::singleton()->scene() != SceneHall::singleton(); ++waited) {
      session->step(1000);
    }
    session->step(2000);
  }
};

TEST_F(RewardsJourneyTest, APlayerOutOfGoldDeclinesTheTopUpGetsReliefAndIsSeatedOnceADay) {
  enterLobby("rewards-relief");
  // The last value is the number of claims a day. With one allowed, the second claim at the end of
  // this test has to be refused.
  rewards()->setReliefRules({2000, 2000, 1});
  setGold(0);
  ASSERT_TRUE(session->tapControl("btnquickstart"));
  session->step(1500);
  WQuickPayMsgBox* offer = WQuickPayMsgBox::shared();
  ASSERT_TRUE(offer->isVisible()) << "the top-up is offered first";
  shot("rewards-relief-offer-1280x720.png");
  // Declining the offer is itself what claims the relief: no other request is made between this
  // call and the check for 2000 gold.
  offer->onBtnClicked(offer->cancelButton(), {});
  session->step(1000);
  EXPECT_EQ(storedGold(), 2000);
  session->step(8000);
  EXPECT_NE(msgBox()->shownText().find("手气 x 2000 奖励已给您奉上"), std::string::npos);
  EXPECT_TRUE(msgBox()->isVisible()) << "the reward is read before the quick seat";
  msgBox()->onBtnClicked(msgBox()->okButton(), {});
  session->step(3000);
  GameScene* scene = SceneManager::singleton()->scene();
  // Either scene is right at this moment, because the player may still be queued in the room. The
  // wait below then insists on the table.
  EXPECT_TRUE(scene == SceneGame::singleton() || scene == SceneRoom::singleton())
      << "the quick seat followed the relief";
  ASSERT_TRUE(stepUntil([] { return SceneManager::singleton()->scene() == SceneGame::singleton(); }, 10000));
  EXPECT_EQ(me()->m_User.m_nGold, 2000) << "seated, the client shows what the game server gave";
  // The day's one claim is spent: another claim is refused and gives nothing.
  setGold(0);
  // Gold was put back to 0 so that a second payment would show at once as 2000, and so that having
  // enough gold cannot be the reason for the refusal.
  WReliefMsgBox::sendClaim();
  session->step(4000);
  EXPECT_EQ(storedGold(), 0);
  EXPECT_EQ(rewards()->reliefClaimsToday(accountId()), 1);
}

TEST_F(RewardsJourneyTest, AtTheTableAPlayerOutOfGoldAfterAHandIsOfferedATopUpThenReliefAndPlaysOn) {
  enterLobby("rewards-table-relief");
  // Two claims are allowed here, so the count of 1 checked later shows that one decline makes one
  // claim, not merely that the limit stopped a second.
  rewards()->setReliefRules({2000, 2000, 2});
  ASSERT_TRUE(session->tapControl("btnquickstart"));
  ScenePlay* table = nullptr;
  ASSERT_TRUE(stepUntil(
      [&] {
        // The table is fetched again at each check because it may not exist before the player is
        // seated. Once the wait succeeds, the captured pointer is known to be non-null and the
        // deal to be over.
        table = ScenePlay::singleton();
        return SceneManager::singleton()->scene() == SceneGame::singleton() && table != nullptr && table->dealDone();
      },
      30000))
      << "seated with gold enough";
  // The server plays the hand for me, to its settlement.
  ASSERT_TRUE(session->tapControl("btnAutoOutCard"));
  ASSERT_TRUE(stepUntil([&] { return table->balance()->isVisible(); }, kHandMs));
  // Lets the settlement window finish appearing, with a second to spare, before its continue
  // button is tapped.
  session->step(WBalance::kAppearMs + 1000);
  // The hand left the player with nothing: ready for the next one, the
  // table says the gold is too low.
  setGold(0);
  ASSERT_TRUE(session->tapControl("btnContinue"));
  session->step(1500);
  WQuickPayMsgBox* offer = WQuickPayMsgBox::shared();
  ASSERT_TRUE(offer->isVisible()) << "a top-up is offered at the table";
  shot("rewards-table-offer-1280x720.png");
  offer->onBtnClicked(offer->cancelButton(), {});
  session->step(1000);
  EXPECT_EQ(storedGold(), 2000) << "declining the top-up claims relief";
  session->step(6000);
  EXPECT_NE(msgBox()->shownText().find("手气 x 2000 奖励已给您奉上"), std::string::npos);
  EXPECT_TRUE(msgBox()->isVisible()) << "the reward shows at the table, where the player is";
  EXPECT_EQ(rewards()->reliefClaimsToday(accountId()), 1);
  shot("rewards-table-claimed-1280x720.png");
  msgBox()->onBtnClicked(msgBox()->okButton(), {});
  session->step(3000);
  GameScene* scene = SceneManager::singleton()->scene();
  EXPECT_TRUE(scene == SceneGame::singleton() || scene == SceneRoom::singleton()) << "and plays on";
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
}

TEST_F(RewardsJourneyTest, TheGiftCentreListsAndPicksAndTheReliefBoxOffersItsClaims) {
  enterLobby("rewards-giftcentre");
  WReliefMsgBox* relief = WReliefMsgBox::singleton();
  EXPECT_TRUE(relief->m_bShareOpen) << "the game server opened the relief's share bonus before its first relief answer";
  EXPECT_EQ(relief->m_sShareUnit, "手气");
  EXPECT_EQ(relief->m_nShareBonus, 1000);
  openGiftCentre();
  WGiftBagCentre* centre = WGiftBagCentre::shared();
  EXPECT_EQ(centre->m_nServerBags, 5);
  EXPECT_TRUE(journey::shows(frame(), "新手礼包"));
  shot("rewards-giftcentre-1280x720.png");
  VButton* pick = bagButton(10001);
  ASSERT_NE(pick, nullptr);
  // The button found by its tag is passed as the sender, as a real click would do, so the handler
  // is given the row of bag 10001.
  centre->onBtnEXgiftClick(pick, {});
  session->step(1500);
  EXPECT_NE(msgBox()->shownText().find("手气 x 5000，vad抽奖卡 x 1 奖励已给您奉上"), std::string::npos);
  // The account starts with 20000, and the bag adds 5000. The next check reads the client's copy,
  // which must have followed the service.
  EXPECT_EQ(storedGold(), 25000);
  EXPECT_EQ(me()->m_User.m_nGold, 25000);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  msgBox()->onBtnClicked(msgBox()->okButton(), {});
  session->step(1500);
  // Searches the list anew instead of using the earlier pointer, since the rows may have been
  // rebuilt when the list was fetched again.
  EXPECT_EQ(bagButton(10001), nullptr) << "OK lists again, without the bag picked";
  centre->onBtnCloseClick(nullptr, {});
  // A relief state answered to the player offers the day's claims.
  WReliefMsgBox::sendQuery(WReliefMsgBox::kShowState);
  session->step(1500);
  ASSERT_TRUE(WReliefMsgBox::singleton()->isVisible());
  // This test sets no relief rules of its own and has claimed nothing, so the service's default of
  // three claims is still whole.
  EXPECT_NE(WReliefMsgBox::singleton()->shownText().find("您今日还可以领取 3 / 3 次救济"), std::string::npos);
  shot("rewards-relief-1280x720.png");
}

TEST_F(RewardsJourneyTest, TheLoginGiftAdvancesADayADayAcrossLoginsAndShowsWhatComesNext) {
  enterLobby("rewards-logingift");
  WLoginGift* gift = WLoginGift::shared();
  ASSERT_TRUE(gift->m_bGoodsLoaded);
  EXPECT_EQ(gift->day(), 1);
  gift->show();
  session->step(300);
  ASSERT_TRUE(gift->isVisible());
  ASSERT_NE(gift->todayCell(), nullptr);
  // Days count from 1 and cells from 0, so day 1 is cell(0) and, after the next login, day 2 is
  // cell(1).
  EXPECT_EQ(gift->todayCell(), gift->cell(0));
  shot("rewards-logingift-1280x720.png");
  gift->onBtnPickClick(nullptr, {});
  session->step(1500);
  EXPECT_TRUE(gift->m_bPickedToday);
  EXPECT_EQ(storedGold(), 21000);
  EXPECT_NE(msgBox()->shownText().find("手气 x 1000 奖励已给您奉上"), std::string::npos);
  msgBox()->onBtnClicked(msgBox()->okButton(), {});
  gift->hide();
  // The window is hidden and shown again so that its cells are filled from the state after the
  // pick; only then is tomorrow's gift looked for.
  gift->show();
  session->step(300);
  Json::Value shown = frame();
  EXPECT_TRUE(journey::shows(shown, "第2天"));
  EXPECT_TRUE(journey::shows(shown, "x2000")) << "tomorrow's gift is on its cell";
  EXPECT_TRUE(gift->playButton()->isVisible());
  gift->hide();
  // The next day, after logging in again, day 2 waits.
  session->clock().advance(kDayMs);
  logInAgain();
  ASSERT_EQ(SceneManager::singleton()->scene(), SceneHall::singleton());
  EXPECT_FALSE(gift->m_bPickedToday);
  EXPECT_EQ(gift->day(), 2);
  gift->show();
  session->step(300);
  EXPECT_EQ(gift->todayCell(), gift->cell(1));
  gift->onBtnPickClick(nullptr, {});
  session->step(1500);
  EXPECT_EQ(rewards()->loginDay(accountId()), 2);
  // 20000 at the start, 1000 for day 1 and 2000 for day 2 make 23000. The 2000 is the amount the
  // window announced the day before.
  EXPECT_EQ(storedGold(), 23000);
}

TEST_F(RewardsJourneyTest, ThreeFlipsSpendOneCardAndShowTheServersCardsAndPrize) {
  enterLobby("rewards-lottery");
  // The draws are fixed before the lottery is shown, because showing it is what asks the service
  // for a draw.
  rewards()->stackDraws({1, 0});
  int cards = serverCards();
  ASSERT_EQ(cards, 1);
  WBag* bag = WBag::singleton();
  ASSERT_TRUE(session->tapControl("btnBag"));
  session->step(500);
  std::int64_t guid = bag->getItemId(WLottery::kCardItemName);
  ASSERT_NE(guid, 0);
  WLottery* lottery = WLottery::shared();
  ASSERT_NE(lottery, nullptr);
  // The lottery must know which bag item pays for the flips before it opens, so the id is read
  // from the client's bag and set here first.
  lottery->m_llCardItemId = guid;
  CommonLayout::singleton()->showLottery();
  session->step(1500);
  ASSERT_TRUE(lottery->isVisible()) << "the draw's answer opened the lottery";
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  shot("rewards-lottery-1280x720.png");
  for (int index = 0; index < 3; ++index) {
    flip(index);
  }
  session->step(1500);
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(lottery->card(index)->getCard(), 192) << "an ace, as the service drew";
  }
  EXPECT_EQ(serverCards(), cards - 1) << "exactly one card for three flips";
  // The prize is 100000 on top of the starting 20000.
  EXPECT_EQ(storedGold(), 120000);
  EXPECT_TRUE(lottery->fireworksRunning());
  EXPECT_TRUE(drawsPicture(frame(), "Items/6070.png")) << "the picture of the prize won";
  shot("rewards-lottery-won-1280x720.png");
  session->step(6000);
  EXPECT_FALSE(lottery->fireworksRunning());
  // The only card is gone, so asking for another round brings the message about missing cards, and
  // the flip after it must leave the count at 0.
  lottery->onBtnContinueClicked(nullptr, {});
  session->step(300);
  EXPECT_NE(msgBox()->shownText().find("vad抽奖卡不足"), std::string::npos);
  flip(0);
  EXPECT_EQ(serverCards(), 0) << "no card, no flip";
}

TEST_F(RewardsJourneyTest, EveryFailingServiceLeavesNoWaitingBoxAndGrantsNothing) {
  enterLobby("rewards-failures");
  using Failure = practice::RewardsService::Failure;
  WGiftBagCentre* centre = WGiftBagCentre::shared();
  WLoginGift* gift = WLoginGift::shared();
  WLottery* lottery = WLottery::shared();
  ASSERT_NE(lottery, nullptr);
  // A valid card id is set so that the unspent card below is explained by the failed draw and not
  // by an unknown item.
  lottery->m_llCardItemId = WBag::singleton()->getItemId(WLottery::kCardItemName);
  std::int64_t gold = storedGold();
  // Each kind of bad answer goes through the gift bag, the login gift and the lottery in turn. The
  // waiting box is checked after each request, so a box left behind points to the request that
  // caused it.
  for (Failure failure : {Failure::status500, Failure::empty, Failure::garbage}) {
    rewards()->setFailure(failure);
    centre->httpRequest(WGiftBagCentre::kOpPick, true, 10001);
    session->step(1500);
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
    gift->onBtnPickClick(nullptr, {});
    session->step(1500);
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
    EXPECT_FALSE(gift->m_bPickedToday) << "a failed pick is no pick";
    CommonLayout::singleton()->showLottery();
    session->step(1500);
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
    EXPECT_FALSE(lottery->holdsUnusedDraw());
    flip(0);
    EXPECT_EQ(serverCards(), 1) << "no draw, no card spent";
    // Several failures can leave more than one message, and OK on one may bring up the next. They
    // are cleared here so that the next round starts with no box open.
    while (msgBox()->isVisible()) {
      msgBox()->onBtnClicked(msgBox()->okButton(), {});
    }
  }
  rewards()->setFailure(Failure::none);
  // No answer at all: the web service is gone.
  session->service()->web().stop();
  // The three requests go out with no step between them, so they are pending together when the
  // session runs on. The store can still be read afterwards, which lets the last checks prove that
  // nothing was granted.
  gift->onBtnPickClick(nullptr, {});
  centre->httpRequest(WGiftBagCentre::kOpList, true, 0);
  CommonLayout::singleton()->showLottery();
  session->step(3000);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_FALSE(gift->m_bPickedToday);
  EXPECT_EQ(storedGold(), gold);
  EXPECT_EQ(serverCards(), 1);
}

class RewardsLookTest : public RewardsJourneyTest {
 protected:
  // Every reward window, one after the other, at one size.
  void showEveryWindow(int width, int height) {
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    enterLobby("rewards-look-" + size, width, height);
    openGiftCentre();
    shot("rewards-giftcentre-" + size + ".png");
    // Each window is closed after its picture so that it does not cover the next one.
    WGiftBagCentre::shared()->hide();
    WLoginGift* gift = WLoginGift::shared();
    gift->show();
    session->step(300);
    shot("rewards-logingift-" + size + ".png");
    gift->hide();
    WReliefMsgBox::sendQuery(WReliefMsgBox::kShowState);
    session->step(1500);
    shot("rewards-relief-" + size + ".png");
    WReliefMsgBox::singleton()->setVisible(false);
    // Short of gold with relief left, the box offers the share bonus the
    // game server opened.
    int gold = me()->m_User.m_nGold;
    // Only the client's copy of the gold is lowered, which is enough for the box to count the
    // player as short. The stored gold stays as it was, and the copy is restored before the
    // lottery.
    me()->m_User.m_nGold = 0;
    ASSERT_TRUE(WReliefMsgBox::showWithShare());
    session->step(300);
    EXPECT_TRUE(WReliefMsgBox::singleton()->shareButton()->isVisible());
    EXPECT_TRUE(journey::shows(frame(), "就能额外获得1000手气"));
    auto* text = dynamic_cast<VRichText*>(WReliefMsgBox::singleton()->messageText());
    ASSERT_NE(text, nullptr);
    VButton* share = WReliefMsgBox::singleton()->shareButton();
    // Positions count upwards from the bottom and the text fills its box from the top. With the
    // box at 200, 100 high and holding 60 of text, the text ends at 240, and the top of the share
    // button must not lie above that.
    float textBottom = text->getPositionY() + text->getContentSize().height - text->getTextHeight();
    EXPECT_GE(textBottom, share->getPositionY() + share->getContentSize().height) << "the whole question shows";
    shot("rewards-relief-share-" + size + ".png");
    WReliefMsgBox::singleton()->setVisible(false);
    me()->m_User.m_nGold = gold;
    rewards()->stackDraws({2});
    WLottery* lottery = WLottery::shared();
    ASSERT_NE(lottery, nullptr);
    lottery->m_llCardItemId = WBag::singleton()->getItemId(WLottery::kCardItemName);
    CommonLayout::singleton()->showLottery();
    session->step(3000);
    shot("rewards-lottery-" + size + ".png");
    for (int index = 0; index < 3; ++index) {
      flip(index);
    }
    session->step(900);
    shot("rewards-lottery-won-" + size + ".png");
  }
};

// Each size is a test of its own, because the size is given when enterLobby starts the client.
TEST_F(RewardsLookTest, At1280x720) { showEveryWindow(1280, 720); }
TEST_F(RewardsLookTest, At1280x800) { showEveryWindow(1280, 800); }
TEST_F(RewardsLookTest, At1024x768) { showEveryWindow(1024, 768); }

}  // namespace
