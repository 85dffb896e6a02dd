// The login gift's layout and its seven day cells, rebuilt at every showing.
#include <algorithm>
#include <cstdio>

#include "Lobby/hall/LayoutAnimation.h"
#include "Platform/core/Log.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

// The number is 0 for a day already collected and 1 for a day that is not.
constexpr const char* kCellPicture = "pic/iphone/common/wLoginGift/imgDay%d.png";
constexpr const char* kDayNamePicture = "pic/iphone/common/wLoginGift/%d.png";
// The number is 1 when the gold is above kLargeGoldAbove and 0 otherwise: 4000 gives giftimg0.png,
// 4001 gives giftimg1.png.
constexpr const char* kGoldPicture = "pic/iphone/common/wLoginGift/giftimg%d.png";
constexpr const char* kItemPicture = "pic/iphone/common/Items/%d.png";
constexpr int kLargeGoldAbove = 4000;
// An item with windex 20053 is drawn with picture 2071.png; for other items the windex itself is
// the picture number.
constexpr int kItemWithOwnPicture = 20053;
constexpr int kItemPictureOfIt = 2071;
constexpr int kDayNameDepth = 20;
constexpr float kHintShift = 5;
constexpr float kCheckScale = 1.2f;
constexpr platform::Color3B kTodayAmount{143, 62, 30};

// The format must take exactly one int. A result longer than 127 characters is cut, not overrun.
std::string formatted(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Only the horizontal anchor changes; the vertical anchor and position stay as the layout set
// them. In a width of 100 the node's middle lands on x 50.
void centreHorizontally(platform::Node* node, float width) {
  node->setAnchorPoint(Point{0.5f, node->getAnchorPoint().y});
  node->setPosition(Point{width / 2, node->getPositionY()});
}

}  // namespace

// Needs exactly kDays gifts, because buildCells indexes m_vGoods once per day; with any other
// count the window is hidden. The buttons are read on each call, the fixed parts only on the
// first, and the list is emptied and filled again each time.
void WLoginGift::readFromPlist(platform::Dictionary* dict, const char* key) {
  if (m_vGoods.size() != kDays) {
    setVisible(false);
    return;
  }
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBtnPick->readFromPlist(section, "btnPick");
  m_pBtnToPlay->readFromPlist(section, "btnToPlay");
  readAnimation(section);
  // readWindowLayout adds children to the root, so a second run would add them twice. The flag
  // lets later calls go straight on to the cells.
  if (!m_bWindowLaidOut) {
    m_bWindowLaidOut = true;
    VPopupWnd::readFromPlist(dict, key);
    readWindowLayout(section);
  }
  // The animation is held by m_pAnimation and may still hang on the cell that was today's at the
  // last build. It is detached before the list drops those cells, so that buildCell can add it to
  // a new one.
  if (m_pAnimation && m_pAnimation->getParent() != nullptr) {
    m_pAnimation->removeFromParent(false);
  }
  m_pList->clean();
  // A gift that cannot be drawn stops the build part way, so the window is hidden instead of
  // showing an incomplete week.
  if (!buildCells(section)) {
    setVisible(false);
  }
}

// Creates the animation at most once. Without an "animationToday" section m_pAnimation stays
// empty, and buildCell then leaves today's cell without one.
void WLoginGift::readAnimation(platform::Dictionary* section) {
  platform::Dictionary* animation = getSectionByKey(section, "animationToday");
  if (animation == nullptr || m_pAnimation) {
    return;
  }
  m_pAnimation = layoutanim::create(animation);
}

void WLoginGift::readWindowLayout(platform::Dictionary* section) {
  m_pRoot->readFromPlist(section, "back");
  for (const char* part : {"wtop", "wmiddle", "imgSplitLine", "winName"}) {
    VWindow* window = VWindow::create();
    window->readFromPlist(section, part);
    window->setCanTouch(false);
    m_pRoot->addChild(window);
  }
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pRoot->addChild(m_pBtnClose.get());
  m_pList->readFromPlist(section, "list");
  m_pRoot->addChild(m_pList.get(), 1);
  // Taken after "back" has been read into the root, since both hints are centred on this width.
  float width = m_pRoot->getContentSize().width;
  VLabelTTF* first = VLabelTTF::create();
  first->readFromPlist(section, "lbbottomhint0");
  first->setCaption(section->string("bottomhint0"));
  centreHorizontally(first, width);
  // Moves the first hint off the exact centre: in a width of 300 it ends at x 155, while the
  // second stays at 150.
  first->setPosition(Point{first->getPositionX() + kHintShift, first->getPositionY()});
  m_pRoot->addChild(first);
  VLabelTTF* second = VLabelTTF::create();
  second->readFromPlist(section, "lbbottomhint1");
  second->setCaption(section->string("bottomhint1"));
  centreHorizontally(second, width);
  m_pRoot->addChild(second);
}

// Forgets the old cells and today's cell first. m_pToday stays empty when no cell qualifies, for
// example after today's gift was picked.
bool WLoginGift::buildCells(platform::Dictionary* section) {
  m_vCells.clear();
  m_pToday.reset();
  // At least 1, because the column count is the divisor that decides where a row starts.
  int columns = std::max(m_pList->getColumnCount(), 1);
  VListItem* row = nullptr;
  for (std::size_t i = 0; i < kDays; ++i) {
    // With 4 columns, indexes 0 and 4 start new rows, so days 1 to 4 share the first row and the
    // rest go to the second.
    if (row == nullptr || static_cast<int>(i) % columns == 0) {
      row = VListItem::create();
      m_pList->addChild(row);
    }
    bool ok = true;
    // On failure the cell is not added to its row and the remaining days are not built.
    VWindow* built = buildCell(section, i, ok);
    if (!ok) {
      return false;
    }
    row->addSubitem(built, 0);
  }
  return true;
}

// The caller passes ok as true; it is cleared only for a goldtype that is neither gold nor item,
// and the returned cell is then unfinished and not recorded in m_vCells.
VWindow* WLoginGift::buildCell(platform::Dictionary* section, std::size_t index, bool& ok) {
  const GOODS& goods = m_vGoods[index];
  int i = static_cast<int>(index);
  // m_btDay counts from 1 and index from 0. With m_btDay 3, indexes 0 and 1 are collected and
  // index 2 is today; once picked, index 2 counts as collected and no cell is today.
  bool isToday = i == m_btDay - 1 && !m_bPickedToday;
  bool collected = i < m_btDay - 1 || (i == m_btDay - 1 && m_bPickedToday);
  VWindow* cell = VWindow::create();
  cell->setFileName(formatted(kCellPicture, collected ? 0 : 1).c_str());
  cell->setCanTouch(false);
  float width = cell->getContentSize().width;
  // The layout chooses the form of the day's name: a numbered picture if it has "ImgDayName",
  // otherwise a text label. Both carry kTagDayName, so a lookup by tag finds either.
  if (section->dictionary("ImgDayName") != nullptr) {
    VImage* title = VImage::create();
    title->readFromPlist(section, "ImgDayName");
    title->loadImage(formatted(kDayNamePicture, i + 1).c_str());
    title->setCanTouch(false);
    cell->addChild(title, kDayNameDepth, kTagDayName);
  } else {
    VLabelTTF* title = VLabelTTF::create();
    title->readFromPlist(section, "dayname");
    title->setCaption(formatted("第%d天", i + 1));
    title->setCanTouch(false);
    centreHorizontally(title, width);
    cell->addChild(title, 0, kTagDayName);
  }
  std::string picture;
  if (goods.goldtype == GOODS::kGold) {
    picture = formatted(kGoldPicture, goods.num > kLargeGoldAbove ? 1 : 0);
  } else if (goods.goldtype == GOODS::kItem) {
    picture = formatted(kItemPicture, goods.windex == kItemWithOwnPicture ? kItemPictureOfIt : goods.windex);
  } else {
    platform::Log::write("WLoginGift: a gift of unknown kind %d", goods.goldtype);
    ok = false;
    return cell;
  }
  VImage* image = VImage::create();
  image->loadImage(picture.c_str());
  image->setCanTouch(false);
  // An image is placed by its lower left corner.
  platform::Size drawn = image->getContentSize();
  // In a cell 100 wide, a picture 60 wide starts at x 20, leaving equal margins.
  image->setPosition(Point{(width - drawn.width) / 2, (cell->getContentSize().height - drawn.height) / 2});
  cell->addChild(image, 0, kTagGiftImage);
  VLabelTTF* amount = VLabelTTF::create();
  amount->readFromPlist(section, "giftnum");
  amount->setCaption(formatted("x%d", goods.num));
  amount->setCanTouch(false);
  centreHorizontally(amount, width);
  cell->addChild(amount, 0, kTagAmount);
  if (isToday) {
    // Only today's unpicked cell accepts touches and gets the handler, so no other day can be
    // collected by tapping it.
    m_pToday = cell;
    amount->setColor(kTodayAmount);
    cell->setCanTouch(true);
    cell->m_pfnTouchEnded = VTouchCallback(this, &WLoginGift::onTodayTouched);
    if (m_pAnimation) {
      cell->addChild(m_pAnimation.get());
      m_pAnimation->setVisible(true);
      layoutanim::playFirst(m_pAnimation.get());
    }
  }
  VImage* check = VImage::create();
  check->setVisible(false);
  check->readFromPlist(section, "checked");
  // Anchored at its middle, where the layout's rectangle has it, so that
  // the larger scale grows it about its centre.
  platform::Size checkSize = check->getContentSize();
  check->setAnchorPoint(Point{0.5f, 0.5f});
  check->setPosition(Point{check->getPositionX() + checkSize.width / 2, check->getPositionY() + checkSize.height / 2});
  check->setScale(kCheckScale);
  check->setCanTouch(false);
  cell->addChild(check, 0, kTagCheckMark);
  // The mark is added to every finished cell but stays hidden unless the day is collected, when
  // the gift is also drawn grey.
  if (collected) {
    check->setVisible(true);
    image->setGrayScale(true);
  }
  m_vCells.emplace_back(cell);
  return cell;
}
