/*
 * Builds the shop window, reads its layout and fills a list with one card per group of goods.
 * Showing the shop refreshes the balances, loads the pay channels and then builds the cards from
 * the ShopAPI catalogue; with no channel the shop closes again. A buy button carries its group's
 * index as its tag, and that index is what the pay channel chooser receives. The list is rebuilt
 * on each showing until it is complete, and refreshAfterLoad rebuilds it without a new catalogue
 * request. Controls are created once in init, before the layout is read into them.
 */
#include "ShopRewards/payment/WShop.h"

#include <cstdio>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WPayChannel.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/payment/WShopPopupLayer.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr float kPriceScale = 0.75f;
constexpr Point kEmptyRowTextAt{100, 50};
constexpr int kEmptyRowFontSize = 22;
constexpr const char* kLoadingText = "           正在获取商品列表...";
constexpr const char* kBadDataText = "           获取商品配置列表失败，请检查网络链接！";
constexpr const char* kFailedText = "           获取商品列表失败，请检查网络链接！";

// Attaches a new control to its parent and hands it back, so that creation and attachment fit in
// one expression. The parent must already exist, which fixes the order of the lines in
// createControls.
template <class T>
T* made(T* control, VControl* parent) {
  parent->addChild(control);
  return control;
}

// A key missing from the section leaves the control with the values it was created with. The
// section itself must not be null.
void readIfPresent(VControl* control, platform::Dictionary* section, const char* key) {
  if (control != nullptr && section->dictionary(key) != nullptr) {
    control->readFromPlist(section, key);
  }
}

}  // namespace

WShop* WShop::create() { return platform::createAutoreleased<WShop>(); }

WShop* WShop::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pShop.get() : nullptr;
}

WShop::WShop() = default;
WShop::~WShop() = default;

// The controls must exist before loadUI, which reads the layout straight into them. The qualified
// VControl::setVisible skips the shop's own override, whose hiding branch also deals with pop-ups
// and the remote's layout.
bool WShop::init() {
  if (!VWindow::init()) {
    return false;
  }
  createControls();
  setCarrier(platform::Host::current().getProviderName());
  VControl::setVisible(false);
  loadUI();
  return true;
}

// The name label hangs in the gold panel, as does the head picture that readFromPlist may add, so
// both are placed relative to that panel and go with it when it is hidden.
void WShop::createControls() {
  m_pBack = VWindow::create();
  addChild(m_pBack.get());
  m_pTitleBar = made(VImage::create(), m_pBack.get());
  m_pContent = made(VWindow::create(), m_pBack.get());
  m_pLeft = made(VImage::create(), m_pBack.get());
  m_pRight = made(VImage::create(), m_pBack.get());
  m_pDown = made(VImage::create(), m_pBack.get());
  m_pWndName = made(VImage::create(), m_pBack.get());
  m_pList = made(VListView::create(), m_pContent.get());
  m_pHint = made(VLabelTTF::create(), m_pBack.get());
  m_pBtnClose = made(VButton::create(this, &WShop::onBtnCloseClick), m_pBack.get());
  m_pGold = made(VWindow::create(), m_pBack.get());
  m_pImgGold = made(VImage::create(), m_pGold.get());
  m_pLbGold = made(VLabelTTF::create(), m_pGold.get());
  m_pLbName = made(VLabelTTF::create(), m_pGold.get());
  m_pSilver = made(VWindow::create(), m_pBack.get());
  m_pImgSilver = made(VImage::create(), m_pSilver.get());
  m_pLbSilver = made(VLabelTTF::create(), m_pSilver.get());
  // The verification window and the Qifan dialog do not live inside the
  // shop: quick pay closes the shop and then opens them.
  m_pPopupLayer = WShopPopupLayer::create(this);
  createVerificationControls();
}

platform::Dictionary* WShop::shopSection() const {
  platform::Dictionary* boxes = boxesSection();
  return boxes != nullptr ? boxes->dictionary(kSection) : nullptr;
}

// Reads the layout at most once. The flag is set before the section is looked up, so a missing
// section is logged a single time and not searched for again by later calls.
void WShop::loadUI() {
  if (m_bUILoaded) {
    return;
  }
  m_bUILoaded = true;
  platform::Dictionary* boxes = boxesSection();
  if (boxes == nullptr || boxes->dictionary(kSection) == nullptr) {
    platform::Log::write("WShop: the layout has no \"%s\" section", kSection);
    return;
  }
  readFromPlist(boxes, kSection);
}

// Can run again with another layout section, such as the shop centre's. A missing section returns
// early and leaves the present layout untouched.
void WShop::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pBack->readFromPlist(section, "wBack");
  m_pTitleBar->readFromPlist(section, "titlebar");
  readBorders(section);
  m_pWndName->readFromPlist(section, "wndName");
  m_pGold->readFromPlist(section, "wGold");
  m_pImgGold->readFromPlist(section, "imgGold");
  m_pSilver->readFromPlist(section, "wSilver");
  m_pImgSilver->readFromPlist(section, "imgSilver");
  // Inside the shop centre the centre shows the balances: a layout without
  // the shop's own panels leaves them out.
  m_pGold->setVisible(section->dictionary("wGold") != nullptr);
  m_pSilver->setVisible(section->dictionary("wSilver") != nullptr);
  m_pHint->readFromPlist(section, "lbHint");
  // Blanks whatever caption the layout gave the hint.
  m_pHint->setCaption(" ");
  m_pList->readFromPlist(section, "list");
  m_pBtnClose->readFromPlist(section, "btnClose");
  // Inside the shop centre the centre's close button stands for the shop's.
  m_pBtnClose->setVisible(section->dictionary("btnClose") != nullptr);
  m_pLbGold->readFromPlist(section, "lbGold");
  m_pLbSilver->readFromPlist(section, "lbSilver");
  if (section->dictionary("lbName") != nullptr) {
    m_pLbName->readFromPlist(section, "lbName");
  } else if (m_pLbName) {
    m_pLbName->removeFromParent();
    m_pLbName = nullptr;
  }
  // The picture is created the first time a layout asks for it and reused by later reads, so
  // reading twice does not stack two pictures.
  if (section->dictionary("headPic") != nullptr) {
    if (!m_pHeadPic) {
      m_pHeadPic = made(VImage::create(), m_pGold.get());
    }
    m_pHeadPic->readFromPlist(section, "headPic");
  }
  m_sBarFile = section->string("barfilename");
  // The pop-up layer copies the shop's position and size, so this must come after
  // VWindow::readFromPlist has set them.
  m_pPopupLayer->setPosition(getPosition());
  m_pPopupLayer->setContentSize(getContentSize());
  if (section->dictionary("wCMCCPay") != nullptr) {
    initCMCCPay(section, "wCMCCPay");
  }
  if (section->dictionary("wChoosePay") != nullptr) {
    initQifanPay(section->dictionary("wChoosePay"));
  }
}

void WShop::readBorders(platform::Dictionary* section) {
  m_pLeft->readFromPlist(section, "left");
  m_pRight->readFromPlist(section, "right");
  m_pDown->readFromPlist(section, "down");
  m_pContent->readFromPlist(section, "content");
  // Optional panel, created once. Its order of -1 puts it behind the other children of m_pBack,
  // which were added with the default order.
  if (section->dictionary("wmiddle") != nullptr) {
    if (!m_pMiddle) {
      m_pMiddle = VWindow::create();
      m_pBack->addChild(m_pMiddle.get(), -1);
    }
    m_pMiddle->readFromPlist(section, "wmiddle");
  }
}

// --- opening and closing -----------------------------------------------------------------------

void WShop::showBalances() {
  // Without a player record the labels keep their old text. Gold goes through formatMoney, while
  // silver is written as plain digits.
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself == nullptr) {
    return;
  }
  m_pLbGold->setCaption(formatMoney(myself->m_User.m_nGold, true));
  m_pLbSilver->setCaption(std::to_string(myself->m_User.m_nSilver));
  // The label is null after a layout without "lbName", so it is checked here.
  if (m_pLbName) {
    m_pLbName->setCaption(myself->m_User.m_sNickName, true);
  }
}

// Hiding closes the shop's pop-ups first and then the window. Showing fills the window and undoes
// itself when no pay channel loads. The local reference keeps the shop alive until the call ends,
// whatever the calls in between release.
void WShop::setVisible(bool visible) {
  platform::Ref<VControl> keep(this);
  if (!visible) {
    if (isVerificationShown()) {
      closeVerification(false);
    }
    if (isQifanShown()) {
      m_pChoosePay->setVisible(false);
      m_pPopupLayer->setVisible(false);
    }
    // Read before the window is hidden, because afterwards the answer would be false every time.
    // Hiding a shop that is already hidden therefore leaves the remote's layout alone.
    bool wasShown = isVisible();
    VWindow::setVisible(false);
    // The remote's layout goes back to what lies under the shop.
    VUIManager* layer = VUIManager::inControlLayer();
    if (wasShown && VControl::AllowNavigate && layer != nullptr) {
      layer->showTopWnd();
    }
    return;
  }
  // Showing a shop that is already on screen finishes the quick pay first and then goes through
  // the full refresh below.
  if (isVisible()) {
    doQuickPayFinish();
  }
  VWindow::setVisible(true);
  // The list stays hidden until buildGoodsList shows it again, so old cards are not on view while
  // the channels load.
  m_pList->setVisible(false);
  showBalances();
  if (loadPayItems() < 1) {
    platform::Log::write("the shop has no pay channel: it does not open");
    VWindow::setVisible(false);
    return;
  }
  showPayItems();
  if (VControl::AllowNavigate) {
    if (VUIManager* layer = VUIManager::inControlLayer()) {
      registeControls(layer);
    }
  }
}

// Closes one level at a time: an open verification window takes the click, a visible channel
// chooser swallows it, and only then does the shop itself close.
void WShop::onBtnCloseClick(VControl*, Point) {
  if (isVerificationShown()) {
    onWCmccClose(nullptr, {});
    return;
  }
  WPayChannel* chooser = WPayChannel::shared();
  if (chooser != nullptr && chooser->isVisible()) {
    return;
  }
  setVisible(false);
}

void WShop::registeControls(VUIManager* layer) {
  layer->RegisterControl("closeshop", m_pBtnClose.get());
  layer->RegisterControl("shopitem", m_pList.get());
  WShopCentre::useShopLayout(this, layer, kNavigateLayout);
}

// The sender's tag is the group index set in addGoodsCards. It counts hidden groups too, so it
// matches the catalogue's numbering and not the card's place on screen.
void WShop::onBtnBuyPayItemClick(VControl* sender, Point) {
  if (sender == nullptr) {
    return;
  }
  if (WPayChannel* chooser = WPayChannel::shared()) {
    chooser->showPayChannel(sender->getTag());
  }
}

// --- the list of goods cards -------------------------------------------------------------------

void WShop::showPayItems() { buildGoodsList(true); }

// Does nothing more than show the list when the catalogue is loaded and the list complete.
// Otherwise it clears and rebuilds everything. mayRetry allows one new catalogue request per call,
// as long as the retry budget lasts.
void WShop::buildGoodsList(bool mayRetry) {
  ShopAPI* catalogue = ShopAPI::singleton();
  m_pList->setVisible(true);
  m_pBack->setVisible(true);
  if (catalogue->m_nLoadState == ShopAPI::kLoaded && m_bListComplete) {
    return;
  }
  if (WPayChannel* chooser = WPayChannel::shared()) {
    chooser->hide();
  }
  m_pList->clean();
  bool cardOffered = hasShopChannel(kCardChannel);
  std::vector<TGOODSLIST*> groups;
  for (int i = 0; i < catalogue->groupCount(); ++i) {
    TGOODSLIST* group = catalogue->group(i);
    // A group is available when at least one of its goods has a pay channel here; a group without
    // goods is not. Unavailable groups are hidden but still pushed, so that positions in the
    // vector equal catalogue indexes.
    bool available = false;
    for (const auto& goods : group->m_goods) {
      available = available || hasShopChannel(goods->m_sPay.c_str());
    }
    if (!available) {
      group->m_bShow = false;
    }
    groups.push_back(group);
  }
  // This group lives on the stack and the vector holds its address, so nothing may keep that
  // pointer after this method returns. It must be pushed last, because addGoodsCards recognises it
  // by its position.
  TGOODSLIST card;
  if (cardOffered) {
    card.m_sName = kCardGroupName;
    card.m_sDesc = kCardGroupDesc;
    card.m_sPic = catalogue->picturePath(kCardGroupPicture);
    card.m_bShow = true;
    groups.push_back(&card);
  }
  addGoodsCards(groups, cardOffered);
  // Stands before addEmptyRow, which picks its text from the load state as it is after the
  // request.
  if (mayRetry && catalogue->m_nLoadState == ShopAPI::kNotLoaded && catalogue->m_nRetryBudget >= 1) {
    --catalogue->m_nRetryBudget;
    catalogue->requestGoodsList();
  }
  if (m_pList->getCount() == 0) {
    addEmptyRow();
  }
  m_pList->resize();
  // The card group does not come from the catalogue, so with it a single row says nothing about
  // the goods and two are required. An incomplete list is rebuilt by the next call.
  int fullRows = cardOffered ? 2 : 1;
  m_bListComplete = catalogue->m_nLoadState == ShopAPI::kLoaded && m_pList->getCount() >= fullRows;
}

// index runs over all groups and becomes the tag; placed counts only shown cards and decides the
// row. With three columns and five shown cards, placed 0 to 2 fill row 0 and 3 to 4 fill row 1. If
// group 1 of three is hidden, the two cards have tags 0 and 2.
void WShop::addGoodsCards(const std::vector<TGOODSLIST*>& groups, bool cardOffered) {
  platform::Dictionary* section = shopSection();
  // At least one column, since the count is used as a divisor below.
  int columns = std::max(1, m_pList->getColumnCount());
  int placed = 0;
  VListItem* row = nullptr;
  std::vector<VControl*> navigation;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const TGOODSLIST* group = groups[index];
    if (!group->m_bShow) {
      continue;
    }
    if (placed % columns == 0) {
      // A new row starts, so the buttons of the finished row are handed over as one navigation
      // line. The last row has no successor and is handed over after the loop.
      if (row != nullptr && VControl::AllowNavigate) {
        m_pList->addNavigateItem(navigation);
      }
      navigation.clear();
      row = m_sBarFile.empty() ? VListItem::create() : VListItem::create(m_sBarFile.c_str());
      row->setContentSize(platform::Size{m_pList->getContentSize().width, m_pList->getItemHeight()});
      m_pList->addChild(row, 0, placed / columns);
    }
    bool isCard = cardOffered && index + 1 == groups.size();
    VButton* action = addGoodsCard(row, section, *group, isCard, placed);
    action->setTag(static_cast<int>(index));
    navigation.push_back(action);
    ++placed;
  }
  if (row != nullptr && VControl::AllowNavigate) {
    m_pList->addNavigateItem(navigation);
  }
}

// Builds one card in the row and returns its buy button, which the caller tags and adds to the
// navigation. cellIndex is the running card number over the whole list, not the column within the
// row.
VButton* WShop::addGoodsCard(VListItem* row, platform::Dictionary* section, const TGOODSLIST& group, bool isCard,
                             int cellIndex) {
  // The card itself has no action, but it must hear touches: a control that
  // takes none offers none to its children, and its buy button is one.
  VButton* cell = VButton::create();
  cell->setClickSoundEnabled(false);
  // An empty dictionary stands in for a missing section, so each readIfPresent below skips its
  // control instead of reading through null. The reference must last until the final read.
  platform::Ref<platform::Dictionary> empty = platform::Dictionary::make();
  if (section == nullptr) {
    section = empty.get();
  }
  VImage* iconBack = made(VImage::create(), cell);
  readIfPresent(iconBack, section, "iconBack");
  // The card is as large as its back picture, so that its column can
  // centre it.
  cell->setContentSize(iconBack->getContentSize());
  row->addSubitem(cell, cellIndex);
  VImage* icon = made(VImage::create(), cell);
  readIfPresent(icon, section, "icon");
  icon->loadImage(group.m_sPic.c_str());
  VLabelTTF* name = made(VLabelTTF::create(), cell);
  readIfPresent(name, section, "itemname");
  name->setCaption(group.m_sName, true);
  VRichText* desc = made(VRichText::create(), cell);
  readIfPresent(desc, section, "desc");
  desc->setClipped(false);
  desc->setCaption(group.m_sDesc);
  VImage* priceBack = made(VImage::create(), cell);
  readIfPresent(priceBack, section, "priceBack");
  VLabelBMFont* price = made(VLabelBMFont::create(), priceBack);
  readIfPresent(price, section, "price");
  char text[32];
  // The price is held in hundredths: 699 becomes "$6.99". The card group has no price of its own,
  // so its label is left empty.
  std::snprintf(text, sizeof text, "$%.2f", group.m_nPrice / 100.0);
  price->setCaption(isCard ? "" : text);
  price->setScale(kPriceScale);
  for (VControl* part :
       {static_cast<VControl*>(iconBack), static_cast<VControl*>(icon), static_cast<VControl*>(name),
        static_cast<VControl*>(desc), static_cast<VControl*>(priceBack), static_cast<VControl*>(price)}) {
    // These parts are for display only and must not take a tap meant for the buy button.
    part->setCanTouch(false);
  }
  VButton* action = nullptr;
  if (isCard) {
    // The card group has no catalogue entry for the chooser to look up, so its button calls
    // payWithZEBCard directly instead of going through onBtnBuyPayItemClick.
    action = VButton::create(WPayChannel::shared(), &WPayChannel::payWithZEBCard);
    readIfPresent(action, section, "btnBuyZEB");
  } else {
    action = VButton::create(this, &WShop::onBtnBuyPayItemClick);
    readIfPresent(action, section, "btnBuy");
  }
  cell->addChild(action);
  return action;
}

// Puts a single message row in place of the cards. Loading and bad data have their own texts; any
// other state, including loaded without a card to show, gets the general failure text.
void WShop::addEmptyRow() {
  VListItem* row = VListItem::create();
  row->setContentSize(platform::Size{m_pList->getContentSize().width, m_pList->getItemHeight()});
  const char* text = kFailedText;
  int state = ShopAPI::singleton()->m_nLoadState;
  if (state == ShopAPI::kLoading) {
    text = kLoadingText;
  } else if (state == ShopAPI::kBadData) {
    text = kBadDataText;
  }
  VLabelTTF* label = VLabelTTF::create(text, "", kEmptyRowFontSize);
  label->setAlignment(0);
  label->setPosition(kEmptyRowTextAt);
  row->addChild(label);
  m_pList->addChild(row, 0, 0);
}

// Passing false keeps a failed load from setting off another request from here.
void WShop::refreshAfterLoad() { buildGoodsList(false); }

// The countdown advances with each visit, ahead of the window's own, so a caption it changes is
// already in place for that pass.
void WShop::visit() {
  tickCountdown();
  VWindow::visit();
}
