/*
 * Turns the gift records of the server into rows of buttons, and a touched button into a send
 * request or a top-up offer. setPlayer asks for the list while none is held; setGiftItemVec stores
 * the answer and raises m_bRefresh, and the next visit of the visible window rebuilds the buttons.
 * Each button carries its index into m_vecGifts, which onbtnItem checks before use. onbtnItem
 * leaves its result in m_nRemaining and m_nLastGift, which QuickPay reads, either at once or after
 * the message box is answered.
 */
#include "GAME/widgets/WGameGift.h"

#include "GAME/seat/GamePlayer.h"

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/CheckedFormat.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/richtext/RichTextMarkup.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kSection = "WGameGift";
constexpr int kTenThousand = 10000;
constexpr int kHundredMillion = 100000000;
constexpr int kFenPerYuan = 100;
constexpr const char* kOwnGift = "不能送给自己礼物，点击其他玩家赠送！";
constexpr const char* kAskBelowMinimum = "购买该礼物后，您的手气值不足以在本房间继续游戏，确定要购买吗？";
constexpr const char* kTopUpTitle = "您当前手气不足以给Ta送礼物";
// The arguments must come in this order: whole yuan for %d, then the formatted gold for %s.
constexpr const char* kTopUpText = "为您推荐价值<C=$00FCFF>%d元</>的超值礼包立即送给Ta礼物,内含<C=$00FCFF>%s</>手气值";
constexpr const char* kNoGold = "您的手气不足，不能送她<C=$0000FF>%s</>，请充值。";

// Roses come in bunches whose pictures carry the count.
std::string iconKeyOf(const WGameGift::Gift& gift) {
  // Names are compared whole, so only these two bunches get a suffix: icon "a" with the 99 name
  // gives "a99", and any other gift keeps its key unchanged.
  if (gift.name == "玫瑰99朵") {
    return gift.icon + "99";
  }
  if (gift.name == "玫瑰999朵") {
    return gift.icon + "999";
  }
  return gift.icon;
}

// An icon key names a picture of the gift folder, nothing outside it.
bool isPlainName(const std::string& key) {
  // The key is put into the m_sIconPath pattern, so both kinds of slash are refused here as well
  // as what isSafeRelativePath rejects.
  return !key.empty() && key.find('/') == std::string::npos && key.find('\\') == std::string::npos &&
         platform::FileUtils::isSafeRelativePath(key);
}

// N is deduced from the packet field, so the copy always fits: snprintf cuts at N - 1 bytes and
// adds the terminator. The limit counts GBK bytes, not characters.
template <std::size_t N>
void copyGbk(char (&out)[N], const std::string& utf8) {
  std::string gbk = u2g(utf8);
  std::snprintf(out, N, "%s", gbk.c_str());
}

WMsgBox* messageBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

}  // namespace

std::string formatMoneyW(int amount) {
  char text[32];
  if (amount < kTenThousand) {
    std::snprintf(text, sizeof text, "%d", amount);
  } else if (amount < kHundredMillion) {
    // The division is done in float to keep the fraction, and one decimal is rounded: 19999 shows
    // as "2.0W". Negative amounts pass the first test and print as plain digits.
    std::snprintf(text, sizeof text, "%.1fW", static_cast<double>(static_cast<float>(amount) / kTenThousand));
  } else {
    std::snprintf(text, sizeof text, "%.1f亿", static_cast<double>(static_cast<float>(amount) / kHundredMillion));
  }
  return text;
}

WGameGift* WGameGift::singleton() {
  // The static Ref keeps the autoreleased window alive between calls and after it leaves its
  // parent.
  static platform::Ref<WGameGift> gift = platform::Ref<WGameGift>(platform::createAutoreleased<WGameGift>());
  return gift.get();
}

bool WGameGift::init() {
  if (!VWindow::init()) {
    return false;
  }
  setLayoutKey(kSection);
  m_pList = VListView::create();
  addChild(m_pList.get());
  // The touch-began callback sets the direction in m_nScroll and the button's own callback clears
  // it; in between, each visit moves the list one step.
  m_pBtnPrev = VButton::create(this, &WGameGift::onScrollEnded);
  m_pBtnPrev->m_pfnTouchBegan = VTouchCallback(this, &WGameGift::onScrollBegan);
  addChild(m_pBtnPrev.get());
  m_pBtnNext = VButton::create(this, &WGameGift::onScrollEnded);
  m_pBtnNext->m_pfnTouchBegan = VTouchCallback(this, &WGameGift::onScrollBegan);
  addChild(m_pBtnNext.get());
  m_pNotice = VWindow::create();
  m_pNotice->setVisible(false);
  addChild(m_pNotice.get());
  // This must come after the controls are created, because readFromPlist uses them without
  // checking.
  readFromPlist(
      UIConfig::sharedDict() != nullptr ? UIConfig::sharedDict()->dictionary(CommonLayout::kBoxesSection) : nullptr,
      kSection);
  return true;
}

void WGameGift::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  // Both dictionaries are kept because addGiftButton reads them again at each rebuild. Without a
  // section they stay unset, and updateListGift then leaves the list empty.
  m_pSection = platform::Ref<platform::Dictionary>(section);
  m_pList->readFromPlist(section, "listGift");
  m_pBtnPrev->readFromPlist(section, "btnPrev");
  m_pBtnNext->readFromPlist(section, "btnNext");
  m_pNotice->readFromPlist(section, "WGameGiftNotice");
  m_pItemDict = platform::Ref<platform::Dictionary>(section->dictionary("itemGift"));
  m_sIconPath = section->string("strIconPath");
}

void WGameGift::setRoot(VWindow* root) {
  // Only the first root takes the window; later calls do nothing while it has a parent.
  if (root != nullptr && getParent() == nullptr) {
    root->addChild(this);
  }
}

void WGameGift::setPlayer(GamePlayer* player) {
  if (player == nullptr) {
    return;
  }
  std::string nickname = player->m_User.m_sNickName;
  // Stored before the nickname test, so another player object with the same name still becomes the
  // receiver.
  m_pPlayer = player;
  if (nickname == m_sNickName) {
    return;
  }
  m_pNotice->setVisible(false);
  m_sNickName = nickname;
  // The list does not depend on the player shown, so once gifts are held a change of player sends
  // no new request.
  if (m_vecGifts.empty()) {
    getGiftList(m_sNickName.c_str(), true);
  }
}

void WGameGift::getGiftList(const char* name, bool force) {
  if (!m_vecGifts.empty() && !force) {
    return;
  }
  Packets::CSQuestGiftList request;
  copyGbk(request.m_sName, name != nullptr ? name : "");
  NetManager::SendPacket(&request);
}

void WGameGift::setGiftItemVec(const GIFTITEM* items, int count) {
  // The new list replaces the old one whole; a null array just empties it. Hidden entries are
  // skipped, so indexes here can differ from the server's: with entry 1 of 0, 1, 2 hidden, entry 2
  // is kept at index 1.
  m_vecGifts.clear();
  for (int i = 0; items != nullptr && i < count; ++i) {
    if (items[i].m_btHidden != 0) {
      continue;
    }
    m_vecGifts.push_back(Gift{items[i].m_sIcon, items[i].m_sName, items[i].m_nPrice, items[i].m_nCharm});
  }
  // The buttons are not touched here. The flag survives while the window is hidden, since visit
  // returns early then.
  m_bRefresh = true;
}

void WGameGift::visit() {
  if (!isVisible()) {
    return;
  }
  VWindow::visit();
  scrollList();
  // Rebuilding after VWindow::visit keeps the children from being replaced while the base class is
  // working through them.
  if (m_bRefresh) {
    m_bRefresh = false;
    updateListGift();
  }
}

void WGameGift::onScrollBegan(VControl* sender, platform::Point) {
  m_nScroll = sender == m_pBtnPrev.get() ? kScrollPrevious : kScrollNext;
}

void WGameGift::onScrollEnded(VControl*, platform::Point) { m_nScroll = kScrollNone; }

void WGameGift::scrollList() {
  float offset = m_pList->getScrollOffset();
  if (m_nScroll == kScrollPrevious) {
    offset = std::max(0.0F, offset - kScrollStep);
  } else if (m_nScroll == kScrollNext) {
    offset += kScrollStep;
  }
  // The list scrolls sideways, so the item "height" is its extent along the scroll direction. With
  // 10 rows of 80 and a width of 300 the total is 800 and the largest offset 500: a step from 495
  // gives 505, is cut to 500, and the next button hides because 300 is not above 300.
  float itemWidth = m_pList->getItemHeight();
  float total = itemWidth * static_cast<float>(m_pList->getCount());
  float width = m_pList->getContentSize().width;
  offset = std::min(offset, std::max(0.0F, total - width));
  // With no button held the offset is not written back, so the list's own position stands and only
  // the buttons' visibility is updated.
  if (m_nScroll != kScrollNone) {
    m_pList->setScrollOffset(offset);
  }
  m_pBtnPrev->setVisible(offset > 0);
  m_pBtnNext->setVisible(total - offset > width);
}

std::string WGameGift::iconFileOf(const Gift& gift) const {
  std::string key = iconKeyOf(gift);
  if (!isPlainName(key)) {
    platform::Log::write("gift: icon key \"%s\" is not a plain name, no picture", key.c_str());
    return {};
  }
  // m_sIconPath is a format taking the key. If it does not fit, the result is empty and
  // addGiftButton loads no picture.
  return checkedFormatOf(m_sIconPath, key).value_or(std::string());
}

void WGameGift::updateListGift() {
  m_pList->clean();
  if (!m_pSection || !m_pItemDict) {
    return;
  }
  // At least one column, or the remainder below would divide by zero. With 4 columns, gifts 0, 4
  // and 8 each open a new row.
  int columns = std::max(1, m_pList->getColumnCount());
  VListItem* row = nullptr;
  for (std::size_t i = 0; i < m_vecGifts.size(); ++i) {
    if (row == nullptr || static_cast<int>(i) % columns == 0) {
      row = VListItem::create();
      m_pList->addChild(row);
    }
    addGiftButton(row, static_cast<int>(i));
  }
  m_pList->resize();
}

void WGameGift::addGiftButton(VControl* row, int index) {
  const Gift& gift = m_vecGifts[static_cast<std::size_t>(index)];
  VButton* button = VButton::create(this, &WGameGift::onbtnItem);
  button->readFromPlist(m_pSection.get(), "itemGift");
  // onbtnItem reads this index back to find the gift.
  button->setUserValue(index);
  VImage* icon = VImage::create();
  icon->readFromPlist(m_pItemDict.get(), "imgIcon");
  std::string file = iconFileOf(gift);
  if (!file.empty()) {
    icon->loadImage(file.c_str());
  }
  VImage* gold = VImage::create();
  gold->readFromPlist(m_pItemDict.get(), "imgGold");
  VLabelTTF* price = VLabelTTF::create();
  price->readFromPlist(m_pItemDict.get(), "lbPrice");
  price->setCaption(formatMoneyW(gift.price));
  for (VControl* part : {static_cast<VControl*>(icon), static_cast<VControl*>(gold), static_cast<VControl*>(price)}) {
    // The parts lie on top of the button and must not take the touch meant for it.
    part->setCanTouch(false);
    button->addChild(part);
  }
  static_cast<VListItem*>(row)->addSubitem(button, 0);
}

int WGameGift::roomMinimumGold() const { return table::roomMinimumGold(); }

void WGameGift::onbtnItem(VControl* item, platform::Point) {
  // A null item becomes -1 and fails the range check. The upper bound matters too, since a shorter
  // list may have arrived before the old buttons were replaced.
  int index = item != nullptr ? item->getUserValue() : -1;
  if (index < 0 || index >= static_cast<int>(m_vecGifts.size())) {
    platform::Log::write("礼券兑换id有误！id=%d", index);
    return;
  }
  m_nLastGift = index;
  Player* me = PlayerManager::Singleton()->Myself();
  GamePlayer* receiver = m_pPlayer.get();
  if (me == nullptr || receiver == nullptr) {
    return;
  }
  if (receiver == me) {
    messageBox()->showMsg(kOwnGift, true, false);
    return;
  }
  const Gift& gift = m_vecGifts[static_cast<std::size_t>(index)];
  // With 5000 gold and a room minimum of 1000, a price of 3000 leaves 2000 and is sent, 4500
  // leaves 500 and asks first, and 6000 leaves -1000 and goes straight to the top-up.
  m_nRemaining = me->m_User.m_nGold - gift.price;
  if (m_nRemaining < 0) {
    QuickPay();
  } else if (m_nRemaining < roomMinimumGold()) {
    messageBox()->showMsg(kAskBelowMinimum, true, true, this, &WGameGift::CommonLayOutCallBack);
  } else {
    Packets::CSSendGift request;
    copyGbk(request.m_sGift, gift.name);
    copyGbk(request.m_sNickName, m_sNickName);
    NetManager::SendPacket(&request);
  }
}

void WGameGift::CommonLayOutCallBack(VControl*) {
  if (messageBox()->getModalResult() == WMsgBox::kResultOk) {
    QuickPay();
  }
}

void WGameGift::QuickPay() {
  // Turns what would remain into the shortfall against the room minimum: 500 left with a minimum
  // of 1000 becomes -500, so goods for 500 are sought. The member itself changes, so each call
  // needs a fresh value from onbtnItem.
  m_nRemaining -= roomMinimumGold();
  table::TopUpGoods goods;
  if (UIConfig::useQuickPay && table::findGiftTopUp(-m_nRemaining, &goods)) {
    // Whole yuan only: 650 fen shows as 6.
    std::string text =
        checkedFormatOf(kTopUpText, goods.priceFen / kFenPerYuan, formatMoneyW(goods.gold)).value_or(std::string());
    table::showQuickPayBox(kTopUpTitle, text, goods.picture);
    return;
  }
  // The index is checked again because the list may have been replaced while the message box was
  // open.
  std::string name = m_nLastGift >= 0 && m_nLastGift < static_cast<int>(m_vecGifts.size())
                         ? m_vecGifts[static_cast<std::size_t>(m_nLastGift)].name
                         : std::string();
  // kNoGold carries markup of its own, so the gift name is neutralised to keep it from adding
  // more.
  std::string text = checkedFormatOf(kNoGold, neutraliseMarkup(name)).value_or(std::string());
  messageBox()->showMsg(text.c_str(), true, true, this, &WGameGift::onNoGoldAnswer);
}

void WGameGift::onNoGoldAnswer(VControl*) {
  if (messageBox()->getModalResult() == WMsgBox::kResultOk) {
    table::openShop();
  }
}
