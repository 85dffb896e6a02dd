/*
 * Tests relief gold, gift bags, the daily login gift and the lottery card, using frames from a
 * table client as well as signed web requests to the same service. The fixture works on one
 * current account: player() stores its id, and the gold, web and bag helpers all use that id.
 * Results are checked in the replies and in the store or the bag. Rules that depend on the day are
 * tested by moving the clock forward. The last test does without the fixture, because it needs two
 * services, one after the other, on the same data directory.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "practice/tablenet/TableHarness.h"
#include "src/goods/GoodsService.h"
#include "src/rewards/RewardsService.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::TableClient;
using testing::TableHarness;
using testing::webGet;

constexpr const char* kSigning = "test-signing-key";
constexpr std::uint16_t kReliefRequest = 332;
constexpr std::uint16_t kReliefAnswer = 333;
constexpr std::uint16_t kGoldChanged = 80;
constexpr std::uint16_t kUpdateItem = 61;
constexpr std::uint16_t kDropItem = 96;
constexpr std::uint16_t kFastPlay = 312;
constexpr std::uint16_t kEnterRoomResult = 8;
constexpr std::uint16_t kSharePrize = 370;
constexpr std::int64_t kSecondsPerDay = 86400;

// Keeps the order of arrival, so element 0 is the earliest frame with that id.
std::vector<ReceivedFrame> framesOf(const std::vector<ReceivedFrame>& frames, std::uint16_t id) {
  std::vector<ReceivedFrame> found;
  for (const ReceivedFrame& frame : frames) {
    if (frame.id == id) {
      found.push_back(frame);
    }
  }
  return found;
}

struct ReliefState {
  std::uint8_t kind = 255;
  std::int32_t threshold = 0;
  std::int32_t amount = 0;
  std::uint8_t total = 0;
  std::uint8_t left = 0;
};

// Only kind 2 carries the four figures. For another kind they stay 0, so a left of 0 says nothing
// about used-up claims unless kind is 2.
ReliefState readRelief(const ReceivedFrame& frame) {
  WireReader in(frame.body.data(), frame.body.size());
  ReliefState state;
  state.kind = in.u8();
  if (state.kind == 2) {
    state.threshold = in.i32();
    state.amount = in.i32();
    state.total = in.u8();
    state.left = in.u8();
  }
  return state;
}

class RewardsServiceTest : public ::testing::Test {
 protected:
  RewardsServiceTest() : harness(GameType::FourSeat) {
    rewards = harness.service().module<RewardsService>();
    goods = harness.service().module<GoodsService>();
  }

  // The first player is called reward0, a name the winners check in the lottery test relies on. id
  // has to be set before setGold(), which writes to the account id names.
  TableClient& player(std::int64_t gold) {
    TableClient& client = harness.join("reward" + std::to_string(joined), false);
    id = harness.accountId(joined++);
    setGold(gold);
    client.takeAll();
    return client;
  }
  void setGold(std::int64_t gold) {
    Statement update = harness.service().store().prepare("UPDATE accounts SET gold = ?1 WHERE id = ?2");
    update.bind(1, gold).bind(2, id);
    ASSERT_TRUE(update.run());
  }
  // Reads the store on each call, so it sees grants made by the service. The account has to exist,
  // so player() must have run before.
  std::int64_t gold() { return Accounts(harness.service().store()).byId(id)->gold; }
  // Request 0 only asks for the state and request 1 claims. All received frames are returned, not
  // just the relief answer, so a test can also look for a gold change or a share prize beside it.
  std::vector<ReceivedFrame> ask(TableClient& client, std::uint8_t request) {
    client.sendByte(kReliefRequest, request);
    harness.settle();
    return client.takeAll();
  }
  // The signature is taken over the bare values, joined without a separator in the order given,
  // followed by the key. For account 7, giftPick(10001) signs "17421000120260101_2" plus the key.
  // The fields come as a vector because httplib::Params does not keep the order of insertion, so
  // the input could not be built from it.
  std::string signedGet(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
                        const std::string& key = kSigning) {
    httplib::Params params;
    std::string input;
    for (const auto& [name, value] : fields) {
      params.emplace(name, value);
      input += value;
    }
    params.emplace("auth", md5Hex(input + key));
    return webGet(harness.service(), path, params).body;
  }
  std::string giftList() {
    return signedGet(RewardsService::kGiftListPath,
                     {{"op", "2"}, {"chrid", std::to_string(id)}, {"gid", "4"}, {"plat", "2"}, {"rnd", "20260101_1"}});
  }
  std::string giftPick(int bag) {
    return signedGet(RewardsService::kGiftPickPath, {{"op", "1"},
                                                     {"chrid", std::to_string(id)},
                                                     {"gid", "4"},
                                                     {"plat", "2"},
                                                     {"bagid", std::to_string(bag)},
                                                     {"rnd", "20260101_2"}});
  }
  std::string signQuery() {
    return signedGet(RewardsService::kSignPath,
                     {{"op", "0"}, {"chrid", std::to_string(id)}, {"gid", "4"}, {"plat", "2"}, {"rnd", "20260101_3"}});
  }
  // The mac holds a space and an ampersand, which a query string has to escape, while the
  // signature is computed over the raw text. A mix-up of the two forms would make the pick fail.
  std::string signPick() {
    return signedGet(RewardsService::kSignPickPath, {{"op", "1"},
                                                     {"chrid", std::to_string(id)},
                                                     {"gid", "4"},
                                                     {"plat", "2"},
                                                     {"rnd", "20260101_4"},
                                                     {"mac", "dev 1&x"}});
  }
  // Unlike the requests of signedGet(), this one packs its values into a single field, and the
  // signature covers that field, a "|" and the key. For account 7 the default call sends
  // "4|7|4|2|20260101_5". Op 4 draws a prize; op 5 returns the list of winners.
  std::string draw(int op = 4) {
    std::string query = std::to_string(op) + "|" + std::to_string(id) + "|4|2|20260101_5";
    return webGet(harness.service(), RewardsService::kLotteryPath,
                  {{"q", query}, {"auth", md5Hex(query + "|" + kSigning)}})
        .body;
  }
  // Finds the first item with the card's name, or null if the bag has none, so a test has to check
  // for null before it reads the count. It is called again after each step, so that it shows the
  // current count.
  const PracticeItem* card() {
    for (const PracticeItem& item : goods->bagOf(id)) {
      if (item.name == RewardsService::kLotteryCard) {
        return &item;
      }
    }
    return nullptr;
  }
  // Leaves the replies with the client, so a test can take them afterwards and look at what the
  // drop brought.
  void drop(TableClient& client, std::int64_t guid) {
    WireWriter body;
    body.i64(guid).u16(1);
    client.send(kDropItem, body);
    harness.settle();
  }
  void nextDay() { harness.advanceClock(kSecondsPerDay * 1000); }

  TableHarness harness;
  RewardsService* rewards = nullptr;
  GoodsService* goods = nullptr;
  std::int64_t id = 0;
  int joined = 0;
};

TEST_F(RewardsServiceTest, ReliefIsGivenBelowTheThresholdAndOnlyAsOftenAsTheDayAllows) {
  // Below 2000 gold a claim pays 2000, twice a day. The trace is 500 + 2000 = 2500, then a refusal
  // because 2500 is not below 2000, then 0 + 2000 = 2000 as the second payment. The refused claim
  // in between uses up none of the two.
  rewards->setReliefRules({2000, 2000, 2});
  TableClient& client = player(500);
  std::vector<ReceivedFrame> state = framesOf(ask(client, 0), kReliefAnswer);
  ASSERT_EQ(state.size(), 1u);
  ReliefState told = readRelief(state[0]);
  EXPECT_EQ(told.kind, 2);
  EXPECT_EQ(told.threshold, 2000);
  EXPECT_EQ(told.left, 2);
  std::vector<ReceivedFrame> claimed = ask(client, 1);
  ASSERT_EQ(framesOf(claimed, kGoldChanged).size(), 1u) << "the grant reaches the client as a currency change";
  ASSERT_EQ(framesOf(claimed, kReliefAnswer).size(), 1u);
  EXPECT_EQ(readRelief(framesOf(claimed, kReliefAnswer)[0]).left, 1);
  EXPECT_EQ(gold(), 2500);
  EXPECT_EQ(readRelief(framesOf(ask(client, 1), kReliefAnswer)[0]).kind, 1) << "not short any more";
  setGold(0);
  ask(client, 1);
  EXPECT_EQ(gold(), 2000);
  // With the gold back at 0 the player is short again, so only the daily limit can be the reason
  // for the next refusal.
  setGold(0);
  std::vector<ReceivedFrame> refused = ask(client, 1);
  EXPECT_TRUE(framesOf(refused, kGoldChanged).empty()) << "the daily limit holds";
  EXPECT_EQ(readRelief(framesOf(refused, kReliefAnswer)[0]).kind, 1);
  EXPECT_EQ(gold(), 0);
  nextDay();
  ask(client, 1);
  EXPECT_EQ(gold(), 2000) << "a new day brings new claims";
}

TEST_F(RewardsServiceTest, AQuickStartShortOfGoldIsOfferedReliefBeforeTheRooms) {
  // The relief rules stay at the service's defaults here, and the test relies on 0 gold being
  // short and 5000 not being short under them.
  TableClient& client = player(0);
  client.send(kFastPlay);
  harness.settle();
  std::vector<ReceivedFrame> first = client.takeAll();
  ASSERT_EQ(framesOf(first, kReliefAnswer).size(), 1u);
  EXPECT_EQ(readRelief(framesOf(first, kReliefAnswer)[0]).kind, 0);
  EXPECT_TRUE(framesOf(first, kEnterRoomResult).empty());
  setGold(5000);
  client.send(kFastPlay);
  harness.settle();
  EXPECT_EQ(framesOf(client.takeAll(), kEnterRoomResult).size(), 1u) << "with gold the rooms answer";
}

TEST_F(RewardsServiceTest, TheFirstReliefAnswerOfAConnectionFollowsTheReliefShareBonus) {
  TableClient& client = player(100);
  std::vector<ReceivedFrame> first = ask(client, 0);
  // Exactly two frames, with the share bonus first. The order is part of what is tested.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].id, kSharePrize);
  EXPECT_EQ(first[1].id, kReliefAnswer);
  WireReader in(first[0].body.data(), first[0].body.size());
  EXPECT_EQ(in.u8(), 0) << "kind 0: the relief box's share";
  EXPECT_EQ(in.str(), RewardsService::kReliefShareUnit);
  EXPECT_EQ(in.i32(), RewardsService::kReliefShareBonus);
  EXPECT_TRUE(in.atEnd());
  EXPECT_TRUE(framesOf(ask(client, 0), kSharePrize).empty()) << "once a connection";
  // The same account on a new connection gets the bonus again, so what has been told must be
  // remembered for the connection and not for the account.
  TableClient& again = harness.connectAs(id, false);
  again.takeAll();
  EXPECT_EQ(framesOf(ask(again, 0), kSharePrize).size(), 1u) << "each connection hears it";
}

TEST_F(RewardsServiceTest, GiftBagsAreListedPickedOnceAndTheFirstTopUpBagIsRefused) {
  player(100);
  std::string list = giftList();
  EXPECT_EQ(list.substr(0, 2), "1|");
  EXPECT_NE(list.find("10001#新手礼包#"), std::string::npos);
  EXPECT_NE(list.find("#1|"), std::string::npos) << "the bag bought in the shop is marked kind 1";
  EXPECT_NE(list.find("40001#推荐游戏#试试我们的新游戏，好玩又有奖#2:1"), std::string::npos);
  // The rewards are separated by "#", and each reads type-count-name. The first one pays 5000
  // gold, so the 100 from the start become 5100.
  EXPECT_EQ(giftPick(10001), "1|0-5000-手气#2-1-vad抽奖卡");
  EXPECT_EQ(gold(), 5100);
  EXPECT_EQ(giftPick(10001).substr(0, 2), "0|") << "once";
  EXPECT_EQ(giftList().find("10001#"), std::string::npos);
  EXPECT_EQ(giftPick(10002).substr(0, 2), "0|");
  // This daily bag is picked before the clock moves, so finding it in the list after nextDay()
  // shows that the pick blocks it for its own day only.
  EXPECT_EQ(giftPick(20001), "1|0-1000-手气");
  nextDay();
  EXPECT_NE(giftList().find("20001#"), std::string::npos) << "the daily bag returns the next day";
  EXPECT_EQ(
      signedGet(RewardsService::kGiftListPath,
                {{"op", "2"}, {"chrid", std::to_string(id)}, {"gid", "4"}, {"plat", "2"}, {"rnd", "x"}}, "wrong-key")
          .substr(0, 2),
      "0|");
}

TEST_F(RewardsServiceTest, TheLoginGiftAdvancesOneDayADayAndIsPickedOncePerDay) {
  player(0);
  // A gift that can still be picked is answered with its day alone, "1". Once it is picked the
  // answer becomes "0|1", with the day behind a leading 0.
  EXPECT_EQ(signQuery(), "1");
  EXPECT_EQ(signPick(), "1|1|1000|手气");
  EXPECT_EQ(gold(), 1000);
  EXPECT_EQ(signQuery(), "0|1");
  EXPECT_EQ(signPick().substr(0, 2), "0|");
  EXPECT_EQ(gold(), 1000);
  nextDay();
  EXPECT_EQ(signQuery(), "2");
  EXPECT_EQ(signPick(), "1|2|2000|手气");
  nextDay();
  // Picked without a signQuery() on that day, so a pick must not depend on a query having come
  // first.
  EXPECT_EQ(signPick(), "1|3|1|vad抽奖卡") << "day 3 is a lottery card";
  ASSERT_NE(card(), nullptr);
  std::string xml = webGet(harness.service(), RewardsService::kSignXmlPath).body;
  // rfind() with position 0 can match only at the start, so this is a test of the prefix.
  EXPECT_EQ(xml.rfind("<gifts><goods><inday>1</inday><goldtype>0</goldtype><num>1000</num>", 0), 0u);
}

TEST_F(RewardsServiceTest, ALotteryCardIsSpentOnlyByTheDropAndOnlyWithADrawThenThePrizeIsGiven) {
  TableClient& client = player(0);
  // The bag comes with the first shop query of a connection.
  WireWriter column;
  column.u8(0);
  client.send(93, column);
  harness.settle();
  client.takeAll();
  ASSERT_NE(card(), nullptr);
  std::int64_t guid = card()->guid;
  int cards = card()->count;
  drop(client, guid);
  EXPECT_EQ(card()->count, cards) << "no draw held: nothing spent";
  // Fixes the outcome of the next draw, so the answer and the gold can be compared exactly.
  rewards->stackDraws({1});
  EXPECT_EQ(draw(), "1|10万手气|aaa");
  WireWriter use;
  use.i64(guid);
  client.send(56, use);
  harness.settle();
  EXPECT_EQ(card()->count, cards) << "using the card in the bag spends nothing";
  // Drains what using the card brought, so the frames counted below come from the drop alone.
  client.takeAll();
  drop(client, guid);
  std::vector<ReceivedFrame> granted = client.takeAll();
  EXPECT_EQ(card()->count, cards - 1);
  EXPECT_EQ(framesOf(granted, kUpdateItem).size(), 1u);
  EXPECT_EQ(framesOf(granted, kGoldChanged).size(), 1u);
  EXPECT_EQ(gold(), 100000);
  // No new draw was made since the last drop, so this one must leave the count as it is, even
  // though it names the same card.
  drop(client, guid);
  EXPECT_EQ(card()->count, cards - 1) << "a draw is spent once";
  EXPECT_NE(draw(5).find("清一色老王,2万手气"), std::string::npos);
  EXPECT_EQ(draw(5).rfind("reward0昵称,10万手气", 0), 0u) << "the latest winner leads the ticker";
}

TEST_F(RewardsServiceTest, AFailingServiceAnswersAsToldAndGrantsNothing) {
  player(0);
  for (auto failure :
       {RewardsService::Failure::status500, RewardsService::Failure::empty, RewardsService::Failure::garbage}) {
    rewards->setFailure(failure);
    // The answers are ignored on purpose, since they differ with each kind of failure. What counts
    // is the state afterwards: no gold, and day 1 still open to be picked.
    giftPick(10001);
    signPick();
  }
  EXPECT_EQ(gold(), 0);
  rewards->setFailure(RewardsService::Failure::none);
  EXPECT_EQ(signQuery(), "1");
}

TEST(RewardsStoreTest, DailyStateOutlastsARestartOfTheService) {
  // The process id keeps test runs at the same time apart. Removing the directory first clears
  // what an earlier process with the same id may have left, since old state would change the first
  // pick.
  auto dir = std::filesystem::temp_directory_path() / ("practice-rewards-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The clock lives outside both services, so time carries on across the restart.
  testing::ManualClock clock;
  std::int64_t id = 0;
  auto query = [&](PracticeService& service, const std::string& path, const std::string& op, const std::string& mac) {
    // "42" is gid 4 followed by plat 2, in the order of the fields below. id is captured by
    // reference, because it gets its value only after this lambda is defined. An empty mac adds
    // nothing to the signed text and is left out of the query too.
    std::string input = op + std::to_string(id) + "42" + "r1" + mac;
    httplib::Params params{{"op", op}, {"chrid", std::to_string(id)}, {"gid", "4"}, {"plat", "2"}, {"rnd", "r1"}};
    if (!mac.empty()) {
      params.emplace("mac", mac);
    }
    params.emplace("auth", md5Hex(input + kSigning));
    return webGet(service, path, params).body;
  };
  {
    // The enclosing block ends this service before the second one opens the same directory, so
    // what the second one knows must come from disk.
    PracticeService service(testing::testOptions(dir.string()), clock);
    ASSERT_TRUE(service.start());
    id = Accounts(service.store()).create({"keeper", md5Hex("pw"), "青竹", 0, 0})->id;
    EXPECT_EQ(query(service, RewardsService::kSignPickPath, "1", "m").substr(0, 4), "1|1|");
  }
  {
    PracticeService service(testing::testOptions(dir.string()), clock);
    ASSERT_TRUE(service.start());
    EXPECT_EQ(query(service, RewardsService::kSignPath, "0", ""), "0|1") << "picked today, after the restart too";
    clock.now += kSecondsPerDay * 1000;
    EXPECT_EQ(query(service, RewardsService::kSignPath, "0", ""), "2");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace practice
