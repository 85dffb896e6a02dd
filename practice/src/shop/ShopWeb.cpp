#include "ShopWeb.h"

#include <cstdio>

#include "../Store.h"
#include "../web/Signature.h"
#include "../web/WebReplies.h"

namespace practice {
namespace {

constexpr const char* kPracticeChannel = "practice";
constexpr const char* kCarrierChannel = "CMCC";
constexpr const char* kCarrierSigningKind = "2";
constexpr std::int64_t kPracticeCardGold = 50000;
constexpr const char* kPracticeCardPassword = "8888";
constexpr int kPracticeCards = 9;
constexpr int kFirstPracticeCard = 10000001;

// Order answers: "0" is success, then the order number and the provider's.
WebReply orderAnswer(const std::string& orderNo, const std::string& providerNo) {
  return fieldsReply({"0", orderNo, providerNo});
}

WebReply orderRefusal(const std::string& message) { return fieldsReply({"1", message}); }

WebReply plainText(const std::string& text) {
  WebReply reply;
  reply.body = text;
  return reply;
}

}  // namespace

void ShopWeb::install(PracticeService& service) {
  service_ = &service;
  secrets_ = secretsFrom(service.options());
  accounts_ = std::make_unique<Accounts>(service.store());
  orders_ = std::make_unique<ShopOrders>(service.store());
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS shop_cards (number TEXT PRIMARY KEY, password TEXT NOT NULL,"
      " gold INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0)");
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS shop_credits (account_id INTEGER NOT NULL, gold INTEGER NOT NULL)");
  for (int i = 0; i < kPracticeCards; ++i) {
    addCard(std::to_string(kFirstPracticeCard + i), kPracticeCardPassword, kPracticeCardGold);
  }
  WebServer& web = service.web();
  web.get(kGoodsPath, [this](const WebRequest& request) { return goods(request); });
  web.get(kOrderPath, [this](const WebRequest& request) { return order(request); });
  web.get(kCardPath, [this](const WebRequest& request) { return card(request); });
  web.get(kCarrierOrderPath, [this](const WebRequest& request) { return carrierOrder(request); });
  web.get(kCarrierVerifyPath, [this](const WebRequest& request) { return carrierVerify(request); });
  web.post(kKitPath, [this](const WebRequest& request) { return kit(request); });
  web.post(kHostPayPath, [this](const WebRequest& request) { return hostPay(request); });
}

void ShopWeb::addCard(const std::string& number, const std::string& password, std::int64_t gold) {
  Statement insert =
      service_->store().prepare("INSERT OR IGNORE INTO shop_cards (number, password, gold) VALUES (?, ?, ?)");
  insert.bind(1, number).bind(2, password).bind(3, gold);
  insert.run();
}

std::int64_t ShopWeb::creditedTo(std::int64_t accountId) {
  Statement sum = service_->store().prepare("SELECT COALESCE(SUM(gold), 0) FROM shop_credits WHERE account_id = ?");
  sum.bind(1, accountId);
  return sum.step() ? sum.integer(0) : 0;
}

std::string ShopWeb::newOrderNo() {
  char text[32];
  std::snprintf(text, sizeof text, "P%06d%04d", ++orderCounter_, static_cast<int>(service_->random()() % 10000));
  return text;
}

WebReply ShopWeb::goods(const WebRequest&) {
  WebReply reply;
  reply.body = catalogue_.json();
  reply.contentType = "application/json; charset=utf-8";
  return reply;
}

WebReply ShopWeb::order(const WebRequest& request) {
  switch (orderFault_) {
    case OrderFault::status500:
      return WebReply{500, "order service down", "text/plain"};
    case OrderFault::empty:
      return plainText("");
    case OrderFault::garbage:
      return plainText("\x01\x02<html>");
    default:
      break;
  }
  std::string orderNo = request.param("orderno");
  std::optional<std::int64_t> goodsId = integerParam(request, "goods");
  std::optional<std::int64_t> price = integerParam(request, "price");
  std::optional<Account> account = accounts_->byName(request.param("account"));
  if (orderNo.empty() || !goodsId || !price || !account) {
    return orderRefusal("订单信息不完整。");
  }
  std::optional<PracticeGoods> goods = catalogue_.find(kPracticeChannel, static_cast<int>(*goodsId));
  if (!goods || goods->price != *price) {
    return orderRefusal("没有这件商品。");
  }
  ShopOrder made{orderNo, account->id, kPracticeChannel, goods->id, goods->price, "P" + orderNo, false};
  if (!orders_->create(made)) {
    return orderRefusal("订单号重复。");
  }
  if (orderFault_ == OrderFault::otherOrderNo) {
    return orderAnswer(orderNo + "9", made.providerNo);
  }
  return orderAnswer(orderNo, made.providerNo);
}

WebReply ShopWeb::card(const WebRequest& request) {
  std::optional<Account> account = accounts_->byName(request.param("account"));
  if (!account) {
    return plainText("账号不存在。");
  }
  Statement find = service_->store().prepare("SELECT password, gold, used FROM shop_cards WHERE number = ?");
  find.bind(1, request.param("card"));
  // The same text for an unknown number and a wrong password.
  if (!find.step() || !sameDigest(md5Hex(find.text(0)), md5Hex(request.param("password")))) {
    return plainText("卡号或密码错误。");
  }
  std::int64_t gold = find.integer(1);
  Statement use = service_->store().prepare("UPDATE shop_cards SET used = 1 WHERE number = ? AND used = 0");
  use.bind(1, request.param("card"));
  Statement changed = service_->store().prepare("SELECT changes()");
  if (!use.run() || !changed.step() || changed.integer(0) != 1) {
    return plainText("该充值卡已经使用过了。");
  }
  credit(*account, gold);
  return plainText("练习充值卡充值成功，手气将到账。");
}

WebReply ShopWeb::carrierOrder(const WebRequest& request) {
  std::string phone = request.param("phone");
  std::string yuan = request.param("yuan");
  std::string input = phone + yuan + request.param("softcode") + kCarrierSigningKind + request.param("nonce");
  if (!signatureMatches(input, secrets_.signing, request.param("sign"))) {
    return badSignatureReply(request);
  }
  std::optional<Account> account = accounts_->byName(request.param("account"));
  std::optional<std::int64_t> price = integerParam(request, "yuan");
  if (!account || !price || phone.size() < 11) {
    return failureReply("订单信息不完整。");
  }
  std::optional<PracticeGoods> chosen;
  for (int id = 21; id < 26 && !chosen; ++id) {
    std::optional<PracticeGoods> goods = catalogue_.find(kCarrierChannel, id);
    if (goods && goods->price == *price * 100) {
      chosen = goods;
    }
  }
  if (!chosen) {
    return failureReply("没有这个价格的商品。");
  }
  std::string orderNo = newOrderNo();
  // The carrier's order remembers the phone it was made for.
  if (!orders_->create({orderNo, account->id, kCarrierChannel, chosen->id, chosen->price, phone, false})) {
    return failureReply("订单创建失败。");
  }
  return fieldsReply({"1", orderNo});
}

WebReply ShopWeb::carrierVerify(const WebRequest& request) {
  std::optional<ShopOrder> found = orders_->find(request.param("order"));
  if (!found || found->channel != kCarrierChannel || found->providerNo != request.param("phone")) {
    return failureReply("订单不存在。");
  }
  if (request.param("code") != kPracticeCode) {
    return failureReply("验证码错误。");
  }
  std::optional<Account> account = accounts_->byId(found->accountId);
  if (!account || !payOrder(found->orderNo, account->account, found->goodsId, found->price)) {
    return failureReply("订单已经支付过了。");
  }
  return successReply("充值成功");
}

}  // namespace practice
