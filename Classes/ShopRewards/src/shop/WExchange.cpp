#include "ShopRewards/shop/WExchange.h"

#include <cctype>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/MD5.h"
#include "ClientCore/text/NumberFormat.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/shop/WExchangeNotice.h"
#include "ShopRewards/shop/WExchangeOrder.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr int kPlatformBuild = 7;
constexpr int kNoticeDepth = 100;
constexpr const char* kPriceFormat = "礼券:%s";

// Whether the column query has still to go out in this run.
bool& queryNotSent() {
  static bool notSent = true;
  return notSent;
}

bool& layoutApplied() {
  static bool applied = false;
  return applied;
}

int lovePoints() {
  Player* me = PlayerManager::Singleton()->Myself();
  return me != nullptr ? me->m_nLovePoints : 0;
}

bool isWebPage(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

// Where a part is described: inside its holder's own section, or beside the
// holder in the window's section.
platform::Dictionary* holderOf(platform::Dictionary* section, const char* holder, const char* part) {
  platform::Dictionary* inner = section->dictionary(holder);
  return inner != nullptr && inner->dictionary(part) != nullptr ? inner : section;
}

VListItem* rowFor(VListView* list, int index) {
  int columns = list->getColumnCount() > 0 ? list->getColumnCount() : 1;
  int row = index / columns;
  if (index % columns == 0) {
    VListItem* item = VListItem::create();
    item->setContentSize(platform::Size{list->getContentSize().width, list->getItemHeight()});
    list->addChild(item, 0, row);
    return item;
  }
  return dynamic_cast<VListItem*>(list->getChildByTag(row));
}

}  // namespace

void WExchange::resetRun() {
  queryNotSent() = true;
  layoutApplied() = false;
}

WExchange* WExchange::create() { return platform::createAutoreleased<WExchange>(); }

WExchange* WExchange::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pExchange.get() : nullptr;
}

WExchange::WExchange() = default;

WExchange::~WExchange() = default;

bool WExchange::init() {
  if (!VWindow::init()) {
    return false;
  }
  buildControls();
  m_pCbExchange->setChecked(true);
  m_pCbMyPrize->setChecked(false);
  m_pCbExchangeGuide->setChecked(false);
  VControl::setVisible(false);
  return true;
}

void WExchange::buildControls() {
  m_pNumFrame = VWindow::create();
  m_pLbCoupon = VLabelTTF::create();
  m_pImgCoupon = VImage::create();
  m_pTitleBack = VWindow::create();
  m_pImgTitle = VImage::create();
  m_pTitleBar = VImage::create();
  m_pBtnClose = VButton::create(this, &WExchange::onBtnCloseClick);
  m_pBack = VWindow::create();
  m_pCbExchange = VCheckBox::create(this, &WExchange::onCbExchangeClick);
  m_pCbMyPrize = VCheckBox::create(this, &WExchange::onCbMyPrizeClick);
  m_pCbExchangeGuide = VCheckBox::create(this, &WExchange::onCbExchangGuide);
  m_pListBackWnd = VWindow::create();
  m_pListExchange = VListView::create();
  m_pListGuide = VListView::create();
  m_pImgTel = VImage::create();
  m_pRtService = VRichText::create();
  m_pRtService->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
  m_pNotice = WExchangeNotice::create(this);
  addChild(m_pBack.get());
  addChild(m_pTitleBack.get());
  addChild(m_pTitleBar.get());
  addChild(m_pImgTitle.get());
  addChild(m_pNumFrame.get());
  addChild(m_pBtnClose.get());
  addChild(m_pImgTel.get());
  addChild(m_pRtService.get());
  m_pNumFrame->addChild(m_pImgCoupon.get());
  m_pNumFrame->addChild(m_pLbCoupon.get());
  m_pBack->addChild(m_pCbExchange.get());
  if (UIConfig::verType != kPlatformBuild) {
    m_pBack->addChild(m_pCbMyPrize.get());
  }
  m_pBack->addChild(m_pCbExchangeGuide.get());
  m_pBack->addChild(m_pListBackWnd.get());
  m_pListBackWnd->addChild(m_pListExchange.get());
  m_pListBackWnd->addChild(m_pListGuide.get());
  if (m_pNotice) {
    addChild(m_pNotice.get(), kNoticeDepth, 0);
  }
}

void WExchange::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pNumFrame->readFromPlist(section, "wExchangNumFrame");
  m_pLbCoupon->readFromPlist(holderOf(section, "wExchangNumFrame", "lbCoupon"), "lbCoupon");
  m_pImgCoupon->readFromPlist(holderOf(section, "wExchangNumFrame", "imgCoupon"), "imgCoupon");
  m_pTitleBack->setVisible(section->dictionary("wTitleBack") != nullptr);
  m_pTitleBack->readFromPlist(section, "wTitleBack");
  m_pImgTitle->readFromPlist(section, "imgTitle");
  m_pTitleBar->setVisible(section->dictionary("titlebar") != nullptr);
  m_pTitleBar->readFromPlist(section, "titlebar");
  m_pBtnClose->readFromPlist(section, "btnClose");
  // Inside the shop centre the centre's own button closes it.
  m_pBtnClose->setVisible(section->dictionary("btnClose") != nullptr);
  m_pImgTitle->setVisible(section->dictionary("imgTitle") != nullptr);
  m_pBack->readFromPlist(section, "wBack");
  m_pCbExchange->readFromPlist(holderOf(section, "wBack", "cbExchange"), "cbExchange");
  m_pCbMyPrize->readFromPlist(holderOf(section, "wBack", "cbMyPrize"), "cbMyPrize");
  m_pCbExchangeGuide->readFromPlist(holderOf(section, "wBack", "cbExchangeGuide"), "cbExchangeGuide");
  platform::Dictionary* back = holderOf(section, "wBack", "wListBack");
  m_pListBackWnd->readFromPlist(back, "wListBack");
  m_pListBack = back->dictionary("wListBack");
  platform::Dictionary* lists = m_pListBack ? m_pListBack.get() : section;
  m_pListExchange->readFromPlist(lists->dictionary("listExchange") != nullptr ? lists : section, "listExchange");
  m_pListGuide->readFromPlist(lists->dictionary("listGuide") != nullptr ? lists : section, "listGuide");
  m_pImgTel->readFromPlist(section, "imgTel");
  m_pRtService->readFromPlist(section, "rtService");
  m_sIconPath = section->string("strIconPath");
  m_sUrl = section->string("Url");
  m_sToUrl = section->string("tourl");
  if (platform::Dictionary* config = UIConfig::sharedConfig()) {
    m_pRtService->setCaption(readPListString(config, "strings", "service"));
  }
  readGuides();
  if (m_pNotice) {
    m_pNotice->readFromPlist(section, WExchangeNotice::kSection);
    m_pNotice->setVisible(false);
  }
  if (m_pOrder) {
    m_pOrder->readFromPlist(section, WExchangeOrder::kSection);
  }
  updateListGuide();
}

void WExchange::readGuides() {
  m_guides.clear();
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* strings = config != nullptr ? config->dictionary("exchangGuideStrings") : nullptr;
  if (strings == nullptr) {
    return;
  }
  int count = strings->integer("num");
  const char* secondKey = UIConfig::verType == kPlatformBuild ? "strSecond_andGame" : "strSecond";
  for (int i = 0; i < count; ++i) {
    platform::Dictionary* entry = strings->dictionary(std::to_string(i).c_str());
    if (entry == nullptr) {
      continue;
    }
    m_guides.push_back(StrGuide{entry->string("strFirst"), entry->string(secondKey)});
  }
}

platform::Dictionary* WExchange::listSection(const char* key) const {
  return m_pListBack ? m_pListBack->dictionary(key) : nullptr;
}

void WExchange::showExchangeItems() {
  if (queryNotSent()) {
    queryNotSent() = false;
    Packets::CSQueryShopItem query;
    query.m_btColumn = Packets::SCShopItem::kColumnExchange;
    NetManager::SendPacket(&query);
  }
  // Inside the shop centre the exchange shows only with the centre's frame.
  WShopCentre* centre = WShopCentre::holderOf(this);
  if (centre != nullptr && !centre->isVisible()) {
    centre->show(WShopCentre::kTabExchange);
  }
  if (!isVisible()) {
    setVisible(true);
  }
}

void WExchange::setVisible(bool visible) {
  VWindow::setVisible(visible);
  if (!visible) {
    return;
  }
  if (PlayerManager::Singleton()->Myself() != nullptr && !layoutApplied()) {
    layoutApplied() = true;
    readFromPlist(boxesSection(), kSection);
  }
  if (WBag* bag = WBag::singleton()) {
    bag->setVisible(false);
  }
  if (WShop* shop = WShop::shared()) {
    shop->setVisible(false);
  }
  showBalance();
  switchTab(m_pCbExchange.get());
  m_bPending = true;
  if (VControl::AllowNavigate) {
    if (VUIManager* layer = currentSceneControlLayer()) {
      registeControls(layer);
    }
  }
}

void WExchange::registeControls(VUIManager* layer) {
  layer->RegisterControl("btncloseExchange", m_pBtnClose.get());
  layer->RegisterControl("cbExchange", m_pCbExchange.get());
  layer->RegisterControl("cbExchangeGuide", m_pCbExchangeGuide.get());
  layer->RegisterControl("cbMyPrize", m_pCbMyPrize.get());
  layer->RegisterControl("listExchange", m_pListExchange.get());
  layer->RegisterControl("listGuide", m_pListGuide.get());
  WShopCentre::useShopLayout(this, layer, kNavigateLayout);
}

void WExchange::showBalance() { m_pLbCoupon->setCaption(formatMoney(lovePoints(), true)); }

void WExchange::visit() {
  if (!isVisible()) {
    return;
  }
  if (m_bPending) {
    m_bPending = false;
    if (m_pCbExchange->isChecked()) {
      showExchangeItems();
    }
  }
  showBalance();
  VWindow::visit();
}

void WExchange::switchTab(VCheckBox* tab) {
  m_pCbExchange->setChecked(tab == m_pCbExchange.get());
  m_pCbExchangeGuide->setChecked(tab == m_pCbExchangeGuide.get());
  m_pCbMyPrize->setChecked(false);
  m_pListExchange->setVisible(tab == m_pCbExchange.get());
  m_pListGuide->setVisible(tab == m_pCbExchangeGuide.get());
}

void WExchange::onCbExchangeClick(VControl*, Point) {
  m_bPending = true;
  switchTab(m_pCbExchange.get());
}

void WExchange::onCbExchangGuide(VControl*, Point) {
  m_bPending = true;
  switchTab(m_pCbExchangeGuide.get());
}

void WExchange::showExchangGuide() {
  if (!m_pCbExchangeGuide->isChecked()) {
    onCbExchangGuide(m_pCbExchangeGuide.get(), {});
  }
}

void WExchange::updatelistExchange(const SHOPITEM* goods, int count) {
  m_goods.clear();
  m_pListExchange->clean();
  platform::Dictionary* cell = listSection("itemExchange");
  if (cell == nullptr || goods == nullptr) {
    return;
  }
  for (int i = 0; i < count; ++i) {
    const SHOPITEM& item = goods[i];
    m_goods.push_back(item);
    addPrizeCell(i, item.m_sName, item.m_sDesc, item.m_nPrice, item.m_wIconId,
                 VTouchCallback(this, &WExchange::onBtnShowWExchangeNoticeClick));
  }
  m_pListExchange->resize();
}

void WExchange::addPrizeCell(int index, const std::string& name, const std::string& text, int cost, int iconId,
                             VTouchCallback chosen) {
  platform::Dictionary* cell = listSection("itemExchange");
  VListItem* row = cell != nullptr ? rowFor(m_pListExchange.get(), index) : nullptr;
  if (row == nullptr) {
    return;
  }
  VWindow* window = VWindow::create();
  window->readFromPlist(m_pListBack.get(), "itemExchange");
  VImage* icon = VImage::create();
  icon->readFromPlist(cell, "imgIcon");
  platform::Log::write("%d", iconId);
  if (std::optional<std::string> picture = checkedFormatOf(m_sIconPath, iconId)) {
    icon->loadImage(picture->c_str());
  }
  VLabelTTF* title = VLabelTTF::create();
  title->readFromPlist(cell, "lbName");
  title->setCaption(name);
  VLabelTTF* fixed = VLabelTTF::create();
  fixed->readFromPlist(cell, "lbConstDescrible");
  if (platform::Dictionary* fixedLooks = cell->dictionary("lbConstDescrible")) {
    fixed->setCaption(fixedLooks->string("caption"));
  }
  VRichText* desc = VRichText::create();
  desc->readFromPlist(cell, "rtDescrible");
  desc->setClipped(false);
  desc->setCaption(text);
  VLabelTTF* price = VLabelTTF::create();
  price->readFromPlist(cell, "lbPrice");
  price->setCaption(checkedFormatOf(kPriceFormat, formatMoney(cost, false)).value_or(""));
  VButton* exchange = VButton::create();
  exchange->m_pfnTouchEnded = std::move(chosen);
  exchange->readFromPlist(cell, "btnExchange");
  exchange->setTag(index);
  for (VControl* part : std::initializer_list<VControl*>{icon, title, fixed, desc, price, exchange}) {
    window->addChild(part);
  }
  row->addSubitem(window, index);
  m_pListExchange->addNavigateItem({exchange});
}

void WExchange::updateListGuide() {
  m_pListGuide->clean();
  platform::Dictionary* cell = listSection("itemGuide");
  if (cell == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < m_guides.size(); ++i) {
    VListItem* row = rowFor(m_pListGuide.get(), static_cast<int>(i));
    if (row == nullptr) {
      continue;
    }
    VWindow* window = VWindow::create();
    window->readFromPlist(m_pListBack.get(), "itemGuide");
    VRichText* first = VRichText::create();
    first->readFromPlist(cell, "rtFirst");
    first->setClipped(false);
    first->setCaption(m_guides[i].first);
    VRichText* second = VRichText::create();
    second->readFromPlist(cell, "rtSecond");
    second->setClipped(false);
    second->setCaption(m_guides[i].second);
    window->addChild(first);
    window->addChild(second);
    row->addSubitem(window, static_cast<int>(i));
    m_pListGuide->addNavigateItem({window});
  }
  m_pListGuide->resize();
}

void WExchange::onBtnShowWExchangeNoticeClick(VControl* sender, Point) {
  int tag = sender != nullptr ? sender->getTag() : -1;
  if (tag < 0 || tag >= static_cast<int>(m_goods.size()) || !m_pNotice) {
    platform::Log::write("礼券兑换id有误！id=%d", tag);
    return;
  }
  const SHOPITEM& goods = m_goods[static_cast<std::size_t>(tag)];
  int balance = lovePoints();
  m_pNotice->show(goods.m_sName, balance, balance - goods.m_nPrice, goods.m_wId);
}

std::string WExchange::prizePageAddress() const {
  WLogin* login = WLogin::shared();
  Player* me = PlayerManager::Singleton()->Myself();
  if (login == nullptr || me == nullptr) {
    return "";
  }
  std::string signing = u2g(lowerAscii(login->getUserID())) + login->m_sSentPassword;
  std::string digest = MD5(signing).toString();
  std::optional<std::string> url = checkedFormatOf(m_sUrl, static_cast<long long>(me->m_dwChrDBID), digest, m_sToUrl);
  if (!url || !isWebPage(*url)) {
    return "";
  }
  return *url;
}

void WExchange::onCbMyPrizeClick(VControl*, Point) {
  m_pCbMyPrize->setChecked(false);
  std::string url = prizePageAddress();
  if (url.empty()) {
    platform::Log::write("WExchange: the prize page is not an http(s) address");
    return;
  }
  platform::Host::current().WebBrowser(url, kPrizePageTitle, true);
}

void WExchange::onBtnCloseClick(VControl*, Point) { setVisible(false); }
