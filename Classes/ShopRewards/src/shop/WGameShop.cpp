/*
 * Runs the in-game shop window, from layout to purchase request. The layout section names the
 * columns, one request goes out for each, and each reply becomes a column record, a tab and a
 * goods list. These three share one index, the order of arrival, which also serves as the tab's
 * tag. A buy click remembers the column and goods as indexes, compares the price with the player's
 * balance, and either sends the request or opens a message box whose answer handler reads the
 * remembered goods again. Controls must be built before the layout is read.
 */
#include "ShopRewards/shop/WGameShop.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr float kPriceScale = 0.8f;
constexpr int kOnTop = 100;
constexpr float kFrameFadeSeconds = 0.3f;
constexpr std::uint8_t kOpaque = 255;
// The arguments go in the order of the placeholders: the currency that is short, the number of
// units to top up, the second currency's name, then the first name again.
constexpr const char* kTopUpQuestion = "您当前的%s不足，您需要再充值[%d]%s，兑换足额%s，是否充值？";
constexpr const char* kPayWithSilver = "您当前的%s不足，是使用[%d]%s购买？";
constexpr const char* kPayWithSilverAndMore = "您当前的%s不足，是使用[%d]%s购买？，可额外获得[%d]%s";
constexpr const char* kSilverShort = "您当前的%s不足，是否充值？";
constexpr const char* kRecommend = "%s\n推荐您购买：<C=$00FFFF>%s</>\n价格：<C=$00FFFF>%d%s</>";

// Index 0 is the gold name and index 1 the silver name, as the callers here use them. CommonLayout
// must already exist, since the singleton is dereferenced directly.
const std::string& currencyName(int index) { return CommonLayout::singleton()->m_asGoldName[index]; }

Player* myself() { return PlayerManager::Singleton()->Myself(); }

// Shows a confirm box and returns at once; the decision arrives later through the answer handler.
// An empty optional means the text could not be formatted: no box appears and the handler is not
// called.
void ask(const std::optional<std::string>& text, WGameShop* shop, void (WGameShop::*answer)(VControl*)) {
  CommonLayout* common = CommonLayout::singleton();
  if (!text || common == nullptr) {
    return;
  }
  common->m_pMsgBox->showMsg(text->c_str(), true, true, shop, answer);
}

// Where a part is described: inside its holder's own section, or beside the
// holder in the window's section.
platform::Dictionary* holderOf(platform::Dictionary* section, const char* holder, const char* part) {
  platform::Dictionary* inner = section->dictionary(holder);
  return inner != nullptr && inner->dictionary(part) != nullptr ? inner : section;
}

// Builds one display-only part of a goods row. Touch is switched off here, so a control that must
// react to touches, such as the buy button, is created separately. The parent keeps the part; the
// returned pointer is for further set-up.
template <class T>
T* addPart(VControl* parent, platform::Dictionary* section, const char* key) {
  T* part = T::create();
  part->readFromPlist(section, key);
  part->setCanTouch(false);
  parent->addChild(part);
  return part;
}

}  // namespace

WGameShop* WGameShop::create() { return platform::createAutoreleased<WGameShop>(); }

// The pointer is borrowed from CommonLayout, which holds the reference. It is null while there is
// no CommonLayout or no shop in it.
WGameShop* WGameShop::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pGameShop.get() : nullptr;
}

WGameShop::WGameShop() = default;

WGameShop::~WGameShop() = default;

bool WGameShop::init() {
  if (!VWindow::init()) {
    return false;
  }
  // Must come before loadUI, because readFromPlist works on the parts without checking that they
  // exist.
  buildControls();
  // The base version is called by name on purpose: the override in this class also refreshes the
  // balances and registers controls for navigation.
  VControl::setVisible(false);
  loadUI();
  return true;
}

// Reads the layout once per window. The flag is set before reading, so a repeated call does
// nothing.
void WGameShop::loadUI() {
  if (m_bUILoaded) {
    return;
  }
  m_bUILoaded = true;
  readFromPlist(boxesSection(), kSection);
}

platform::Dictionary* WGameShop::shopSection() const { return getSectionByKey(boxesSection(), kSection); }

// Creates the fixed controls and their parent tree; sizes, pictures and visibility come later from
// readFromPlist. Tabs and goods lists are not made here, because their number depends on the
// columns that arrive.
void WGameShop::buildControls() {
  m_pTitleBar = VImage::create();
  m_pWndName = VImage::create();
  m_pHeadPic = VImage::create();
  m_pLbName = VLabelTTF::create();
  m_pLeft = VImage::create();
  m_pRight = VImage::create();
  m_pDown = VImage::create();
  m_pContent = VWindow::create();
  m_pMiddle = VWindow::create();
  m_pGold = VWindow::create();
  m_pImgGold = VImage::create();
  m_pLbGold = VLabelTTF::create();
  m_pSilver = VWindow::create();
  m_pImgSilver = VImage::create();
  m_pLbSilver = VLabelTTF::create();
  m_pChannelBack = VWindow::create();
  m_pLbHint = VLabelTTF::create();
  m_pPlaceholder = VListView::create();
  m_pBtnClose = VButton::create(this, &WGameShop::onBtnCloseClick);
  m_pSelectFrame = VImage::create();
  m_pSelectFrame->setCanTouch(false);
  m_pSelectFrame->setVisible(false);
  for (VControl* part : std::initializer_list<VControl*>{
           m_pLeft.get(), m_pRight.get(), m_pDown.get(), m_pMiddle.get(), m_pContent.get(), m_pTitleBar.get(),
           m_pGold.get(), m_pSilver.get(), m_pChannelBack.get(), m_pLbHint.get(), m_pBtnClose.get()}) {
    addChild(part);
  }
  m_pTitleBar->addChild(m_pWndName.get());
  m_pGold->addChild(m_pImgGold.get());
  m_pGold->addChild(m_pLbGold.get());
  // The name label and head picture hang under the gold window, so hiding that window hides them
  // too.
  m_pGold->addChild(m_pLbName.get());
  m_pGold->addChild(m_pHeadPic.get());
  m_pSilver->addChild(m_pImgSilver.get());
  m_pSilver->addChild(m_pLbSilver.get());
  m_pContent->addChild(m_pPlaceholder.get());
}

// Applies one layout section to the whole window. Optional parts are shown only if the section
// describes them, so the same class serves layouts with different sets of parts. With no section,
// only the base window has been read and the rest keeps its state.
void WGameShop::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pTitleBar->readFromPlist(section, "titlebar");
  m_pWndName->readFromPlist(section, "wndName");
  for (auto [part, name] : {std::pair{m_pLeft.get(), "left"}, {m_pRight.get(), "right"}, {m_pDown.get(), "down"}}) {
    part->readFromPlist(section, name);
    part->setVisible(section->dictionary(name) != nullptr);
  }
  m_pContent->readFromPlist(section, "content");
  m_pMiddle->readFromPlist(section, "wmiddle");
  m_pMiddle->setVisible(section->dictionary("wmiddle") != nullptr);
  m_pGold->readFromPlist(section, "wGold");
  m_pImgGold->readFromPlist(holderOf(section, "wGold", "imgGold"), "imgGold");
  m_pLbGold->readFromPlist(holderOf(section, "wGold", "lbGold"), "lbGold");
  platform::Dictionary* nameHolder = holderOf(section, "wGold", "lbName");
  if (nameHolder->dictionary("lbName") != nullptr) {
    m_pLbName->readFromPlist(nameHolder, "lbName");
  } else {
    // Detaching the label marks it as unused: showBalances tests for a parent before writing the
    // name. The member reference keeps the object alive, so that test stays valid.
    m_pLbName->removeFromParent();
  }
  m_pHeadPic->setVisible(section->dictionary("headPic") != nullptr);
  m_pHeadPic->readFromPlist(section, "headPic");
  m_pSilver->readFromPlist(section, "wSilver");
  m_pImgSilver->readFromPlist(holderOf(section, "wSilver", "imgSilver"), "imgSilver");
  m_pLbSilver->readFromPlist(holderOf(section, "wSilver", "lbSilver"), "lbSilver");
  m_pChannelBack->readFromPlist(section, "channelBack");
  m_pLbHint->readFromPlist(section, "lbHint");
  m_pLbHint->setCaption(" ");
  m_pPlaceholder->readFromPlist(section, "list");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pSelectFrame->readFromPlist(section, "selectFrame");
  // Inside the shop centre the centre draws the title, the balances and the
  // close button.
  for (auto [part, name] : {std::pair<VControl*, const char*>{m_pTitleBar.get(), "titlebar"},
                            {m_pGold.get(), "wGold"},
                            {m_pSilver.get(), "wSilver"},
                            {m_pBtnClose.get(), "btnClose"}}) {
    part->setVisible(section->dictionary(name) != nullptr);
  }
  // An empty bar file makes addGoodsRow create plain rows. The picture path is a format string
  // that takes the goods' icon id.
  m_sBarFile = section->string("barfilename");
  m_sPicPath = section->string("picpath");
  readColumns(section);
  if (UIConfig::isHallTop()) {
    reorderChild(m_pMiddle.get(), kOnTop);
    m_pContent->reorderChild(m_pPlaceholder.get(), kOnTop);
    reorderChild(m_pChannelBack.get(), kOnTop);
  }
}

// Collects the ids to request from column0, column1 and so on, stopping at the first gap. With
// column0, column1 and column3 described, only the first two are read, so the numbering must be
// continuous.
void WGameShop::readColumns(platform::Dictionary* section) {
  m_columnIds.clear();
  platform::Dictionary* query = section->dictionary("queryShopItem");
  if (query == nullptr) {
    return;
  }
  for (int i = 0;; ++i) {
    platform::Dictionary* column = query->dictionary(("column" + std::to_string(i)).c_str());
    if (column == nullptr) {
      return;
    }
    m_columnIds.push_back(column->integer("id"));
  }
}

bool WGameShop::isConfiguredColumn(int columnId) const {
  for (int id : m_columnIds) {
    if (id == columnId) {
      return true;
    }
  }
  return false;
}

// Drops all loaded goods together with their tabs and lists, then requests every configured
// column. The three vectors must be emptied together, since one index addresses them all. The flag
// is only stored here and is read through showsWhenComplete.
void WGameShop::queryShopItem(bool showWhenComplete) {
  m_bShowWhenComplete = showWhenComplete;
  m_columns.clear();
  for (Ref<VCheckBox>& tab : m_tabs) {
    tab->removeFromParent();
  }
  for (Ref<VListView>& list : m_lists) {
    list->removeFromParent();
  }
  m_tabs.clear();
  m_lists.clear();
  for (int id : m_columnIds) {
    Packets::CSQueryShopItem query;
    // The column id travels as one byte, so configured ids have to lie between 0 and 255.
    query.m_btColumn = static_cast<std::uint8_t>(id);
    NetManager::SendPacket(&query);
  }
}

void WGameShop::show() {
  // Inside the shop centre the shop shows only with the centre's frame.
  WShopCentre* centre = WShopCentre::holderOf(this);
  if (centre != nullptr && !centre->isVisible()) {
    centre->show(WShopCentre::kTabGameShop);
  }
  // The first showing opens the window at once, still without goods, and then requests them. Later
  // showings reuse the loaded columns and send no new request.
  if (m_columns.empty()) {
    setVisible(true);
    queryShopItem(true);
    return;
  }
  // Shown again, so that the balances and the first tab are fresh.
  setVisible(true);
}

// Copies gold and silver from the player record into the labels, and the nickname and head picture
// where the layout has them. Without a player the old captions stay.
void WGameShop::showBalances() {
  Player* me = myself();
  if (me == nullptr) {
    return;
  }
  m_pLbGold->setCaption(formatMoney(me->m_User.m_nGold, true));
  m_pLbSilver->setCaption(formatMoney(me->m_User.m_nSilver, true));
  if (m_pLbName->getParent() != nullptr) {
    m_pLbName->setCaption(me->m_User.m_sNickName);
  }
  if (m_pHeadPic->isVisible() && !me->m_sHeadPic.empty()) {
    m_pHeadPic->loadImage(me->m_sHeadPic.c_str());
  }
}

// Hiding only passes the flag to the base window. Showing also refreshes the balances, returns to
// the first tab and registers the controls.
void WGameShop::setVisible(bool visible) {
  VWindow::setVisible(visible);
  if (!visible) {
    return;
  }
  m_pPlaceholder->setVisible(false);
  showBalances();
  // A single column needs no tab bar. With none loaded yet the bar still shows, as 0 also differs
  // from 1.
  m_pChannelBack->setVisible(m_columns.size() != 1);
  if (!m_tabs.empty()) {
    m_tabs[0]->setChecked(true);
    showBuyItems(0);
  }
  // Comes after the tab choice, because the list registered for navigation is found through the
  // checked tab.
  registerInScene();
}

void WGameShop::registerInScene() {
  if (!VControl::AllowNavigate || !isVisible()) {
    return;
  }
  if (VUIManager* layer = currentSceneControlLayer()) {
    registeControls(layer);
  }
}

// Publishes the close button, up to two tabs and the open list under the names used for
// navigation. It has to run again whenever the open tab changes, as lvItems refers to one
// particular list.
void WGameShop::registeControls(VUIManager* layer) {
  layer->RegisterControl("btnClose", m_pBtnClose.get());
  if (!m_tabs.empty()) {
    layer->RegisterControl("cbChannels1", m_tabs[0].get());
  }
  if (m_tabs.size() > 1) {
    layer->RegisterControl("cbChannels2", m_tabs[1].get());
  }
  // The remote reaches the goods in the list of the open tab; the placeholder
  // stands in while no column has come.
  layer->RegisterControl("lvItems", shownGoodsList());
  WShopCentre::useShopLayout(this, layer, kNavigateLayout);
}

VListView* WGameShop::shownGoodsList() const {
  int position = getSelectedChannelIdx();
  VListView* list = goodsList(position);
  return list != nullptr ? list : m_pPlaceholder.get();
}

// Searches by the server's column id, not by position. The pointer leads into m_columns, so it
// must not be kept across loadBuyItems or queryShopItem, which can move or clear the elements.
GAMESHOPCHANNEL* WGameShop::getGameShopChannel(int columnId) {
  for (GAMESHOPCHANNEL& column : m_columns) {
    if (column.columnId == columnId) {
      return &column;
    }
  }
  return nullptr;
}

// Turns one server reply into a column with its tab and list. A second reply for an id already
// loaded is ignored, so its goods do not replace the first ones.
void WGameShop::loadBuyItems(const Packets::SCShopItem& message) {
  if (getGameShopChannel(message.m_btColumn) != nullptr) {
    return;
  }
  GAMESHOPCHANNEL column;
  column.columnId = message.m_btColumn;
  column.count = static_cast<std::uint8_t>(message.m_Items.size());
  column.items = message.m_Items;
  m_columns.push_back(std::move(column));
  int position = static_cast<int>(m_columns.size()) - 1;
  platform::Dictionary* section = shopSection();
  platform::Dictionary* query = section != nullptr ? section->dictionary("queryShopItem") : nullptr;
  // The tab's look follows the position of arrival: the first reply uses column0, whatever id it
  // carries.
  platform::Dictionary* looks =
      query != nullptr ? query->dictionary(("column" + std::to_string(position)).c_str()) : nullptr;
  Ref<VCheckBox> tab(VCheckBox::create(this, &WGameShop::onCbxChannelClick));
  tab->setTag(position);
  tab->readFromPlist(looks, "cbx");
  m_pChannelBack->addChild(tab.get());
  m_tabs.push_back(tab);
  Ref<VListView> list(VListView::create());
  list->readFromPlist(section, "list");
  // New lists start hidden; showBuyItems reveals the one that belongs to the chosen tab.
  list->setVisible(false);
  m_pContent->addChild(list.get());
  m_lists.push_back(list);
  createGoodsList(position);
}

void WGameShop::createGoodsList(int position) {
  platform::Log::write("createGoodsList: %d", position);
  // Testing against m_lists also covers m_columns, because both grow in loadBuyItems and are
  // cleared together in queryShopItem.
  if (position < 0 || position >= static_cast<int>(m_lists.size())) {
    return;
  }
  VListView* list = m_lists[static_cast<std::size_t>(position)].get();
  list->clean();
  const GAMESHOPCHANNEL& column = m_columns[static_cast<std::size_t>(position)];
  for (std::size_t i = 0; i < column.items.size(); ++i) {
    addGoodsRow(list, column.items[i], static_cast<int>(i));
  }
  list->resize();
}

// Builds one row: a cell with icon, name, description, price and buy button. All parts are
// described side by side in the shop's section, even those nested inside another part on screen.
void WGameShop::addGoodsRow(VListView* list, const SHOPITEM& goods, int index) {
  platform::Dictionary* section = shopSection();
  VListItem* row = m_sBarFile.empty() ? VListItem::create() : VListItem::create(m_sBarFile.c_str());
  platform::Size rowSize{list->getContentSize().width, list->getItemHeight()};
  row->resetImgSize(rowSize);
  row->setContentSize(rowSize);
  list->addChild(row, 0, index);
  VButton* cell = VButton::create();
  cell->setContentSize(rowSize);
  VImage* iconBack = addPart<VImage>(cell, section, "iconBack");
  VImage* icon = addPart<VImage>(iconBack, section, "icon");
  // Formatting can fail, as the pattern comes from the layout; the row then keeps the icon as the
  // layout set it.
  std::optional<std::string> picture = checkedFormatOf(m_sPicPath, static_cast<int>(goods.m_wIconId));
  if (picture) {
    icon->loadImage(picture->c_str());
  }
  addPart<VLabelTTF>(cell, section, "itemname")->setCaption(goods.m_sName);
  VRichText* desc = addPart<VRichText>(cell, section, "desc");
  desc->setClipped(false);
  desc->setCaption(goods.m_sDesc);
  VImage* priceBack = addPart<VImage>(cell, section, "priceBack");
  cell->reorderChild(priceBack, kOnTop);
  if (goods.m_btCurrency == SHOPITEM::kCurrency0) {
    addPart<VImage>(priceBack, section, "goldIcon");
  } else if (goods.m_btCurrency == SHOPITEM::kCurrency1) {
    addPart<VImage>(priceBack, section, "silverIcon");
  }
  VLabelBMFont* price = addPart<VLabelBMFont>(priceBack, section, "price");
  price->setScale(kPriceScale);
  price->setCaption(formatMoney(goods.m_nPrice, false));
  VButton* buy = VButton::create(this, &WGameShop::onBtnBuyPayItemClick);
  buy->readFromPlist(section, "btnBuy");
  // The tag is the goods' index within its column. onBtnBuyPayItemClick combines it with the open
  // tab to find the goods.
  buy->setTag(index);
  cell->addChild(buy);
  row->addSubitem(cell, 0);
  if (VControl::AllowNavigate) {
    list->addNavigateItem({buy});
  }
}

void WGameShop::onCbxChannelClick(VControl* sender, Point) {
  if (sender == nullptr) {
    return;
  }
  int position = sender->getTag();
  if (position < 0 || position >= static_cast<int>(m_lists.size())) {
    return;
  }
  showBuyItems(position);
  // The open tab's list is the one the remote walks.
  registerInScene();
}

// Keeps tabs and lists in step: the chosen position is checked and visible, all others are
// cleared. A position outside the range would leave nothing open.
void WGameShop::showBuyItems(int position) {
  for (std::size_t i = 0; i < m_lists.size(); ++i) {
    bool chosen = static_cast<int>(i) == position;
    m_lists[i]->setVisible(chosen);
    m_tabs[i]->setChecked(chosen);
  }
}

// The check marks are the only record of the open tab. The result is -1 when no tab is checked,
// for instance before any column has arrived.
int WGameShop::getSelectedChannelIdx() const {
  for (std::size_t i = 0; i < m_tabs.size(); ++i) {
    if (m_tabs[i]->isChecked()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

VCheckBox* WGameShop::tab(int position) const {
  return position >= 0 && position < static_cast<int>(m_tabs.size()) ? m_tabs[static_cast<std::size_t>(position)].get()
                                                                     : nullptr;
}

VListView* WGameShop::goodsList(int position) const {
  return position >= 0 && position < static_cast<int>(m_lists.size())
             ? m_lists[static_cast<std::size_t>(position)].get()
             : nullptr;
}

// Resolves the stored indexes afresh each time and returns null if they no longer fit. This
// matters for answers from a message box, since the columns may have been cleared while it was
// open.
const SHOPITEM* WGameShop::rememberedGoods() const {
  if (m_nSelectedColumn < 0 || m_nSelectedColumn >= static_cast<int>(m_columns.size())) {
    return nullptr;
  }
  const GAMESHOPCHANNEL& column = m_columns[static_cast<std::size_t>(m_nSelectedColumn)];
  if (m_nSelectedGoods < 0 || m_nSelectedGoods >= static_cast<int>(column.items.size())) {
    return nullptr;
  }
  return &column.items[static_cast<std::size_t>(m_nSelectedGoods)];
}

// The request carries only the goods id; neither price nor currency is sent.
void WGameShop::sendBuy(std::uint16_t goodsId) {
  Packets::CSShopBuy buy;
  buy.m_wGoodsId = goodsId;
  NetManager::SendPacket(&buy);
}

void WGameShop::onBtnBuyPayItemClick(VControl* sender, Point) {
  int column = getSelectedChannelIdx();
  if (column < 0 || sender == nullptr) {
    return;
  }
  // Stored before any check, because the message box handlers receive no goods and rely on these
  // two indexes.
  m_nSelectedColumn = column;
  m_nSelectedGoods = sender->getTag();
  const SHOPITEM* goods = rememberedGoods();
  Player* me = myself();
  if (goods == nullptr || me == nullptr) {
    platform::Log::write("WGameShop: no goods at %d", m_nSelectedGoods);
    return;
  }
  if (goods->m_btCurrency == SHOPITEM::kCurrency0) {
    // An exact match is enough: with 500 gold, goods priced 500 are bought without a question.
    if (goods->m_nPrice <= me->m_User.m_nGold) {
      sendBuy(goods->m_wId);
      return;
    }
    askGoldShortfall(*goods);
    return;
  }
  // Silver goods that cost too much lead to the top-up question. Affordable ones, and goods in any
  // other currency, fall through to the request below.
  if (goods->m_btCurrency == SHOPITEM::kCurrency1 && goods->m_nPrice > me->m_User.m_nSilver) {
    ask(checkedFormatOf(kSilverShort, currencyName(1)), this, &WGameShop::doChoosePay);
    return;
  }
  sendBuy(goods->m_wId);
}

// Offers silver in place of gold at 20000 gold per silver. The units cover the whole price, not
// just the missing gold, and are rounded up. A price of 50000 gives rest 10000 and 3 units; a
// price of 40000 gives exactly 2.
void WGameShop::askGoldShortfall(const SHOPITEM& goods) {
  long long price = goods.m_nPrice;
  long long silver = myself()->m_User.m_nSilver;
  long long rest = price % kGoldPerSilver;
  long long units = price / kGoldPerSilver + (rest != 0 ? 1 : 0);
  const std::string& gold = currencyName(0);
  const std::string& second = currencyName(1);
  // Too little silver as well: with 3 units needed and 1 owned, the question names 2 to top up,
  // and OK leads to the money shop instead of a purchase.
  if (units > silver) {
    ask(checkedFormatOf(kTopUpQuestion, gold, units - silver, second, gold), this, &WGameShop::doChoosePay);
  } else if (rest == 0) {
    ask(checkedFormatOf(kPayWithSilver, gold, units, second), this, &WGameShop::doChooseBuyItem);
  } else {
    // Rounding up leaves gold over, which the question mentions: for a price of 50000, 3 units are
    // worth 60000, so 20000 - 10000 = 10000 extra.
    ask(checkedFormatOf(kPayWithSilverAndMore, gold, units, second, kGoldPerSilver - rest, gold), this,
        &WGameShop::doChooseBuyItem);
  }
}

// Runs for either answer of the box, so the result must be checked for OK. It sends the same
// request as a direct purchase.
void WGameShop::doChooseBuyItem(VControl*) {
  const SHOPITEM* goods = rememberedGoods();
  if (CommonLayout::singleton()->m_pMsgBox->getModalResult() == WMsgBox::kResultOk && goods != nullptr) {
    sendBuy(goods->m_wId);
  }
}

void WGameShop::doChoosePay(VControl*) {
  CommonLayout* common = CommonLayout::singleton();
  if (common->m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    common->onBtnShopClick(nullptr, {});
  }
}

void WGameShop::onBtnCloseClick(VControl*, Point) { setVisible(false); }

// Recommends goods from the column with id 0 whose silver price, converted to gold, covers the
// need. The first match in server order wins, even if a later one is cheaper. For a need of 30000,
// a price of 1 gives 20000 and is passed over, while 2 gives 40000 and fits if the player has 2
// silver. False means there is no player, no such column or no match.
bool WGameShop::autoBuyGold(const std::string& text, int need) {
  Player* me = myself();
  GAMESHOPCHANNEL* column = getGameShopChannel(0);
  if (me == nullptr || column == nullptr) {
    return false;
  }
  int position = static_cast<int>(column - m_columns.data());
  for (std::size_t i = 0; i < column->items.size(); ++i) {
    const SHOPITEM& goods = column->items[i];
    // Widened before multiplying, since a price of 107375 already gives 2147500000, beyond a
    // 32-bit int.
    long long gold = static_cast<long long>(goods.m_nPrice) * kGoldPerSilver;
    if (gold >= need && goods.m_nPrice <= me->m_User.m_nSilver) {
      // Stored as a buy click would store them, so doChooseBuyItem can find the goods after the
      // answer.
      m_nSelectedColumn = position;
      m_nSelectedGoods = static_cast<int>(i);
      ask(checkedFormatOf(kRecommend, text, goods.m_sName, goods.m_nPrice, currencyName(1)), this,
          &WGameShop::doChooseBuyItem);
      return true;
    }
  }
  return false;
}

void WGameShop::onBtnGoodsCardClick(VControl* sender, Point) {
  if (sender == nullptr) {
    return;
  }
  // One frame serves all cards, so it leaves its old parent before joining the new one. Stopping
  // its actions first keeps an earlier fade from reporting the new selection as settled.
  m_pSelectFrame->stopAllActions();
  m_pSelectFrame->removeFromParent();
  sender->addChild(m_pSelectFrame.get(), kOnTop);
  m_pSelectFrame->setPosition(Point{0, 0});
  m_pSelectFrame->setContentSize(sender->getContentSize());
  m_pSelectFrame->setOpacity(0);
  m_pSelectFrame->setVisible(true);
  m_bSelectionSettled = false;
  auto* settled = platform::CallFunc::create(platform::Callback<void()>(this, &WGameShop::onBtnOKFadeInOver));
  m_pSelectFrame->runAction(platform::Sequence::create({platform::FadeIn::create(kFrameFadeSeconds), settled}));
}

void WGameShop::onBtnOKFadeInOver() {
  m_pSelectFrame->setOpacity(kOpaque);
  m_bSelectionSettled = true;
}

void WGameShop::onBackTouchEnd(VControl*, Point) {
  m_pSelectFrame->stopAllActions();
  m_pSelectFrame->setVisible(false);
  m_pSelectFrame->removeFromParent();
  m_bSelectionSettled = false;
}
