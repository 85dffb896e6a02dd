/*
 * Fills a pop-up with one button for each pay channel that sells a goods group, and holds an input
 * panel for a prepaid card on the same window. showPayChannel gathers the channels with goods on
 * show, and addChannelCell packs group, entry and channel position into a button.
 * onChannelGoodsClick unpacks them and hands the order to WShop. The card panel is built when
 * initZEBCard first finds its layout, and its request is answered by WShop, not here. The two
 * views take turns: payWithZEBCard hides the list, and showPayChannel closes the panel and brings
 * the list back.
 */
#include "ShopRewards/payment/WPayChannel.h"

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WShop.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Size;

namespace {

constexpr const char* kCardSection = "zebCard";

// Attaches the control to its parent and hands the same pointer back, so a member can be created,
// placed in the window tree and stored in one expression. The parent must already exist, which
// fixes the order of the calls in init().
template <class T>
T* made(T* control, VControl* parent) {
  parent->addChild(control);
  return control;
}

// Wraps URLEncode, which writes to an output argument, so that an encoded value can stand directly
// in the argument list of checkedFormatOf.
std::string encoded(const std::string& text) {
  std::string out;
  URLEncode(text, out);
  return out;
}

WMsgBox* messageBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

}  // namespace

WPayChannel* WPayChannel::create() { return platform::createAutoreleased<WPayChannel>(); }

// Null while there is no CommonLayout, so callers have to check the result before using it.
WPayChannel* WPayChannel::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pPayChannel.get() : nullptr;
}

WPayChannel::WPayChannel() = default;
WPayChannel::~WPayChannel() = default;

// Builds the controls from the outside in, because each one is attached to its parent at once. A
// layout without the section is only logged: init() still succeeds, with the controls unplaced and
// both list sizes at their defaults.
bool WPayChannel::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  m_pBack = made(VWindow::create(), this);
  m_pTitleBack = made(VWindow::create(), m_pBack.get());
  m_pTitleName = made(VLabelTTF::create(), m_pTitleBack.get());
  m_pBtnClose = made(VButton::create(this, &WPayChannel::onBtnChooseCloseClick), m_pBack.get());
  m_pGoodsName = made(VWindow::create(), m_pBack.get());
  m_pLbGoodsName = made(VLabelTTF::create(), m_pGoodsName.get());
  m_pList = made(VListView::create(), m_pBack.get());
  platform::Dictionary* boxes = boxesSection();
  if (boxes == nullptr || boxes->dictionary(kSection) == nullptr) {
    platform::Log::write("WPayChannel: the layout has no \"%s\" section", kSection);
  } else {
    readFromPlist(boxes, kSection);
  }
  // The qualified call goes straight to VControl and past the overrides here and in VPopupWnd, so
  // the window starts hidden without running a pop-up's closing steps.
  VControl::setVisible(false);
  return true;
}

void WPayChannel::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  m_pBack->readFromPlist(section, "wBack");
  m_pTitleBack->readFromPlist(section, "titleBack");
  m_pTitleName->readFromPlist(section, "titleName");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pList->readFromPlist(section, "lvCbChannels");
  m_pLbGoodsName->readFromPlist(section, "lbGoodsName");
  m_pGoodsName->readFromPlist(section, "wGoodsName");
  // Both sizes can be taken only after the list has read its layout. showPayChannel relies on them
  // for the cell widths.
  m_listContentSize = m_pList->getContentSize();
  // At least one column is assumed, which keeps the division below from dividing by zero. A list
  // 600 wide with 3 columns gives cells 200 wide.
  int columns = std::max(1, m_pList->getColumnCount());
  m_listItemSize = Size{m_listContentSize.width / static_cast<float>(columns), m_pList->getItemHeight()};
  VControl::setVisible(false);
}

void WPayChannel::setVisible(bool visible) { VPopupWnd::setVisible(visible); }

void WPayChannel::hide() { setVisible(false); }

// --- the channels of one goods group --------------------------------------------------------

void WPayChannel::showPayChannel(int group) {
  // The old cells go first, so even the early return below leaves no buttons of an earlier group
  // in the list. That return does not touch the window's visibility.
  m_pList->clean();
  ShopAPI* catalogue = ShopAPI::singleton();
  TGOODSLIST* goodsGroup = catalogue->group(group);
  WShop* shop = WShop::shared();
  if (goodsGroup == nullptr || shop == nullptr) {
    return;
  }
  // A group without a name leaves both m_sTitle and the caption as they were.
  if (!goodsGroup->m_sName.empty()) {
    m_sTitle = goodsGroup->m_sName;
    m_pTitleName->setCaption(m_sTitle, true);
  }
  m_pLbGoodsName->setCaption(kChoosePrompt);
  struct Kept {
    int position;
    int entry;
  };
  // Channels are filtered before any cell is made, because the cell width depends on how many
  // remain. Each record keeps the channel's place in the shop's list and the goods' entry within
  // the group.
  std::vector<Kept> kept;
  const std::vector<PAYCHANNEL>& channels = shop->payChannels();
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // getChannelGoods fills this in with the entry number, which later finds the same goods again
    // without the channel's name.
    int entry = 0;
    PAYSHOPITEM* goods = catalogue->getChannelGoods(group, channels[i].m_sName.c_str(), entry);
    // Goods marked as not shown are dropped here, so their channel gets no cell even though it
    // sells the group.
    if (goods != nullptr && goods->m_bShow) {
      kept.push_back({static_cast<int>(i), entry});
    }
  }
  Size cell = m_listItemSize;
  // Up to kSharedWidthUpTo channels divide the whole list width: 2 channels in a list 600 wide get
  // 300 each. The check for an empty list also prevents a division by zero.
  if (!kept.empty() && kept.size() <= static_cast<std::size_t>(kSharedWidthUpTo)) {
    cell.width = m_listContentSize.width / static_cast<float>(kept.size());
  }
  // The cell index counts the kept channels only, so a channel that was filtered out leaves no
  // gap. If channels 0 and 3 are kept, they become cells 0 and 1 with positions 0 and 3.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    addChannelCell(static_cast<int>(i), kept[i].position, group, kept[i].entry, cell);
  }
  // payWithZEBCard hides the list and the goods name, so they have to be shown again here before
  // the card panel is closed.
  m_pList->setVisible(true);
  m_pGoodsName->setVisible(true);
  m_pLbGoodsName->setVisible(true);
  m_pTitleBack->setVisible(true);
  closeZEBCard();
  // With nothing to sell, only the message comes up; this branch does not open the chooser.
  if (kept.empty()) {
    messageBox()->showMsg(kNotForSale, true, false);
  } else {
    setVisible(true);
  }
  m_pList->resize();
}

void WPayChannel::addChannelCell(int index, int position, int group, int entry, Size cell) {
  WShop* shop = WShop::shared();
  platform::Dictionary* boxes = boxesSection();
  platform::Dictionary* section = boxes != nullptr ? boxes->dictionary(kSection) : nullptr;
  platform::Dictionary* cells = section != nullptr ? section->dictionary("lvCbChannels") : nullptr;
  // Cell layouts may sit in the list's own dictionary or, when there is none, directly in the
  // window's section.
  if (cells == nullptr) {
    cells = section;
  }
  VListItem* row = rowForCell(index, cell);
  if (row == nullptr) {
    return;
  }
  // The goods are looked up again by number, and the channel is then found through the goods' own
  // m_sPay. If either is missing, the cell gets no button.
  PAYSHOPITEM* goods = ShopAPI::singleton()->getChannelGoods(group, entry);
  const PAYCHANNEL* channel = nullptr;
  if (goods != nullptr && shop != nullptr) {
    channel = shop->getPayChannel(goods->m_sPay.c_str());
  }
  if (goods == nullptr || channel == nullptr) {
    return;
  }
  VButton* button = VButton::create(this, &WPayChannel::onChannelGoodsClick);
  if (cells != nullptr) {
    button->readFromPlist(cells, "cbChannel");
  }
  // Group and entry share one integer: group 3, entry 12 is stored as 30012, and the click handler
  // gets 3 back by division and 12 by remainder. This holds only while entries stay below
  // kCellValueGroupUnit.
  button->setUserValue(group * kCellValueGroupUnit + entry);
  row->addSubitem(button, index);
  // The cell names the channel by its place in the loaded list.
  button->setTag(position);
  // Equal widths mean that the column grid applies and the button's place is left alone.
  // Otherwise, with a share of 300 and a button 200 wide, cell 1 starts at 300 and its button at
  // 350.
  if (cell.width != m_listItemSize.width) {
    // A few channels share the list's width: each cell sits in the middle
    // of its share.
    float x = static_cast<float>(index) * cell.width + (cell.width - button->getContentSize().width) / 2;
    button->setPosition(x, button->getPositionY());
  }
  addCellParts(button, cells, *channel, *goods);
}

// The row of a cell: made at the first cell of each row.
VListItem* WPayChannel::rowForCell(int index, Size cell) {
  // The row number is the index divided by the columns, and it is also the row's tag. With 4
  // columns, cells 0 to 3 use row 0 and cell 4 creates row 1. Cells must therefore be added in
  // ascending order, or a row is asked for before it exists.
  int columns = std::max(1, m_pList->getColumnCount());
  if (index % columns != 0) {
    // Yields null when no row has that tag, and addChannelCell then gives up on the cell.
    return dynamic_cast<VListItem*>(m_pList->getChildByTag(index / columns));
  }
  VListItem* row = VListItem::create();
  row->setContentSize(Size{m_listContentSize.width, cell.height});
  m_pList->addChild(row, 0, index / columns);
  return row;
}

// The channel's icon, the goods' description and price, over the button.
void WPayChannel::addCellParts(VButton* button, platform::Dictionary* cells, const PAYCHANNEL& channel,
                               const PAYSHOPITEM& goods) {
  VImage* icon = made(VImage::create(), button);
  if (cells != nullptr) {
    icon->readFromPlist(cells, "icon");
  }
  // A channel picture that cannot be loaded is replaced by the common payment icon.
  if (!icon->loadImage(channel.m_sUpFile.c_str())) {
    icon->loadImage(kDefaultIcon);
  }

  VRichText* desc = made(VRichText::create(), button);
  if (cells != nullptr) {
    desc->readFromPlist(cells, "rtDesc");
  }
  // Without clipping, a description taller than its box is not cut off.
  desc->setClipped(false);
  desc->setCaption(goods.m_sDesc);
  float boxHeight = desc->getContentSize().height;
  // Centres a short text vertically: 20 high in a box of 40, it moves by 10. A text that fills or
  // exceeds the box keeps its layout position.
  if (desc->getTextHeight() < boxHeight) {
    desc->setPosition(desc->getPositionX(),
                      desc->getPositionY() - (boxHeight - static_cast<float>(desc->getTextHeight())) / 2);
  }
  VLabelTTF* price = made(VLabelTTF::create(), button);
  if (cells != nullptr) {
    price->readFromPlist(cells, "lbPrice");
  }
  // Prices are kept in hundredths, so 600 is shown as ￥6.00. snprintf cuts the text to the buffer
  // if it should ever be longer.
  char text[32];
  std::snprintf(text, sizeof text, "￥%.2f", goods.m_nPrice / 100.0);
  price->setCaption(text);
  // These parts lie on top of the button. They must not take touches, or a tap on the icon or the
  // price would not reach it.
  for (VControl* part : {static_cast<VControl*>(icon), static_cast<VControl*>(desc), static_cast<VControl*>(price)}) {
    part->setCanTouch(false);
  }
}

void WPayChannel::onChannelGoodsClick(VControl* sender, Point) {
  WShop* shop = WShop::shared();
  if (sender == nullptr || shop == nullptr) {
    return;
  }
  // The tag holds the channel's position. It is checked against the list as it is at the click,
  // since it was stored when the cell was built.
  int position = sender->getTag();
  const std::vector<PAYCHANNEL>& channels = shop->payChannels();
  if (position < 0 || position >= static_cast<int>(channels.size())) {
    return;
  }
  int value = sender->getUserValue();
  PAYSHOPITEM* goods = ShopAPI::singleton()->getChannelGoods(value / kCellValueGroupUnit, value % kCellValueGroupUnit);
  if (goods == nullptr) {
    return;
  }
  PAYCHANNEL* channel = shop->getPayChannel(channels[static_cast<std::size_t>(position)].m_sName.c_str());
  // The shop is told the current channel and goods before the order starts, so both are already
  // set while onBuyPayItem runs.
  shop->m_sCurChannel = channel->m_sName;
  shop->m_nCurGoodsId = goods->m_nId;
  // The chooser stays open: after a failed order the player picks another.
  shop->onBuyPayItem(channel, goods->m_nId);
}

void WPayChannel::onBtnChooseCloseClick(VControl*, Point) {
  // The typed number and password are wiped here, because closeZEBCard and hide only make things
  // invisible and would leave them in the boxes.
  cleanCardData();
  closeZEBCard();
  hide();
}

// --- the prepaid card -------------------------------------------------------------------------

void WPayChannel::payWithZEBCard(VControl*, Point) {
  initZEBCard(true);
  // The card panel covers the same window, so the list and the goods name give way to it until
  // showPayChannel shows them again.
  m_pList->setVisible(false);
  m_pGoodsName->setVisible(false);
  m_pLbGoodsName->setVisible(false);
  // Only the caption changes; m_sTitle keeps the name of the last goods group.
  m_pTitleName->setCaption(WShop::kCardGroupName, true);
  setVisible(true);
}

// Runs once, from initZEBCard, which has already checked the section. Later showings reuse the
// same controls, so text typed earlier stays until cleanCardData empties it.
void WPayChannel::buildCardPanel(platform::Dictionary* section) {
  // The panel lies on the chooser itself, over its back window.
  m_pCardPanel = made(VWindow::create(), this);
  m_pCardPanel->readFromPlist(section, "wSplitLine");
  // The two frames are mere decoration behind the input boxes. They take no touches, so a tap
  // meant for a box is not caught by its frame.
  for (const char* key : {"imgInput", "imgInput2"}) {
    VWindow* frame = made(VWindow::create(), m_pCardPanel.get());
    frame->readFromPlist(section, key);
    frame->setCanTouch(false);
  }
  m_pEdCardNo = VEditBox::create(nullptr);
  m_pEdCardNo->readFromPlist(section, "edCardNo");
  m_pEdCardNo->setPlaceHolder("请输入充值卡卡号");
  m_pEdCardNo->setMaxLength(kCardFieldLength);
  m_pCardPanel->addChild(m_pEdCardNo.get());
  m_pEdCardPswd = VEditBox::create(nullptr);
  m_pEdCardPswd->readFromPlist(section, "edCardPswd");
  m_pEdCardPswd->setPlaceHolder("充值卡密码");
  m_pEdCardPswd->setMaxLength(kCardFieldLength);
  // The password is never shown as typed.
  m_pEdCardPswd->setPassword(true);
  m_pCardPanel->addChild(m_pEdCardPswd.get());
  m_pCardDesc = made(VRichText::create(), m_pCardPanel.get());
  m_pCardDesc->readFromPlist(section, "rtCardDesc");
  m_pCardDesc->setCaption(kCardDescription);
  m_pBtnCardOk = made(VButton::create(this, &WPayChannel::onBtnCardInputOk), m_pCardPanel.get());
  m_pBtnCardOk->readFromPlist(section, "btnOk");
}

// Builds the panel on first use, even when asked to hide it. Its layout lies in the shop's section
// and not in this window's own. If it is missing, no panel exists and the other card methods do
// nothing.
void WPayChannel::initZEBCard(bool show) {
  if (!m_pCardPanel) {
    platform::Dictionary* boxes = boxesSection();
    platform::Dictionary* shop = boxes != nullptr ? boxes->dictionary(WShop::kSection) : nullptr;
    platform::Dictionary* section = shop != nullptr ? shop->dictionary(kCardSection) : nullptr;
    if (section == nullptr) {
      platform::Log::write("WPayChannel: the layout has no prepaid card panel");
      return;
    }
    buildCardPanel(section);
  }
  if (!show) {
    closeZEBCard();
    return;
  }
  // The top node is set at each showing and not at building, since the scene may have changed
  // while the panel was kept.
  if (GameScene* scene = SceneManager::singleton()->scene()) {
    m_pEdCardNo->setTopNode(scene);
    m_pEdCardPswd->setTopNode(scene);
  }
  m_pCardPanel->setVisible(true);
  m_pEdCardNo->setVisible(true, false);
  m_pEdCardPswd->setVisible(true, false);
  m_pBtnCardOk->setVisible(true);
}

// Hides the panel without clearing its text. It is harmless before the panel was ever built, which
// lets showPayChannel and the close button call it at any time.
void WPayChannel::closeZEBCard() {
  if (!m_pCardPanel) {
    return;
  }
  m_pCardPanel->setVisible(false);
  m_pEdCardNo->setVisible(false, false);
  m_pEdCardPswd->setVisible(false, false);
}

// False both for a hidden panel and for one that was never built.
bool WPayChannel::isCardShown() const { return m_pCardPanel && m_pCardPanel->isVisible(); }

void WPayChannel::cleanCardData() {
  // The edit boxes are created together with the panel, so this one check covers them too.
  if (!m_pCardPanel) {
    return;
  }
  m_pEdCardNo->setInputText("");
  m_pEdCardPswd->setInputText("");
}

void WPayChannel::onBtnCardInputOk(VControl*, Point) {
  if (!m_pCardPanel) {
    return;
  }
  const std::string& number = m_pEdCardNo->getInputText();
  const std::string& password = m_pEdCardPswd->getInputText();
  // Lengths are counted in bytes and the number is checked first: 7 bytes are refused and 8 pass.
  // When both fields are too short, only the message about the number appears.
  if (number.size() < kShortestCardNumber) {
    messageBox()->showMsg(kCardNumberMissing, true, false);
    return;
  }
  if (password.size() < kShortestCardPassword) {
    messageBox()->showMsg(kCardPasswordMissing, true, false);
    return;
  }
  WShop* shop = WShop::shared();
  PAYCHANNEL* channel = shop != nullptr ? shop->getPayChannel(WShop::kCardChannel) : nullptr;
  Player* myself = PlayerManager::Singleton()->Myself();
  // Without a local player the account is sent as empty text.
  std::string account = myself != nullptr ? std::string(myself->m_User.m_sAccount) : std::string();
  // Stays without a value when the card channel is not loaded, which leads to the failure message
  // at the end.
  std::optional<std::string> url;
  if (channel != nullptr) {
    // Number and password are percent-encoded and never logged.
    url = checkedFormatOf(channel->m_sCreateOrderUrl, encoded(account), encoded(number), encoded(password),
                          channel->m_sSoftcode, kCardZeros);
  }
  // The conditions run from left to right, so the request starts only with a formatted address
  // within the limit. The callback belongs to the shop, which cannot be null here because the
  // channel came from it.
  bool queued = url && url->size() <= static_cast<std::size_t>(WShop::kAddressLimit) &&
                platform::HttpClient::shared().get(*url, kCardTag,
                                                   platform::HttpCallback(shop, &WShop::onHttpCreateOrderCompleted));
  // Once the request is queued, the waiting display goes up and the method leaves. Every earlier
  // failure, from a missing channel to a refused request, ends in the same network message.
  if (queued) {
    CommonLayout::singleton()->showWaiting(kCardCharging, true);
    return;
  }
  messageBox()->showMsg(WShop::kNetworkFailure, true, false);
}
