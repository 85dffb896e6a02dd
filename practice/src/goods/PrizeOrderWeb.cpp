// The prize service's own list, orders and order history, answered as JSON.
// Every request is signed: the fields joined with "|", then the signing
// secret. An order charges the prize's love points, as buying it from the
// prize column does, and keeps the delivery details in the store.
#include <json/json.h>

#include <cstdio>

#include "../Store.h"
#include "../web/Secrets.h"
#include "../web/Signature.h"
#include "../web/WebReplies.h"
#include "GoodsService.h"

namespace practice {
namespace {

constexpr std::uint8_t kPrizeColumn = 2;
constexpr int kPracticeStock = 99;
constexpr int kSucceeded = 1;
constexpr int kRefused = 0;
constexpr std::size_t kPhoneDigits = 11;

WebReply jsonAnswer(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  WebReply reply;
  reply.body = Json::writeString(builder, value);
  reply.contentType = "application/json; charset=utf-8";
  return reply;
}

WebReply refusal(const std::string& message) {
  Json::Value answer(Json::objectValue);
  answer["result"] = kRefused;
  answer["msg"] = message;
  return jsonAnswer(answer);
}

std::string joined(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    text += (i == 0 ? "" : "|") + fields[i];
  }
  return text;
}

}  // namespace

void GoodsService::installPrizeOrders(PracticeService& service) {
  signingSecret_ = secretsFrom(service.options()).signing;
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS prize_orders (order_no TEXT PRIMARY KEY, account_id INTEGER NOT NULL,"
      " prize_id INTEGER NOT NULL, prize TEXT NOT NULL, name TEXT NOT NULL, phone TEXT NOT NULL,"
      " address TEXT NOT NULL, state TEXT NOT NULL)");
  WebServer& web = service.web();
  web.get(kPrizeListPath, [this](const WebRequest& request) { return prizeList(request); });
  web.get(kPrizeOrderPath, [this](const WebRequest& request) { return prizeOrder(request); });
  web.get(kPrizeHistoryPath, [this](const WebRequest& request) { return prizeHistory(request); });
}

std::optional<Account> GoodsService::signedPrizeAccount(const WebRequest& request,
                                                        const std::vector<std::string>& fields) {
  if (!signatureMatches(joined(fields), signingSecret_, request.param("auth"))) {
    return std::nullopt;
  }
  std::optional<std::int64_t> chr = integerParam(request, "chr");
  return chr ? accounts_->byId(*chr) : std::nullopt;
}

WebReply GoodsService::prizeList(const WebRequest& request) {
  if (webFailing_) {
    return WebReply{500, "practice: failing as asked"};
  }
  if (!signedPrizeAccount(request, {request.param("chr"), request.param("nonce")})) {
    return refusal("签名错误。");
  }
  Json::Value items(Json::arrayValue);
  for (const PracticeShopGoods& goods : column(kPrizeColumn)) {
    Json::Value item(Json::objectValue);
    item["id"] = goods.id;
    item["name"] = goods.name;
    item["price"] = goods.price;
    item["stock"] = kPracticeStock;
    item["icon"] = goods.icon;
    item["desc"] = goods.desc;
    items.append(item);
  }
  Json::Value answer(Json::objectValue);
  answer["result"] = kSucceeded;
  answer["items"] = items;
  return jsonAnswer(answer);
}

WebReply GoodsService::prizeOrder(const WebRequest& request) {
  if (webFailing_) {
    return WebReply{500, "practice: failing as asked"};
  }
  std::vector<std::string> fields = {request.param("chr"),   request.param("item"),    request.param("name"),
                                     request.param("phone"), request.param("address"), request.param("nonce")};
  std::optional<Account> account = signedPrizeAccount(request, fields);
  if (!account) {
    return refusal("签名错误。");
  }
  if (request.param("name").empty() || request.param("phone").size() != kPhoneDigits ||
      request.param("address").empty()) {
    return refusal("收货信息不完整。");
  }
  std::optional<std::int64_t> prizeId = integerParam(request, "item");
  for (const PracticeShopGoods& goods : column(kPrizeColumn)) {
    if (!prizeId || goods.id != *prizeId) {
      continue;
    }
    if (!charge(*account, goods)) {
      return refusal("您的礼券不足。");
    }
    char orderNo[32];
    std::snprintf(orderNo, sizeof orderNo, "J%06d", ++prizeOrders_);
    Statement keep = service_->store().prepare(
        "INSERT INTO prize_orders (order_no, account_id, prize_id, prize, name, phone, address, state)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    keep.bind(1, std::string(orderNo)).bind(2, account->id).bind(3, static_cast<std::int64_t>(goods.id));
    keep.bind(4, goods.name).bind(5, request.param("name")).bind(6, request.param("phone"));
    keep.bind(7, request.param("address")).bind(8, std::string("练习订单，不寄送"));
    keep.run();
    Json::Value answer(Json::objectValue);
    answer["result"] = kSucceeded;
    answer["orderNo"] = orderNo;
    answer["msg"] = "练习兑换成功：练习服务不寄送实物奖品。";
    return jsonAnswer(answer);
  }
  return refusal("没有这件奖品。");
}

WebReply GoodsService::prizeHistory(const WebRequest& request) {
  if (webFailing_) {
    return WebReply{500, "practice: failing as asked"};
  }
  std::optional<Account> account = signedPrizeAccount(request, {request.param("chr"), request.param("nonce")});
  if (!account) {
    return refusal("签名错误。");
  }
  Statement find = service_->store().prepare(
      "SELECT order_no, prize, state FROM prize_orders WHERE account_id = ? ORDER BY order_no");
  find.bind(1, account->id);
  Json::Value orders(Json::arrayValue);
  while (find.step()) {
    Json::Value order(Json::objectValue);
    order["orderNo"] = find.text(0);
    order["name"] = find.text(1);
    order["time"] = "";
    order["state"] = find.text(2);
    orders.append(order);
  }
  Json::Value answer(Json::objectValue);
  answer["result"] = kSucceeded;
  answer["orders"] = orders;
  return jsonAnswer(answer);
}

}  // namespace practice
