/*
 * Shows a column of text items that can be dragged to scroll and tapped to select, with an
 * optional stretched picture behind. The items are labels held in a vector and drawn by the list
 * itself in the parent's space, so it hands its colour and transforms on to them. Changes to items
 * or size only mark the layout dirty, and the next visit lays it out before drawing. A touch sets
 * the pressed item, moves change the scroll offset, the end of the touch selects, and unselect
 * brings the offset back into range.
 */
#include "VKControls/lists/VListBox.h"

#include <algorithm>

#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawPrimitives.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

constexpr const char* kItemFont = "sans";
constexpr float kItemFontSize = 24;
// Space between items, and the back picture's margin around the list.
constexpr float kGap = 5;
constexpr float kBackMargin = 5;
// Used only when the back picture is created; the next autoSize replaces it with kBackMargin.
constexpr float kFirstBackMargin = 10;
constexpr platform::Color3B kDarkTint{192, 192, 192};
constexpr platform::Color4F kHighlight{0.1f, 0.2f, 0.3f, 0.2f};
constexpr Size kStartSize{100, 100};

}  // namespace

VListBox* VListBox::create() { return platform::createAutoreleased<VListBox>(); }

VListBox::VListBox() = default;

bool VListBox::init() {
  setAnchorPoint(Point{0, 0});
  setContentSize(kStartSize);
  return VControl::init();
}

Ref<platform::LabelTTF> VListBox::makeItem(const char* text) const {
  Ref<platform::LabelTTF> item = platform::LabelTTF::create(text != nullptr ? text : "", kItemFont, kItemFontSize);
  item->setAnchorPoint(Point{0, 0});
  // Takes the list's present colour, so that a new item matches those already coloured by
  // setColor.
  item->setColor(getColor());
  return item;
}

// Returns the new count, not the index: the first item gets tag 0 and the call returns 1. The
// second argument is ignored.
int VListBox::addItem(const char* text, void*) {
  Ref<platform::LabelTTF> item = makeItem(text);
  item->setTag(getCount());
  if (isRunning()) {
    // An item added to a running list has to be entered here by hand.
    item->onEnter();
  }
  m_items.push_back(item);
  m_bLayoutDirty = true;
  return getCount();
}

int VListBox::insertItem(int index, const char* text) {
  Ref<platform::LabelTTF> item = makeItem(text);
  if (isRunning()) {
    item->onEnter();
  }
  // Clamped to the list: with three items, -2 inserts at 0 and 10 appends at 3. As in addItem, the
  // new count is returned.
  std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), m_items.size());
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), item);
  // Tags equal positions, so the items behind the inserted one must be renumbered.
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    m_items[i]->setTag(static_cast<int>(i));
  }
  m_bLayoutDirty = true;
  return getCount();
}

void VListBox::delItem(int index) {
  if (index < 0 || index >= getCount()) {
    return;
  }
  m_items.erase(m_items.begin() + index);
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    m_items[i]->setTag(static_cast<int>(i));
  }
  // The items behind the deleted one have moved up, so the pressed index could now mean another
  // item.
  m_nPressedIndex = -1;
  m_bLayoutDirty = true;
}

void VListBox::clear() {
  m_items.clear();
  m_nPressedIndex = -1;
  m_bLayoutDirty = true;
}

// Matches by prefix and returns the first hit: "ab" finds "abc". Null or empty text matches the
// first item, and an empty list gives -1.
int VListBox::indexOf(const char* text) const {
  std::string_view prefix = text != nullptr ? text : "";
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    if (std::string_view(m_items[i]->getString()).starts_with(prefix)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const char* VListBox::getItem(int index) const {
  if (index < 0 || index >= getCount()) {
    return nullptr;
  }
  // The characters belong to the item's label, so the pointer must not be kept beyond a change to
  // the item or its removal.
  return m_items[static_cast<std::size_t>(index)]->getString().c_str();
}

platform::LabelTTF* VListBox::getItemLabel(int index) const {
  if (index < 0 || index >= getCount()) {
    return nullptr;
  }
  return m_items[static_cast<std::size_t>(index)].get();
}

void VListBox::setAutoSize(bool width, bool height) {
  m_bAutoWidth = width;
  m_bAutoHeight = height;
  m_bLayoutDirty = true;
}

void VListBox::setBackImage(const char* file, platform::Rect imageRect, platform::Rect capInsets) {
  // The picture is created once and reused by later calls. A list of 100 by 100 starts with a
  // picture of 120 by 120, and the next autoSize makes it 110 by 110.
  if (!m_pBack) {
    Size size = getContentSize();
    m_pBack = platform::Scale9Sprite::create();
    m_pBack->setPreferredSize(Size{size.width + 2 * kFirstBackMargin, size.height + 2 * kFirstBackMargin});
  }
  m_pBack->initWithFile(file != nullptr ? file : "", imageRect, capInsets);
  // Anchored at its top left corner, which is the point visit computes for it.
  m_pBack->setAnchorPoint(Point{0, 1});
}

void VListBox::onItemSelect(int index) {
  // Holds the list while the callback runs, as the callback may release it. The index is stored
  // first, so the callback already sees the new selection.
  Ref<VControl> keep(this);
  m_nItemIndex = index;
  if (m_pfnOnSelect) {
    m_pfnOnSelect(this, index);
  }
}

// --- layout --------------------------------------------------------------------

float VListBox::itemsHeight() const {
  // Counts a gap for every item, the last included, as drawItems does: two items 30 high give 70.
  float total = 0;
  for (const Ref<platform::LabelTTF>& item : m_items) {
    total += item->getContentSize().height + kGap;
  }
  return total;
}

void VListBox::autoSize() {
  m_bLayoutDirty = false;
  // Starting at minus one gap leaves gaps only between items: two items 30 high give -5 + 35 + 35
  // = 65. An empty list gives -5, which automatic height turns into 1.
  float height = -kGap;
  float width = 0;
  for (const Ref<platform::LabelTTF>& item : m_items) {
    Size size = item->getContentSize();
    height += size.height * item->getScaleY() + kGap;
    width = std::max(width, size.width * item->getScaleX());
  }
  // y grows upwards, so the first item is placed highest: with a height of 65 and items 30 high,
  // they stand at 35 and 0.
  float y = height;
  for (const Ref<platform::LabelTTF>& item : m_items) {
    y -= item->getContentSize().height * item->getScaleY();
    item->setPosition(Point{0, y});
    y -= kGap;
  }
  if (m_bAutoWidth || m_bAutoHeight) {
    Size current = VControl::getContentSize();
    Size size{m_bAutoWidth ? (width <= 0 ? 1 : width) : current.width,
              m_bAutoHeight ? (height <= 0 ? 1 : height) : current.height};
    // Calls the base directly, because the list's own setContentSize would mark the layout dirty
    // again and repeat it at every visit.
    VControl::setContentSize(size);
  }
  if (m_pBack) {
    Size size = getContentSize();
    m_pBack->setPreferredSize(Size{size.width + 2 * kBackMargin, size.height + 2 * kBackMargin});
  }
}

void VListBox::setContentSize(Size size) {
  VControl::setContentSize(size);
  m_bLayoutDirty = true;
}

// --- drawing ---------------------------------------------------------------------

void VListBox::visit() {
  if (!isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  // Must precede the reading of the size below, which autoSize may change.
  if (m_bLayoutDirty) {
    autoSize();
  }
  Point at = getPosition();
  Size size = getContentSize();
  if (m_pBack) {
    // For a list at (50, 50) of 100 by 100 the corner is (45, 155). The picture is drawn before
    // the view port is set, as it reaches beyond the list on all sides.
    Point corner{at.x - kBackMargin, at.y + size.height + kBackMargin};
    if (!(m_pBack->getPosition() == corner)) {
      m_pBack->setPosition(corner);
    }
    m_pBack->visit();
  }
  setViewPort(getWorldPosition(), size);
  drawItems();
  setViewPort(Point{}, Size{});
  // The control itself (its note for the frame) under its own transform.
  platform::DrawContext& context = platform::DrawContext::current();
  context.pushTransform(nodeToParentTransform());
  draw();
  context.popTransform();
}

void VListBox::drawItems() {
  Point at = getPosition();
  Size size = getContentSize();
  // Walks down from the upper edge. With the list at y 0, a height of 100, no scrolling and items
  // 30 high, the first stands at 65 and the second at 30. A positive offset moves all of them up.
  float top = at.y + size.height + m_fScrollOffset;
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    platform::LabelTTF* item = m_items[i].get();
    float height = item->getContentSize().height;
    top -= height + kGap;
    auto index = static_cast<int>(i);
    if (index == m_nItemIndex || index == m_nPressedIndex) {
      platform::drawSolidRect(Point{at.x, top}, Point{at.x + size.width, top + height}, kHighlight);
    }
    Point place{at.x, top};
    if (!(item->getPosition() == place)) {
      item->setPosition(place);
    }
    item->visit();
    // Tested after drawing, so an item cut by the lower edge is still shown and only those wholly
    // below it are skipped.
    if (top <= at.y) {
      break;
    }
  }
}

// --- touches -----------------------------------------------------------------------

int VListBox::itemForPosition(Point local) const {
  // Repeats the walk of drawItems in local coordinates; the two must stay in step or touches will
  // hit the wrong item. Each item also takes the gap above it: in a list 100 high, an item 30 high
  // covers 65 to 100. On a shared edge the earlier item wins.
  float top = getContentSize().height + m_fScrollOffset;
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    float height = m_items[i]->getContentSize().height;
    top -= height + kGap;
    if (local.y >= top && local.y <= top + height + kGap) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void VListBox::select() {
  // -1 marks that no touch position is known yet, so the next move does not scroll.
  m_fLastTouchY = -1;
  VControl::select();
}

void VListBox::doTouchBegan(Point local) {
  if (!isEnabled()) {
    return;
  }
  m_fLastTouchY = local.y;
  m_nPressedIndex = itemForPosition(local);
}

void VListBox::doTouchMove(Point local) {
  // Dragging from 40 to 55 adds 15 to the offset. No limit applies during the drag; unselect
  // restores the range afterwards.
  if (m_fLastTouchY != -1) {
    m_fScrollOffset += local.y - m_fLastTouchY;
  }
  m_fLastTouchY = local.y;
  // Looked up after the offset has changed, so it is the item now under the finger.
  m_nPressedIndex = itemForPosition(local);
}

void VListBox::doTouchEnd(Point) {
  // Copied and cleared before the selection, because the callback may change or release the list
  // and no member is touched after it.
  int pressed = m_nPressedIndex;
  m_nPressedIndex = -1;
  if (pressed >= 0) {
    onItemSelect(pressed);
  }
}

bool VListBox::onTouchEnd(Point point) {
  bool result = VControl::onTouchEnd(point);
  // A release outside the list leaves no item pressed.
  m_nPressedIndex = -1;
  return result;
}

void VListBox::unselect() {
  // In a list 100 high with four items of 30, which take 140, an offset of 50 is 10 too far and
  // becomes 40. When the items are shorter than the list this gives a negative offset, so the
  // clamp to 0 must come second.
  float excess = getContentSize().height + m_fScrollOffset - itemsHeight();
  if (excess > 0) {
    m_fScrollOffset -= excess;
  }
  if (m_fScrollOffset < 0) {
    m_fScrollOffset = 0;
  }
  VControl::unselect();
}

void VListBox::onExit() {
  m_nPressedIndex = -1;
  VControl::onExit();
}

// --- looks and transforms ------------------------------------------------------------

void VListBox::setColor(platform::Color3B color) {
  VControl::setColor(color);
  if (m_pBack) {
    m_pBack->setColor(color);
  }
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->setColor(color);
  }
}

void VListBox::dark(bool flag) {
  VControl::dark(flag);
  // Derived from getColor on each call, so clearing the flag gives the items that colour again.
  // The picture takes the tint itself, not its product with the colour.
  platform::Color3B text = flag ? MulCcc3(getColor(), kDarkTint) : getColor();
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->setColor(text);
  }
  if (m_pBack) {
    m_pBack->setColor(flag ? kDarkTint : getColor());
  }
}

void VListBox::doUpdate(float dt) {
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->update(dt);
  }
  VControl::doUpdate(dt);
}

void VListBox::setScaleX(float scale) {
  VControl::setScaleX(scale);
  // Items are not drawn under the list's own transform, so each needs its own copy of the value;
  // the same holds for the setters below.
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->setScaleX(scale);
  }
}

void VListBox::setScaleY(float scale) {
  VControl::setScaleY(scale);
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->setScaleY(scale);
  }
}

void VListBox::setScale(float scale) {
  VControl::setScale(scale);
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->setScale(scale);
  }
}

void VListBox::setSkewX(float degrees) {
  VControl::setSkewX(degrees);
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->setSkewX(degrees);
  }
}

void VListBox::setSkewY(float degrees) {
  VControl::setSkewY(degrees);
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->setSkewY(degrees);
  }
}

void VListBox::setRotation(float degrees) {
  VControl::setRotation(degrees);
  for (const Ref<platform::LabelTTF>& item : m_items) {
    item->setRotation(degrees);
  }
}

void VListBox::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VControl::readFromPlist(dict, key);
  platform::Dictionary* back = section->dictionary("back");
  // Everything after the base's own values comes from the "back" section, the colour included.
  if (back == nullptr) {
    return;
  }
  std::string file = back->string("filename");
  if (!file.empty()) {
    auto imageRect = platform::parseRect(back->string("imgRect"));
    auto capInsets = platform::parseRect(back->string("inRect"));
    setBackImage(file.c_str(), imageRect.value_or(platform::Rect{}), capInsets.value_or(platform::Rect{}));
  }
  auto color = static_cast<int>(back->integer("fontcolor"));
  // Colours the items as well as the picture; 0 or less leaves the present colour.
  if (color >= 1) {
    setColor(intToCcc3b(color));
  }
}
