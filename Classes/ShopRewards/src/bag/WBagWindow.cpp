// The bag's list: one cell a record, usable items first, each with its
// picture, name, count, description and use button.
#include <algorithm>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "Platform/core/Log.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/rewards/WLottery.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

// Both keys name sections of m_pItemObj; the cell is restyled by reading one or the other.
constexpr const char* kCell = "wBar";
constexpr const char* kCellHighlight = "wBarHighlight";

}  // namespace

// Sorts m_items itself and then rebuilds every row, so a cell's index is also its record's index
// until the records change.
void WBag::showItems() {
  // A record the bag does not list (added or changed singly) goes last and
  // is not drawn; usable ones lead the rest.
  auto listedEnd =
      std::stable_partition(m_items.begin(), m_items.end(), [this](const CLIENTITEM& item) { return isListed(item); });
  // The partitions are stable, so records keep their relative order within each group.
  std::stable_partition(m_items.begin(), listedEnd, [](const CLIENTITEM& item) { return canUseItem(&item); });
  auto listed = static_cast<std::size_t>(listedEnd - m_items.begin());
  m_pLvItems->clean();
  m_cells.clear();
  // At least one column, since the row arithmetic below divides by this.
  int columns = std::max(1, m_pLvItems->getColumnCount());
  platform::Size rowSize{m_pLvItems->getContentSize().width, m_pLvItems->getItemHeight()};
  VListItem* row = nullptr;
  std::vector<VControl*> navigation;
  for (std::size_t j = 0; j < listed; ++j) {
    int index = static_cast<int>(j);
    // A new row starts at each multiple of the column count: five records in two columns start
    // rows at 0, 2 and 4. The finished row's buttons are handed over for navigation before the
    // list is reused.
    if (index % columns == 0) {
      if (row != nullptr && VControl::AllowNavigate) {
        m_pLvItems->addNavigateItem(navigation);
      }
      navigation.clear();
      std::string rowImage = m_pLvItems->getItemImgName();
      row = rowImage.empty() ? VListItem::create() : VListItem::create(rowImage.c_str());
      row->resetImgSize(rowSize);
      row->setContentSize(rowSize);
      m_pLvItems->addChild(row, 0, index / columns);
    }
    addCell(row, m_items[j], index, navigation);
  }
  // The loop hands over a row only when the next one starts, so the last row is handed over here.
  if (row != nullptr && VControl::AllowNavigate) {
    m_pLvItems->addNavigateItem(navigation);
  }
  m_pLvItems->resize();
}

void WBag::addCell(VListItem* row, const CLIENTITEM& item, int index, std::vector<VControl*>& navigation) {
  platform::Dictionary* cellSection = m_pItemObj.get();
  VWindow* cell = VWindow::create();
  cell->readFromPlist(cellSection, kCell);
  VImage* icon = VImage::create();
  icon->readFromPlist(cellSection, "iconImage");
  std::optional<std::string> picture = checkedFormatOf(m_sItemPicFile, static_cast<int>(item.m_wIconId));
  // A pattern that cannot be formatted, a failed load or an empty texture leads to the picture for
  // icon id 0.
  if (!picture || !icon->loadImage(picture->c_str()) || icon->getTextureSize().width <= 0) {
    std::optional<std::string> fallback = checkedFormatOf(m_sItemPicFile, 0);
    if (fallback) {
      icon->loadImage(fallback->c_str());
    }
  }
  VLabelTTF* name = VLabelTTF::create();
  name->readFromPlist(cellSection, "itemname");
  name->setCaption(item.m_sName);
  VLabelTTF* count = VLabelTTF::create();
  count->readFromPlist(cellSection, "num");
  // The count text is looked up by index, so the index must match the item passed in.
  count->setCaption(getItemNumByidx(index));
  VRichText* desc = VRichText::create();
  desc->readFromPlist(cellSection, "desc");
  desc->setClipped(false);
  desc->setCaption(itemDescription(item.m_sName));
  for (VControl* part : std::initializer_list<VControl*>{icon, name, count, desc}) {
    cell->addChild(part);
  }
  bool usable = canUseItem(&item);
  // With navigation on, an unusable item gets a hidden button too, so that its cell has an entry
  // in the row's navigation list and can be highlighted.
  if (usable || VControl::AllowNavigate) {
    VButton* use = VButton::create(this, &WBag::onBtnUseClick);
    if (usable) {
      use->readFromPlist(cellSection, "btnUse");
    } else {
      use->setVisible(false);
    }
    // The tag leads the click and focus handlers back to the record and cell.
    use->setTag(index);
    if (VControl::AllowNavigate) {
      use->m_pfnOnFocusOn = VSenderCallback(this, &WBag::eventOnTv);
      use->m_pfnOnFocusOff = VSenderCallback(this, &WBag::eventOffTV);
    }
    cell->addChild(use);
    navigation.push_back(use);
  }
  row->addSubitem(cell, index);
  m_cells.emplace_back(cell);
}

void WBag::onBtnUseClick(VControl* sender, Point) {
  if (sender == nullptr) {
    return;
  }
  // With navigation on, a click may come from the hidden button of an unusable item, which must do
  // nothing.
  if (VControl::AllowNavigate && (!sender->isVisible() || !sender->isEnabled())) {
    return;
  }
  int index = sender->getTag();
  // The tag is checked against the present records, which may be fewer than when the cell was
  // drawn.
  if (index < 0 || index >= static_cast<int>(m_items.size())) {
    return;
  }
  const CLIENTITEM& item = m_items[static_cast<std::size_t>(index)];
  if (std::string(item.m_sName) == kLotteryCard) {
    if (WLottery* lottery = WLottery::shared()) {
      lottery->m_llCardItemId = item.m_nItemId;
      CommonLayout::singleton()->showLottery();
    }
  }
  Packets::CSUseItem use;
  use.m_nItemId = item.m_nItemId;
  NetManager::SendPacket(&use);
}

void WBag::highlightCell(VControl* sender, const char* key) {
  if (sender == nullptr) {
    return;
  }
  int tag = sender->getTag();
  int columns = std::max(1, m_pLvItems->getColumnCount());
  // Reverses the layout of showItems: with three columns, tag 7 is row 2, position 1.
  VListItem* row = dynamic_cast<VListItem*>(m_pLvItems->getChildByTag(tag / columns));
  VControl* cell = row != nullptr ? row->getSubitem(tag % columns) : nullptr;
  if (cell != nullptr) {
    // Only the cell's own settings are read again; its picture, texts and button are not rebuilt.
    cell->readFromPlist(m_pItemObj.get(), key);
  }
}

void WBag::eventOnTv(VControl* sender) { highlightCell(sender, kCellHighlight); }

void WBag::eventOffTV(VControl* sender) { highlightCell(sender, kCell); }

void WBag::onBtnCloseClick(VControl*, Point) { setVisible(false); }

void WBag::showBagItems() {
  setVisible(true);
  // setVisible skips the list when there is no player, so it is drawn here in that case as well.
  showItems();
}

std::string WBag::onItemClick(int index) const {
  if (index < 0 || index >= static_cast<int>(m_items.size())) {
    return "";
  }
  const CLIENTITEM& item = m_items[static_cast<std::size_t>(index)];
  // The name is wrapped in a gold colour tag and followed by the count text; a failed format gives
  // empty text.
  return checkedFormatOf("<C=$FFD700>%s</> %s", item.m_sName, getItemNumByidx(index)).value_or("");
}
