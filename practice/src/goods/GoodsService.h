#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"

namespace practice {

// One practice item in a player's bag.
struct PracticeItem {
  std::int64_t guid = 0;
  std::string name;
  std::uint8_t type = 0;
  std::uint16_t icon = 0;
  std::uint16_t countable = 1;
  std::int32_t count = 0;
  std::int32_t limit = 0;
};

// A goods of the game-currency shop or a prize of the exchange (column 2).
struct PracticeShopGoods {
  std::uint16_t id = 0;
  std::string name;
  std::uint16_t icon = 0;
  std::uint8_t currency = 0;  // 0 gold, 1 second currency, 2 love points (prizes)
  std::int32_t price = 0;
  std::string desc;
  // What buying it puts into the bag (empty: nothing) and how many.
  std::string item;
  std::uint8_t itemType = 0;
  std::uint16_t itemIcon = 0;
  std::int32_t itemCount = 1;
};

// The goods side of the practice service: the quick-pay configuration, the
// promotion and the prize page on the web; the game-currency shop, its
// prize column, buying, and a bag whose items can be used on the game
// servers. Balances change only here, and every change is told to the
// player's connections.
class GoodsService : public ServiceModule {
 public:
  static constexpr const char* kQuickPayPath = "/quickpay";
  static constexpr const char* kPromotionPath = "/promotion";
  static constexpr const char* kPrizesPath = "/prizes";
  static constexpr const char* kPrizeListPath = "/prizes/list";
  static constexpr const char* kPrizeOrderPath = "/prizes/order";
  static constexpr const char* kPrizeHistoryPath = "/prizes/history";
  static constexpr std::uint16_t kQueryShopItem = 93;
  static constexpr std::uint16_t kShopItem = 94;
  static constexpr std::uint16_t kShopBuy = 95;
  static constexpr std::uint16_t kUseItem = 56;
  static constexpr std::uint16_t kBagItems = 55;
  static constexpr std::uint16_t kAddItem = 59;
  static constexpr std::uint16_t kDelItem = 60;
  static constexpr std::uint16_t kUpdateItem = 61;
  static constexpr std::uint16_t kGoldChanged = 80;
  static constexpr std::uint16_t kLove = 123;
  static constexpr std::uint16_t kMoneyBill = 371;

  void install(PracticeService& service) override;

  // Switches for tests: the web services' next answers fail with 500.
  void setWebFailing(bool failing) { webFailing_ = failing; }
  // The gtimes of the table's own offer (point 7), 0 for never.
  void setTableOfferGames(int games) { tableOfferGames_ = games; }
  const std::vector<PracticeItem>& bagOf(std::int64_t accountId) { return bags_[accountId]; }
  void giveItem(std::int64_t accountId, const PracticeItem& item);
  std::int64_t loveOf(std::int64_t accountId);

 private:
  WebReply quickPay(const WebRequest& request);
  WebReply promotion(const WebRequest& request);
  WebReply prizes(const WebRequest& request);
  void installPrizeOrders(PracticeService& service);
  WebReply prizeList(const WebRequest& request);
  WebReply prizeOrder(const WebRequest& request);
  WebReply prizeHistory(const WebRequest& request);
  // The account of a signed prize request, or none when the signature or
  // the character id does not hold.
  std::optional<Account> signedPrizeAccount(const WebRequest& request, const std::vector<std::string>& fields);
  void installOn(GameServer& server);
  void greet(GameSession& session);
  // Whether the shop has credited the account a top-up.
  bool hasPaid(std::int64_t accountId);
  void sendColumn(GameSession& session, std::uint8_t column);
  void buy(GameSession& session, const ReceivedFrame& frame);
  void use(GameSession& session, const ReceivedFrame& frame);
  bool charge(const Account& account, const PracticeShopGoods& goods);
  void tellBalance(const Account& account, std::uint8_t currency, std::int64_t change);
  void tellLove(const Account& account, std::int64_t love);
  void sendToAccount(std::int64_t accountId, std::uint16_t id, const WireWriter& body);
  void addToBag(std::int64_t accountId, const PracticeShopGoods& goods);
  static void writeItem(WireWriter& body, const PracticeItem& item);
  std::vector<PracticeShopGoods> column(std::uint8_t id) const;

  PracticeService* service_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
  std::string signingSecret_;
  int prizeOrders_ = 0;
  std::map<std::int64_t, std::vector<PracticeItem>> bags_;
  std::map<std::int64_t, std::int64_t> love_;
  std::set<SessionId> greeted_;
  std::int64_t nextGuid_ = 1000;
  bool webFailing_ = false;
  int tableOfferGames_ = 3;
};

}  // namespace practice
