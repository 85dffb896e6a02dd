// The pay channels of this installation: chosen from the version reply or
// the configuration, filtered by the phone's carrier, initialised once.
#include <memory>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "ShopRewards/payment/HostPayMethods.h"
#include "ShopRewards/payment/PayOrder.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WShop.h"
#include "VKControls/base/VControl.h"

namespace {

constexpr const char* kGoodsSection = "goods";
// Builds of this variant count the platform SMS channels as ordinary ones.
constexpr int kNoPlatformSmsVerType = 22;

platform::Dictionary* goodsSection() {
  platform::Dictionary* config = UIConfig::sharedConfig();
  return config != nullptr ? config->dictionary(kGoodsSection) : nullptr;
}

// Reads the names under the keys "0", "1", "2" and so on. The first empty name ends the list, so
// with "0", "1" and "3" present only the first two are read. A missing level of the configuration
// gives an empty list.
std::vector<std::string> configuredChannelNames() {
  std::vector<std::string> names;
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* update = config != nullptr ? config->dictionary("update") : nullptr;
  platform::Dictionary* channel = update != nullptr ? update->dictionary(UIConfig::channelCode) : nullptr;
  platform::Dictionary* list = channel != nullptr ? channel->dictionary("paychannels") : nullptr;
  if (list == nullptr) {
    return names;
  }
  for (int index = 0;; ++index) {
    std::string name = list->string(std::to_string(index));
    if (name.empty()) {
      break;
    }
    names.push_back(name);
  }
  return names;
}

// A non-empty payList replaces the configured names entirely; the two are not merged.
std::vector<std::string> channelNames() {
  if (UIConfig::payList.empty()) {
    return configuredChannelNames();
  }
  std::vector<std::string> names;
  split(UIConfig::payList, ",", names);
  return names;
}

}  // namespace

// Matches the whole name, so an empty or unfamiliar one becomes kOtherCarrier. Call it before
// loadPayItems, which filters by these lists; channels already loaded are not filtered again until
// clearPayItems empties them.
void WShop::setCarrier(const std::string& providerName) {
  if (providerName == "中国移动") {
    m_spName = kChinaMobile;
  } else if (providerName == "中国联通") {
    m_spName = kChinaUnicom;
  } else if (providerName == "中国电信") {
    m_spName = kChinaTelecom;
  } else {
    m_spName = kOtherCarrier;
  }
  bool platformSms = UIConfig::verType != kNoPlatformSmsVerType;
  m_carrierChannels[kChinaMobile] = {"CMCC", "10086", "jbmmpay", "phone580_mm", "ddpay", "zimon", "llpay"};
  m_carrierChannels[kChinaUnicom] = {"zimon", "unicom"};
  m_carrierChannels[kChinaTelecom] = {"zimon", "CTCC", "llpay"};
  // Added after the assignments above, which replace the whole sets and would drop these names.
  if (platformSms) {
    m_carrierChannels[kChinaMobile].insert("andgame");
    m_carrierChannels[kChinaUnicom].insert("uniwo");
    m_carrierChannels[kChinaTelecom].insert("igame");
  }
}

// Sorts a channel into three cases. On a China Mobile phone "unicom" is kNotForThisPhone, "zimon",
// which stands in all three lists, is kOwnCarrierSms, and a name in no list is kNotSms.
int WShop::canSmsPay(const char* key) const {
  if (key == nullptr) {
    return kNotSms;
  }
  for (const std::set<std::string>& list : m_carrierChannels) {
    if (list.count(key) == 0) {
      continue;
    }
    // Guards the index below: only the three known carriers have a list. With any other carrier
    // every SMS channel is refused.
    bool knownCarrier = m_spName >= kChinaMobile && m_spName <= kChinaTelecom;
    if (knownCarrier && m_carrierChannels[m_spName].count(key) != 0) {
      return kOwnCarrierSms;
    }
    return kNotForThisPhone;
  }
  return kNotSms;
}

// The SMS index is a position in m_channels, so both are reset together. Pointers obtained from
// getPayChannel are invalid afterwards.
void WShop::clearPayItems() {
  m_channels.clear();
  m_nSmsChannel = -1;
  // Other channels may sell other groups: the cards are built again.
  m_bListComplete = false;
}

// Loads once and afterwards returns the count. An empty result is not remembered, so the next call
// tries again.
int WShop::loadPayItems() {
  if (!m_channels.empty()) {
    return static_cast<int>(m_channels.size());
  }
  clearPayItems();
  for (const std::string& name : channelNames()) {
    int sms = canSmsPay(name.c_str());
    // Only the first SMS channel of the own carrier is kept. With "CMCC,zimon" on China Mobile,
    // once CMCC is loaded zimon is skipped.
    if (sms == kNotForThisPhone || (sms == kOwnCarrierSms && m_nSmsChannel >= 0)) {
      continue;
    }
    std::unique_ptr<PAYCHANNEL> channel(loadChannel(name.c_str()));
    if (!channel) {
      continue;
    }
    initChannel(channel.get());
    if (sms == kOwnCarrierSms) {
      // initChannel has just appended the channel, so the last position is its own.
      m_nSmsChannel = static_cast<int>(m_channels.size()) - 1;
    }
  }
  return static_cast<int>(m_channels.size());
}

// The caller owns the returned object; null means that the goods configuration has no section for
// the key.
PAYCHANNEL* WShop::loadChannel(const char* key) {
  platform::Dictionary* goods = goodsSection();
  platform::Dictionary* section = goods != nullptr && key != nullptr ? goods->dictionary(key) : nullptr;
  if (section == nullptr) {
    return nullptr;
  }
  auto* channel = new PAYCHANNEL();
  channel->m_sName = key;
  channel->m_sDisplayName = section->string("name");
  channel->m_sSoftcode = section->string("softcode");
  channel->m_sKeys = section->string("keys");
  channel->m_sJniClassName = section->string("jniClass");
  channel->m_sPayMethod = section->string("jniMothed");
  channel->m_sInitMethod = section->string("initMothed");
  channel->m_sUpFile = section->string("upfile");
  channel->m_sQuickPayButtonFile = section->string("btnfileInQuickPay");
  channel->m_sCreateOrderUrl = section->string("createOrderURL");
  channel->m_bNewSdk = section->integer("newsdk") != 0;
  channel->m_bNewCreateOrder = section->integer("newCreatOrder") != 0;
  return channel;
}

// Stores a copy before initialising, so the channel stays listed whatever the initialisation
// returns. A host class with an init method takes precedence over the kit.
void WShop::initChannel(PAYCHANNEL* channel) {
  if (channel == nullptr) {
    return;
  }
  m_channels.push_back(*channel);
  if (!channel->m_sJniClassName.empty() && !channel->m_sInitMethod.empty()) {
    hostpay::callInit(channel->m_sJniClassName, channel->m_sInitMethod, channel->m_sSoftcode, channel->m_sKeys);
  } else if (channel->m_bNewSdk) {
    // The command carries the channel's keys: only its result is logged.
    int result = platform::Host::current().sendSDKComnd(payorder::kitInitCommand(*channel));
    platform::Log::write("pay channel %s initialised through the kit: %d", channel->m_sName.c_str(), result);
  }
}

// A null key asks whether there is any channel at all; a non-empty payList answers that without a
// look at the loaded ones.
bool WShop::hasShopChannel(const char* key) {
  if (m_channels.empty()) {
    loadPayItems();
  }
  if (key == nullptr) {
    if (!UIConfig::payList.empty()) {
      return true;
    }
    for (const PAYCHANNEL& channel : m_channels) {
      if (canSmsPay(channel.m_sName.c_str()) != kNotForThisPhone) {
        return true;
      }
    }
    return false;
  }
  if (canSmsPay(key) == kNotForThisPhone) {
    return false;
  }
  return getPayChannel(key) != nullptr;
}

// The pointer leads into m_channels itself and must not be kept across clearPayItems.
PAYCHANNEL* WShop::getPayChannel(const char* key) {
  if (key == nullptr) {
    return nullptr;
  }
  for (PAYCHANNEL& channel : m_channels) {
    if (channel.m_sName == key) {
      return &channel;
    }
  }
  return nullptr;
}

// Accepts a null channel, so the result of getPayChannel can be passed in unchecked.
PAYSHOPITEM* WShop::getPayShopItem(PAYCHANNEL* channel, int goodsId) {
  if (channel == nullptr) {
    return nullptr;
  }
  return ShopAPI::singleton()->getChannelGoods(channel->m_sName.c_str(), goodsId);
}
