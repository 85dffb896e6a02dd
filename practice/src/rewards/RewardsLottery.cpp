// The card lottery (draws on the web, spent and granted on the game
// servers) and the luck bonus.
#include <array>
#include <cstdio>

#include "../GameServer.h"
#include "../Store.h"
#include "../Wire.h"
#include "../goods/GoodsService.h"
#include "../web/Signature.h"
#include "../web/WebReplies.h"
#include "RewardsService.h"

namespace practice {
namespace {

constexpr int kPickOp = 4;
constexpr int kWinnersOp = 5;
constexpr std::size_t kQueryFields = 5;
constexpr std::size_t kKeptWinners = 40;
constexpr std::uint8_t kCardType = 3;
constexpr std::uint16_t kCardIcon = 2;
// The bonus is marked as a picked gift bag under this number, which gives it the once-a-day limit
// without a table of its own.
constexpr int kBonusBag = 90000;
constexpr std::int64_t kBonusGold = 2000;
constexpr std::int64_t kBonusBelow = 10000;

// A row's index is the prize number that reward_draws stores and the web reply carries, so moving
// rows changes what a draw already held will pay. The weights must add up to 100.
struct Prize {
  const char* name;
  const char* cards;
  std::int64_t gold;
  int lotteryCards;
  int weight;  // out of 100
};

// Prize 0 is no prize; 1 to 5 are three aces down to three tens.
constexpr std::array<Prize, 6> kPrizes = {{
    {"", "", 0, 0, 80},
    {"10万手气", "aaa", 100000, 0, 2},
    {"5万手气", "kkk", 50000, 0, 3},
    {"2万手气", "qqq", 20000, 0, 4},
    {"1万手气", "jjj", 10000, 0, 5},
    {"3张vad抽奖卡", "000", 0, 3, 6},
}};

// Listed after the real winners, in the same "nickname,prize" form that grantPrize builds.
constexpr std::array<const char*, 4> kSeededWinners = {"雀神阿强,1万手气", "东风小妹,3张vad抽奖卡",
                                                       "清一色老王,2万手气", "杠上开花,5万手气"};

// Keeps empty pieces, so the field count is the number of separators plus one: "4|7||" gives "4",
// "7", "" and "", and an empty text gives one empty piece.
std::vector<std::string> pieces(const std::string& text, char separator) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == separator) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

std::optional<std::int64_t> decimal(const std::string& text) {
  // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the sum below cannot overflow.
  if (text.empty() || text.size() > 18) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

RewardsService::Draw RewardsService::newDraw() {
  Draw draw;
  if (!stacked_.empty()) {
    draw.prize = std::clamp(stacked_.front(), 0, 5);
    stacked_.pop_front();
  } else {
    // Walks the weights from prize 5 down to 1, subtracting each from the roll: 0 to 5 is prize 5,
    // 6 to 10 prize 4, 11 to 14 prize 3, 15 to 17 prize 2, 18 and 19 prize 1. A roll of 12 goes to
    // 6, 1, then -3 and so wins prize 3; 20 to 99 stays at zero or above and leaves prize 0.
    int roll = static_cast<int>(service_->random()() % 100);
    for (int prize = 5; prize >= 1; --prize) {
      roll -= kPrizes[static_cast<std::size_t>(prize)].weight;
      if (roll < 0) {
        draw.prize = prize;
        break;
      }
    }
  }
  if (draw.prize > 0) {
    draw.cards = kPrizes[static_cast<std::size_t>(draw.prize)].cards;
    return draw;
  }
  // No prize: three cards that are not all the same.
  static const std::string kFaces = "34567890jqka2";
  // Three equal faces would look like a win, so such a hand is dealt again; a pair is allowed.
  do {
    draw.cards.clear();
    for (int i = 0; i < 3; ++i) {
      draw.cards += kFaces[static_cast<std::size_t>(service_->random()() % kFaces.size())];
    }
  } while (draw.cards[0] == draw.cards[1] && draw.cards[1] == draw.cards[2]);
  return draw;
}

std::optional<RewardsService::Draw> RewardsService::heldDraw(std::int64_t accountId) {
  Statement read = service_->store().prepare("SELECT prize, cards FROM reward_draws WHERE account = ?");
  read.bind(1, accountId);
  if (!read.step()) {
    return std::nullopt;
  }
  return Draw{static_cast<int>(read.integer(0)), read.text(1)};
}

// The account is the table's primary key, so a new draw replaces the one still waiting instead of
// adding a second.
void RewardsService::holdDraw(std::int64_t accountId, const Draw& draw) {
  Statement write = service_->store().prepare(
      "INSERT INTO reward_draws (account, prize, cards) VALUES (?, ?, ?) "
      "ON CONFLICT (account) DO UPDATE SET prize = excluded.prize, cards = excluded.cards");
  write.bind(1, accountId).bind(2, static_cast<std::int64_t>(draw.prize)).bind(3, draw.cards);
  write.run();
}

void RewardsService::forgetDraw(std::int64_t accountId) {
  Statement drop = service_->store().prepare("DELETE FROM reward_draws WHERE account = ?");
  drop.bind(1, accountId);
  drop.run();
}

WebReply RewardsService::lottery(const WebRequest& request) {
  if (std::optional<WebReply> failed = failing()) {
    return *failed;
  }
  const std::string query = request.param("q");
  if (!signatureMatches(query + "|", secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::vector<std::string> fields = pieces(query, '|');
  std::optional<std::int64_t> op = fields.size() == kQueryFields ? decimal(fields[0]) : std::nullopt;
  std::optional<std::int64_t> chrId = fields.size() == kQueryFields ? decimal(fields[1]) : std::nullopt;
  if (!op || !chrId || !accounts_->byId(*chrId)) {
    return fieldsReply({"-1", "bad request"});
  }
  if (*op == kWinnersOp) {
    return winners();
  }
  if (*op != kPickOp) {
    return fieldsReply({"-1", "bad op"});
  }
  // The draw is stored before it is shown, and no card or gold moves here: onDropItem later grants
  // the prize from the stored row, not from anything in the drop frame.
  Draw draw = newDraw();
  holdDraw(*chrId, draw);
  return fieldsReply({std::to_string(draw.prize), kPrizes[static_cast<std::size_t>(draw.prize)].name, draw.cards});
}

WebReply RewardsService::winners() {
  std::vector<std::string> fields(winners_.begin(), winners_.end());
  for (const char* seeded : kSeededWinners) {
    fields.emplace_back(seeded);
  }
  return fieldsReply(fields);
}

// A lottery card is spent by 96; the draw it reveals is granted then.
void RewardsService::onDropItem(GameSession& session, const ReceivedFrame& frame) {
  WireReader in(frame.body.data(), frame.body.size());
  std::int64_t guid = in.i64();
  std::uint16_t count = in.u16();
  std::int64_t accountId = accountOf(session);
  if (!in.ok() || accountId == 0 || count != 1 || goods_ == nullptr) {
    return;
  }
  const PracticeItem* card = nullptr;
  for (const PracticeItem& item : goods_->bagOf(accountId)) {
    if (item.guid == guid) {
      card = &item;
    }
  }
  std::optional<Draw> draw = heldDraw(accountId);
  // Both a lottery card and a held draw are needed, and this is tested before anything changes, so
  // a refused drop costs the player nothing.
  if (card == nullptr || card->name != kLotteryCard || card->count < 1 || !draw) {
    std::fprintf(stderr, "practice rewards: a card drop without a card or a draw; nothing spent\n");
    return;
  }
  PracticeItem spent = *card;
  spent.count = -1;
  // The row goes before the prize is paid, so a second drop finds no draw to pay again. A held
  // prize 0 still costs the card.
  forgetDraw(accountId);
  goods_->giveItem(accountId, spent);
  grantPrize(accountId, draw->prize);
}

void RewardsService::grantPrize(std::int64_t accountId, int prize) {
  // The number comes back from the store, so it is checked before it indexes kPrizes; 0 ends here
  // and adds no winner.
  if (prize < 1 || prize > 5) {
    return;
  }
  const Prize& won = kPrizes[static_cast<std::size_t>(prize)];
  if (won.gold > 0) {
    grantGold(accountId, won.gold);
  }
  if (won.lotteryCards > 0) {
    grantItem(accountId, kLotteryCard, kCardType, kCardIcon, won.lotteryCards);
  }
  std::optional<Account> account = accounts_->byId(accountId);
  if (account) {
    winners_.push_front(account->nickname + "," + won.name);
    // Newest first and at most 40; the list lives in memory, so it starts empty after a restart.
    if (winners_.size() > kKeptWinners) {
      winners_.pop_back();
    }
  }
}

// --- the luck bonus ---------------------------------------------------------------------------

WebReply RewardsService::bonus(const WebRequest& request) {
  if (std::optional<WebReply> failed = failing()) {
    return *failed;
  }
  std::string input = request.param("op") + request.param("gid") + request.param("kind") + request.param("chrid") +
                      request.param("rnd");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  std::optional<std::int64_t> chrId = integerParam(request, "chrid");
  std::optional<Account> account = chrId ? accounts_->byId(*chrId) : std::nullopt;
  if (!account) {
    return failureReply("没有这个角色。");
  }
  bool open = account->gold < kBonusBelow && !bagPickedToday(account->id, kBonusBag);
  // Op 0 only asks whether the bonus is open and changes nothing; any other op goes on to claim
  // it.
  if (integerParam(request, "op") == 0) {
    return open ? fieldsReply({"1", std::to_string(kBonusGold)}) : failureReply("今天没有赠送的手气。");
  }
  if (!open) {
    return failureReply("今天没有赠送的手气。");
  }
  // The mark is what closes the bonus for today, as the balance alone may not: 500 gold becomes
  // 2500, which is still under 10000.
  markBag(account->id, kBonusBag);
  grantGold(account->id, kBonusGold);
  return fieldsReply({"1"});
}

}  // namespace practice
