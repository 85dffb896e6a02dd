/*
 * Sells goods to logged-in accounts, keeps their bags and answers the shop's web pages. A purchase
 * runs from buy() through charge(), which takes the price and reports the change, to addToBag()
 * and giveItem(). Gold and coins are booked in the store, while bags and spent love points live in
 * this object's maps, keyed by account id. Changes go out to every session of the account on both
 * servers. install() has to come first, since the handlers need the service and the account lookup
 * it sets.
 */
#include "GoodsService.h"

#include <cstdio>

#include "../GameServer.h"
#include "../Store.h"
#include "../Wire.h"
#include "../login/LoginState.h"
#include "../shop/ShopWeb.h"

namespace practice {

namespace {

constexpr std::size_t kNicknameField = 42;
constexpr std::uint8_t kGold = 0;
constexpr std::uint8_t kSilver = 1;
constexpr std::uint8_t kLovePoints = 2;
constexpr std::uint8_t kShopReason = 12;
constexpr std::size_t kItemNameWidth = 16;
constexpr std::size_t kLoveValues = 4;
constexpr std::size_t kLovePointsValue = 3;
constexpr std::uint8_t kPrizeColumn = 2;

// Built once, on the first call. Columns show goods in this order, and buy() finds them by id, so
// ids must stay unique. An empty item name means that buying puts nothing in the bag.
const std::vector<PracticeShopGoods>& allGoods() {
  static const std::vector<PracticeShopGoods> goods = {
      {11, "喇叭", 1, kGold, 20000, "在大厅喊话，<C=$2E3BC2>全服</>可见", "喇叭", 1, 1, 5},
      {12, "记牌器", 4, kGold, 50000, "对局中显示剩余牌数，有效期一天", "记牌器", 30, 7, 1},
      {13, "幸运宝箱", 3, kGold, 30000, "打开可得随机手气", "幸运宝箱", 3, 3, 1},
      {21, "新手礼包", 2, kSilver, 2, "含喇叭三个与抽奖卡一张", "vad抽奖卡", 3, 2, 1},
      {22, "至尊礼包", 3, kSilver, 10, "含大量手气", "幸运宝箱", 3, 3, 3},
      {31, "话费充值卡", 10, kLovePoints, 500, "十元话费，兑换后三日内到账", "", 0, 0, 0},
      {32, "游戏点卡", 11, kLovePoints, 1200, "三十元游戏点卡", "", 0, 0, 0},
      {33, "麻将公仔", 12, kLovePoints, 3000, "墨竹湾限定公仔", "", 0, 0, 0},
  };
  return goods;
}

// Which column a goods is shown in: prizes in 2, gold goods in 0, the rest in 1.
std::uint8_t columnOf(const PracticeShopGoods& goods) {
  if (goods.currency == kLovePoints) {
    return kPrizeColumn;
  }
  return goods.currency == kGold ? 0 : 1;
}

// The first number of each entry is a placeholder; greet() gives every item a fresh guid before
// the bag is sent.
std::vector<PracticeItem> starterBag() {
  return {{1, "喇叭", 1, 1, 1, 3, 0},
          {2, "vad抽奖卡", 3, 2, 1, 1, 0},
          {3, "月卡", 30, 7, 1, 0, -86400 * 30},
          {4, "话费券", 30, 4, 0, 2, 5}};
}

// 0 stands for a session without a logged-in account, and callers test for it before touching bags
// or balances.
std::int64_t accountOf(const GameSession& session) {
  const LoginState* state = findLoginState(session);
  return state != nullptr && state->loggedIn ? state->accountId : 0;
}

WebReply xmlReply(std::string body) {
  WebReply reply;
  reply.contentType = "text/xml; charset=utf-8";
  reply.body = std::move(body);
  return reply;
}

}  // namespace

void GoodsService::install(PracticeService& service) {
  service_ = &service;
  accounts_ = std::make_unique<Accounts>(service.store());
  service.web().get(kQuickPayPath, [this](const WebRequest& request) { return quickPay(request); });
  service.web().get(kPromotionPath, [this](const WebRequest& request) { return promotion(request); });
  service.web().get(kPrizesPath, [this](const WebRequest& request) { return prizes(request); });
  installPrizeOrders(service);
  installOn(service.fourSeat());
  installOn(service.twoPlayer());
}

void GoodsService::installOn(GameServer& server) {
  server.on(kQueryShopItem, [this](GameSession& session, const ReceivedFrame& frame) {
    WireReader in(frame.body.data(), frame.body.size());
    std::uint8_t id = in.u8();
    // A short request also reads as column 0, so it is told apart by ok() and dropped.
    if (!in.ok() || accountOf(session) == 0) {
      return;
    }
    // The lobby asks for the shop's columns right after a login: the bag
    // goes first, once a connection, so that the login's own messages stay
    // as they are.
    if (greeted_.insert(session.id()).second) {
      greet(session);
    }
    sendColumn(session, id);
  });
  server.on(kShopBuy, [this](GameSession& session, const ReceivedFrame& frame) { buy(session, frame); });
  server.on(kUseItem, [this](GameSession& session, const ReceivedFrame& frame) { use(session, frame); });
}

// --- the web services ---------------------------------------------------------------

WebReply GoodsService::quickPay(const WebRequest&) {
  // While the switch is set, this page and the promotion page answer 500, which lets a client's
  // error path be tried out.
  if (webFailing_) {
    return WebReply{500, "practice: failing as asked"};
  }
  // Every offer sells through the practice channel: the cheapest goods
  // that covers the need, a fixed goods for the promotion.
  std::string xml = "<quickpay>";
  // Writes 17 offers, numbered 0 to 16. Point 0 alone gets goods mode 1, and points 7 and 15 alone
  // carry the configured number of games; the others say 0.
  for (int point = 0; point <= 16; ++point) {
    int mode = point == 0 ? 1 : 0;
    int games = point == 7 || point == 15 ? tableOfferGames_ : 0;
    xml += "<act><actid>" + std::to_string(point) + "</actid><isp><ispid>3</ispid><payclass>practice</payclass>";
    xml += "<goodsmode>" + std::to_string(mode) + "</goodsmode><payjudge id=\"0\"><goodsid>1</goodsid></payjudge>";
    xml += "<gtimes>" + std::to_string(games) + "</gtimes></isp></act>";
  }
  return xmlReply(xml + "</quickpay>");
}

WebReply GoodsService::promotion(const WebRequest&) {
  if (webFailing_) {
    return WebReply{500, "practice: failing as asked"};
  }
  return xmlReply("<promotion><msg>6|60|60000</msg><status>1</status></promotion>");
}

WebReply GoodsService::prizes(const WebRequest&) {
  WebReply reply;
  reply.contentType = "text/html; charset=utf-8";
  reply.body = "<html><body><h1>练习奖品</h1><p>练习服务不寄送实物奖品。</p></body></html>";
  return reply;
}

// --- the shop -----------------------------------------------------------------------------

std::vector<PracticeShopGoods> GoodsService::column(std::uint8_t id) const {
  std::vector<PracticeShopGoods> shown;
  for (const PracticeShopGoods& goods : allGoods()) {
    // Columns are computed from the currency on each request. An id that fits no goods gives an
    // empty list, which is sent as a column with a count of 0.
    if (columnOf(goods) == id) {
      shown.push_back(goods);
    }
  }
  return shown;
}

void GoodsService::sendColumn(GameSession& session, std::uint8_t id) {
  std::vector<PracticeShopGoods> goods = column(id);
  WireWriter body;
  body.u8(id).u8(static_cast<std::uint8_t>(goods.size()));
  for (const PracticeShopGoods& entry : goods) {
    // Prizes go out with gold's currency code, so the column id is what sets them apart in this
    // message. charge() still takes their price from the love points.
    std::uint8_t currency = entry.currency == kLovePoints ? kGold : entry.currency;
    body.u16(entry.id).str(entry.name, 34).u16(entry.icon).u8(currency).i32(entry.price).str(entry.desc, 1284);
  }
  session.send(kShopItem, body);
}

void GoodsService::buy(GameSession& session, const ReceivedFrame& frame) {
  WireReader in(frame.body.data(), frame.body.size());
  std::uint16_t id = in.u16();
  std::uint16_t amount = in.u16();
  std::int64_t accountId = accountOf(session);
  std::optional<Account> account = accountId != 0 ? accounts_->byId(accountId) : std::nullopt;
  // One piece a request: any other amount is dropped without an answer, as are short bodies and
  // sessions without an account.
  if (!in.ok() || amount != 1 || !account) {
    return;
  }
  for (const PracticeShopGoods& goods : allGoods()) {
    // The price is taken first, so a purchase that cannot be paid leaves the bag alone. After a
    // refused charge the loop runs on, but no other goods has the same id.
    if (goods.id == id && charge(*account, goods)) {
      addToBag(account->id, goods);
      return;
    }
  }
}

// Takes the price from the balance it is in; gold beyond the balance is paid
// with the second currency at 20000 a unit, as the shop offers.
bool GoodsService::charge(const Account& account, const PracticeShopGoods& goods) {
  Store& store = service_->store();
  if (goods.currency == kLovePoints) {
    std::int64_t love = loveOf(account.id);
    if (love < goods.price) {
      return false;
    }
    // The new value stays in memory and is not written to the store. From here on loveOf() finds
    // this entry and no longer looks at the account.
    love_[account.id] = love - goods.price;
    tellLove(account, love_[account.id]);
    return true;
  }
  if (goods.currency == kSilver) {
    if (account.coins < goods.price) {
      return false;
    }
    Statement take = store.prepare("UPDATE accounts SET coins = coins - ? WHERE id = ?");
    take.bind(1, goods.price).bind(2, account.id);
    // The client hears of the change only once the store has taken it.
    if (!take.run()) {
      return false;
    }
    tellBalance(account, kSilver, -goods.price);
    return true;
  }
  constexpr std::int64_t kGoldPerSilver = 20000;
  std::int64_t shortfall = goods.price - account.gold;
  // Rounds up to whole units. At a price of 50000 with 15000 gold, the shortfall of 35000 needs 2
  // units.
  std::int64_t units = shortfall > 0 ? (shortfall + kGoldPerSilver - 1) / kGoldPerSilver : 0;
  if (units > account.coins) {
    return false;
  }
  // The part of the last unit that is not needed stays as gold. In the same example 40000 less
  // 50000 is -10000, which leaves 5000. The change can also be positive: a price of 30000 with no
  // gold takes 2 units and leaves 10000.
  std::int64_t goldChange = units * kGoldPerSilver - goods.price;
  // Both balances change in one statement, so coins cannot be taken without the gold being booked.
  Statement take = store.prepare("UPDATE accounts SET gold = gold + ?, coins = coins - ? WHERE id = ?");
  take.bind(1, goldChange).bind(2, units).bind(3, account.id);
  if (!take.run()) {
    return false;
  }
  // A purchase covered by gold alone sends no coin message; a mixed one reports the coins first
  // and then the gold.
  if (units > 0) {
    tellBalance(account, kSilver, -units);
  }
  tellBalance(account, kGold, goldChange);
  return true;
}

std::int64_t GoodsService::loveOf(std::int64_t accountId) {
  // Love points spent since the start win over the account's stored value, which is used until the
  // first prize is bought. An unknown account counts as 0.
  auto found = love_.find(accountId);
  if (found != love_.end()) {
    return found->second;
  }
  std::optional<Account> account = accounts_->byId(accountId);
  return account ? account->love : 0;
}

void GoodsService::tellBalance(const Account& account, std::uint8_t currency, std::int64_t change) {
  WireWriter body;
  // Carries the change and not the new balance, so a lost or repeated message would leave the
  // client's figure off.
  body.str(account.nickname, kNicknameField).i32(0).u8(currency).i32(static_cast<std::int32_t>(change));
  body.u8(kShopReason);
  sendToAccount(account.id, kGoldChanged, body);
}

void GoodsService::tellLove(const Account& account, std::int64_t love) {
  WireWriter body;
  body.i32(static_cast<std::int32_t>(account.id)).u16(0);
  // The message has four values and the points are the last; the other three are sent as 0.
  for (std::size_t i = 0; i < kLoveValues; ++i) {
    body.u32(i == kLovePointsValue ? static_cast<std::uint32_t>(love) : 0);
  }
  sendToAccount(account.id, kLove, body);
}

void GoodsService::sendToAccount(std::int64_t accountId, std::uint16_t id, const WireWriter& body) {
  // An account may be connected to both servers at once, so both are searched and each matching
  // session gets the message. With no session connected nothing is sent, but the change itself
  // stands.
  for (GameServer* server : {&service_->fourSeat(), &service_->twoPlayer()}) {
    server->forEachSession([&](GameSession& session) {
      if (accountOf(session) == accountId) {
        session.send(id, body);
      }
    });
  }
}

// --- the bag ------------------------------------------------------------------------------

void GoodsService::writeItem(WireWriter& body, const PracticeItem& item) {
  // Each entry takes 65 bytes whatever the name, because pasStr() pads it to 16 bytes after its
  // length. A bag is therefore a plain run of equal entries behind the count.
  body.u8(0).i64(item.guid).pasStr(item.name, kItemNameWidth).u8(item.type).u8(0).u8(0).u16(item.icon);
  body.u16(item.countable).zeros(6 * 4).i32(item.count).i32(item.limit);
}

void GoodsService::greet(GameSession& session) {
  std::int64_t accountId = accountOf(session);
  if (accountId == 0) {
    return;
  }
  // The starter items are handed out when the account has no bag yet; a later connection sees the
  // bag as it was left. Guids come from one counter shared by all accounts, so no two items have
  // the same one.
  if (bags_.find(accountId) == bags_.end()) {
    bags_[accountId] = starterBag();
    for (PracticeItem& item : bags_[accountId]) {
      item.guid = nextGuid_++;
    }
  }
  const std::vector<PracticeItem>& bag = bags_[accountId];
  WireWriter body;
  body.u8(static_cast<std::uint8_t>(bag.size())).u8(0).u8(0);
  for (const PracticeItem& item : bag) {
    writeItem(body, item);
  }
  session.send(kBagItems, body);
  WireWriter paid;
  paid.i32(hasPaid(accountId) ? 1 : 0);
  session.send(kMoneyBill, paid);
}

bool GoodsService::hasPaid(std::int64_t accountId) {
  ShopWeb* shop = service_->module<ShopWeb>();
  // Without the shop web module, every account counts as one that has not paid.
  return shop != nullptr && shop->creditedTo(accountId) > 0;
}

void GoodsService::giveItem(std::int64_t accountId, const PracticeItem& item) {
  std::vector<PracticeItem>& bag = bags_[accountId];
  for (PracticeItem& held : bag) {
    // Countable items of the same name share an entry: three held and five bought become one entry
    // of eight with its old guid. An item that is not countable gets an entry of its own each
    // time.
    if (held.name == item.name && held.countable != 0) {
      held.count += item.count;
      WireWriter body;
      writeItem(body, held);
      sendToAccount(accountId, kUpdateItem, body);
      return;
    }
  }
  PracticeItem added = item;
  // Whatever guid the caller passed is replaced here; addToBag() passes 0.
  added.guid = nextGuid_++;
  bag.push_back(added);
  WireWriter body;
  writeItem(body, added);
  sendToAccount(accountId, kAddItem, body);
}

void GoodsService::addToBag(std::int64_t accountId, const PracticeShopGoods& goods) {
  // Prizes paid with love points have no bag item, so the purchase ends with the charge.
  if (goods.item.empty()) {
    return;
  }
  PracticeItem item{0, goods.item, goods.itemType, goods.itemIcon, 1, goods.itemCount, 0};
  giveItem(accountId, item);
}

void GoodsService::use(GameSession& session, const ReceivedFrame& frame) {
  WireReader in(frame.body.data(), frame.body.size());
  std::int64_t guid = in.i64();
  std::int64_t accountId = accountOf(session);
  if (!in.ok() || accountId == 0) {
    return;
  }
  std::vector<PracticeItem>& bag = bags_[accountId];
  // Looks for the guid among items of types 1 to 10 and 20. A request for another type, such as
  // 30, or for an unknown guid changes nothing and gets no answer.
  for (auto held = bag.begin(); held != bag.end(); ++held) {
    // A lottery card is spent by the lottery's own drop request, not by use.
    if (held->guid != guid || held->type < 1 || (held->type > 10 && held->type != 20) || held->name == "vad抽奖卡") {
      continue;
    }
    held->count -= 1;
    // One piece is used a request. While some remain the whole entry is sent again; at zero the
    // client is told just the guid to remove.
    if (held->count > 0) {
      WireWriter body;
      writeItem(body, *held);
      sendToAccount(accountId, kUpdateItem, body);
      return;
    }
    WireWriter body;
    body.i64(guid);
    // Erasing invalidates held and the loop's iterator, so the method has to return without
    // another step. The message uses the guid from the request for the same reason.
    bag.erase(held);
    sendToAccount(accountId, kDelItem, body);
    return;
  }
}

}  // namespace practice
