// The gift centre's bags and the seven-day login gift.
#include <array>
#include <cstdio>

#include "../Store.h"
#include "../web/Signature.h"
#include "../web/WebReplies.h"
#include "RewardsService.h"

namespace practice {
namespace {

// The op each request must carry: giftList takes 2, giftPick and signPick take 1, sign takes 0.
constexpr int kListOp = 2;
constexpr int kPickOp = 1;
constexpr int kSignOp = 0;
constexpr int kDays = 7;
constexpr std::uint8_t kCardType = 3;
constexpr std::uint16_t kCardIcon = 2;

// A bag with neither gold nor cards is listed but can't be picked; giftPick answers it with the
// condition still to be met.
struct PracticeBag {
  int id;
  const char* name;
  const char* details;
  const char* kind;  // "", "1" (bought), "2:N" (a recommended game)
  bool daily;        // picked again each day, else once
  std::int64_t gold;
  int cards;
};

const std::array<PracticeBag, 5>& bags() {
  static const std::array<PracticeBag, 5> all = {{
      {10001, "新手礼包", "新玩家专享：<C=$2E3BC2>5000</>手气和抽奖卡一张", "", false, 5000, 1},
      {20001, "每日礼包", "每天都能领取<C=$2E3BC2>1000</>手气", "", true, 1000, 0},
      {10002, "首充礼包", "首次充值后即可领取超值礼包", "", false, 0, 0},
      {30001, "充值返利", "充值任意金额，额外返还手气", "1", false, 0, 0},
      {40001, "推荐游戏", "试试我们的新游戏，好玩又有奖", "2:1", false, 0, 0},
  }};
  return all;
}

// windex goes out just in signXml. signPick hands out the lottery card for every goldtype other
// than 0, so a day with a different item needs a change there too.
struct DayGift {
  int goldtype;  // 0 gold, 2 an item
  int num;
  int windex;
};

// The seven days of the cycle: gold, or lottery cards.
constexpr std::array<DayGift, kDays> kDayGifts = {{
    {0, 1000, 0},
    {0, 2000, 0},
    {2, 1, 20053},
    {0, 3000, 0},
    {0, 5000, 0},
    {2, 2, 20053},
    {0, 10000, 0},
}};

std::optional<std::int64_t> chrIdOf(const WebRequest& request) { return integerParam(request, "chrid"); }

}  // namespace

// --- gift bags --------------------------------------------------------------------------------

bool RewardsService::bagPickedEver(std::int64_t accountId, int bag) {
  // A row from any day counts here, which is what makes a bag that isn't daily a one-time gift.
  Statement read = service_->store().prepare("SELECT 1 FROM reward_bags WHERE account = ? AND bag = ?");
  read.bind(1, accountId).bind(2, static_cast<std::int64_t>(bag));
  return read.step();
}

bool RewardsService::bagPickedToday(std::int64_t accountId, int bag) {
  Statement read = service_->store().prepare("SELECT 1 FROM reward_bags WHERE account = ? AND bag = ? AND day = ?");
  read.bind(1, accountId).bind(2, static_cast<std::int64_t>(bag)).bind(3, day());
  return read.step();
}

// Adds a row for each pick, so a daily bag gathers one row per day it was taken; bagPickedToday
// tells them apart by the day column.
void RewardsService::markBag(std::int64_t accountId, int bag) {
  Statement write = service_->store().prepare("INSERT INTO reward_bags (account, bag, day) VALUES (?, ?, ?)");
  write.bind(1, accountId).bind(2, static_cast<std::int64_t>(bag)).bind(3, day());
  write.run();
}

WebReply RewardsService::giftList(const WebRequest& request) {
  // Comes ahead of the signature check, so a failure reply is given whether or not the request is
  // well signed.
  if (std::optional<WebReply> failed = failing()) {
    return *failed;
  }
  // The parameters are joined with no separator in the order the signature covers, and reordering
  // them breaks the match. giftPick puts bagid before rnd, and signPick adds mac after it.
  std::string input = request.param("op") + request.param("chrid") + request.param("gid") + request.param("plat") +
                      request.param("rnd");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> chrId = chrIdOf(request);
  // The order matters: chrId is tested before it is dereferenced. A missing op is an empty
  // optional, which equals no number, so it is refused as well.
  if (!chrId || integerParam(request, "op") != kListOp || !accounts_->byId(*chrId)) {
    return fieldsReply({"0"});
  }
  std::vector<std::string> fields = {"1"};
  for (const PracticeBag& bag : bags()) {
    bool picked = bag.daily ? bagPickedToday(*chrId, bag.id) : bagPickedEver(*chrId, bag.id);
    if (picked) {
      continue;
    }
    // The parts are joined by "#", and the kind is added just when there is one: bag 40001 ends in
    // "#2:1", while 10001 ends with its details. A "#" inside a name or details would look like
    // another part.
    std::string field = std::to_string(bag.id) + "#" + bag.name + "#" + bag.details;
    if (*bag.kind != '\0') {
      field += std::string("#") + bag.kind;
    }
    fields.push_back(field);
  }
  // With just the leading "1" left, every bag has been picked, and the reply is the same "0" an
  // unknown account gets.
  if (fields.size() == 1) {
    return fieldsReply({"0"});
  }
  return fieldsReply(fields);
}

WebReply RewardsService::giftPick(const WebRequest& request) {
  if (std::optional<WebReply> failed = failing()) {
    return *failed;
  }
  std::string input = request.param("op") + request.param("chrid") + request.param("gid") + request.param("plat") +
                      request.param("bagid") + request.param("rnd");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> chrId = chrIdOf(request);
  std::optional<std::int64_t> bagId = integerParam(request, "bagid");
  if (!chrId || !bagId || integerParam(request, "op") != kPickOp || !accounts_->byId(*chrId)) {
    return failureReply("没有这个礼包。");
  }
  for (const PracticeBag& bag : bags()) {
    if (bag.id != *bagId) {
      continue;
    }
    bool picked = bag.daily ? bagPickedToday(*chrId, bag.id) : bagPickedEver(*chrId, bag.id);
    if (picked) {
      return failureReply("这个礼包已经领过了。");
    }
    // Returns before markBag, so these bags leave no row and stay in giftList.
    if (bag.gold == 0 && bag.cards == 0) {
      return failureReply(bag.id == 10002 ? "您还没有完成首次充值，充值后即可领取首充礼包。"
                                          : "这个礼包需要先完成它的要求。");
    }
    // Once this row is written, giftList leaves the bag out: until the day changes for a daily
    // bag, for good otherwise.
    markBag(*chrId, bag.id);
    std::string goods;
    if (bag.gold > 0) {
      grantGold(*chrId, bag.gold);
      goods = "0-" + std::to_string(bag.gold) + "-手气";
    }
    if (bag.cards > 0) {
      grantItem(*chrId, kLotteryCard, kCardType, kCardIcon, bag.cards);
      // Goods are joined by "#" with no leading one when there is no gold. Bag 10001 gives
      // "0-5000-手气", then "#", then "2-1-" and the card's name.
      goods += (goods.empty() ? "" : "#") + std::string("2-") + std::to_string(bag.cards) + "-" + kLotteryCard;
    }
    return fieldsReply({"1", goods});
  }
  return failureReply("没有这个礼包。");
}

// --- the login gift ---------------------------------------------------------------------------

RewardsService::SignState RewardsService::signState(std::int64_t accountId) {
  Statement read = service_->store().prepare("SELECT last_day, picked_on FROM reward_login WHERE account = ?");
  read.bind(1, accountId);
  SignState state;
  if (read.step()) {
    state.lastDay = static_cast<int>(read.integer(0));
    state.pickedOn = read.integer(1);
  }
  return state;
}

int RewardsService::loginDay(std::int64_t accountId) { return signState(accountId).lastDay; }

// Reads the state without changing it; signPick is what moves the cycle on.
WebReply RewardsService::sign(const WebRequest& request) {
  if (std::optional<WebReply> failed = failing()) {
    return *failed;
  }
  std::string input = request.param("op") + request.param("chrid") + request.param("gid") + request.param("plat") +
                      request.param("rnd");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> chrId = chrIdOf(request);
  if (!chrId || integerParam(request, "op") != kSignOp || !accounts_->byId(*chrId)) {
    return failureReply("没有这个角色。");
  }
  SignState state = signState(*chrId);
  if (state.pickedOn == day()) {
    // Two fields when today's gift is taken, "0" and the day it was for; otherwise a single field
    // with the day on offer.
    return fieldsReply({"0", std::to_string(state.lastDay)});
  }
  // Steps through 1 to 7 and wraps: after day 3 comes 4, after day 7 comes 1. Only lastDay counts,
  // so missing some calendar days doesn't restart the cycle.
  return fieldsReply({std::to_string(state.lastDay % kDays + 1)});
}

WebReply RewardsService::signPick(const WebRequest& request) {
  if (std::optional<WebReply> failed = failing()) {
    return *failed;
  }
  std::string input = request.param("op") + request.param("chrid") + request.param("gid") + request.param("plat") +
                      request.param("rnd") + request.param("mac");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> chrId = chrIdOf(request);
  if (!chrId || integerParam(request, "op") != kPickOp || !accounts_->byId(*chrId)) {
    return failureReply("没有这个角色。");
  }
  SignState state = signState(*chrId);
  if (state.pickedOn == day()) {
    return failureReply("今天的礼物已经领过了，明天再来吧。");
  }
  // The same formula as in sign, so the day shown there is the one granted here. Keep the two in
  // step.
  int today = state.lastDay % kDays + 1;
  // Keeps one row per account, overwritten at each pick, unlike reward_bags; the conflict clause
  // needs account to be unique in the table.
  Statement write = service_->store().prepare(
      "INSERT INTO reward_login (account, last_day, picked_on) VALUES (?, ?, ?) "
      "ON CONFLICT (account) DO UPDATE SET last_day = excluded.last_day, picked_on = excluded.picked_on");
  write.bind(1, *chrId).bind(2, static_cast<std::int64_t>(today)).bind(3, day());
  // The pick is stored before the gift is granted, so a failed write gives nothing out and leaves
  // the day open for another try.
  if (!write.run()) {
    return failureReply("领取失败，请稍后再试。");
  }
  // Days count from 1 and the array from 0: day 3 reads entry 2, one card.
  const DayGift& gift = kDayGifts[static_cast<std::size_t>(today - 1)];
  std::string name = "手气";
  if (gift.goldtype == 0) {
    grantGold(*chrId, gift.num);
  } else {
    grantItem(*chrId, kLotteryCard, kCardType, kCardIcon, gift.num);
    name = kLotteryCard;
  }
  return fieldsReply({"1", std::to_string(today), std::to_string(gift.num), name});
}

// Takes no account and checks no signature: the reply is the same gift table for everyone, with
// the days numbered from 1 as in sign.
WebReply RewardsService::signXml(const WebRequest&) {
  if (std::optional<WebReply> failed = failing()) {
    return *failed;
  }
  std::string xml = "<gifts>";
  for (int i = 0; i < kDays; ++i) {
    const DayGift& gift = kDayGifts[static_cast<std::size_t>(i)];
    xml += "<goods><inday>" + std::to_string(i + 1) + "</inday><goldtype>" + std::to_string(gift.goldtype) +
           "</goldtype><num>" + std::to_string(gift.num) + "</num><windex>" + std::to_string(gift.windex) +
           "</windex></goods>";
  }
  WebReply reply{200, xml + "</gifts>"};
  reply.contentType = "text/xml; charset=utf-8";
  return reply;
}

}  // namespace practice
