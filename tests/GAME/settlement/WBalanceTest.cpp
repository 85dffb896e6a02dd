/*
 * Drives the settlement window with hand-made results and checks its texts, tiles, buttons, sounds
 * and drawn frames. The fixture builds a running window and a table with three players, then each
 * test passes a four-seat or a two-player result to showBalance and reads the window back. Time
 * moves only when a test advances the clock, and countdowns, count-ups and speech are then brought
 * up to date by visit(). The parameterized suite at the end shows every face on several screens
 * and checks the rectangles that were drawn.
 */
#include "GAME/settlement/WBalance.h"
#include "Lobby/room/SceneRoom.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ClientCore/protocol/ROOMINFO.h"
#include "GAME/messages/TableContext.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/table/MJCardLayout.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "GAME/tablewin/TableWindowTest.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WRoomList.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

using platform::Ref;

constexpr int kMe = 11;
constexpr int kEast = 12;
constexpr int kNorth = 13;
// No test adds a player with this id, so a result naming it stands for someone who has left the
// table.
constexpr int kGone = 14;

// Starts from a zeroed record, so fields not given here read as zero. snprintf cuts a long name to
// the field and keeps it terminated.
GAMERESULT::Seat seatOf(int id, const char* name, std::uint16_t win, int score, int fan, int birds = 0) {
  GAMERESULT::Seat seat = {};
  seat.m_nChrId = id;
  std::snprintf(seat.m_sName, sizeof seat.m_sName, "%s", name);
  seat.m_wHuFlag = win;
  seat.m_nScore = score;
  seat.m_nFan = static_cast<std::int16_t>(fan);
  seat.m_btBirdCount = static_cast<std::uint8_t>(birds);
  return seat;
}

// Holds the window under test and my own player. Tests set game type, piao and gold on top of this
// state before they call showBalance.
class WBalanceTest : public tablewintest::TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    platform::Dictionary* game = layoutSection("game");
    ASSERT_NE(game, nullptr);
    // The four-seat tile pictures are the default; two-player tests replace them through
    // useTwoPlayerTiles.
    MJCardSprite::loadResource(UIConfig::sharedDict(), "MJCard");
    balance = Ref<WBalance>(WBalance::create());
    balance->readFromPlist(game, WBalance::kSection);
    // Running, as on the table, so that its animations play.
    balance->onEnter();
    SceneRoom::singleton()->m_nRate = 100;
    ASSERT_NE(scene->controlPanel(), nullptr);
    me = dynamic_cast<GamePlayer*>(addPlayer(kMe, "青竹"));
    // East gets a different voice folder from mine, so a sound spoken in the wrong player's voice
    // shows up in the recorded path.
    addPlayer(kEast, "老周")->m_sSoundPath = "sound/0/boy/";
    addPlayer(kNorth, "小满");
    me->m_sSoundPath = "sound/0/girl/";
    // Ten tiles in hand and one pung on the table make the thirteen winning tiles that several
    // tests expect. The byte size of the array doubles as its tile count.
    const unsigned char hand[] = {11, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    me->m_nCardCount = sizeof hand;
    std::memcpy(me->m_btCards, hand, sizeof hand);
    me->m_nEatCount = 1;
    me->m_EatCards[0] = EATCARD{kEatPung, 25, 25};
  }

  void TearDown() override {
    balance->setVisible(false);
    // Pairs with the onEnter in SetUp, and the window is released before the base fixture takes
    // down the table it was built on.
    balance->onExit();
    balance = nullptr;
    TableWindowTest::TearDown();
  }

  // Me winning self-drawn all pungs with two birds; the others pay. The
  // fourth seat's player has left the table.
  static GAMERESULT fourSeatWin() {
    // With the fee of 20 added back, the scores 580, -300, 0 and -10 become 600, -280, 20 and 10.
    // The last one is the case where the fee turns a loss into a positive figure.
    GAMERESULT result = {};
    result.m_nRate = 100;
    result.m_nBankerChrId = kEast;
    result.m_nSecondChrId = kNorth;
    result.m_nServiceFee = 20;
    result.m_aSeats[0] = seatOf(kMe, "青竹", 0x8000 | 2, 580, 7, 2);
    result.m_aSeats[1] = seatOf(kEast, "老周", 0, -300, -6);
    result.m_aSeats[2] = seatOf(kNorth, "小满", 0, 0, 0, 1);
    result.m_aSeats[3] = seatOf(kGone, "听雨", 0, -10, -6);
    return result;
  }

  // Call this before showBalance: it switches both the game type and the tile pictures to the
  // two-player set.
  void useTwoPlayerTiles() {
    useGameType(table::kGameTwoPlayer);
    MJCardSprite::loadResource(UIConfig::sharedDict(), "MJCardERMJ");
  }

  // Moves the clock past the opening animation before drawing, so that the frame shows the parts
  // at rest. The name labels the picture taken.
  platform::DrawList shownFrame(const std::string& name) {
    clock.advance(WBalance::kAppearMs);
    return drawAndShoot(balance.get(), name);
  }

  Ref<WBalance> balance;
  GamePlayer* me = nullptr;
};

TEST_F(WBalanceTest, FourSeatRowsAddTheFeeBackAndShowPiaoAndBirds) {
  // Piao counts are per seat and are shown multiplied by the room rate: 1 * 100 and 2 * 100. The
  // same counts are taken off the fan figures, so seat 0 shows 7 - 1 = 6 and seat 2 shows 0 - 2 =
  // -2.
  scene->m_anPiao = {1, 0, 2, 0};
  balance->showBalance(fourSeatWin());
  EXPECT_EQ(balance->seatAmountText(0), "+600");
  EXPECT_EQ(balance->seatAmountText(1), "-280");
  EXPECT_EQ(balance->seatAmountText(2), "+20");
  // The sign is the score's: a small loss shows the fee-added figure unsigned.
  EXPECT_EQ(balance->seatAmountText(3), "10") << "a seat whose player left keeps its amount";
  EXPECT_EQ(balance->seatPiaoText(0), "100");
  EXPECT_EQ(balance->seatPiaoText(2), "200");
  EXPECT_EQ(balance->seatFanText(0), "6") << "the fan count leaves the piao stake out";
  EXPECT_EQ(balance->seatFanText(2), "-2");
  EXPECT_EQ(balance->fanTotalText(), "6");
  EXPECT_EQ(balance->nameRows(), (std::vector<int>{0, 3}));
  // My win is below fifteen times the rate of 100, which is where the second star begins.
  EXPECT_EQ(balance->starCount(), 1);
  ASSERT_EQ(balance->winnerBoxCount(), 1u);
  EXPECT_TRUE(balance->winnerBox(0)->isChecked());
  EXPECT_EQ(balance->winningTiles().size(), 13u) << "three of the pung and the ten tiles in hand";
  platform::DrawList frame = shownFrame("settlement-four-seat-1280x720");
  EXPECT_TRUE(drew(frame, "wTitleWin"));
  EXPECT_FALSE(drew(frame, "wTitleLost"));
  EXPECT_FALSE(drew(frame, "imgLiuju"));
}

TEST_F(WBalanceTest, AWinnerWhoLeftShowsNamesAndFanButNoTiles) {
  GAMERESULT result = fourSeatWin();
  result.m_aSeats[3].m_wHuFlag = 0x2000;  // earthly win
  balance->showBalance(result);
  ASSERT_EQ(balance->winnerBoxCount(), 2u);
  VCheckBox* second = balance->winnerBox(1);
  // The handler is called directly, so the test first puts the box in the state a touch would have
  // left it in. The handler then unchecks the other box.
  second->setChecked(true);
  balance->onChkWinnerClick(second, {});
  EXPECT_FALSE(balance->winnerBox(0)->isChecked());
  EXPECT_EQ(balance->nameRows(), (std::vector<int>{1, 18}));
  // The total is 6 although this seat's own m_nFan is -6, so the field is not shown as it stands.
  EXPECT_EQ(balance->fanTotal(), 6);
  // Tiles come from a player at the table, and nobody there has this id. The names and the fan
  // need only the result.
  EXPECT_TRUE(balance->winningTiles().empty());
  // Touching the chosen box again keeps it chosen and changes nothing.
  second->setChecked(false);
  balance->onChkWinnerClick(second, {});
  EXPECT_TRUE(second->isChecked());
  EXPECT_EQ(balance->nameRows(), (std::vector<int>{1, 18}));
}

TEST_F(WBalanceTest, AWinnerBoxWithASeatOutsideTheTableDescribesNothing) {
  balance->showBalance(fourSeatWin());
  Ref<VCheckBox> stray(VCheckBox::create());
  // A box's tag is its seat index, so 0 to 3 are valid and 4 is the first one past the end. The
  // win shown beforehand had filled the rows, which makes an empty list prove that they were
  // cleared.
  for (int tag : {-1, 4, 200}) {
    stray->setTag(tag);
    stray->setChecked(true);
    balance->onChkWinnerClick(stray.get(), {});
    EXPECT_EQ(balance->fanTotal(), 0) << tag;
    EXPECT_TRUE(balance->nameRows().empty()) << tag;
  }
}

TEST_F(WBalanceTest, ADrawnHandShowsTheDrawnPictureAndZeros) {
  balance->showBalance(fourSeatWin());  // the hand before, which I won
  // No seat has a win flag, which makes this a drawn hand. Score and fee are both zero, so the
  // amounts read "0" without a sign.
  GAMERESULT result = {};
  result.m_aSeats[0].m_nChrId = kMe;
  // Made visible first, so that finding it hidden afterwards is the work of showBalance.
  scene->m_pMJTable->setVisible(true);
  balance->showBalance(result);
  EXPECT_EQ(balance->fanTotalText(), "0");
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(balance->seatAmountText(seat), "0");
  }
  ASSERT_NE(scene->m_pMJTable, nullptr);
  EXPECT_FALSE(scene->m_pMJTable->isVisible()) << "the table picture makes way";
  platform::DrawList frame = shownFrame("settlement-drawn-1280x720");
  EXPECT_TRUE(drew(frame, "imgLiuju"));
  EXPECT_TRUE(drew(frame, "btnLiujuContinue"));
  EXPECT_FALSE(drew(frame, "itemback"));
  EXPECT_FALSE(drew(frame, "btnContinue"));
  EXPECT_FALSE(drew(frame, "winnerGold")) << "no amount is left from the hand before";
}

// The line beside the title tells my win or loss; a hand that leaves my
// gold as it was claims neither.
TEST_F(WBalanceTest, MyOutcomeLineFollowsWhatTheHandDidToMyGold) {
  GAMERESULT result = fourSeatWin();
  // Moves the winning flag to East while the scores stay in place, so the title and my own gold
  // can be tested apart.
  std::swap(result.m_aSeats[0].m_wHuFlag, result.m_aSeats[1].m_wHuFlag);
  struct Case {
    int myScore;
    bool lossShown;
  };
  for (Case c : {Case{-300, true}, Case{0, false}}) {
    result.m_aSeats[0].m_nScore = c.myScore;
    balance->showBalance(result);
    platform::DrawList frame = shownFrame("settlement-mine-" + std::to_string(c.myScore));
    EXPECT_TRUE(drew(frame, "wTitleLost")) << c.myScore << ": I did not win the hand";
    EXPECT_FALSE(drew(frame, "img_YouWin")) << c.myScore;
    EXPECT_EQ(drew(frame, "img_YouLost"), c.lossShown) << c.myScore;
    EXPECT_EQ(drew(frame, "balanceLogoLost"), c.lossShown) << c.myScore;
    EXPECT_EQ(drew(frame, "winnerGold"), c.lossShown) << c.myScore;
  }
  // The last case has a score of 0, and the row adds the fee of 20 back. The outcome line goes by
  // the score alone, which is why it stays silent while the row shows a gain.
  EXPECT_EQ(balance->seatAmountText(0), "+20") << "the row keeps its own figure";
}

TEST_F(WBalanceTest, CountsDownAndHidesItselfWhenTheTimeIsUp) {
  struct Case {
    int matchId;
    int seconds;
  };
  // Outside a match the window stays 25 seconds, in match 100 it stays 19.
  for (Case c : {Case{0, 25}, Case{100, 19}}) {
    SceneRoom::singleton()->m_wMatchID = static_cast<std::uint16_t>(c.matchId);
    balance->showBalance(fourSeatWin());
    clock.advance(1000);
    balance->visit();
    EXPECT_EQ(balance->countdown(), c.seconds - 1);
    // One visit after a long jump has to reach zero, so the count must follow elapsed time and not
    // the number of visits. For 25 seconds the steps are 24 after the first second, 0 after 24
    // more, and hidden one second later.
    clock.advance(static_cast<std::uint64_t>(c.seconds - 1) * 1000);
    balance->visit();
    EXPECT_EQ(balance->countdown(), 0);
    // Zero is still shown for a full second before the window goes away.
    EXPECT_TRUE(balance->isVisible());
    clock.advance(1000);
    balance->visit();
    EXPECT_FALSE(balance->isVisible()) << c.matchId;
  }
}

TEST_F(WBalanceTest, ButtonsAnswerTheServerAndHide) {
  ASSERT_TRUE(connect());
  balance->showBalance(fourSeatWin());
  // Compared as a difference, so presses counted before this point do not matter.
  const int presses = scene->readyPresses;
  balance->onBtnContinueClick(nullptr, {});
  EXPECT_FALSE(balance->isVisible());
  EXPECT_EQ(scene->readyPresses, presses + 1) << "Continue asks for the next hand";
  // The returned ids are not compared here; the next check expects exactly the two requests that
  // Higher sends, in that order.
  sentIds(1);

  // Higher leaves the room and asks for a seat in a richer one.
  balance->showBalance(fourSeatWin());
  balance->onToHigherClick(nullptr, {});
  EXPECT_EQ(sentIds(2), (std::vector<std::uint16_t>{kEnterRoomRequest, kQuickStartRequest}));

  // The back key never leaves the settlement up unanswered: it returns.
  balance->showBalance(fourSeatWin());
  balance->onClose();
  EXPECT_FALSE(balance->isVisible());
  EXPECT_EQ(sent(kEnterRoomRequest), (std::vector<LoopbackServer::Bytes>{{0xFF, 0xFF}})) << "the room is left";
}

TEST_F(WBalanceTest, StarsAreMeasuredInTheRoomRate) {
  // With a rate of 100 the second star starts at 15 rates and the third at 37. Each pair of
  // neighbouring amounts pins one boundary, and zero or a loss earns none.
  const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1499, 1}, {1500, 2}, {3699, 2}, {3700, 3}};
  for (auto [amount, stars] : cases) {
    EXPECT_EQ(WBalance::getStarLevel(amount, 100), stars) << amount;
  }
}

TEST_F(WBalanceTest, OffersARicherRoomOnlyWhenMyGoldSuitsOne) {
  // The lobby's room list and my own gold decide.
  WRoomList* list = SceneHall::singleton()->roomList();
  ASSERT_NE(list, nullptr);
  ROOMINFO rooms[3] = {};
  // Room ids with their minimum gold. The upper limit is switched off, so only the minimum
  // decides: 10000 gold suits rooms 1 and 2 but not 3.
  const std::pair<int, int> minima[] = {{1, 1000}, {2, 5000}, {3, 20000}};
  for (int i = 0; i < 3; ++i) {
    rooms[i].m_nRoomId = static_cast<std::int16_t>(minima[i].first);
    rooms[i].m_nMinGold = minima[i].second;
    rooms[i].m_nMaxGold = ROOMINFO::kNoUpperLimit;
  }
  list->setRoomCount(3, rooms);
  me->m_User.m_nGold = 10000;
  SceneRoom* room = SceneRoom::singleton();
  const int entered = room->m_nRoomIndex;
  room->m_nRoomIndex = 1;
  // From room 1 there is a richer room that suits, room 2. From room 2 the next one would need
  // 20000.
  EXPECT_EQ(balance->boShowToHigher(), 1);
  room->m_nRoomIndex = 2;
  EXPECT_EQ(balance->boShowToHigher(), 0) << "already in the richest room my gold suits";
  room->m_nRoomIndex = 1;
  scene->m_bMatch = true;
  EXPECT_EQ(balance->boShowToHigher(), 0);
  scene->m_bMatch = false;
  // Below even the lowest minimum of 1000, so there is no room to offer.
  me->m_User.m_nGold = 100;
  EXPECT_EQ(balance->boShowToHigher(), 0);
  // The room and the list are reached through singletons, so what was changed in them is put back
  // by hand.
  room->m_nRoomIndex = entered;
  list->setRoomCount(0, nullptr);
}

TEST_F(WBalanceTest, SpeaksTheNamedShapesOnePerSecondInTheWinnersVoice) {
  // Sound effects have to be switched on, or there would be nothing to record.
  UIConfig::playEffect = true;
  GAMERESULT result = fourSeatWin();
  result.m_aSeats[0].m_wHuFlag = 0x8000 | 2 | 8;  // self-drawn, all pungs, one suit
  balance->showBalance(result);
  // Six steps of just over a second are more than the two sounds need, so an extra or repeated one
  // would appear in the list. The self-drawn flag adds no sound of its own here.
  for (int i = 0; i < 6; ++i) {
    clock.advance(1001);
    balance->visit();
  }
  EXPECT_EQ(effects(), (std::vector<std::string>{"sound/0/girl/hu/pengpenghu.ogg", "sound/0/girl/hu/qingyise.ogg"}));
}

}  // namespace

// A won two-player hand with three items. Codes and values are parallel arrays: entry 2 pairs code
// 2 with value 24, which is shown as 清一色, 24番. The items are deliberately not in order of value,
// so that the window has to sort them.
ERMJGAMERESULT twoPlayerWin() {
  ERMJGAMERESULT result = {};
  result.m_btResult = ERMJGAMERESULT::kWon;
  result.m_nWinChrId = kMe;
  result.m_nBaseTimes = 13;
  result.m_nExtraTimes = 6;
  result.m_nMultiple = 2;
  result.m_nWinScore = 9999;
  result.m_btItemCount = 3;
  const std::uint8_t codes[] = {1, 6, 2};
  const std::uint8_t values[] = {1, 2, 24};
  std::memcpy(result.m_abtItemCode, codes, sizeof codes);
  std::memcpy(result.m_abtItemValue, values, sizeof values);
  return result;
}

namespace {

TEST_F(WBalanceTest, TwoPlayerItemsListTheHighestFirstAndTheDoublingLine) {
  useTwoPlayerTiles();
  balance->showBalance(twoPlayerWin());
  using Row = std::pair<std::string, std::string>;
  // The doubling line follows the sorted items even though its 6番 exceeds two of them. It comes
  // from m_nExtraTimes, not from the item arrays.
  EXPECT_EQ(balance->twoPlayerItems(),
            (std::vector<Row>{{"清一色", "24番"}, {"门前清", "2番"}, {"自摸", "1番"}, {"加倍三次", "6番"}}));
  EXPECT_EQ(balance->winningTiles().size(), 13u);
  platform::Dictionary* face =
      layoutSection("game")->dictionary(WBalance::kSection)->dictionary(WBalance::kTwoPlayerSection);
  // The tiles' start is an optional layout entry, so its presence is asserted before it is
  // dereferenced.
  std::optional<platform::Point> start = face->point("winCardsPos");
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(balance->winningTiles().front()->getPosition(), *start) << "the tiles start where the layout says";
  platform::DrawList frame = shownFrame("settlement-two-player-1280x720");
  EXPECT_TRUE(drew(frame, "lvHuType"));
  EXPECT_TRUE(drewPicture(frame, "ermj_7_1.png")) << "the highest item, 清一色, has its own picture";
  EXPECT_FALSE(drew(frame, "itemback")) << "the four-seat panel stays hidden";
}

TEST_F(WBalanceTest, TwoPlayerBadItemsShowEmptyNamesAndNoWinnerShowsNoTiles) {
  useTwoPlayerTiles();
  ERMJGAMERESULT result = twoPlayerWin();
  result.m_nWinChrId = kGone;
  // A multiple of 1 drops the doubling line, although m_nExtraTimes is still 6.
  result.m_nMultiple = 1;
  // An item is named only when both its code and its value are known. Either fault leaves the name
  // empty, but the row keeps its value and its place in the order.
  result.m_abtItemCode[2] = 0;   // no code: no name
  result.m_abtItemValue[1] = 7;  // a value the table does not have
  balance->showBalance(result);
  using Row = std::pair<std::string, std::string>;
  EXPECT_EQ(balance->twoPlayerItems(), (std::vector<Row>{{"", "24番"}, {"", "7番"}, {"自摸", "1番"}}));
  EXPECT_TRUE(balance->winningTiles().empty());
  // The arrays still hold their old entries, so an empty list shows that the count alone limits
  // what is read.
  result.m_btItemCount = 0;
  balance->showBalance(result);
  EXPECT_TRUE(balance->twoPlayerItems().empty());
  EXPECT_TRUE(balance->isVisible());
  EXPECT_TRUE(drewPicture(shownFrame("settlement-no-items"), "fan_")) << "no item shows the plain-win picture";
}

TEST_F(WBalanceTest, TwoPlayerNothingToShowLeavesTheWindowHidden) {
  useTwoPlayerTiles();
  ERMJGAMERESULT result = twoPlayerWin();
  result.m_btResult = ERMJGAMERESULT::kNothingToShow;
  // The window has not been shown before in this test, so hidden here means that this call did not
  // open it.
  balance->showBalance(result);
  EXPECT_FALSE(balance->isVisible());
}

// A two-player result with nothing to show arriving over an open four-seat
// settlement changes nothing of it.
TEST_F(WBalanceTest, TwoPlayerNothingToShowLeavesAnOpenWindowAsItIs) {
  balance->showBalance(fourSeatWin());
  // Proves the four-seat panel was up beforehand; without this the last check could not tell
  // "kept" from "newly drawn".
  ASSERT_TRUE(drew(shownFrame("settlement-before-nothing"), "itemback"));
  ERMJGAMERESULT result = twoPlayerWin();
  result.m_btResult = ERMJGAMERESULT::kNothingToShow;
  balance->showBalance(result);
  EXPECT_TRUE(balance->isVisible());
  EXPECT_TRUE(drew(shownFrame("settlement-after-nothing"), "itemback")) << "the four-seat panel stays";
}

TEST_F(WBalanceTest, TheWinAmountCountsUpAndEndsOnItsValueOnce) {
  useTwoPlayerTiles();
  balance->showBalance(twoPlayerWin());
  clock.advance(WBalance::kAppearMs + 500);  // counting started 1000 ms after showing
  balance->visit();
  // Halfway through the 1000 ms count the figure is 9999 / 2, cut down to 4999.
  EXPECT_EQ(balance->twoPlayerGoldText(), "+4999");
  // This makes 1100 ms of counting, 100 more than it lasts, so the figure has to stop at its end
  // value.
  clock.advance(600);
  balance->visit();
  EXPECT_EQ(balance->twoPlayerGoldText(), "+9999");
}

// The doubling count is half the argument, rounded down: 20 gives 10 and 1 gives 0. Counting up
// takes one second for 9999, and one more from 10000 and again from 100000.
TEST(WBalanceFigures, DoublingNamesAndCountUpLengths) {
  EXPECT_EQ(WBalance::doublingName(6), "加倍三次");
  EXPECT_EQ(WBalance::doublingName(20), "加倍10次");
  EXPECT_EQ(WBalance::doublingName(1), "加倍0次");
  EXPECT_EQ(WBalance::countUpMs(9999), 1000u);
  EXPECT_EQ(WBalance::countUpMs(10000), 2000u);
  EXPECT_EQ(WBalance::countUpMs(99999), 2000u);
  EXPECT_EQ(WBalance::countUpMs(100000), 3000u);
}

}  // namespace

namespace {

// Adds a screen size to the settlement fixture. Only the TEST_P cases below run per size; the
// plain tests above are not repeated.
class WBalanceScreensTest : public WBalanceTest, public ::testing::WithParamInterface<platform::Size> {
 protected:
  // Shared edges count as inside.
  static bool contains(const platform::Rect& outer, const platform::Rect& inner) {
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
  }
  // The comparisons are strict, so parts that merely touch do not meet: one ending at x = 10 and
  // one starting at x = 10 are apart.
  static bool meet(const platform::Rect& a, const platform::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
  }
};

// Every face keeps its parts on the screen at each of the client's heights.
TEST_P(WBalanceScreensTest, EveryFaceStaysOnTheScreen) {
  const platform::Size frame = GetParam();
  useScreen(frame.width, frame.height);
  // SetUp built its window before the screen size was changed. It is taken down and read again, so
  // that the layout in use belongs to this size.
  balance->onExit();
  balance = Ref<WBalance>(WBalance::create());
  balance->readFromPlist(layoutSection("game"), WBalance::kSection);
  balance->onEnter();
  // Goes into the picture names to keep the sizes apart. The casts drop the decimals that
  // to_string would write for a floating-point width.
  const std::string size =
      std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height));
  const platform::Size design = platform::Director::shared().designSize();
  // Looks at control notes only, and allows one unit of slack on every side.
  auto onScreen = [&](const platform::DrawList& list, const std::string& face) {
    for (const platform::DrawNote& note : list.notes()) {
      // The two glows behind the title may bleed off the top like a lens flare.
      const bool glow = note.name == "imgLight" || note.name == "balanceLightAction";
      if (note.kind != platform::DrawNote::Kind::Control || glow) {
        continue;
      }
      const platform::Rect& r = note.rect;
      EXPECT_GE(r.origin.x, -1) << face << " " << note.name;
      EXPECT_GE(r.origin.y, -1) << face << " " << note.name;
      EXPECT_LE(r.origin.x + r.size.width, design.width + 1) << face << " " << note.name;
      EXPECT_LE(r.origin.y + r.size.height, design.height + 1) << face << " " << note.name;
    }
  };
  // Every face first lays its veil over the whole table.
  auto dimsTheTable = [&](const platform::DrawList& list, const std::string& face) {
    // Notes come in drawing order, and the return after the first control means that only that one
    // has to cover the table.
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Control) {
        EXPECT_LE(note.rect.origin.x, 0) << face << " " << note.name;
        EXPECT_LE(note.rect.origin.y, 0) << face << " " << note.name;
        EXPECT_GE(note.rect.size.width, design.width) << face << " " << note.name;
        EXPECT_GE(note.rect.size.height, design.height) << face << " " << note.name;
        return;
      }
    }
    ADD_FAILURE() << face << " drew nothing";
  };
  auto check = [&](const platform::DrawList& list, const std::string& face) {
    onScreen(list, face);
    dimsTheTable(list, face);
  };
  // The top line reads on its own plate: the plate is drawn first and holds
  // every part of the line.
  auto topLineOnItsPlate = [&](const platform::DrawList& list, const std::string& face) {
    const platform::Rect* plate = nullptr;
    // Walks the notes in drawing order, so a part met while plate is still null was drawn
    // underneath it. ASSERT_NE leaves only this lambda, and the faces after it are still checked.
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind != platform::DrawNote::Kind::Control) {
        continue;
      }
      if (note.name == "imgTitleBand") {
        plate = &note.rect;
        continue;
      }
      const bool topLine = note.name == "imgStar" || note.name == "wTitleWin" || note.name == "wTitleLost" ||
                           note.name == "balanceLogoWin" || note.name == "balanceLogoLost" ||
                           note.name == "img_YouWin" || note.name == "img_YouLost" || note.name == "winnerGold";
      if (!topLine) {
        continue;
      }
      ASSERT_NE(plate, nullptr) << face << ": " << note.name << " is drawn before its plate";
      EXPECT_TRUE(contains(*plate, note.rect)) << face << " " << note.name;
    }
    EXPECT_NE(plate, nullptr) << face;
  };
  // A drawn hand's parts stand apart and its buttons off my hand; only the
  // countdown sits on its Continue.
  const MJCardLayout::Seat* mine = MJCardLayout::shared().seat(0);
  ASSERT_TRUE(mine != nullptr && mine->hand.sprite);
  // The top edge of my hand tiles, below which no button may start.
  const float handTop = mine->handPos[0].y + mine->hand.sprite->getContentSize().height;
  auto nothingOverlaps = [&](const platform::DrawList& list, const std::string& face) {
    std::vector<const platform::DrawNote*> parts;
    for (const platform::DrawNote& note : list.notes()) {
      // The window's own veil covers everything and would meet every part, so it is left out, as
      // is the countdown label.
      const bool veil = note.name == WBalance::kSection;
      if (note.kind == platform::DrawNote::Kind::Control && !veil && note.name != "lbTimer") {
        parts.push_back(&note);
      }
      // rfind with position 0 can match only at the start, which makes this a prefix test.
      if (note.name.rfind("btn", 0) == 0) {
        EXPECT_GE(note.rect.origin.y, handTop) << face << ": " << note.name << " lies on my hand";
      }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // Starting at i + 1 compares each pair once and never a part with itself.
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const bool badgeOnItsButton = (parts[i]->name == "btnLiujuContinue" && parts[j]->name == "wTimerBack") ||
                                      (parts[j]->name == "btnLiujuContinue" && parts[i]->name == "wTimerBack");
        if (badgeOnItsButton) {
          continue;
        }
        EXPECT_FALSE(meet(parts[i]->rect, parts[j]->rect))
            << face << ": " << parts[i]->name << " meets " << parts[j]->name;
      }
    }
    // A part that was not drawn cannot overlap anything, so the presence of each one is checked
    // separately.
    for (const char* part : {"imgLiuju", "btnLiujuContinue", "btnReturn", "img_Heji", "totalfanfnt", "lServiceFee"}) {
      EXPECT_TRUE(drew(list, part)) << face << " " << part;
    }
  };
  balance->showBalance(fourSeatWin());
  platform::DrawList won = shownFrame("settlement-four-seat-" + size);
  check(won, "four-seat");
  topLineOnItsPlate(won, "four-seat");
  GAMERESULT lost = fourSeatWin();
  // The same result with the winning flag moved to East, which gives the lost title.
  std::swap(lost.m_aSeats[0].m_wHuFlag, lost.m_aSeats[1].m_wHuFlag);
  balance->showBalance(lost);
  platform::DrawList lostFrame = shownFrame("settlement-lost-" + size);
  check(lostFrame, "lost");
  topLineOnItsPlate(lostFrame, "lost");
  GAMERESULT drawn = {};
  balance->showBalance(drawn);
  platform::DrawList drawnFrame = shownFrame("settlement-drawn-" + size);
  check(drawnFrame, "drawn");
  nothingOverlaps(drawnFrame, "drawn");
  EXPECT_FALSE(drew(drawnFrame, "imgTitleBand")) << "no top line on a drawn hand";
  // The same window goes from a drawn hand back to a win, so whatever the drawn face moved or
  // showed has to be undone.
  balance->showBalance(fourSeatWin());
  won = shownFrame("settlement-four-seat-again-" + size);
  EXPECT_FALSE(drew(won, "btnLiujuContinue"));
  EXPECT_TRUE(drew(won, "btnReturn"));
  for (const platform::DrawNote& note : won.notes()) {
    if (note.name == "btnReturn") {
      EXPECT_LT(note.rect.origin.y, 100) << "a win puts Return back in the bottom row";
    }
  }
  // Comes last, because it switches the game type and tile pictures that the four-seat faces above
  // were shown with.
  useTwoPlayerTiles();
  balance->showBalance(twoPlayerWin());
  check(shownFrame("settlement-two-player-" + size), "two-player");
}

INSTANTIATE_TEST_SUITE_P(Screens, WBalanceScreensTest,
                         ::testing::Values(platform::Size{1280, 720}, platform::Size{1280, 800},
                                           platform::Size{1024, 768}));

}  // namespace
