/*
 * Downloads the goods catalogue, turns its JSON into owned groups of goods entries, and answers
 * lookups by group, channel and goods id. requestGoodsList builds the address and sends the
 * request, onRequestCompleted takes the answer, and loadJson fills m_groups. m_nLoadState follows
 * these steps, and a shop that is open is refreshed after success and failure alike. Lookups hand
 * out plain pointers into m_groups, which keeps the ownership.
 */
#include "ShopRewards/payment/ShopAPI.h"

#include <json/reader.h>
#include <json/value.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/text/CheckedFormat.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/WShop.h"
#include "VKControls/base/VControl.h"

namespace {

constexpr const char* kGoodsSection = "goods";

// Members of the wrong type read as absent.
std::string textOf(const Json::Value& object, const char* name) {
  const Json::Value& member = object[name];
  return member.isString() ? member.asString() : std::string();
}

// A number with a fraction, such as 12.5, or one too large for int gives the fallback and is not
// rounded, unlike in truncatedOf.
int integerOf(const Json::Value& object, const char* name, int fallback) {
  const Json::Value& member = object[name];
  if (member.isInt()) {
    return member.asInt();
  }
  return fallback;
}

// A JSON number cut toward zero; anything else, or out of range, as absent.
int truncatedOf(const Json::Value& object, const char* name) {
  const Json::Value& member = object[name];
  if (!member.isNumeric()) {
    return 0;
  }
  // 600.9 becomes 600. The range is tested before the cast, because converting an out-of-range
  // double to int is undefined.
  double value = std::trunc(member.asDouble());
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return 0;
  }
  return static_cast<int>(value);
}

// Goods are shown unless show is the number 0; a missing member or a text such as "0" leaves them
// shown.
bool shownOf(const Json::Value& goods) {
  const Json::Value& show = goods["show"];
  if (!show.isNumeric()) {
    return true;
  }
  return show.asDouble() != 0;
}

// The group's name and picture must be filled in before this call, since they are copied into the
// entry.
std::unique_ptr<PAYSHOPITEM> goodsFrom(const Json::Value& object, const TGOODSLIST& group) {
  auto goods = std::make_unique<PAYSHOPITEM>();
  goods->m_sPay = textOf(object, "pay");
  goods->m_nId = integerOf(object, "id", 0);
  goods->m_nPrice = integerOf(object, "price", 0);
  goods->m_sDesc = textOf(object, "desc");
  goods->m_nGold = integerOf(object, "gold", 0);
  goods->m_nSilver = integerOf(object, "silver", 0);
  goods->m_bShow = shownOf(object);
  // The entry's own picture is not kept: every entry shows its group's.
  goods->m_sPic = group.m_sPic;
  goods->m_sName = group.m_sName;
  return goods;
}

bool parses(const std::string& text, Json::Value& root) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
}

}  // namespace

ShopAPI* ShopAPI::singleton() {
  static ShopAPI* instance = new ShopAPI();
  return instance;
}

TGOODSLIST* ShopAPI::group(int index) {
  if (index < 0 || index >= groupCount()) {
    return nullptr;
  }
  return m_groups[static_cast<std::size_t>(index)].get();
}

// Clearing the groups destroys their goods, so a PAYSHOPITEM pointer obtained earlier must not be
// used afterwards.
void ShopAPI::reset() {
  m_groups.clear();
  m_sGoodsListUrl.clear();
  m_sPicPath.clear();
  m_nLoadState = kNotLoaded;
  m_nRetryBudget = kRetryBudget;
}

std::string ShopAPI::picturePath(const std::string& name) {
  if (m_sPicPath.empty()) {
    readConfiguration();
  }
  // With a prefix of "pic/", "coin.png" gives "pic/coin.png", while "../coin.png" gives "pic/"
  // alone. The test looks for two dots anywhere, so "a..b.png" is refused as well.
  bool leaves = name.find("..") != std::string::npos || (!name.empty() && name.front() == '/') ||
                name.find('\\') != std::string::npos || name.find(':') != std::string::npos;
  if (leaves) {
    platform::Log::write("a goods picture name leaves the resources: the default is shown");
    return m_sPicPath;
  }
  return m_sPicPath + name;
}

void ShopAPI::readConfiguration() {
  platform::Dictionary* config = UIConfig::sharedConfig();
  if (config == nullptr) {
    return;
  }
  m_sGoodsListUrl = VControl::readPListString(config, kGoodsSection, "goodsListUrl");
  m_sPicPath = VControl::readPListString(config, kGoodsSection, "picpath");
}

void ShopAPI::requestGoodsList() {
  if (m_sGoodsListUrl.empty() || m_sPicPath.empty()) {
    readConfiguration();
  }
  if (m_sGoodsListUrl.empty()) {
    platform::Log::write("no goods list address is configured");
    return;
  }
  int random = platform::Random::next() % kUrlRandomBound;
  // The configured text is a format that takes the game id, the channel code and the random
  // number, in this order. If they do not fit it, nothing is sent and the state returns to not
  // loaded.
  std::optional<std::string> url = checkedFormatOf(m_sGoodsListUrl, UIConfig::kGameId, UIConfig::channelCode, random);
  if (!url) {
    m_nLoadState = kNotLoaded;
    return;
  }
  bool queued =
      platform::HttpClient::shared().get(*url, kRequestTag, platform::HttpCallback(this, &ShopAPI::onRequestCompleted));
  m_nLoadState = queued ? kLoading : kNotLoaded;
}

void ShopAPI::onRequestCompleted(const platform::HttpResponse& response) {
  if (!response.succeeded()) {
    platform::Log::write("the goods list could not be read (status %d)", response.status);
    // The state is set before the refresh, so that a shop rebuilding its list can already read the
    // outcome.
    m_nLoadState = kNotLoaded;
    refreshShownShop();
    return;
  }
  loadJson(response.body);
}

bool ShopAPI::loadJson(const std::string& text) {
  if (m_sPicPath.empty()) {
    readConfiguration();
  }
  Json::Value root;
  // The order of the tests matters: jsoncpp looks up a member by name only in an object or null,
  // so root must be known to be an object before tgoodsList is read.
  if (!parses(text, root) || !root.isObject() || !root["tgoodsList"].isArray()) {
    platform::Log::write("the goods list is not a catalogue");
    m_nLoadState = kBadData;
    refreshShownShop();
    return false;
  }
  for (const Json::Value& object : root["tgoodsList"]) {
    // A group that is not an object ends the reading, but the groups before it are kept and the
    // catalogue still counts as loaded. A malformed goods entry further down is merely skipped.
    if (!object.isObject()) {
      break;
    }
    auto group = std::make_unique<TGOODSLIST>();
    group->m_sName = textOf(object, "tname");
    group->m_nPrice = truncatedOf(object, "tprice");
    group->m_sDesc = textOf(object, "tdesc");
    group->m_sPic = picturePath(textOf(object, "tpic"));
    const Json::Value& goodsList = object["goodsList"];
    // An absent goodsList reads as null and passes: the loop below then runs zero times, and the
    // group is kept with no goods and m_bShow false.
    if (!goodsList.isNull() && !goodsList.isArray()) {
      break;
    }
    for (const Json::Value& goodsObject : goodsList) {
      if (!goodsObject.isObject()) {
        continue;
      }
      std::unique_ptr<PAYSHOPITEM> goods = goodsFrom(goodsObject, *group);
      group->m_bShow = group->m_bShow || goods->m_bShow;
      group->m_goods.push_back(std::move(goods));
    }
    m_groups.push_back(std::move(group));
  }
  m_nLoadState = kLoaded;
  refreshShownShop();
  return true;
}

void ShopAPI::refreshShownShop() {
  WShop* shop = WShop::shared();
  if (shop != nullptr && shop->isVisible()) {
    shop->refreshAfterLoad();
  }
}

// index is written only on a hit, so the caller must not read it after a null result.
PAYSHOPITEM* ShopAPI::getChannelGoods(int groupIndex, const char* key, int& index) {
  TGOODSLIST* found = group(groupIndex);
  if (found == nullptr || key == nullptr) {
    return nullptr;
  }
  for (std::size_t i = 0; i < found->m_goods.size(); ++i) {
    if (found->m_goods[i]->m_sPay == key) {
      index = static_cast<int>(i);
      return found->m_goods[i].get();
    }
  }
  return nullptr;
}

// The entries are held through unique_ptr, so the pointer returned stays valid when groups are
// added later.
PAYSHOPITEM* ShopAPI::getChannelGoods(const char* key, int goodsId) {
  if (key == nullptr || goodsId < 0) {
    return nullptr;
  }
  PAYSHOPITEM* found = nullptr;
  for (const auto& group : m_groups) {
    for (const auto& goods : group->m_goods) {
      if (goods->m_sPay == key && goods->m_nId == goodsId) {
        found = goods.get();
        // This leaves only the inner loop; the search goes on, and a match in a later group
        // replaces this one.
        break;
      }
    }
  }
  return found;
}

// A group without the channel adds nothing, so a position in the result is not a group index. A
// null key gives an empty list.
std::vector<PAYSHOPITEM*> ShopAPI::getChannelItems(const char* key) {
  std::vector<PAYSHOPITEM*> items;
  for (int i = 0; i < groupCount(); ++i) {
    int index = 0;
    if (PAYSHOPITEM* goods = getChannelGoods(i, key, index)) {
      items.push_back(goods);
    }
  }
  return items;
}

PAYSHOPITEM* ShopAPI::getChannelGoods(int groupIndex, int index) {
  TGOODSLIST* found = group(groupIndex);
  if (found == nullptr || index < 0 || index >= static_cast<int>(found->m_goods.size())) {
    return nullptr;
  }
  return found->m_goods[static_cast<std::size_t>(index)].get();
}

int ShopAPI::getChannelGoodsCount(int groupIndex) {
  TGOODSLIST* found = group(groupIndex);
  return found != nullptr ? static_cast<int>(found->m_goods.size()) : 0;
}
