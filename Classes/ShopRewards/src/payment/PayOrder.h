#pragma once

#include <string>

#include "ShopRewards/payment/PAYCHANNEL.h"
#include "ShopRewards/payment/PAYSHOPITEM.h"

// The texts of one purchase: its order number and tag, the pay text of the
// host's pay methods and the kit's JSON commands.
namespace payorder {

constexpr const char* kTagHead = "createOrd";
constexpr const char* kGameName = "墨竹湾";
constexpr int kOrderEpochModulo = 10000000;

enum KitCommand : int { kKitInit = 1, kKitPay = 2, kKitCreateOrder = 6 };

// ChrDBID (at least 8 digits), epoch seconds modulo 10,000,000 (7 digits)
// and the counter, unpadded.
std::string orderNumber(long long chrId, long long epochSeconds, int counter);
// "createOrd|<key>|<goods id>|<order number>".
std::string orderTag(const std::string& key, int goodsId, const std::string& orderNo);

// What is known of the buyer and the build when a purchase starts.
struct Buyer {
  std::string account;
  std::string nickname;
  std::string company;
  std::string productName;
};

std::string payText(const PAYCHANNEL& channel, const PAYSHOPITEM& goods, const Buyer& buyer,
                    const std::string& orderNo);
// Command 1: the channel's initialisation.
std::string kitInitCommand(const PAYCHANNEL& channel);
// Commands 2 and 6; cpOrderNo is added to command 2 when not empty.
std::string kitOrderCommand(KitCommand type, const PAYCHANNEL& channel, const PAYSHOPITEM& goods, const Buyer& buyer,
                            const std::string& orderNo, const std::string& cpOrderNo);

}  // namespace payorder
