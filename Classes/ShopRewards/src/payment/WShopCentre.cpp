#include "ShopRewards/payment/WShopCentre.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

// What the balance labels show until the real balances are written.
constexpr const char* kGoldPlaceholder = "9999";
constexpr const char* kSilverPlaceholder = "8888";
constexpr const char* kTicketPlaceholder = "7777";

void closeGameShop() {
  if (WGameShop* gameShop = WGameShop::shared()) {
    gameShop->onBtnCloseClick(nullptr, {});
  }
}

void hideExchange() {
  if (WExchange* exchange = WExchange::shared()) {
    exchange->setVisible(false);
  }
}

template <class T>
T* made(T* control, VControl* parent) {
  parent->addChild(control);
  return control;
}

}  // namespace

WShopCentre* WShopCentre::create() { return platform::createAutoreleased<WShopCentre>(); }

WShopCentre::WShopCentre() = default;
WShopCentre::~WShopCentre() = default;

bool WShopCentre::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  m_pBack = made(VWindow::create(), this);
  m_pMiddle = made(VWindow::create(), m_pBack.get());
  m_pContent = made(VWindow::create(), m_pBack.get());
  m_pTitle = made(VWindow::create(), m_pBack.get());
  m_pTitleBack = made(VWindow::create(), m_pTitle.get());
  m_pTitleImage = made(VImage::create(), m_pTitle.get());
  m_pChShop = made(VCheckBox::create(this, &WShopCentre::onBtnCheckBoxClick), m_pBack.get());
  m_pChGameShop = made(VCheckBox::create(this, &WShopCentre::onBtnCheckBoxClick), m_pBack.get());
  m_pChExchange = made(VCheckBox::create(this, &WShopCentre::onBtnCheckBoxClick), m_pBack.get());
  createPanel(m_pWGold, m_pLbGold, m_pGoldIcon);
  createPanel(m_pWSilver, m_pLbSilver, m_pSilverIcon);
  createPanel(m_pWTicket, m_pLbTicket, m_pTicketIcon);
  m_pBtnClose = made(VButton::create(this, &WShopCentre::onBtnCloseClick), m_pBack.get());
  setFitScreen(true);
  platform::Dictionary* boxes = boxesSection();
  if (boxes != nullptr && boxes->dictionary(kSection) != nullptr) {
    readFromPlist(boxes, kSection);
  } else {
    platform::Log::write("WShopCentre: the layout has no \"%s\" section", kSection);
  }
  VControl::setVisible(false);
  return true;
}

void WShopCentre::createPanel(platform::Ref<VWindow>& panel, platform::Ref<VLabelTTF>& label,
                              platform::Ref<VImage>& icon) {
  panel = made(VWindow::create(), m_pBack.get());
  icon = made(VImage::create(), panel.get());
  label = made(VLabelTTF::create(), panel.get());
}

void WShopCentre::readPanel(platform::Dictionary* section, const char* key, const char* labelKey, const char* iconKey,
                            VWindow* panel, VLabelTTF* label, VImage* icon) {
  panel->readFromPlist(section, key);
  label->readFromPlist(section, labelKey);
  icon->readFromPlist(section, iconKey);
}

void WShopCentre::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  m_pBack->readFromPlist(section, "back");
  m_pMiddle->readFromPlist(section, "wMiddle");
  m_pContent->readFromPlist(section, "wContent");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pChGameShop->readFromPlist(section, "chGameShop");
  m_pChShop->readFromPlist(section, "chShop");
  m_pChExchange->readFromPlist(section, "chExchange");
  m_pTitle->readFromPlist(section, "wTitle");
  m_pTitleBack->readFromPlist(section, "wTitleBack");
  m_pTitleImage->readFromPlist(section, "title");
  readPanel(section, "wGold", "lbGold", "goldIcon", m_pWGold.get(), m_pLbGold.get(), m_pGoldIcon.get());
  readPanel(section, "wSilver", "lbSilver", "silverIcon", m_pWSilver.get(), m_pLbSilver.get(), m_pSilverIcon.get());
  readPanel(section, "wTicket", "lbTicket", "ticketIcon", m_pWTicket.get(), m_pLbTicket.get(), m_pTicketIcon.get());
  setBalances(kGoldPlaceholder, kSilverPlaceholder, kTicketPlaceholder);
  // The shop should be ready before it is first opened.
  ShopAPI::singleton()->requestGoodsList();
  if (WShop* shop = WShop::shared()) {
    shop->loadPayItems();
  }
}

void WShopCentre::setVisible(bool visible) {
  VPopupWnd::setVisible(visible);
  if (visible) {
    registerControls();
  }
}

// Named before the open shop applies its layout, which places them; the
// centre key on a tab opens its shop as a touch would.
void WShopCentre::registerControls() {
  if (!VControl::AllowNavigate) {
    return;
  }
  VUIManager* layer = currentSceneControlLayer();
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl(kNavShopTab, m_pChShop.get());
  layer->RegisterControl(kNavGameShopTab, m_pChGameShop.get());
  layer->RegisterControl(kNavExchangeTab, m_pChExchange.get());
  layer->RegisterControl(kNavClose, m_pBtnClose.get());
}

void WShopCentre::onClose() { onBtnCloseClick(nullptr, {}); }

void WShopCentre::setBalances(const std::string& gold, const std::string& silver, const std::string& ticket) {
  m_pLbGold->setCaption(gold);
  m_pLbSilver->setCaption(silver);
  m_pLbTicket->setCaption(ticket);
}

void WShopCentre::show(int tab) {
  for (VCheckBox* box : {m_pChShop.get(), m_pChGameShop.get(), m_pChExchange.get()}) {
    box->setChecked(false);
  }
  WShop* shop = WShop::shared();
  m_pChShop->setVisible(shop != nullptr && shop->hasShopChannel());
  switch (tab) {
    case kTabShop:
      m_pChShop->setChecked(true);
      hideExchange();
      closeGameShop();
      break;
    case kTabGameShop:
      m_pChGameShop->setChecked(true);
      if (shop != nullptr) {
        shop->onBtnCloseClick(nullptr, {});
      }
      hideExchange();
      break;
    case kTabExchange:
      m_pChExchange->setChecked(true);
      if (shop != nullptr) {
        shop->onBtnCloseClick(nullptr, {});
      }
      closeGameShop();
      break;
    default:
      break;
  }
  m_pChExchange->setVisible(!UIConfig::auditing);
  setVisible(true);
}

void WShopCentre::onBtnCheckBoxClick(VControl* sender, Point at) {
  CommonLayout* common = CommonLayout::singleton();
  if (sender == m_pChGameShop.get()) {
    common->onBtnGameShopClick(sender, at);
  } else if (sender == m_pChShop.get()) {
    common->onBtnShopClick(sender, at);
  } else if (sender == m_pChExchange.get()) {
    show(kTabExchange);
    if (WExchange* exchange = WExchange::shared()) {
      exchange->showExchangeItems();
    }
  }
}

void WShopCentre::holdShop(VControl* shop) {
  if (shop == nullptr || holds(shop)) {
    return;
  }
  shop->removeFromParent();
  m_pContent->addChild(shop);
}

bool WShopCentre::holds(const VControl* shop) const { return shop != nullptr && shop->getParent() == m_pContent.get(); }

WShopCentre* WShopCentre::holderOf(const VControl* shop) {
  CommonLayout* common = CommonLayout::singleton();
  WShopCentre* centre = common != nullptr ? common->m_pShopCentre.get() : nullptr;
  return centre != nullptr && centre->holds(shop) ? centre : nullptr;
}

void WShopCentre::useShopLayout(const VControl* shop, VUIManager* layer, const char* layout) {
  if (WShopCentre* centre = holderOf(shop)) {
    centre->setLayoutName(layout);
  }
  if (layer != nullptr) {
    layer->useLayout(layout);
  }
}

void WShopCentre::onBtnCloseClick(VControl*, Point) {
  if (WShop* shop = WShop::shared()) {
    shop->onBtnCloseClick(nullptr, {});
  }
  hideExchange();
  closeGameShop();
  setVisible(false);
}
