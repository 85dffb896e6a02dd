/*
 * Ranks the standing players together with the stored accounts and pays prizes by place. ranking()
 * rebuilds the order on each call from standing_ and the accounts table; query(), ownEntry() and
 * pick() all go through it, so a place shown and a place paid follow the same rules. The prize ops
 * are the list ops with a "g" in front, and leaderboard_picks remembers which account has taken
 * which. install() must run before the other methods, as it sets the service, secrets and accounts
 * they use.
 */
#include "LeaderboardWeb.h"

#include <algorithm>

#include "Signature.h"
#include "WebReplies.h"

namespace practice {
namespace {

constexpr std::int64_t kGameId = 4;
// Upper bound for the number of records one list reply may hold, whatever "top" asks for.
constexpr std::int64_t kLargestTop = 1000;

struct Prize {
  const char* listOp;
  const char* currency;
  std::int64_t amounts[4];  // first, second, third, the rest of the places
  bool love;
};

// Maps a pick op to its prize, or to null for an unknown op or a list without prizes, such as
// today's. The prizes are static, so the returned pointer stays valid after the call.
const Prize* prizeOf(const std::string& op) {
  static const Prize weekGold{"wkgold", "手气", {50000, 30000, 20000, 1000}, false};
  static const Prize yesterday{"wingold", "手气", {20000, 10000, 5000, 800}, false};
  static const Prize weekCharm{"wkcharm", "爱心点", {30, 20, 10, 2}, true};
  if (op == "gwkgold") {
    return &weekGold;
  }
  if (op == "gwingold") {
    return &yesterday;
  }
  if (op == "gwkcharm") {
    return &weekCharm;
  }
  return nullptr;
}

// The number a list is sorted by and also shows. Today's and this week's lists read the same
// field, so "tdgold" and "wkgold" give the same order, as do the two charm lists.
std::int64_t valueFor(const std::string& op, const RankedPlayer& player) {
  if (op == "wingold") {
    return player.earnings;
  }
  if (op == "tdcharm" || op == "wkcharm") {
    return player.love;
  }
  return player.gold;
}

bool isListOp(const std::string& op) {
  return op == "tdgold" || op == "wkgold" || op == "wingold" || op == "tdcharm" || op == "wkcharm";
}

// A ranking record: rank, number, nickname, value, change, sex (1 a boy).
std::string record(int rank, const RankedPlayer& player, std::int64_t value) {
  return std::to_string(rank) + "," + std::to_string(player.id) + "," + player.nickname + "," + std::to_string(value) +
         "," + std::to_string(player.change) + "," + (player.boy ? "1" : "0");
}

// Names carry no separators of the reply.
std::string cleanName(std::string name) {
  // A nickname "a,b|c" becomes "a b c". Without this a comma in a name would shift the later
  // fields of its record.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == ',' || c == '|'; }, ' ');
  return name;
}

}  // namespace

void LeaderboardWeb::install(PracticeService& service) {
  service_ = &service;
  secrets_ = secretsFrom(service.options());
  accounts_ = std::make_unique<Accounts>(service.store());
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS leaderboard_picks ("
      " account_id INTEGER NOT NULL, op TEXT NOT NULL, PRIMARY KEY (account_id, op))");
  standing_ = {
      {0, "东风不败", 9860000, 128000, 420, 2, true}, {0, "雀神小白", 6420000, 86000, 380, -1, false},
      {0, "清一色", 4310000, 54000, 260, 1, true},    {0, "杠上开花", 2875000, 32000, 510, 0, false},
      {0, "海底捞月", 1966000, 21000, 130, 3, true},  {0, "自摸达人", 1250000, 15600, 88, -2, false},
      {0, "七对子", 864000, 9200, 64, 0, true},       {0, "门清", 512300, 6100, 47, 1, false},
      {0, "碰碰胡", 268000, 3200, 33, -1, true},      {0, "十三幺", 96500, 1500, 21, 0, false},
      {0, "小李飞刀", 12000000, 240000, 36, 4, true}, {0, "竹林听雨", 41000, 800, 600, -3, false},
  };
  // Both handlers refer to this object, which must therefore outlive their use by the server.
  service.web().get(kQueryPath, [this](const WebRequest& request) { return query(request); });
  service.web().get(kPickPath, [this](const WebRequest& request) { return pick(request); });
}

std::vector<RankedPlayer> LeaderboardWeb::ranking(const std::string& op) {
  if (!isListOp(op)) {
    return {};
  }
  // Works on a copy, so adding accounts and sorting leave standing_ unchanged.
  std::vector<RankedPlayer> players = standing_;
  Statement all = service_->store().prepare("SELECT id, nickname, sex, gold, love FROM accounts");
  while (all.step()) {
    RankedPlayer player;
    player.id = all.integer(0);
    player.nickname = cleanName(all.text(1));
    // The table stores 0 for a boy, while the record sent to the client uses 1.
    player.boy = all.integer(2) == 0;
    player.gold = all.integer(3);
    player.love = all.integer(4);
    // Earnings are what the account holds above its starting gold; an account below that counts as
    // 0, not as a loss.
    player.earnings = std::max<std::int64_t>(0, player.gold - Accounts::kStartingGold);
    players.push_back(player);
  }
  // Stable, so on equal values standing players stay ahead of accounts, which were appended after
  // them.
  std::stable_sort(players.begin(), players.end(),
                   [&op](const RankedPlayer& a, const RankedPlayer& b) { return valueFor(op, a) > valueFor(op, b); });
  return players;
}

WebReply LeaderboardWeb::query(const WebRequest& request) {
  // Counted before the checks, so refused queries are included.
  ++queries_;
  std::string op = request.param("op");
  // A missing "gameid" is refused too, since an empty optional never equals a number.
  if (!isListOp(op) || integerParam(request, "gameid") != kGameId) {
    return fieldsReply({"-1", "请求参数错误。"});
  }
  // With "chrid" the request is for one player's entry and "top" is not looked at.
  if (std::optional<std::int64_t> id = integerParam(request, "chrid")) {
    return ownEntry(op, *id);
  }
  // No "top" gives 50 places, 0 or less gives 1, and 5000 is cut to 1000.
  std::int64_t top = std::clamp<std::int64_t>(integerParam(request, "top").value_or(kPrizePlaces), 1, kLargestTop);
  std::vector<RankedPlayer> players = ranking(op);
  std::vector<std::string> records;
  for (std::size_t i = 0; i < players.size() && static_cast<std::int64_t>(i) < top; ++i) {
    records.push_back(record(static_cast<int>(i) + 1, players[i], valueFor(op, players[i])));
  }
  return fieldsReply(records);
}

WebReply LeaderboardWeb::ownEntry(const std::string& op, std::int64_t id) {
  std::vector<RankedPlayer> players = ranking(op);
  auto found = std::find_if(players.begin(), players.end(), [id](const RankedPlayer& p) { return p.id == id; });
  // Standing players share id 0, so a search for 0 would find the best placed of them; it is
  // refused as no account.
  if (id == 0 || found == players.end()) {
    return fieldsReply({"-1", "没有这个玩家。"});
  }
  int place = static_cast<int>(found - players.begin()) + 1;
  // The place counts from 1, and rank 0 stands for a place beyond the prizes: place 50 stays 50,
  // place 51 becomes 0.
  int rank = place <= kPrizePlaces ? place : 0;
  std::string entry = record(rank, *found, valueFor(op, *found));
  // Lists with a prize get a seventh field, 1 if it can still be picked. With the default standing
  // players and no other accounts, account 7, a boy with 5000000 gold and no pick yet, comes
  // fourth on "wkgold": "4,7,name,5000000,0,1,1".
  if (op == "wkgold" || op == "wingold" || op == "wkcharm") {
    std::string prizeOp = "g" + op;
    entry += std::string(",") + (rank > 0 && !picked(id, prizeOp) ? "1" : "0");
  }
  return WebReply{200, entry};
}

// Expects the prize op with its "g", because that is the form pick() stores.
bool LeaderboardWeb::picked(std::int64_t id, const std::string& op) {
  Statement query = service_->store().prepare("SELECT 1 FROM leaderboard_picks WHERE account_id = ? AND op = ?");
  query.bind(1, id).bind(2, op);
  return query.step();
}

WebReply LeaderboardWeb::pick(const WebRequest& request) {
  std::string op = request.param("op");
  // The raw texts are joined in this order with nothing between them: "gwkgold", "4", "25" and
  // "x9" give "gwkgold425x9". A change to the order or the form would make the client's signatures
  // fail.
  std::string input = op + request.param("gameid") + request.param("chrid") + request.param("rnd");
  if (!signatureMatches(input, secrets_.signing, request.param("auth"))) {
    return badSignatureReply(request);
  }
  const Prize* prize = prizeOf(op);
  std::optional<std::int64_t> id = integerParam(request, "chrid");
  if (prize == nullptr || !id || integerParam(request, "gameid") != kGameId || !accounts_->byId(*id)) {
    return fieldsReply({"-1", "请求参数错误。"});
  }
  // The place is worked out afresh at the moment of the pick, so it can differ from the one the
  // player last saw.
  std::vector<RankedPlayer> players = ranking(prize->listOp);
  auto found = std::find_if(players.begin(), players.end(), [&id](const RankedPlayer& p) { return p.id == *id; });
  int place = found != players.end() ? static_cast<int>(found - players.begin()) + 1 : 0;
  if (place == 0 || place > kPrizePlaces) {
    return fieldsReply({"-1", "您没有进入榜单前50名，暂时没有奖励可以领取。"});
  }
  // The pick is recorded before the prize is credited, and the primary key on account and op lets
  // one row in; a repeated pick ends below without reaching the credit.
  Statement remember =
      service_->store().prepare("INSERT OR IGNORE INTO leaderboard_picks (account_id, op) VALUES (?, ?)");
  remember.bind(1, *id).bind(2, op);
  // Evaluated at step(), after the insert: 1 for a new row, 0 for an ignored duplicate. Another
  // write on this connection in between would change the answer.
  Statement changed = service_->store().prepare("SELECT changes()");
  if (!remember.run() || !changed.step() || changed.integer(0) != 1) {
    return fieldsReply({"-1", "本期奖励已经领取过了。"});
  }
  // Places from 4 on share the last amount: place 2 reads index 1, place 27 reads index 3, which
  // is 1000 for "gwkgold". The check above guarantees a place of at least 1, so the index cannot
  // go below 0.
  std::int64_t amount = prize->amounts[std::min(place, 4) - 1];
  // The prize goes into the same column the rankings read, so a pick can raise the account's place
  // in later requests.
  Statement credit = service_->store().prepare(prize->love ? "UPDATE accounts SET love = love + ? WHERE id = ?"
                                                           : "UPDATE accounts SET gold = gold + ? WHERE id = ?");
  credit.bind(1, amount).bind(2, *id);
  if (!credit.run()) {
    return fieldsReply({"-1", "奖励发放失败，请稍后再试。"});
  }
  return fieldsReply({"1", "恭喜您获得第" + std::to_string(place) + "名奖励：" + std::to_string(amount) +
                               prize->currency + "！奖励将在下次登录时到账。"});
}

}  // namespace practice
