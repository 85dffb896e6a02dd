/*
 * Collects the recipient's name, phone number and address for one prize, without checking or
 * sending them itself. The exchange opens it with showFor, which stores the item id and names the
 * prize; OK is passed back to the exchange, which reads the edit boxes and the id, and either sets
 * a hint or sends the order. The controls are built in init, and the other methods use them
 * unchecked, so init must have succeeded first.
 */
#include "ShopRewards/shop/WExchangeOrder.h"

#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ShopRewards/shop/WExchange.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr int kNumericKeyboard = 1;
constexpr const char* kPrizeFormat = "兑换奖品：%s";

}  // namespace

WExchangeOrder* WExchangeOrder::create(WExchange* owner) {
  WExchangeOrder* order = platform::createAutoreleased<WExchangeOrder>();
  if (order != nullptr) {
    // A weak reference, as the exchange owns the form; an OK after the exchange is gone does
    // nothing.
    order->m_pOwner = owner;
  }
  return order;
}

WExchangeOrder::WExchangeOrder() = default;

WExchangeOrder::~WExchangeOrder() = default;

bool WExchangeOrder::init() {
  if (!VWindow::init()) {
    return false;
  }
  buildControls();
  // The qualified call hides only the form itself and bypasses the override below, which also
  // passes the change on to the edit boxes.
  VControl::setVisible(false);
  return true;
}

// Adds the box to m_pBack, which must already exist. The caller stores the returned pointer in a
// Ref of its own.
VEditBox* WExchangeOrder::makeField(const char* placeHolder, int length, bool numeric) {
  VEditBox* box = VEditBox::create(nullptr);
  box->setPlaceHolder(placeHolder);
  box->setMaxLength(length);
  if (numeric) {
    box->setKeyboardType(kNumericKeyboard);
  }
  m_pBack->addChild(box);
  return box;
}

void WExchangeOrder::buildControls() {
  m_pBack = VWindow::create();
  addChild(m_pBack.get());
  m_pImgTitle = VImage::create();
  m_pLbPrize = VLabelTTF::create();
  m_pImgForm = VImage::create();
  m_pLbHint = VLabelTTF::create();
  for (VControl* part :
       std::initializer_list<VControl*>{m_pImgTitle.get(), m_pLbPrize.get(), m_pImgForm.get(), m_pLbHint.get()}) {
    // Pictures and labels take no touches, so the form image cannot catch those meant for the edit
    // boxes lying over it.
    part->setCanTouch(false);
    m_pBack->addChild(part);
  }
  m_pEdName = makeField("请输入收货人姓名", kNameLength, false);
  m_pEdPhone = makeField("请输入手机号码", kPhoneLength, true);
  m_pEdAddress = makeField("请输入收货地址", kAddressLength, false);
  m_pBtnOk = VButton::create(this, &WExchangeOrder::onBtnOkClick);
  m_pBtnClose = VButton::create(this, &WExchangeOrder::onBtnCloseClick);
  m_pBack->addChild(m_pBtnOk.get());
  m_pBack->addChild(m_pBtnClose.get());
}

void WExchangeOrder::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  platform::Dictionary* back = section != nullptr ? section->dictionary("wBack") : nullptr;
  // Without a "wBack" part none of the inner controls is configured; a missing section ends up
  // here as well.
  if (back == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "wBack");
  m_pImgTitle->readFromPlist(back, "imgTitle");
  m_pLbPrize->readFromPlist(back, "lbPrize");
  m_pImgForm->readFromPlist(back, "imgForm");
  m_pEdName->readFromPlist(back, "edName");
  m_pEdPhone->readFromPlist(back, "edPhone");
  m_pEdAddress->readFromPlist(back, "edAddress");
  m_pLbHint->readFromPlist(back, "lbHint");
  m_pBtnOk->readFromPlist(back, "btnOk");
  m_pBtnClose->readFromPlist(back, "btnClose");
}

void WExchangeOrder::setVisible(bool visible) {
  VWindow::setVisible(visible);
  // The native text fields follow the form.
  for (VEditBox* box : {m_pEdName.get(), m_pEdPhone.get(), m_pEdAddress.get()}) {
    box->setVisible(visible, false);
  }
}

// Typed text is left alone, so a player ordering a second prize need not enter the address again.
// Only the item id, the prize line and the hint change.
void WExchangeOrder::showFor(int itemId, const std::string& prizeName) {
  m_nItemId = itemId;
  // If the format cannot be applied, the bare prize name is shown.
  m_pLbPrize->setCaption(checkedFormatOf(kPrizeFormat, prizeName).value_or(prizeName));
  showHint("");
  // The current scene is looked up at every opening, because it may have changed since the form
  // was built. Without a scene the boxes keep the top node they had.
  if (GameScene* scene = SceneManager::singleton()->scene()) {
    for (VEditBox* box : {m_pEdName.get(), m_pEdPhone.get(), m_pEdAddress.get()}) {
      box->setTopNode(scene);
    }
  }
  setVisible(true);
}

void WExchangeOrder::showHint(const std::string& text) { m_pLbHint->setCaption(text); }

const std::string& WExchangeOrder::hintText() const { return m_pLbHint->getCaption(); }

const std::string& WExchangeOrder::prizeText() const { return m_pLbPrize->getCaption(); }

// The form stays open here; the exchange closes it once the order has succeeded.
void WExchangeOrder::onBtnOkClick(VControl* sender, Point at) {
  if (WExchange* owner = m_pOwner.get()) {
    owner->onBtnOkOrder(sender, at);
  }
}

void WExchangeOrder::onBtnCloseClick(VControl*, Point) { setVisible(false); }
