#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace practice {

class Store;

// One order the practice shop made.
struct ShopOrder {
  std::string orderNo;
  std::int64_t accountId = 0;
  std::string channel;
  int goodsId = 0;
  int price = 0;
  std::string providerNo;
  bool paid = false;
};

// The practice shop's orders in the store. An order is paid at most once.
class ShopOrders {
 public:
  explicit ShopOrders(Store& store);

  // False when the order number is already taken.
  bool create(const ShopOrder& order);
  std::optional<ShopOrder> find(const std::string& orderNo);
  // True only for the one call that turns the order from unpaid to paid.
  bool markPaid(const std::string& orderNo);

 private:
  Store& store_;
};

}  // namespace practice
