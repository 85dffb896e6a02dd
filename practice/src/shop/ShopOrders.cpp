#include "ShopOrders.h"

#include "../Store.h"

namespace practice {

ShopOrders::ShopOrders(Store& store) : store_(store) {
  store_.execute(
      "CREATE TABLE IF NOT EXISTS shop_orders ("
      " order_no TEXT PRIMARY KEY, account_id INTEGER NOT NULL, channel TEXT NOT NULL,"
      " goods_id INTEGER NOT NULL, price INTEGER NOT NULL, provider_no TEXT NOT NULL,"
      " paid INTEGER NOT NULL DEFAULT 0)");
}

bool ShopOrders::create(const ShopOrder& order) {
  Statement insert = store_.prepare(
      "INSERT OR IGNORE INTO shop_orders (order_no, account_id, channel, goods_id, price, provider_no)"
      " VALUES (?, ?, ?, ?, ?, ?)");
  insert.bind(1, order.orderNo).bind(2, order.accountId).bind(3, order.channel);
  insert.bind(4, std::int64_t{order.goodsId}).bind(5, std::int64_t{order.price}).bind(6, order.providerNo);
  if (!insert.run()) {
    return false;
  }
  Statement changed = store_.prepare("SELECT changes()");
  return changed.step() && changed.integer(0) == 1;
}

std::optional<ShopOrder> ShopOrders::find(const std::string& orderNo) {
  Statement select = store_.prepare(
      "SELECT order_no, account_id, channel, goods_id, price, provider_no, paid FROM shop_orders WHERE order_no = ?");
  select.bind(1, orderNo);
  if (!select.step()) {
    return std::nullopt;
  }
  ShopOrder order;
  order.orderNo = select.text(0);
  order.accountId = select.integer(1);
  order.channel = select.text(2);
  order.goodsId = static_cast<int>(select.integer(3));
  order.price = static_cast<int>(select.integer(4));
  order.providerNo = select.text(5);
  order.paid = select.integer(6) != 0;
  return order;
}

bool ShopOrders::markPaid(const std::string& orderNo) {
  Statement update = store_.prepare("UPDATE shop_orders SET paid = 1 WHERE order_no = ? AND paid = 0");
  update.bind(1, orderNo);
  if (!update.run()) {
    return false;
  }
  Statement changed = store_.prepare("SELECT changes()");
  return changed.step() && changed.integer(0) == 1;
}

}  // namespace practice
