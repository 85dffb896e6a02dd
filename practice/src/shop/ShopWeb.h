#pragma once

#include <json/value.h>
#include <cstdint>

#include <memory>
#include <string>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "../web/Secrets.h"
#include "ShopCatalogue.h"
#include "ShopOrders.h"

namespace practice {

// The practice shop: the goods catalogue, the order service, the prepaid
// card, the carrier order and verification services and a play-money kit and
// host pay method. Everything is labelled practice and pays play money only.
// A payment counts only for an order this service made, once, for the
// account, goods and price of that order; the new balance then reaches the
// player's game connections as a gold change with the top-up reason,
// followed by the mark that the player has paid (371).
class ShopWeb : public ServiceModule {
 public:
  static constexpr const char* kGoodsPath = "/goods";
  static constexpr const char* kOrderPath = "/order";
  static constexpr const char* kCardPath = "/card";
  static constexpr const char* kCarrierOrderPath = "/carrier/order";
  static constexpr const char* kCarrierVerifyPath = "/carrier/verify";
  static constexpr const char* kKitPath = "/kit";
  static constexpr const char* kHostPayPath = "/kit/hostpay";
  // The code the practice carrier "sends": there is no SMS on loopback.
  static constexpr const char* kPracticeCode = "123456";
  static constexpr std::uint8_t kTopUpReason = 11;
  static constexpr std::uint16_t kGoldChangedMessage = 80;
  static constexpr std::uint16_t kMoneyBillMessage = 371;

  void install(PracticeService& service) override;

  // Switches for tests: the order service's next answers.
  enum class OrderFault { none, status500, empty, garbage, otherOrderNo };
  void setOrderFault(OrderFault fault) { orderFault_ = fault; }
  // Practice cards: number, password and gold; usable once.
  void addCard(const std::string& number, const std::string& password, std::int64_t gold);
  // Gold credited to an account by the shop; above 0 once it has paid.
  std::int64_t creditedTo(std::int64_t accountId);

 private:
  WebReply goods(const WebRequest& request);
  WebReply order(const WebRequest& request);
  WebReply card(const WebRequest& request);
  WebReply carrierOrder(const WebRequest& request);
  WebReply carrierVerify(const WebRequest& request);
  WebReply kit(const WebRequest& request);
  WebReply hostPay(const WebRequest& request);
  WebReply kitCreateOrder(const std::string& sdkName, const Json::Value& command);
  WebReply kitPay(const std::string& sdkName, const Json::Value& command);
  WebReply kitShare(const std::string& sdkName, const Json::Value& command);

  std::string newOrderNo();
  // Pays the order once: credits its gold and tells the game connections.
  bool payOrder(const std::string& orderNo, const std::string& account, int goodsId, int price);
  void credit(const Account& account, std::int64_t gold);
  void tellGoldChange(const Account& account, std::int64_t gold);
  void tellPaid(const Account& account);
  void sendToAccount(std::int64_t accountId, std::uint16_t id, const WireWriter& body);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  std::unique_ptr<Accounts> accounts_;
  std::unique_ptr<ShopOrders> orders_;
  ShopCatalogue catalogue_;
  OrderFault orderFault_ = OrderFault::none;
  int orderCounter_ = 0;
};

}  // namespace practice
