/*
 * Fills a message template with a prize's name and amounts and offers the button that fits the
 * player's balance. The exchange calls show, which stores the goods id, opens the window and has
 * setStrMsg pick the template, the buttons and the inserted texts. With enough points, OK sends
 * the purchase for the stored id; otherwise the other button opens the guide of the owning
 * exchange. Each of the three buttons closes the window.
 */
#include "ShopRewards/shop/WExchangeNotice.h"

#include <algorithm>

#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ShopRewards/shop/WExchange.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

// Falls back to the plain text when the checked format yields nothing, so the name or amount still
// appears, only without colour.
std::string coloured(const std::string& text) {
  return checkedFormatOf(WExchangeNotice::kColourForm, text).value_or(text);
}

}  // namespace

WExchangeNotice* WExchangeNotice::create(WExchange* owner) {
  WExchangeNotice* notice = platform::createAutoreleased<WExchangeNotice>();
  if (notice != nullptr) {
    // Held weakly, since the exchange owns this window; onBtnPayClick therefore tests it before
    // use.
    notice->m_pOwner = owner;
  }
  return notice;
}

WExchangeNotice::WExchangeNotice() = default;

WExchangeNotice::~WExchangeNotice() = default;

bool WExchangeNotice::init() {
  if (!VWindow::init()) {
    return false;
  }
  buildControls();
  // The window starts hidden and is opened by show.
  VControl::setVisible(false);
  return true;
}

void WExchangeNotice::buildControls() {
  m_pBack = VWindow::create();
  m_pImgTitle = VImage::create();
  m_pBtnClose = VButton::create(this, &WExchangeNotice::onBtnCloseClick);
  m_pBtnBuy = VButton::create(this, &WExchangeNotice::onBtnPayClick);
  m_pBtnOk = VButton::create(this, &WExchangeNotice::onBtnOKClick);
  m_pRtMsg = VRichText::create();
  m_pLbTips = VLabelTTF::create();
  addChild(m_pBack.get());
  for (VControl* part : std::initializer_list<VControl*>{m_pImgTitle.get(), m_pRtMsg.get(), m_pLbTips.get(),
                                                         m_pBtnBuy.get(), m_pBtnOk.get(), m_pBtnClose.get()}) {
    m_pBack->addChild(part);
  }
}

void WExchangeNotice::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "wBack");
  platform::Dictionary* back = section->dictionary("wBack");
  if (back == nullptr) {
    return;
  }
  m_pImgTitle->readFromPlist(back, "imgTitle");
  m_pBtnClose->readFromPlist(back, "btnClose");
  m_pBtnBuy->readFromPlist(back, "btnBuy");
  m_pBtnOk->readFromPlist(back, "btnOk");
  m_pRtMsg->readFromPlist(back, "rtMsg");
  m_pLbTips->readFromPlist(back, "lbTips");
  // The templates are only read when the section has a "wBack" part; otherwise those already set
  // stay in force.
  m_sMsg0 = back->string("strMsg0");
  m_sMsg1 = back->string("strMsg1");
  m_pLbTips->setCaption(back->string("strTips"));
}

// Takes effect at the next setStrMsg; a message already on screen is not rebuilt.
void WExchangeNotice::setTemplates(const std::string& enough, const std::string& short_) {
  m_sMsg0 = enough;
  m_sMsg1 = short_;
}

void WExchangeNotice::visit() {
  if (isVisible()) {
    VWindow::visit();
  }
}

void WExchangeNotice::show(const std::string& name, int balance, int remaining, std::uint16_t goodsId) {
  m_wGoodsId = goodsId;
  setVisible(true);
  setStrMsg(name, balance, remaining);
}

// `remaining` is what the balance would be after buying, so a negative value means too few points.
// Zero still counts as enough.
void WExchangeNotice::setStrMsg(const std::string& name, int balance, int remaining) {
  bool enough = remaining >= 0;
  m_sMsg = enough ? m_sMsg0 : m_sMsg1;
  m_inserted.clear();
  m_pBtnBuy->setVisible(!enough);
  m_pBtnOk->setVisible(enough);
  // The price is recovered from the two amounts: with a balance of 500 and -200 remaining it is
  // 500 - (-200) = 700, and the missing amount below is 700 - 500 = 200.
  int price = balance - remaining;
  replace("@", coloured(name));
  if (enough) {
    replace("#", coloured(formatMoney(price, false)));
  } else {
    replace("#", coloured(formatMoney(balance, false)));
    replace("&", coloured(formatMoney(price - balance, false)));
  }
  m_pRtMsg->setCaption(m_sMsg);
}

bool WExchangeNotice::replace(const std::string& placeholder, const std::string& text) {
  // A "#" or "&" inside a prize's name is the name's own, never the
  // template's: what was put in before is skipped.
  std::size_t at = m_sMsg.find(placeholder);
  while (at != std::string::npos) {
    auto inside = std::find_if(m_inserted.begin(), m_inserted.end(),
                               [at](const auto& range) { return at >= range.first && at < range.second; });
    if (inside == m_inserted.end()) {
      break;
    }
    // The search goes on behind the inserted text. In "@ #" the name "A#" becomes 16 characters
    // with its colour tags, taking places 0 to 15; the "#" found at 12 is skipped and the
    // template's own at 17 is used.
    at = m_sMsg.find(placeholder, inside->second);
  }
  if (at == std::string::npos) {
    return false;
  }
  m_sMsg.replace(at, placeholder.size(), text);
  // For a text shorter than the placeholder this unsigned value wraps, and the additions below
  // wrap back to the right places.
  std::size_t grown = text.size() - placeholder.size();
  // Ranges behind the insertion move along with their text. In "# @" the name starts at 2; putting
  // 15 characters in place of "#" moves its start to 16.
  for (auto& range : m_inserted) {
    if (range.first > at) {
      range.first += grown;
      range.second += grown;
    }
  }
  m_inserted.emplace_back(at, at + text.size());
  return true;
}

void WExchangeNotice::setStrTips(const std::string& text) { m_pLbTips->setCaption(text); }

// The server gets only the goods id, not the amounts shown, and the window closes without waiting
// for an answer.
void WExchangeNotice::onBtnOKClick(VControl*, Point) {
  Packets::CSShopBuy buy;
  buy.m_wGoodsId = m_wGoodsId;
  NetManager::SendPacket(&buy);
  setVisible(false);
}

void WExchangeNotice::onBtnPayClick(VControl*, Point) {
  if (WExchange* owner = m_pOwner.get()) {
    owner->showExchangGuide();
  }
  setVisible(false);
}

void WExchangeNotice::onBtnCloseClick(VControl*, Point) { setVisible(false); }
