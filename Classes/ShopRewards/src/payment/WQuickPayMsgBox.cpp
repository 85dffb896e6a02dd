/*
 * Extends the message box with quick-pay offers, each with a picture, rich text and buttons for
 * paying through other channels. showMsg queues the offer beside the base box's own message, and
 * onMessageShown pairs the two again by their text. Each offer carries the quick-pay selection
 * from the time it was made; this is restored when the offer appears and again when it is
 * answered. The answer then buys the goods, claims relief or, through another channel's button,
 * orders there.
 */
#include "ShopRewards/payment/WQuickPayMsgBox.h"

#include <algorithm>

#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

// Becomes part of the message itself, so the stored offer and the shown text compare equal only
// with it.
constexpr const char* kTitleIndent = "    ";

// The points at which declining an offer leads to a relief claim.
bool isReliefPoint(int point) {
  return point == QuickPayment::kNoRoomAffordable || point == QuickPayment::kRelief ||
         point == QuickPayment::kReliefTwoPlayer;
}

}  // namespace

// Strictly less, as the standard sort requires; equal prices count as equivalent and keep their
// order in a stable sort.
bool sortByPrice(const PAYSHOPITEM* a, const PAYSHOPITEM* b) { return a->m_nPrice < b->m_nPrice; }

WQuickPayMsgBox* WQuickPayMsgBox::create() { return platform::createAutoreleased<WQuickPayMsgBox>(); }

WQuickPayMsgBox* WQuickPayMsgBox::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pQuickPayMsgBox.get() : nullptr;
}

WQuickPayMsgBox::WQuickPayMsgBox() = default;

WQuickPayMsgBox::~WQuickPayMsgBox() = default;

bool WQuickPayMsgBox::init() {
  // Comes before the base init, which calls back into the overridden readFromPlist, so the
  // controls exist by then.
  buildControls();
  if (!WMsgBox::init()) {
    return false;
  }
  readFromPlist(boxesSection(), kSection);
  VControl::setVisible(false);
  return true;
}

void WQuickPayMsgBox::buildControls() {
  m_pTxtQuickPayMsh = VRichText::create();
  m_pImgIconBack = VImage::create();
  m_pImgIcon = VImage::create();
  m_pLbChangePayChannel = VLabelTTF::create();
}

void WQuickPayMsgBox::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  // The null check on key must come before the comparison, since a std::string cannot be built
  // from a null pointer.
  if (section == nullptr || key == nullptr || std::string(key) != kSection) {
    // The message box's own section, read while the base builds the box.
    WMsgBox::readFromPlist(dict, key);
    return;
  }
  WMsgBox::readFromPlist(dict, key);
  VWindow* back = mainWindow();
  for (VControl* part :
       {static_cast<VControl*>(m_pImgIconBack.get()), static_cast<VControl*>(m_pImgIcon.get()),
        static_cast<VControl*>(m_pTxtQuickPayMsh.get()), static_cast<VControl*>(m_pLbChangePayChannel.get())}) {
    // The layout may be read more than once; a part that already has a parent is not added again.
    if (part->getParent() == nullptr) {
      back->addChild(part);
    }
  }
  m_pTxtQuickPayMsh->readFromPlist(section, "txtQuickPayMsh");
  m_pImgIconBack->readFromPlist(section, "imgIconBack");
  m_pImgIcon->readFromPlist(section, "imgIcon");
  m_pLbChangePayChannel->readFromPlist(section, "lbChangePayChannel");
  m_pLbChangePayChannel->setCaption(kOtherChannelsCaption);
  m_ptOtherChannel = platform::parsePoint(section->string("ccpOtherChannel")).value_or(platform::Point{});
  // Buttons from an earlier read leave the window before their records are dropped, or they would
  // remain there without a record to answer a click.
  for (QUICKPAYCHANNEL& record : m_channels) {
    record.button->removeFromParent();
  }
  m_channels.clear();
  WShop* shop = WShop::shared();
  if (shop == nullptr) {
    return;
  }
  for (const PAYCHANNEL& channel : shop->payChannels()) {
    // A channel without a button picture gets no record and so never appears as another way to
    // pay.
    if (channel.m_sQuickPayButtonFile.empty()) {
      continue;
    }
    QUICKPAYCHANNEL record;
    record.key = channel.m_sName;
    record.button = VButton::create(this, &WQuickPayMsgBox::onBtnOtherChannelClick);
    record.button->setFileName(channel.m_sQuickPayButtonFile.c_str());
    record.button->setVisible(false);
    back->addChild(record.button.get());
    m_channels.push_back(std::move(record));
  }
  hideOtherChannels();
}

void WQuickPayMsgBox::showMsg(const std::string& title, const std::string& text, const std::string& picture, bool ok,
                              bool cancel, VSenderCallback callback, int autoCloseMs) {
  // The offer may come up over any scene, the table included.
  VUIManager* layer = currentSceneControlLayer();
  if (layer != nullptr && !layer->hasControl(this)) {
    layer->addControl(this);
  }
  QuickPayOffer offer;
  offer.message = kTitleIndent + title;
  offer.text = text;
  offer.picture = picture;
  // Quick pay holds a single selection, so each offer takes its own copy while it waits.
  offer.selection = QuickPayment::singleton()->selection();
  offer.callback = std::move(callback);
  // The text is copied first, because the offer is moved into the queue before the base call needs
  // it.
  std::string message = offer.message;
  if (message.size() <= msgInfo::kMaxTextLength) {
    // A refused title (the box logs it) has no offer waiting for it.
    m_offers.push_back(std::move(offer));
  }
  // The offer is queued before this call, so onMessageShown can find it even if the box shows the
  // message at once. The box gets its own handler, which later runs the caller's callback.
  WMsgBox::showMsg(message.c_str(), ok, cancel, VSenderCallback(this, &WQuickPayMsgBox::onOfferAnswered), autoCloseMs);
}

void WQuickPayMsgBox::onMessageShown() {
  hideOtherChannels();
  // Only the front offer is compared. If its text differs, the message shown is not an offer: the
  // rich text is emptied, and the waiting offer stays queued.
  if (m_offers.empty() || m_offers.front().message != shownText()) {
    m_shown = QuickPayOffer{};
    m_pTxtQuickPayMsh->setCaption("");
    return;
  }
  m_shown = std::move(m_offers.front());
  m_offers.pop_front();
  // Quick pay may have chosen for a later offer meanwhile.
  QuickPayment::singleton()->restoreSelection(m_shown.selection);
  m_pTxtQuickPayMsh->setCaption(m_shown.text);
  if (!m_shown.picture.empty()) {
    m_pImgIcon->loadImage(m_shown.picture.c_str());
  }
  placeOtherChannels(m_shown.selection);
}

void WQuickPayMsgBox::onOfferAnswered(VControl*) {
  // Another offer may have been made while this one was open, so the selection is restored once
  // more before the callback acts on it.
  QuickPayment::singleton()->restoreSelection(m_shown.selection);
  // Copied, because the callback may bring up another message, and that replaces m_shown.
  VSenderCallback callback = m_shown.callback;
  if (callback) {
    callback(this);
  }
}

void WQuickPayMsgBox::showOffer(const std::string& title, const std::string& text, const std::string& picture) {
  showMsg(title, text, picture, true, true, this, &WQuickPayMsgBox::onQuickPayMsgClick);
}

void WQuickPayMsgBox::hideOtherChannels() {
  m_pLbChangePayChannel->setVisible(false);
  for (QUICKPAYCHANNEL& record : m_channels) {
    record.button->setVisible(false);
  }
}

// Looks first for the same goods group on other channels, and compares prices only when no group
// holds the chosen goods.
void WQuickPayMsgBox::placeOtherChannels(const QuickPayment::Selection& chosen) {
  if (!placeForGroup(chosen.channel, chosen.goodsId)) {
    placeForPrice(chosen.channel, chosen.goodsId);
  }
}

// Goods ids are counted per channel: the group is the one that holds the
// chosen channel's entry with that id.
bool WQuickPayMsgBox::placeForGroup(const std::string& chosenKey, int chosenId) {
  ShopAPI* catalogue = ShopAPI::singleton();
  TGOODSLIST* found = nullptr;
  // The search needs both channel and id, as the id alone can occur in several groups. It runs to
  // the end, so the last match counts.
  for (int i = 0; i < catalogue->groupCount(); ++i) {
    TGOODSLIST* group = catalogue->group(i);
    for (const auto& entry : group->m_goods) {
      if (entry->m_sPay == chosenKey && entry->m_nId == chosenId) {
        found = group;
      }
    }
  }
  if (found == nullptr) {
    return false;
  }
  Point at = m_ptOtherChannel;
  for (const auto& entry : found->m_goods) {
    // The chosen channel is what the OK button already pays with, so it gets no extra button.
    if (entry->m_sPay == chosenKey) {
      continue;
    }
    for (QUICKPAYCHANNEL& record : m_channels) {
      if (record.key == entry->m_sPay) {
        placeButton(record, entry->m_nId, at);
      }
    }
  }
  // True means that the group was found, even if no button could be placed; the price search is
  // then left out.
  return true;
}

void WQuickPayMsgBox::placeForPrice(const std::string& chosenKey, int chosenId) {
  const PAYSHOPITEM* chosen = ShopAPI::singleton()->getChannelGoods(chosenKey.c_str(), chosenId);
  if (chosen == nullptr) {
    // The offered goods are gone from the catalogue: nothing to compare with.
    return;
  }
  Point at = m_ptOtherChannel;
  for (QUICKPAYCHANNEL& record : m_channels) {
    std::vector<PAYSHOPITEM*> sold = ShopAPI::singleton()->getChannelItems(record.key.c_str());
    std::stable_sort(sold.begin(), sold.end(), sortByPrice);
    // Picks the cheapest goods that cost strictly more than the chosen ones: for a price of 600
    // and goods at 600, 1000 and 3000, it takes 1000. A channel with nothing dearer gets no
    // button.
    auto dearer = std::find_if(sold.begin(), sold.end(),
                               [chosen](const PAYSHOPITEM* entry) { return entry->m_nPrice > chosen->m_nPrice; });
    if (dearer != sold.end()) {
      placeButton(record, (*dearer)->m_nId, at);
    }
  }
}

// Places one button and moves the position on for the next, by the button's width plus kButtonGap.
// A channel that is not loaded returns before that, so it leaves no hole in the row.
void WQuickPayMsgBox::placeButton(QUICKPAYCHANNEL& record, int goodsId, Point& at) {
  WShop* shop = WShop::shared();
  record.channel = shop != nullptr ? shop->getPayChannel(record.key.c_str()) : nullptr;
  if (record.channel == nullptr) {
    // A channel that is no longer loaded sells nothing.
    return;
  }
  record.goodsId = goodsId;
  // hideOtherChannels turned the caption off, so it appears only once there is at least one
  // button.
  m_pLbChangePayChannel->setVisible(true);
  record.button->setPosition(at);
  record.button->setVisible(true);
  at.x += record.button->getContentSize().width + kButtonGap;
}

void WQuickPayMsgBox::onQuickPayMsgClick(VControl*) {
  QuickPayment* quickPay = QuickPayment::singleton();
  // onOfferAnswered has already restored this offer's selection, so doQuickPay and lastPoint are
  // called with it in place.
  if (getModalResult() == kResultOk) {
    quickPay->doQuickPay();
    return;
  }
  if (isReliefPoint(quickPay->lastPoint())) {
    WReliefMsgBox::sendClaim();
  }
}

void WQuickPayMsgBox::onBtnOtherChannelClick(VControl* sender, Point) {
  WShop* shop = WShop::shared();
  for (QUICKPAYCHANNEL& record : m_channels) {
    if (record.button.get() != sender) {
      continue;
    }
    // The channel is looked up again by key and not taken from the record, since the shop's list
    // may have changed after the button was placed.
    PAYCHANNEL* channel = shop != nullptr ? shop->getPayChannel(record.key.c_str()) : nullptr;
    if (channel == nullptr) {
      platform::Log::write("WQuickPayMsgBox: the channel %s is no longer loaded", record.key.c_str());
      return;
    }
    // Copied before the message is dismissed: the next offer can come up at once and place its own
    // goods id in this same record.
    int goodsId = record.goodsId;
    // Paying another way answers this offer; the next one waiting comes up.
    dismissShownMessage();
    shop->onBuyPayItem(channel, goodsId);
    return;
  }
}
