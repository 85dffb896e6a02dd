// The gift centre's window and its one list: the server's bags first, then
// the entries the layout configures, those that can be collected now before
// the others.
#include <algorithm>
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/core/Log.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/rewards/RewardRequests.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "ShopRewards/rewards/WLottery.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "ShopRewards/share/WTreasureBox.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// Filled in configuredRow with four ints in this order: threshold, amount, daily total, times
// left. Changing the number or order of the %d here means changing the snprintf arguments there as
// well.
constexpr const char* kReliefText = "当手气低于%d时，救济%d手气，每天免费%d次，今日剩余%d次";
constexpr const char* kShareReliefText =
    "       手气不足也可以继续玩游戏哦，点击领取按钮可马上获得2000手气值。\n\n       分享给好友，再得1000手气奖励！";
constexpr const char* kTaskText = "任务系统即将开放！";
// Both variants leave out the server's recommend bags in showGiftList; variant B also keeps the
// "bind" entry off the list in configuredRow.
constexpr int kNoRecommendVariantA = 3;
constexpr int kNoRecommendVariantB = 7;
// Put on the "play" row's button when a treasure box is ready. onBtnToPlayClick reads it back to
// choose between opening the box and entering a room.
constexpr int kPlayTagTreasureBox = 1;

Player* myself() { return PlayerManager::Singleton()->Myself(); }

std::string iconFile(const char* name) { return std::string(WGiftBagCentre::kIconFolder) + name; }

}  // namespace

// One list line while it is being built. The Refs keep its controls alive while showGiftList sorts
// the rows and until placeRows hands them to the list.
struct WGiftBagCentre::Row {
  Ref<VWindow> window;
  Ref<VButton> button;
  Ref<VRichText> text;
  Ref<VImage> icon;
  // "bag" plus the id for a server bag, such as "bag12", or the layout's func for a configured
  // entry. placeRows copies it to m_vListedKinds.
  std::string kind;
  // Set for a relief row that cannot be claimed now; showGiftList moves such rows behind the
  // others.
  bool later = false;
  // True once the button's look has been read from the layout, so that showGiftList does not put
  // the entry's btnstyle over it.
  bool looksSet = false;
};

bool WGiftBagCentre::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  // Called on VControl directly, because this class's own setVisible works with the close button
  // and the list, which buildControls has not created yet.
  VControl::setVisible(false);
  setFitScreen(true);
  setLayoutName(kNavigateLayout);
  buildControls();
  platform::Dictionary* boxes = boxesSection();
  // The flag goes up only when the section is there, so an init that runs without it leaves the
  // layout to be read by a later one.
  if (!s_bLayoutApplied && getSectionByKey(boxes, kSection) != nullptr) {
    s_bLayoutApplied = true;
    readFromPlist(boxes, kSection);
  }
  return true;
}

// Only the root and the list's back are attached here. The close button and the list join them in
// readFromPlist, once their own layout has been read.
void WGiftBagCentre::buildControls() {
  m_pRoot = VWindow::create();
  m_pListBack = VWindow::create();
  m_pList = VListView::create();
  m_pBtnClose = VButton::create(this, &WGiftBagCentre::onBtnCloseClick);
  addChild(m_pRoot.get());
  m_pRoot->addChild(m_pListBack.get());
}

void WGiftBagCentre::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  // Without the section the base has still read its part, but the list and the close button stay
  // unattached.
  if (section == nullptr) {
    return;
  }
  m_pRoot->readFromPlist(section, "back");
  m_pListBack->readFromPlist(section, "listBack");
  // These windows, like the title below, are created anew on each call and added to the root, so a
  // repeated read would stack another set on top of the first.
  for (const char* plain : {"wintop", "windowName"}) {
    VWindow* window = VWindow::create();
    window->readFromPlist(section, plain);
    m_pRoot->addChild(window);
  }
  // Over the title ribbon.
  if (section->dictionary("imgTitle") != nullptr) {
    VImage* title = VImage::create();
    title->readFromPlist(section, "imgTitle");
    m_pRoot->addChild(title);
  }
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pRoot->addChild(m_pBtnClose.get());
  m_pList->readFromPlist(section, "list");
  if (section->integer("boNoScrollbar") == 1) {
    m_pList->setScrollBarStyle(SCROLLBAR_NONE);
  }
  m_pListBack->addChild(m_pList.get());
}

void WGiftBagCentre::setVisible(bool visible) {
  // Taken before the base call changes it. The controls are registered only on the step from
  // hidden to shown, not when an already open window is shown again.
  bool wasVisible = isVisible();
  VPopupWnd::setVisible(visible);
  if (visible && !wasVisible && VControl::AllowNavigate) {
    if (VUIManager* layer = currentSceneControlLayer()) {
      layer->RegisterControl("closeGiftBag", m_pBtnClose.get());
      layer->RegisterControl("giftBagitem", m_pList.get());
      layer->useLayout(kNavigateLayout);
    }
  }
}

void WGiftBagCentre::visit() {
  if (isVisible()) {
    VPopupWnd::visit();
  }
}

void WGiftBagCentre::hide() { setVisible(false); }

void WGiftBagCentre::hideIfShown() {
  if (isVisible()) {
    setVisible(false);
  }
}

void WGiftBagCentre::onBtnCloseClick(VControl*, Point) { hide(); }

// --- the rows -------------------------------------------------------------------------------

void WGiftBagCentre::fillRow(Row& row, const std::string& name, const std::string& details) {
  // showGiftList must have set m_pItemSection before any row is built; it is used here without a
  // test.
  platform::Dictionary* item = m_pItemSection;
  row.window = VWindow::create();
  VLabelTTF* label = VLabelTTF::create();
  label->readFromPlist(item, "lbitemname");
  label->setCaption(name);
  // The label, back, text and icon of a row take no touches, which leaves the button as the part
  // that answers.
  label->setCanTouch(false);
  row.window->addChild(label);
  if (item->dictionary("detailsback") != nullptr) {
    VWindow* back = VWindow::create();
    back->readFromPlist(item, "detailsback");
    back->setCanTouch(false);
    row.window->addChild(back);
  }
  row.text = VRichText::create();
  row.text->readFromPlist(item, "lbHint");
  row.text->setClipped(false);
  row.text->setCanTouch(false);
  row.text->setCaption(details);
  row.window->addChild(row.text.get());
  // Created without a click handler or a look. serverRow and configuredRow set the handler, and
  // the look comes from them or from showGiftList.
  row.button = VButton::create();
  if (VControl::AllowNavigate) {
    row.button->m_pfnOnFocusOn = VSenderCallback(this, &WGiftBagCentre::eventOnTv);
    row.button->m_pfnOnFocusOff = VSenderCallback(this, &WGiftBagCentre::eventOffTV);
  }
  row.window->addChild(row.button.get());
  VWindow* iconBack = VWindow::create();
  iconBack->readFromPlist(item, "wGiftIconBack");
  iconBack->setCanTouch(false);
  row.window->addChild(iconBack);
  row.icon = VImage::create();
  row.icon->readFromPlist(item, "gifticon");
  row.icon->setCanTouch(false);
  row.window->addChild(row.icon.get());
}

// The bag's kind decides both handler and look: a buy bag leads to the shop, a recommend bag to
// the hall's games, and any other kind is picked directly. The window is filled first because the
// handler goes on the button fillRow creates.
void WGiftBagCentre::serverRow(const GIFTBAG& bag, Row& row) {
  fillRow(row, bag.name, bag.details);
  const char* looks = "btnpick";
  if (bag.kind == GIFTBAG::kKindBuy) {
    row.button->m_pfnTouchEnded = VTouchCallback(this, &WGiftBagCentre::onBtnToShopClick);
    looks = "btntobuy";
  } else if (bag.kind == GIFTBAG::kKindRecommend) {
    row.button->m_pfnTouchEnded = VTouchCallback(this, &WGiftBagCentre::onBtnRecommendClick);
    looks = "btngo";
  } else {
    row.button->m_pfnTouchEnded = VTouchCallback(this, &WGiftBagCentre::onBtnEXgiftClick);
  }
  row.button->readFromPlist(m_pItemSection, looks);
  // onBtnEXgiftClick gets nothing but the sender, so the tag is how it learns which bag to ask
  // for.
  row.button->setTag(bag.id);
  row.kind = "bag" + std::to_string(bag.id);
  row.looksSet = true;
}

// False when the entry is not listed.
bool WGiftBagCentre::configuredRow(platform::Dictionary* entry, Row& row) {
  // The tests that reject an entry all come before fillRow, so a rejected entry creates no
  // controls. They also establish what the branches further down rely on: a relief box,
  // leaderboard or login gift that is not null.
  std::string func = entry->string("func");
  row.kind = func;
  // Only the exact text "0" in boshow hides an entry. A "lott" entry is never listed, and "login"
  // is left out while auditing is set.
  if (entry->string("boshow") == "0" || func == "lott" || (func == "login" && UIConfig::auditing)) {
    return false;
  }
  WReliefMsgBox* relief = WReliefMsgBox::singleton();
  WLoginGift* loginGift = WLoginGift::shared();
  CommonLayout* common = CommonLayout::singleton();
  // A threshold of 0 means there is no relief to offer, since no gold amount from 0 upwards could
  // lie below it.
  if (func == "relief" && (relief == nullptr || relief->m_nThreshold == 0)) {
    return false;
  }
  if (func == "wkgold" || func == "wingold") {
    WLeaderboard* board = common->m_pLeaderboard.get();
    bool weekly = func == "wkgold";
    // Both prizes need the leaderboard and its word that this one can be picked now, so the row
    // goes at the next rebuild after that changes.
    if (!common->m_bHasLeaderboard || board == nullptr ||
        !(weekly ? board->canPickWkGift() : board->canPickWinGift())) {
      return false;
    }
  }
  if (func == "bind") {
    // Binding is offered only to a known player whose phone number is still empty, and only with
    // phone data present, outside variant B and without the new SDK.
    Player* me = myself();
    if (UIConfig::verType == kNoRecommendVariantB || UIConfig::newSdk || !m_bPhoneData || me == nullptr ||
        !me->m_sPhoneNum.empty()) {
      return false;
    }
  }
  // m_bGoodsLoaded goes up when WLoginGift has read its gift list, so the row cannot appear before
  // that answer.
  if (func == "login" && (loginGift == nullptr || !loginGift->m_bGoodsLoaded)) {
    return false;
  }
  fillRow(row, entry->string("giftname"), entry->string("details0"));
  VButton* button = row.button.get();
  if (func == "relief") {
    button->m_pfnTouchEnded = VTouchCallback(this, &WGiftBagCentre::onBtnReliefClick);
    char text[256];
    // With threshold 1000, amount 500, total 3 and 1 left, the row reads
    // "当手气低于1000时，救济500手气，每天免费3次，今日剩余1次". It replaces the details0 text fillRow put there.
    std::snprintf(text, sizeof text, kReliefText, relief->m_nThreshold, relief->m_nAmount, relief->m_btTotal,
                  relief->m_btLeft);
    row.text->setCaption(text);
    // Kept so that onBtnReliefClick can check the button's state at the click.
    m_pBtnRelief = button;
    row.icon->loadImage(iconFile("bag0.png").c_str());
    Player* me = myself();
    // The gold must be strictly below the threshold: with a threshold of 1000 and one claim left,
    // 999 can claim and 1000 cannot. With no player or no claims left the row stays listed, but
    // without its button and behind the rest.
    bool claimable = me != nullptr && me->m_User.m_nGold < relief->m_nThreshold && relief->m_btLeft > 0;
    button->setVisible(claimable);
    row.later = !claimable;
  } else if (func == "vip") {
    button->m_pfnTouchEnded = VTouchCallback(this, &WGiftBagCentre::onBtnVIPClick);
    row.icon->loadImage(iconFile("bag4.png").c_str());
  } else if (func == "play") {
    row.icon->loadImage(iconFile("bag4.png").c_str());
    button->m_pfnTouchEnded = VTouchCallback(this, &WGiftBagCentre::onBtnToPlayClick);
    WTreasureBox* box = WTreasureBox::shared();
    // No treasure box object is treated like a box in state kNoBox, which keeps the details0 text
    // and the button that leads to a room.
    std::uint8_t state = box != nullptr ? box->state() : static_cast<std::uint8_t>(WTreasureBox::kNoBox);
    if (state == WTreasureBox::kReady) {
      button->readFromPlist(m_pItemSection, "btnpick");
      // The tag turns the click from entering a room to opening the treasure box.
      button->setTag(kPlayTagTreasureBox);
      row.text->setCaption(entry->string("details1"));
      row.looksSet = true;
    } else if (state == WTreasureBox::kAllTaken) {
      row.text->setCaption(entry->string("details2"));
    }
  } else if (func == "wkgold" || func == "wingold") {
    bool weekly = func == "wkgold";
    button->m_pfnTouchEnded =
        VTouchCallback(this, weekly ? &WGiftBagCentre::onBtnWkgoldClick : &WGiftBagCentre::onBtnWingoldClick);
    WLeaderboard* board = common->m_pLeaderboard.get();
    int prize = weekly ? board->m_nWkGoldPickValue : board->m_nWinGoldPickValue;
    // details0 is a format from the layout that takes the prize as its one argument. If
    // checkedFormat returns no text, the row shows details0 as it stands.
    std::optional<std::string> text = checkedFormat(entry->string("details0"), {FormatArg(prize)});
    row.text->setCaption(text ? *text : entry->string("details0"));
  } else if (func == "task") {
    button->m_pfnTouchEnded = VTouchCallback(this, &WGiftBagCentre::onBtnToTaskClick);
    row.icon->loadImage(iconFile("bag3.png").c_str());
  } else if (func == "bind") {
    // The hall handles this click itself, so this window is not hidden by a handler of its own as
    // with the other configured rows.
    button->m_pfnTouchEnded = VTouchCallback(SceneHall::singleton(), &SceneHall::onBtnBindClick);
    row.icon->loadImage(iconFile("bag1.png").c_str());
  } else if (func == "login") {
    button->m_pfnTouchEnded = VTouchCallback(this, &WGiftBagCentre::onBtnLoginClick);
    row.icon->loadImage(iconFile("bag2.png").c_str());
    // After today's pick the row stays as a way to look at the gift, with its own button look and
    // details0. Before it, details1 is shown and the button takes the entry's btnstyle.
    if (loginGift->m_bPickedToday) {
      button->readFromPlist(m_pItemSection, "btnlook");
      row.text->setCaption(entry->string("details0"));
      row.looksSet = true;
    } else {
      row.text->setCaption(entry->string("details1"));
    }
  }
  return true;
}

// Rebuilds the whole list from the current state, so it can be called after any change; WLoginGift
// does so when a query says today's gift is taken and after a pick.
void WGiftBagCentre::showGiftList() {
  platform::Dictionary* section = getSectionByKey(boxesSection(), kSection);
  platform::Dictionary* listSection = getSectionByKey(section, "list");
  platform::Dictionary* item = getSectionByKey(listSection, "item");
  // Checked before anything is cleared, so the rows already shown survive when the layout has no
  // item section.
  if (item == nullptr) {
    return;
  }
  m_pItemSection = item;
  int entries = static_cast<int>(listSection->integer("itemcount"));
  // Read before clean() so that the selection can be restored on the new rows; a negative index,
  // for no selection, becomes 0.
  int index = std::max(m_pList->getItemIndex(), 0);
  m_pList->clean();
  // The old relief button belongs to the rows just removed, and the new list may have no relief
  // row to replace it.
  m_pBtnRelief.reset();
  std::vector<Row> now;
  std::vector<Row> later;
  // One counter runs over both sources. With 2 server bags and 3 entries, i = 0 and 1 are bags,
  // and i = 2, 3 and 4 are the layout's gift0, gift1 and gift2.
  for (int i = 0; i < m_nServerBags + entries; ++i) {
    Row row;
    if (i < m_nServerBags) {
      if (i >= static_cast<int>(m_vGiftBags.size())) {
        break;
      }
      const GIFTBAG& bag = m_vGiftBags[static_cast<std::size_t>(i)];
      if (bag.kind == GIFTBAG::kKindRecommend &&
          (UIConfig::verType == kNoRecommendVariantA || UIConfig::verType == kNoRecommendVariantB)) {
        continue;
      }
      serverRow(bag, row);
    } else {
      std::string name = "gift" + std::to_string(i - m_nServerBags);
      platform::Dictionary* entry = item->dictionary(name.c_str());
      if (entry == nullptr || !configuredRow(entry, row)) {
        continue;
      }
      if (!row.looksSet) {
        row.button->readFromPlist(item, entry->string("btnstyle").c_str());
      }
    }
    (row.later ? later : now).push_back(std::move(row));
  }
  // Each group keeps its own order. If gift0 is a relief row that cannot be claimed and gift1 is
  // vip, the list shows vip, then relief.
  for (Row& row : later) {
    now.push_back(std::move(row));
  }
  placeRows(now);
  // The new list may be shorter than the old one. A saved index of 4 with 3 columns becomes 2; an
  // empty list counts as one column, which gives 0.
  int columns = std::max(m_pList->getColumnCount(), 1);
  if (index >= columns) {
    index = columns - 1;
  }
  // The list may be rebuilt while the window is hidden, and must not take the focus from what is
  // on screen then.
  if (VControl::AllowNavigate && isVisible()) {
    m_pList->setFocus();
  }
  m_pList->setItemIndex(index, VControl::AllowNavigate && isVisible());
}

// Runs after the sorting, because backgrounds and button numbers depend on a row's final place.
void WGiftBagCentre::placeRows(std::vector<Row>& rows) {
  m_vListedKinds.clear();
  bool alternate = m_pItemSection->dictionary("itemback1") != nullptr;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    Row& row = rows[k];
    VListItem* listItem = VListItem::create();
    m_pList->addChild(listItem);
    m_pList->addNavigateItem({row.button.get()});
    // readRowBack uses this number to find the list item again, so it has to match the order in
    // which the items are added.
    row.button->setUserValue(static_cast<int>(k));
    listItem->addSubitem(row.window.get(), 0);
    // If the layout has itemback1, rows 0, 2, 4 take it and rows 1, 3, 5 take itemback; otherwise
    // all take itemback.
    const char* back = alternate && k % 2 == 0 ? "itemback1" : "itemback";
    row.window->readFromPlist(m_pItemSection, back);
    m_vListedKinds.push_back(row.kind);
  }
}

void WGiftBagCentre::eventOnTv(VControl* control) { readRowBack(control, "itembackHighlight"); }

void WGiftBagCentre::eventOffTV(VControl* control) { readRowBack(control, "itemback"); }

// The focused button's row takes the background named by key.
void WGiftBagCentre::readRowBack(VControl* control, const char* key) {
  if (control == nullptr || m_pItemSection == nullptr) {
    return;
  }
  // The position placeRows stored on the button. It is checked against the list's current count
  // before it is used to index the children.
  int index = control->getUserValue();
  if (index < 0 || index >= m_pList->getCount()) {
    return;
  }
  auto* item = dynamic_cast<VListItem*>(m_pList->getChildren()[static_cast<std::size_t>(index)].get());
  // Subitem 0 is the row's window, as placeRows added it; a child that is no VListItem leaves
  // everything unchanged.
  if (VControl* cell = item != nullptr ? item->getSubitem(0) : nullptr) {
    cell->readFromPlist(m_pItemSection, key);
  }
}

// --- the buttons ------------------------------------------------------------------------------

void WGiftBagCentre::onBtnEXgiftClick(VControl* sender, Point) {
  if (sender == nullptr) {
    return;
  }
  int bagId = sender->getTag();
  httpRequest(kOpPick, true, bagId);
  // The pending count falls at the click, without waiting for the answer, and once per bag. With 3
  // pending, two clicks on bag 12 send two requests but leave 2 pending.
  if (std::find(m_vPickedIds.begin(), m_vPickedIds.end(), bagId) == m_vPickedIds.end()) {
    m_nPendingBags -= 1;
    m_vPickedIds.push_back(bagId);
  }
}

void WGiftBagCentre::onBtnToShopClick(VControl*, Point) {
  hideIfShown();
  CommonLayout::singleton()->onBtnShopClick(nullptr, Point{});
}

void WGiftBagCentre::onBtnRecommendClick(VControl*, Point) {
  hideIfShown();
  SceneHall* hall = SceneHall::singleton();
  // The games window is opened only if it is not already showing.
  if (hall != nullptr && (hall->moreGames() == nullptr || !hall->moreGames()->isVisible())) {
    hall->onbtnGameClick(nullptr, Point{});
  }
}

void WGiftBagCentre::onBtnReliefClick(VControl*, Point) {
  // configuredRow hides the button when relief cannot be claimed, so a click that still arrives
  // here then sends nothing.
  if (!m_pBtnRelief || !m_pBtnRelief->isVisible() || !m_pBtnRelief->isEnabled()) {
    return;
  }
  hideIfShown();
  WReliefMsgBox* relief = WReliefMsgBox::singleton();
  // With sharing open the player gets the share message instead, and the claim is not sent from
  // this handler.
  if (relief != nullptr && relief->m_bShareOpen) {
    relief->showReliefMsg(kShareReliefText, false, false, false);
    return;
  }
  WReliefMsgBox::sendClaim();
}

void WGiftBagCentre::onBtnVIPClick(VControl*, Point) {
  hideIfShown();
  CommonLayout::singleton()->onBtnShopClick(nullptr, Point{});
}

void WGiftBagCentre::onBtnToPlayClick(VControl* sender, Point) {
  hideIfShown();
  // The tag was set when the list was built; the box is fetched again and tested, as it may be
  // gone by now.
  if (sender != nullptr && sender->getTag() == kPlayTagTreasureBox) {
    if (WTreasureBox* box = WTreasureBox::shared()) {
      box->setVisible(true);
    }
    return;
  }
  SceneHall* hall = SceneHall::singleton();
  if (hall != nullptr && hall->roomList() != nullptr) {
    hall->roomList()->autoEnterRoom();
  }
}

void WGiftBagCentre::onBtnLottClick(VControl*, Point) {
  hideIfShown();
  CommonLayout* common = CommonLayout::singleton();
  if (!common->m_pLottery) {
    return;
  }
  // The card's item id is looked up in the bag before the lottery is shown.
  common->m_pLottery->m_llCardItemId = WBag::singleton()->getItemId(WLottery::kCardItemName);
  common->showLottery();
}

void WGiftBagCentre::onBtnWkgoldClick(VControl*, Point) {
  hideIfShown();
  // The list was built earlier, so the leaderboard is fetched and tested again here.
  if (WLeaderboard* board = CommonLayout::singleton()->m_pLeaderboard.get()) {
    board->pickGift("gwkgold");
  }
}

void WGiftBagCentre::onBtnWingoldClick(VControl*, Point) {
  hideIfShown();
  if (WLeaderboard* board = CommonLayout::singleton()->m_pLeaderboard.get()) {
    board->pickGift("gwingold");
  }
}

void WGiftBagCentre::onBtnToTaskClick(VControl*, Point) {
  hideIfShown();
  CommonLayout* common = CommonLayout::singleton();
  setZOrder(common->m_pMsgBox->getZOrder() - kTaskBelowMsgBox);
  // The task row only announces that tasks are coming; the answer to the box goes to
  // onMsgBoxResult.
  common->m_pMsgBox->showMsg(kTaskText, true, false, this, &WGiftBagCentre::onMsgBoxResult);
}

void WGiftBagCentre::onBtnLoginClick(VControl*, Point) {
  hideIfShown();
  // This opens the login gift's window. The gift itself is requested there, by its pick button or
  // today's cell.
  if (WLoginGift* gift = WLoginGift::shared()) {
    gift->show();
  }
}
