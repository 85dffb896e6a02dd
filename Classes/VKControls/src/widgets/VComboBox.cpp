#include "VKControls/widgets/VComboBox.h"

using platform::Point;
using platform::Size;

VFocusFrame VComboBox::m_defFocusImg;

namespace {

const Size kBoxSize{240, 40};
const Size kListSize{240, 200};
constexpr float kButtonX = 180;
constexpr float kListDrop = -10;
constexpr float kFrameMargin = 5;

enum ChildOrder { kCaptionZ = 0, kButtonZ = 1, kListZ = 2 };

}  // namespace

VComboBox* VComboBox::create() { return platform::createAutoreleased<VComboBox>(); }

bool VComboBox::init() {
  if (!VControl::init()) {
    return false;
  }
  m_pBtnDrop = VButton::create(this, &VComboBox::onBtnDropClick);
  m_pLabel = VLabelTTF::create();
  m_pLabel->m_pfnTouchEnded = VTouchCallback(this, &VComboBox::onBtnDropClick);
  m_pLabel->setCanTouch(true);
  m_pList = VListBox::create();
  m_pList->setOnSelect(this, &VComboBox::onListItemClick);
  m_pList->setPosition(Point{0, kListDrop});
  m_pList->setAnchorPoint(Point{0, 0});
  m_pList->setVisible(false);
  m_pList->setContentSize(kListSize);
  m_pList->setAutoSize(false, true);
  m_pList->m_pfnOnNeedClose = VSenderCallback(this, &VComboBox::onListNeedClose);
  addChild(m_pLabel, kCaptionZ);
  addChild(m_pBtnDrop, kButtonZ);
  addChild(m_pList, kListZ);
  m_pLabel->setPosition(Point{0, 0});
  m_pLabel->setAnchorPoint(Point{0, 0});
  m_pBtnDrop->setPosition(Point{kButtonX, 0});
  setContentSize(kBoxSize);
  return true;
}

void VComboBox::readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key) {
  m_defFocusImg.readFromPlist(dict, key);
}

void VComboBox::readFromPlist(platform::Dictionary* dict, const char* key) {
  VControl::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBtnDrop->readFromPlist(section, "button");
  m_pList->readFromPlist(section, "list");
  m_pLabel->setContentSize(getContentSize());
  m_pLabel->setAlignment(ALIGN_LEFT);
  m_pLabel->readFromPlist(section, "txtCurrent");
  setContentSize(Size{m_pBtnDrop->getPositionX() + m_pBtnDrop->getContentSize().width, getContentSize().height});
}

// --- items ----------------------------------------------------------------------

int VComboBox::addItem(const char* text) { return m_pList->addItem(text != nullptr ? text : ""); }

void VComboBox::delItem(int index) {
  m_pList->delItem(index);
  if (m_nItemIndex >= itemCount()) {
    setItemIndex(-1);
  }
}

const char* VComboBox::getItem(int index) const { return m_pList->getItem(index); }

int VComboBox::itemCount() const { return m_pList->getCount(); }

int VComboBox::indexOf(const char* text) const { return text != nullptr ? m_pList->indexOf(text) : -1; }

void VComboBox::setItemEnabled(int index, bool enabled) { m_pList->setItemEnabled(index, enabled); }

bool VComboBox::getItemEnabled(int index) const { return m_pList->getItemEnabled(index); }

void VComboBox::clearItems() {
  m_pList->clear();
  m_nItemIndex = -1;
  m_pLabel->setCaption("");
}

void VComboBox::setItemIndex(int index) {
  if (index < 0 || index >= itemCount()) {
    index = -1;
  }
  m_nItemIndex = index;
  markInList(index);
  const char* text = index >= 0 ? getItem(index) : nullptr;
  m_pLabel->setCaption(text != nullptr ? text : "");
}

void VComboBox::markInList(int index) { m_pList->setItemIndex(index); }

bool VComboBox::isOpen() const { return m_pList->isVisible(); }

// --- opening, closing and choosing ---------------------------------------------

void VComboBox::fireChange() {
  if (m_pfnOnChange) {
    platform::Ref<VComboBox> keep(this);
    m_pfnOnChange(this);
  }
}

void VComboBox::placeList() {
  if (m_pList->isLayoutDirty()) {
    m_pList->autoSize();
  }
  m_pList->setPosition(Point{0, -m_pList->getContentSize().height});
}

void VComboBox::toggleList() {
  bool opening = !m_pList->isVisible();
  if (opening) {
    // Hung below the box at once, so that no touch before the next frame
    // finds it where it was made.
    placeList();
  }
  m_pList->setVisible(opening);
  setNeedCloseControl(m_pList, !opening);
  m_btDropState = opening ? kOpened : kClosed;
  fireChange();
}

void VComboBox::closeList() {
  m_pList->setVisible(false);
  setNeedCloseControl(m_pList, true);
}

void VComboBox::onBtnDropClick(VControl* sender, Point at) { toggleList(); }

void VComboBox::onListItemClick(VControl* sender, int index) {
  setItemIndex(index);
  // A hidden list is no longer the control to close on an outside touch.
  closeList();
  m_btDropState = kChosen;
  fireChange();
}

void VComboBox::onListNeedClose(VControl* sender) {
  VControl* selected = getLastSelectControl();
  if (selected == m_pBtnDrop.get() || selected == m_pLabel.get()) {
    return;
  }
  m_pList->setVisible(false);
  if (m_btDropState != kClosed) {
    m_btDropState = kClosed;
    fireChange();
  }
}

// --- keys -------------------------------------------------------------------------

int VComboBox::onNavigate(int key) {
  int count = itemCount();
  if (count < 1) {
    return 0;
  }
  int last = count - 1;
  bool open = isOpen();
  switch (key) {
    case VKEY_BACK:
      if (!open) {
        return 0;
      }
      toggleList();
      return 1;
    case VKEY_MENU:
    case VKEY_LEFT:
    case VKEY_RIGHT:
      return 0;
    case VKEY_UP:
      if (!open) {
        return 0;
      }
      m_nItemIndex = m_nItemIndex <= 0 ? last : m_nItemIndex - 1;
      markInList(m_nItemIndex);
      return 1;
    case VKEY_DOWN:
      if (!open) {
        return 0;
      }
      m_nItemIndex = m_nItemIndex >= last ? 0 : m_nItemIndex + 1;
      markInList(m_nItemIndex);
      return 1;
    case VKEY_CENTER:
      if (!open) {
        toggleList();
        markInList(0);
        return 1;
      }
      // Nothing chosen yet: the item marked in the list.
      onListItemClick(m_pList, m_nItemIndex >= 0 ? m_nItemIndex : std::max(m_pList->getItemIndex(), 0));
      return 1;
    default:
      return 1;
  }
}

// --- drawing ------------------------------------------------------------------------

void VComboBox::visit() {
  if (!isVisible()) {
    return;
  }
  placeList();
  float listHeight = m_pList->getContentSize().height;
  VControl::visit();
  if (!AllowNavigate || !isFocusControl()) {
    return;
  }
  Size size = getContentSize();
  float below = isOpen() ? listHeight : 0;
  Point origin = getPosition();
  m_defFocusImg.draw(
      Point{origin.x - kFrameMargin, origin.y - below + (size.height + below) * getScaleY() + kFrameMargin},
      Size{size.width + 2 * kFrameMargin, size.height + below + 2 * kFrameMargin}, std::nullopt);
}
