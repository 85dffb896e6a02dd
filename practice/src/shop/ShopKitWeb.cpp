// The practice kit and host pay method, and the crediting of paid orders.
#include <json/reader.h>
#include <json/writer.h>

#include <memory>
#include <vector>

#include "../GameServer.h"
#include "../Store.h"
#include "../Wire.h"
#include "../login/LoginState.h"
#include "../share/ShareService.h"
#include "../web/WebReplies.h"
#include "ShopWeb.h"

namespace practice {
namespace {

constexpr int kKitInit = 1;
constexpr int kKitPay = 2;
constexpr int kKitCreateOrder = 6;
constexpr int kKitSucceeded = 1;
constexpr int kKitFailed = 0;
constexpr int kWebPicture = 2;
constexpr const char* kKitChannel = "practicekit";
constexpr std::size_t kPayTextFields = 11;
constexpr std::size_t kNicknameField = 42;
constexpr std::uint8_t kCurrency0 = 0;

WebReply jsonReply(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  WebReply reply;
  reply.body = Json::writeString(builder, value);
  reply.contentType = "application/json; charset=utf-8";
  return reply;
}

Json::Value kitAnswer(const std::string& sdkName, int type, int result) {
  Json::Value answer(Json::objectValue);
  answer["sdkName"] = sdkName;
  answer["comndType"] = type;
  answer["resultCode"] = result;
  return answer;
}

std::string textOf(const Json::Value& command, const char* name) {
  const Json::Value& member = command[name];
  return member.isString() ? member.asString() : std::string();
}

std::vector<std::string> fieldsOf(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t bar = text.find('|', start);
    fields.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) {
      return fields;
    }
    start = bar + 1;
  }
}

int numberOf(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return -1;
  }
}

}  // namespace

WebReply ShopWeb::kit(const WebRequest& request) {
  Json::Value command;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  const std::string& body = request.body;
  if (!reader->parse(body.data(), body.data() + body.size(), &command, &errors) || !command.isObject() ||
      !command["comndType"].isInt()) {
    return jsonReply(kitAnswer("", 0, kKitFailed));
  }
  std::string sdkName = textOf(command, "sdkName");
  switch (command["comndType"].asInt()) {
    case kKitInit:
      return jsonReply(kitAnswer(sdkName, kKitInit, kKitSucceeded));
    case kKitCreateOrder:
      return kitCreateOrder(sdkName, command);
    case kKitPay:
      return kitPay(sdkName, command);
    case ShareService::kKitShare:
      return kitShare(sdkName, command);
    default:
      return jsonReply(kitAnswer(sdkName, command["comndType"].asInt(), kKitFailed));
  }
}

WebReply ShopWeb::kitCreateOrder(const std::string& sdkName, const Json::Value& command) {
  std::string orderNo = textOf(command, "orderno");
  std::string goodsText = textOf(command, "goodsID");
  Json::Value answer = kitAnswer(sdkName, kKitCreateOrder, kKitFailed);
  answer["param"]["reqTage"] = "createOrd|" + sdkName + "|" + std::to_string(numberOf(goodsText)) + "|" + orderNo;
  std::optional<Account> account = accounts_->byName(textOf(command, "customer"));
  std::optional<PracticeGoods> goods = catalogue_.find(kKitChannel, numberOf(goodsText));
  bool fits = account && goods && sdkName == kKitChannel && !orderNo.empty() && command["money"].isInt() &&
              command["money"].asInt() == goods->price;
  if (!fits) {
    answer["errorCode"] = 400;
    return jsonReply(answer);
  }
  ShopOrder made{orderNo, account->id, kKitChannel, goods->id, goods->price, "K" + orderNo, false};
  if (!orders_->create(made)) {
    answer["errorCode"] = 409;
    return jsonReply(answer);
  }
  answer["resultCode"] = kKitSucceeded;
  answer["param"]["reqData"] = "0|" + orderNo + "|" + made.providerNo;
  return jsonReply(answer);
}

WebReply ShopWeb::kitPay(const std::string& sdkName, const Json::Value& command) {
  std::string orderNo = textOf(command, "orderno");
  std::optional<ShopOrder> found = orders_->find(orderNo);
  bool fits =
      found && found->channel == kKitChannel && found->providerNo == textOf(command, "cpOrderno") &&
      command["money"].isInt() &&
      payOrder(orderNo, textOf(command, "customer"), numberOf(textOf(command, "goodsID")), command["money"].asInt());
  return jsonReply(kitAnswer(sdkName, kKitPay, fits ? kKitSucceeded : kKitFailed));
}

WebReply ShopWeb::kitShare(const std::string& sdkName, const Json::Value& command) {
  // The practice kit shares nothing anywhere: it answers as a kit would
  // once the player has shared or cancelled.
  ShareService* share = service_->module<ShareService>();
  bool webPicture = command["imgType"].isInt() && command["imgType"].asInt() == kWebPicture;
  int result = kKitFailed;
  if (share != nullptr) {
    result = share->kitShareResult(webPicture ? "imageUrl" : "imageLocalUrl", textOf(command, "picPath"));
  }
  return jsonReply(kitAnswer(sdkName, ShareService::kKitShare, result));
}

WebReply ShopWeb::hostPay(const WebRequest& request) {
  std::vector<std::string> fields = fieldsOf(request.body);
  WebReply reply;
  reply.body = "0";
  if (fields.size() != kPayTextFields) {
    return reply;
  }
  const std::string& account = fields[3];
  const std::string& orderNo = fields[9];
  std::optional<ShopOrder> found = orders_->find(orderNo);
  if (found && found->channel == "practice" && payOrder(orderNo, account, numberOf(fields[10]), numberOf(fields[5]))) {
    reply.body = "1";
  }
  return reply;
}

bool ShopWeb::payOrder(const std::string& orderNo, const std::string& accountName, int goodsId, int price) {
  std::optional<ShopOrder> found = orders_->find(orderNo);
  std::optional<Account> account = accounts_->byName(accountName);
  if (!found || !account || found->accountId != account->id || found->goodsId != goodsId || found->price != price) {
    return false;
  }
  std::optional<PracticeGoods> goods = catalogue_.find(found->channel, goodsId);
  if (!goods || !orders_->markPaid(orderNo)) {
    return false;
  }
  credit(*account, goods->gold);
  return true;
}

void ShopWeb::credit(const Account& account, std::int64_t gold) {
  Statement add = service_->store().prepare("UPDATE accounts SET gold = gold + ? WHERE id = ?");
  add.bind(1, gold).bind(2, account.id);
  if (!add.run()) {
    return;
  }
  Statement note = service_->store().prepare("INSERT INTO shop_credits (account_id, gold) VALUES (?, ?)");
  note.bind(1, account.id).bind(2, gold);
  note.run();
  tellGoldChange(account, gold);
  tellPaid(account);
}

void ShopWeb::tellGoldChange(const Account& account, std::int64_t gold) {
  WireWriter body;
  body.str(account.nickname, kNicknameField).i32(0).u8(kCurrency0).i32(static_cast<std::int32_t>(gold));
  body.u8(kTopUpReason);
  sendToAccount(account.id, kGoldChangedMessage, body);
}

void ShopWeb::tellPaid(const Account& account) {
  WireWriter body;
  body.i32(1);
  sendToAccount(account.id, kMoneyBillMessage, body);
}

void ShopWeb::sendToAccount(std::int64_t accountId, std::uint16_t id, const WireWriter& body) {
  for (GameServer* server : {&service_->fourSeat(), &service_->twoPlayer()}) {
    server->forEachSession([&](GameSession& session) {
      const LoginState* state = findLoginState(session);
      if (state != nullptr && state->loggedIn && state->accountId == accountId) {
        session.send(id, body);
      }
    });
  }
}

}  // namespace practice
