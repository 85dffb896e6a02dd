/*
 * Builds the texts that describe a purchase: order numbers and tags, the bar-separated pay text,
 * and one-line JSON commands. The functions keep no state, so unique order numbers depend on the
 * caller's counter.
 */
#include "ShopRewards/payment/PayOrder.h"

#include <json/value.h>
#include <json/writer.h>

#include <cstdio>

namespace payorder {
namespace {

constexpr std::size_t kTextRoom = 2048;

// An empty indentation gives a single line, and emitUTF8 keeps Chinese names as they are instead
// of escaping them. Members come out sorted by key, not in the order they were set.
std::string compact(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

// Pads but never cuts: 7 gives "07" and 123 stays "123".
std::string twoDigits(int goodsId) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2d", goodsId);
  return text;
}

}  // namespace

std::string orderNumber(long long chrId, long long epochSeconds, int counter) {
  char text[64];
  // The precisions are minimum widths: character 1234 becomes "00001234", followed by at least
  // seven digits of time and the unpadded counter.
  std::snprintf(text, sizeof text, "%.8lld%.7lld%d", chrId, epochSeconds % kOrderEpochModulo, counter);
  return text;
}

std::string orderTag(const std::string& key, int goodsId, const std::string& orderNo) {
  return std::string(kTagHead) + "|" + key + "|" + std::to_string(goodsId) + "|" + orderNo;
}

std::string payText(const PAYCHANNEL& channel, const PAYSHOPITEM& goods, const Buyer& buyer,
                    const std::string& orderNo) {
  std::string text(kTextRoom, '\0');
  int length = std::snprintf(text.data(), text.size(), "%s|%s|%s|%s|%s|%d|%s|%s|%s|%s|%.2d",
                             channel.m_sSoftcode.c_str(), channel.m_sKeys.c_str(), buyer.company.c_str(),
                             buyer.account.c_str(), goods.m_sName.c_str(), goods.m_nPrice, buyer.productName.c_str(),
                             kGameName, buyer.nickname.c_str(), orderNo.c_str(), goods.m_nId);
  if (length < 0) {
    return {};
  }
  // snprintf returns the full length even when it had to cut the text, so the size is capped at
  // 2047, leaving out the terminator and the unused zeros.
  text.resize(std::min<std::size_t>(static_cast<std::size_t>(length), kTextRoom - 1));
  return text;
}

std::string kitInitCommand(const PAYCHANNEL& channel) {
  Json::Value command(Json::objectValue);
  command["sdkName"] = channel.m_sName;
  command["softcode"] = channel.m_sSoftcode;
  command["keys"] = channel.m_sKeys;
  command["comndType"] = kKitInit;
  return compact(command);
}

std::string kitOrderCommand(KitCommand type, const PAYCHANNEL& channel, const PAYSHOPITEM& goods, const Buyer& buyer,
                            const std::string& orderNo, const std::string& cpOrderNo) {
  Json::Value command(Json::objectValue);
  command["sdkName"] = channel.m_sName;
  command["softcode"] = channel.m_sSoftcode;
  command["keys"] = channel.m_sKeys;
  command["company"] = buyer.company;
  command["customer"] = buyer.account;
  command["gamename"] = kGameName;
  command["money"] = goods.m_nPrice;
  command["orderno"] = orderNo;
  command["goodsname"] = goods.m_sName;
  command["goodsID"] = twoDigits(goods.m_nId);
  command["comndType"] = type;
  // The second order number goes only into a pay command, and only when there is one; other types
  // ignore the argument.
  if (type == kKitPay && !cpOrderNo.empty()) {
    command["cpOrderno"] = cpOrderNo;
  }
  if (type == kKitCreateOrder) {
    command["gameid"] = 4;
  }
  return compact(command);
}

}  // namespace payorder
