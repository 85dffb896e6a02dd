// The prize service's own road: its prize list, the delivery form, the order
// and the order history, over signed web requests. Nothing in the client
// opens it; the column-2 list of the game server is the road in use.
#include <json/json.h>

#include <memory>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WExchangeOrder.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VEditBox.h"

using platform::HttpResponse;
using platform::Point;

namespace {

constexpr const char* kConfigSection = "prizes";
constexpr const char* kListTag = "exchangeList";
// The item id is appended, so an order for item 7 is tagged "exchangeOrder|7".
constexpr const char* kOrderTag = "exchangeOrder|";
constexpr const char* kHistoryTag = "exchangeHistory";
constexpr std::size_t kLongestAddress = 4096;
// An exact length: the form's box accepts up to 15 characters, but only 11 digits pass
// isPhoneNumber.
constexpr std::size_t kPhoneDigits = 11;
constexpr int kOrderWindowDepth = 101;
// The "result" value that all three replies must carry. A missing one reads as 0 through intOf and
// so counts as failure.
constexpr int kSucceeded = 1;
constexpr const char* kFailed = "兑换失败，请稍后再试。";
constexpr const char* kNoNetwork = "您目前的网络信号不佳，请设置好网络后再次尝试。";
constexpr const char* kOrdering = "正在提交订单，请稍候...";
constexpr const char* kOrdered = "兑换成功，奖品将按您填写的地址寄出。";
// Takes the prize's name first and the missing points second; checkedFormatOf must be given them
// in this order.
constexpr const char* kNotEnough = "您的礼券不足，兑换%s还差%d礼券。";
constexpr const char* kSoldOut = "该奖品已兑完。";

Player* me() { return PlayerManager::Singleton()->Myself(); }

WMsgBox* messageBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

bool isWebPage(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// A reply that is a JSON object, or nothing.
std::optional<Json::Value> objectReply(const HttpResponse& response) {
  if (!response.succeeded() || response.body.empty()) {
    return std::nullopt;
  }
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  const std::string& body = response.body;
  // Valid JSON of another kind, such as a bare array, is refused too, because the callers look up
  // members by name and that needs an object.
  if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject()) {
    return std::nullopt;
  }
  return root;
}

// Members of another type count as absent.
int intOf(const Json::Value& object, const char* name, int absent = 0) {
  const Json::Value& value = object[name];
  // A price sent as the string "30" or a number beyond the int range gives `absent`, not a
  // converted value.
  return value.isInt() ? value.asInt() : absent;
}

std::string textOf(const Json::Value& object, const char* name) {
  const Json::Value& value = object[name];
  return value.isString() ? value.asString() : std::string();
}

bool isPhoneNumber(const std::string& text) {
  if (text.size() != kPhoneDigits) {
    return false;
  }
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

// Reads the address format stored under `key` in the "prizes" section, signs the fields and puts
// both into the address. A missing section gives an empty format, and whatever comes out must
// still pass isWebPage before it is requested.
bool WExchange::sendPrizeRequest(const char* key, const SignedRequest& fields, const std::string& tag,
                                 void (WExchange::*answer)(const HttpResponse&)) {
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* prizes = config != nullptr ? config->dictionary(kConfigSection) : nullptr;
  std::string format = prizes != nullptr ? prizes->string(key) : std::string();
  std::string digest = fields.sign("|", SignedRequest::deployedSecret());
  std::optional<std::string> url = fields.url(format, digest, kLongestAddress);
  if (!url || !isWebPage(*url)) {
    // Logs the key and not the address, since an order's address carries the recipient's name,
    // phone number and street address.
    platform::Log::write("WExchange: the prize service address \"%s\" does not fit its fields", key);
    return false;
  }
  return platform::HttpClient::shared().get(*url, tag, platform::HttpCallback(this, answer));
}

void WExchange::loadExchangeItems() {
  Player* player = me();
  if (player == nullptr) {
    return;
  }
  SignedRequest fields;
  fields.add(static_cast<long long>(player->m_dwChrDBID)).add(SignedRequest::epochNonce());
  if (!sendPrizeRequest("listUrl", fields, kListTag, &WExchange::onHttpListCompleted)) {
    platform::Log::write("WExchange: the prize list was not asked for");
  }
}

void WExchange::onHttpListCompleted(const HttpResponse& response) {
  std::optional<Json::Value> reply = objectReply(response);
  const Json::Value* items = reply ? &(*reply)["items"] : nullptr;
  // The order of the tests matters: `items` is null without a reply and is only dereferenced after
  // that has been ruled out. A reply lacking "items" gives a null value, which fails isArray.
  if (!reply || intOf(*reply, "result") != kSucceeded || !items->isArray()) {
    // The list shown so far stays.
    platform::Log::write("WExchange: the prize list reply is unusable (%d)", response.status);
    return;
  }
  // Cleared only now that the reply is known to be usable. An empty array is usable and empties
  // the list.
  m_exchangeItems.clear();
  for (const Json::Value& entry : *items) {
    EXCHANGEITEM item;
    // A missing, mistyped or negative id all end as a negative number and are skipped together; 0
    // is a valid id.
    item.id = entry.isObject() ? intOf(entry, "id", -1) : -1;
    if (item.id < 0) {
      platform::Log::write("WExchange: a prize without an id is skipped");
      continue;
    }
    item.name = textOf(entry, "name");
    item.price = intOf(entry, "price");
    // A prize without a usable stock gets 0, so it is listed but reported as sold out when tapped.
    item.stock = intOf(entry, "stock");
    item.iconId = intOf(entry, "icon");
    item.desc = textOf(entry, "desc");
    m_exchangeItems.push_back(std::move(item));
  }
  showPrizeList();
}

void WExchange::showPrizeList() {
  // The shop goods give way, as the cells about to be added refer to m_exchangeItems instead.
  m_goods.clear();
  m_pListExchange->clean();
  for (std::size_t i = 0; i < m_exchangeItems.size(); ++i) {
    const EXCHANGEITEM& item = m_exchangeItems[i];
    // The index, not the prize's id, becomes the button's tag; onBtnExchangeItemClick uses it to
    // find the item again.
    addPrizeCell(static_cast<int>(i), item.name, item.desc, item.price, item.iconId,
                 VTouchCallback(this, &WExchange::onBtnExchangeItemClick));
  }
  m_pListExchange->resize();
}

const EXCHANGEITEM* WExchange::getExchangeItem(int id) const {
  // With duplicate ids the first entry in the reply's order wins.
  for (const EXCHANGEITEM& item : m_exchangeItems) {
    if (item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

const EXCHANGEITEM* WExchange::getExchangeItemByName(const std::string& name) const {
  for (const EXCHANGEITEM& item : m_exchangeItems) {
    if (item.name == name) {
      return &item;
    }
  }
  return nullptr;
}

void WExchange::onBtnExchangeItemClick(VControl* sender, Point) {
  // A missing sender becomes -1 and is turned away by the same range check as a stale or wrong
  // tag.
  int tag = sender != nullptr ? sender->getTag() : -1;
  if (tag < 0 || tag >= static_cast<int>(m_exchangeItems.size())) {
    platform::Log::write("礼券兑换id有误！id=%d", tag);
    return;
  }
  const EXCHANGEITEM& item = m_exchangeItems[static_cast<std::size_t>(tag)];
  Player* player = me();
  // Without a player the points count as 0, so any prize with a price above 0 ends at the message
  // about missing points.
  int love = player != nullptr ? player->m_nLovePoints : 0;
  // Stock is tested before points, so a player short of points is not told to earn more for a
  // prize that is gone.
  if (item.stock <= 0) {
    messageBox()->showMsg(kSoldOut, true, false);
    return;
  }
  // Points equal to the price are enough. With 120 points and a price of 300 the message names 300
  // - 120 = 180 missing.
  if (love < item.price) {
    std::optional<std::string> text = checkedFormatOf(kNotEnough, item.name, item.price - love);
    messageBox()->showMsg(text.value_or(kFailed).c_str(), true, false);
    return;
  }
  createOrderWindow(item);
}

void WExchange::createOrderWindow(const EXCHANGEITEM& item) {
  // Built at the first order and kept, which is why the entered delivery details survive from one
  // prize to the next.
  if (!m_pOrder) {
    m_pOrder = WExchangeOrder::create(this);
    if (!m_pOrder) {
      return;
    }
    platform::Dictionary* section = getSectionByKey(boxesSection(), kSection);
    m_pOrder->readFromPlist(section, WExchangeOrder::kSection);
    addChild(m_pOrder.get(), kOrderWindowDepth, 0);
  }
  m_pOrder->showFor(item.id, item.name);
}

// The hint for the first field that cannot be sent, or empty when all can.
std::string WExchange::checkedOrderForm() {
  // Uses m_pOrder unchecked, so the caller must have made sure the form exists. Only the first
  // problem is returned, in the order name, phone, address.
  if (m_pOrder->nameBox()->getInputText().empty()) {
    return "请输入收货人姓名";
  }
  if (!isPhoneNumber(m_pOrder->phoneBox()->getInputText())) {
    return "请输入正确的手机号码";
  }
  if (m_pOrder->addressBox()->getInputText().empty()) {
    return "请输入收货地址";
  }
  return "";
}

void WExchange::onBtnOkOrder(VControl*, Point) {
  Player* player = me();
  // A pending order blocks a second one, so tapping OK repeatedly cannot send the same order twice
  // while the first is unanswered.
  if (!m_pOrder || player == nullptr || m_bOrderPending) {
    return;
  }
  std::string hint = checkedOrderForm();
  if (!hint.empty()) {
    m_pOrder->showHint(hint);
    return;
  }
  int itemId = m_pOrder->itemId();
  SignedRequest fields;
  // The order request carries the player's id, the item id, name, phone, address and a nonce,
  // added in this sequence; the "orderUrl" format has to fit these six fields.
  fields.add(static_cast<long long>(player->m_dwChrDBID)).add(itemId);
  fields.add(m_pOrder->nameBox()->getInputText()).add(m_pOrder->phoneBox()->getInputText());
  fields.add(m_pOrder->addressBox()->getInputText()).add(SignedRequest::epochNonce());
  // Shown before sending; it is taken down by onHttpOrderCompleted, or just below when no request
  // went out and no reply will come.
  CommonLayout::singleton()->showWaiting(kOrdering, true);
  std::string tag = kOrderTag + std::to_string(itemId);
  m_bOrderPending = sendPrizeRequest("orderUrl", fields, tag, &WExchange::onHttpOrderCompleted);
  if (!m_bOrderPending) {
    CommonLayout::singleton()->hideWaiting();
    messageBox()->showMsg(kNoNetwork, true, false);
  }
}

void WExchange::onHttpOrderCompleted(const HttpResponse& response) {
  // Reset before any of the returns below, otherwise one failed order would block all later ones.
  m_bOrderPending = false;
  CommonLayout::singleton()->hideWaiting();
  std::optional<Json::Value> reply = objectReply(response);
  if (!reply) {
    platform::Log::write("WExchange: the order reply is unusable (%d)", response.status);
    messageBox()->showMsg(kFailed, true, false);
    return;
  }
  std::string message = textOf(*reply, "msg");
  if (intOf(*reply, "result") != kSucceeded) {
    // The service's own message is preferred, with the fixed text as a fallback. The form stays
    // open, so the player can correct the details and try again.
    messageBox()->showMsg(message.empty() ? kFailed : message.c_str(), true, false);
    return;
  }
  // Only a confirmed order closes the form.
  if (m_pOrder) {
    m_pOrder->setVisible(false);
  }
  messageBox()->showMsg(message.empty() ? kOrdered : message.c_str(), true, false);
}

void WExchange::loadExchangeHistory() {
  Player* player = me();
  if (player == nullptr) {
    return;
  }
  SignedRequest fields;
  fields.add(static_cast<long long>(player->m_dwChrDBID)).add(SignedRequest::epochNonce());
  if (!sendPrizeRequest("historyUrl", fields, kHistoryTag, &WExchange::onHttpHistoryCompleted)) {
    platform::Log::write("WExchange: the prize history was not asked for");
  }
}

void WExchange::onHttpHistoryCompleted(const HttpResponse& response) {
  std::optional<Json::Value> reply = objectReply(response);
  const Json::Value* orders = reply ? &(*reply)["orders"] : nullptr;
  if (!reply || intOf(*reply, "result") != kSucceeded || !orders->isArray()) {
    platform::Log::write("WExchange: the prize history reply is unusable (%d)", response.status);
    return;
  }
  // As with the prize list, the old entries are dropped only after the reply has passed the
  // checks.
  m_history.clear();
  for (const Json::Value& entry : *orders) {
    if (!entry.isObject()) {
      continue;
    }
    // A text that is missing or of another type is stored empty, so an incomplete order still
    // appears in the history.
    m_history.push_back(EXCHANGEHISTORY{textOf(entry, "orderNo"), textOf(entry, "name"), textOf(entry, "time"),
                                        textOf(entry, "state")});
  }
  showHistoryItems();
}
