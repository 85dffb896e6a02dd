/*
 * Picks one pay channel and one goods entry for a moment of shortage and hands them to the shop to
 * be bought. loadQuickPayConfig asks for the server's document, onLoadConfigCompleted reads it
 * into m_points, and isReady lets a choice through once that document and a shop channel are
 * there. selQuickPayGoods stores its choice in the singleton, and doQuickPay buys whatever is
 * stored at that moment. A later choice overwrites an earlier one, so a caller with several offers
 * saves each with selection and puts it back with restoreSelection before buying.
 */
#include "ShopRewards/payment/QuickPayment.h"

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WShop.h"

namespace {

constexpr const char* kConfigTag = "quickPayConfig";

}  // namespace

// The instance is never deleted, so the pointer held by a pending HTTP callback stays valid for
// the run.
QuickPayment* QuickPayment::singleton() {
  static QuickPayment* instance = new QuickPayment();
  return instance;
}

void QuickPayment::reset() {
  m_bConfigLoaded = false;
  m_bRequestPending = false;
  m_bShopReady = false;
  m_bPayingUser = false;
  m_nCarrier = kAnyCarrier;
  m_points.clear();
  m_sChosenChannel.clear();
  m_nChosenGoodsId = 0;
  m_nLastPoint = -1;
  m_bCanDoPay = false;
}

int QuickPayment::carrierOf(const std::string& providerName) {
  if (providerName == "中国移动") {
    return kChinaMobile;
  }
  if (providerName == "中国联通") {
    return kChinaUnicom;
  }
  if (providerName == "中国电信") {
    return kChinaTelecom;
  }
  return kAnyCarrier;
}

void QuickPayment::loadQuickPayConfig() {
  if (m_bConfigLoaded || m_bRequestPending) {
    return;
  }
  // The carrier has to be known before the answer arrives, because readConfig keeps just the isp
  // elements that match it.
  m_nCarrier = carrierOf(AppDelegate::getProviderName());
  // Points 0 to 16 exist from here on, so looking up a fixed point stays in range even before the
  // document arrives.
  if (m_points.size() < kFirstPoints) {
    m_points.resize(kFirstPoints);
  }
  std::string channel;
  URLEncode(UIConfig::channelCode, channel);
  std::optional<std::string> url = checkedFormatOf(UIConfig::quickPayUrl, UIConfig::kGameId, channel);
  if (!url || url->empty()) {
    platform::Log::write("QuickPayment: the configuration address does not fit its format");
    return;
  }
  m_bRequestPending = platform::HttpClient::shared().get(
      *url, kConfigTag, platform::HttpCallback(this, &QuickPayment::onLoadConfigCompleted));
  if (!m_bRequestPending) {
    platform::Log::write("QuickPayment: the configuration request could not be sent");
  }
}

void QuickPayment::onLoadConfigCompleted(const platform::HttpResponse& response) {
  // Cleared on failure too; otherwise loadQuickPayConfig would keep returning early and could not
  // ask again.
  m_bRequestPending = false;
  if (!response.succeeded()) {
    // Not loaded: the next opening of the lobby asks again.
    platform::Log::write("QuickPayment: the configuration failed (%d)", response.status);
    return;
  }
  readConfig(response.body);
  m_bConfigLoaded = true;
}

bool QuickPayment::isReady() {
  if (!m_bConfigLoaded) {
    platform::Log::write("showQuickPay --- config not be ready");
    return false;
  }
  // Once a shop channel has been seen the answer is kept, and the shop is not asked again until
  // reset.
  if (!m_bShopReady) {
    WShop* shop = WShop::shared();
    m_bShopReady = shop != nullptr && shop->hasShopChannel();
  }
  if (!m_bShopReady) {
    platform::Log::write("showQuickPay --- shop list not be ready");
  }
  return m_bShopReady;
}

bool QuickPayment::hasChannel(const std::string& key) {
  WShop* shop = WShop::shared();
  return !key.empty() && shop != nullptr && shop->getPayChannel(key.c_str()) != nullptr;
}

bool QuickPayment::selQuickPayGoods(QuickPayPoint point, int need, PAYSHOPITEM** out, bool) {
  if (!isReady()) {
    return false;
  }
  // The old permission is dropped before the range check, so a refused point cannot leave
  // doQuickPay able to buy the previous choice.
  m_bCanDoPay = false;
  m_nLastPoint = point;
  if (point < 0 || point >= static_cast<int>(m_points.size())) {
    return false;
  }
  const qpPayPointStruct& config = m_points[static_cast<std::size_t>(point)];
  // The carrier's own channel is tried first; if it is missing or has no fitting goods, the
  // any-carrier channel below gets its turn. An unrecognised carrier goes straight there.
  if (m_nCarrier != kAnyCarrier) {
    m_sChosenChannel = config.ownChannel;
    if (hasChannel(m_sChosenChannel)) {
      m_bCanDoPay = chooseGoods(config, m_sChosenChannel, config.ownGoods, config.ownPayingGoods, need);
    }
  }
  if (!m_bCanDoPay) {
    m_sChosenChannel = config.anyChannel;
    if (hasChannel(m_sChosenChannel)) {
      m_bCanDoPay = chooseGoods(config, m_sChosenChannel, config.anyGoods, config.anyPayingGoods, need);
    }
  }
  // A caller that passes out gets true only together with a non-null entry, and relies on that
  // when it reads the price and picture.
  if (out != nullptr) {
    WShop* shop = WShop::shared();
    PAYCHANNEL* channel = shop != nullptr ? shop->getPayChannel(m_sChosenChannel.c_str()) : nullptr;
    *out = channel != nullptr ? shop->getPayShopItem(channel, m_nChosenGoodsId) : nullptr;
    if (*out == nullptr) {
      m_bCanDoPay = false;
    }
  }
  return m_bCanDoPay;
}

bool QuickPayment::chooseGoods(const qpPayPointStruct& point, const std::string& key,
                               const qpPayPointStruct::GoodsIds& goods, const qpPayPointStruct::GoodsIds& payingGoods,
                               int need) {
  std::vector<PAYSHOPITEM*> sold = ShopAPI::singleton()->getChannelItems(key.c_str());
  switch (point.goodsmode) {
    // With a need of 5000 and entries of 3000, 6000 and 10000 gold, 6000 is chosen. On equal gold
    // the earlier entry stays, as the comparison is strict.
    case qpPayPointStruct::kCheapestSufficient: {
      const PAYSHOPITEM* best = nullptr;
      for (const PAYSHOPITEM* entry : sold) {
        if (entry->m_nGold >= need && (best == nullptr || entry->m_nGold < best->m_nGold)) {
          best = entry;
        }
      }
      if (best == nullptr) {
        return false;
      }
      m_nChosenGoodsId = best->m_nId;
      return true;
    }
    case qpPayPointStruct::kFixedGoods:
      for (const PAYSHOPITEM* entry : sold) {
        if (entry->m_nId == goods[0]) {
          m_nChosenGoodsId = goods[0];
          return true;
        }
      }
      return false;
    // Here need is a slot number, not an amount of gold: 2 takes the third id, from the paying
    // list when payjudge is on and the player carries the paying mark.
    case qpPayPointStruct::kGoodsByNeedIndex: {
      if (need < 0 || need >= qpPayPointStruct::kGoodsSlots) {
        return false;
      }
      auto index = static_cast<std::size_t>(need);
      m_nChosenGoodsId = point.payjudge && m_bPayingUser ? payingGoods[index] : goods[index];
      return true;
    }
    default:
      return false;
  }
}

bool QuickPayment::doQuickPay() {
  WShop* shop = WShop::shared();
  if (!m_bCanDoPay || shop == nullptr) {
    platform::Log::write(" QuickPayment::doQuickPay --- can not do");
    return false;
  }
  shop->QuickPayWithGoods(m_sChosenChannel.c_str(), m_nChosenGoodsId);
  return true;
}

QuickPayment::Selection QuickPayment::selection() const {
  Selection chosen;
  chosen.channel = m_sChosenChannel;
  chosen.goodsId = m_nChosenGoodsId;
  chosen.point = m_nLastPoint;
  chosen.canPay = m_bCanDoPay;
  return chosen;
}

void QuickPayment::restoreSelection(const Selection& selection) {
  m_sChosenChannel = selection.channel;
  m_nChosenGoodsId = selection.goodsId;
  m_nLastPoint = selection.point;
  m_bCanDoPay = selection.canPay;
}

// The mark is only ever raised here: 0 or less leaves an earlier one standing, and reset clears
// it.
void QuickPayment::setPayingUser(int value) {
  if (value > 0) {
    m_bPayingUser = true;
  }
}

// An unknown point gives 0, which WGameQuickPay treats as no automatic offer, since it tests for
// at least 1.
int QuickPayment::getPayGtimesFromQuickPayPoint(QuickPayPoint point) const {
  if (point < 0 || point >= static_cast<int>(m_points.size())) {
    return 0;
  }
  return m_points[static_cast<std::size_t>(point)].gtimes;
}
