/*
 * Scrolls, clips and draws a line of rows, and shares touches between the list and the controls
 * inside the rows. One scroll offset places all the rows. Changes to the offset or the sizes set
 * m_bLayoutDirty; visit() then advances the inertia, has resize() clamp the offset and place the
 * rows, and draws them. A touch is offered to the rows first; it becomes a drag once it moves far
 * enough, and otherwise ends as a tap. Orientation, interval mode and item height should be set
 * before rows are added, since addChild() sizes a row from them.
 */
#include "VKControls/lists/VListView.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Platform/core/Log.h"
#include "Platform/render/DrawContext.h"
#include "VKControls/lists/VListItem.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

// More columns than this in a layout is taken as damage.
constexpr int kMaxColumns = 64;
// A move of more than this many points is a drag, not a tap.
constexpr float kDragThreshold = 1;
// Inertia runs at least this many points a frame while enough remain.
constexpr int kMinInertiaStep = 5;
// Rounded speeds up to this one are replaced by the minimum step, so a fading fling does not
// crawl.
constexpr int kSlowInertia = 4;
// The scroll distance of a drag is this many times its last step.
constexpr float kInertiaFactor = 5;
// The fling speed keeps this share of itself each frame.

}  // namespace

VListView* VListView::create() { return platform::createAutoreleased<VListView>(); }

// One default column matches the initial m_nColumnCount of 1, so getColumn(0) works before any
// layout is read.
VListView::VListView() : m_columns(1) {}

VListView::~VListView() = default;

// --- rows and columns ----------------------------------------------------------

void VListView::addChild(platform::Node* row) {
  if (row != nullptr) {
    addChild(row, row->getZOrder(), row->getTag());
  }
}

void VListView::addChild(platform::Node* row, int z, int tag) {
  if (row == nullptr) {
    return;
  }
  // Across the scroll direction a row takes the list's size; along it, interval mode 0 imposes the
  // item height and other modes keep the row's own size. resize() later moves rows but never sizes
  // them.
  Size size = getContentSize();
  Size own = row->getContentSize();
  if (isVertical()) {
    row->setContentSize(Size{size.width, m_nIntervalMode == 0 ? m_fItemHeight : own.height});
  } else {
    row->setContentSize(Size{m_nIntervalMode == 0 ? m_fItemHeight : own.width, size.height});
  }
  VControl::addChild(row, z, tag);
  if (m_nCurrentRow < 0) {
    m_nCurrentRow = 0;
  }
  m_bLayoutDirty = true;
}

void VListView::setContentSize(Size size) {
  VControl::setContentSize(size);
  m_bLayoutDirty = true;
}

void VListView::setItemHeight(float height) {
  m_fItemHeight = height;
  m_bLayoutDirty = true;
}

void VListView::setColumnCount(int count) {
  // Bounds the count before it sizes the vector: -3 becomes 0 and 200 becomes 64. The assign()
  // below also resets existing columns to their defaults.
  if (count < 0 || count > kMaxColumns) {
    platform::Log::write("list view: %d columns refused", count);
    count = count < 0 ? 0 : kMaxColumns;
  }
  m_columns.assign(static_cast<std::size_t>(count), VListColumn{});
  m_nColumnCount = count;
}

const VListColumn* VListView::getColumn(int index) const {
  if (index < 0 || index >= m_nColumnCount) {
    return nullptr;
  }
  return &m_columns[static_cast<std::size_t>(index)];
}

int VListView::getColumnLeft(int index) const {
  if (index < 0 || index >= m_nColumnCount) {
    return 0;
  }
  // The widths of the columns before this one add up to its left edge: with widths 100, 50 and 80,
  // column 2 starts at 150.
  int left = 0;
  for (int i = 0; i < index; ++i) {
    left += m_columns[static_cast<std::size_t>(i)].width;
  }
  return left;
}

float VListView::rowExtent(const platform::Node* row) const {
  if (m_nIntervalMode == 0) {
    return m_fItemHeight;
  }
  Size size = row->getContentSize();
  return isVertical() ? size.height : size.width;
}

// Measured along the scroll direction, so in a horizontal list this is the total width.
float VListView::getTotalHeight() const {
  if (m_nIntervalMode == 0) {
    return static_cast<float>(getCount()) * m_fItemHeight;
  }
  float total = 0;
  for (const Ref<platform::Node>& row : getChildren()) {
    total += rowExtent(row);
  }
  return total;
}

float VListView::viewExtent() const {
  Size size = getContentSize();
  return isVertical() ? size.height : size.width;
}

void VListView::clampOffset() {
  // The upper bound must be applied before the zero bound. Ten rows of 100 in a view of 500 allow
  // offsets up to 500; three such rows give -200, and the second test then brings the offset back
  // to 0.
  float largest = getTotalHeight() - viewExtent();
  if (m_fScrollOffset > largest) {
    m_fScrollOffset = largest;
  }
  if (m_fScrollOffset < 0) {
    m_fScrollOffset = 0;
  }
}

void VListView::setScrollOffset(float offset) {
  // Stored as given; until the next layout clamps it, getScrollOffset() can return a value out of
  // range.
  m_fScrollOffset = offset;
  m_bLayoutDirty = true;
}

void VListView::resize() {
  m_bLayoutDirty = false;
  // An empty list returns before the clamp, so its offset survives until rows are added again.
  if (getCount() == 0) {
    return;
  }
  clampOffset();
  if (isVertical()) {
    // The y axis points up, so rows are laid downwards from the top edge, raised by the offset.
    // With height 300, offset 50 and rows of 100, the first row sits at 250, its upper half above
    // the view, and the second at 150.
    float y = getContentSize().height + m_fScrollOffset;
    for (const Ref<platform::Node>& row : getChildren()) {
      y -= rowExtent(row);
      row->setPosition(Point{0, y});
    }
    return;
  }
  float x = -m_fScrollOffset;
  for (const Ref<platform::Node>& row : getChildren()) {
    row->setPosition(Point{x, 0});
    x += rowExtent(row);
  }
}

void VListView::clean() {
  removeAllChildren();
  m_pTouchedControl.reset();
  m_fVelocity = 0;
  m_nInertiaSteps = 0;
  m_navigationRows.clear();
  m_nCurrentRow = 0;
  m_nCurrentColumn = 0;
  m_bLayoutDirty = true;
}

void VListView::setItemIndex(int index, bool focus) {
  // Stored unchecked, even when no such row exists; onNavigate() brings it into range before using
  // the grid.
  m_nCurrentRow = index;
  if (!focus) {
    return;
  }
  const auto& rows = getChildren();
  if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) {
    m_pTouchedControl = dynamic_cast<VControl*>(rows[static_cast<std::size_t>(index)].get());
  }
}

void VListView::addNavigateItem(const std::vector<VControl*>& row) {
  // The n-th call describes the controls of the n-th list row, because one current row number
  // indexes both the grid and the children.
  std::vector<platform::Weak<VControl>> held;
  held.reserve(row.size());
  for (VControl* control : row) {
    held.emplace_back(control);
  }
  m_navigationRows.push_back(std::move(held));
}

// --- drawing -----------------------------------------------------------------------

void VListView::stepInertia() {
  // Runs once per visit and pauses while the list is the last selected control, as during a drag.
  // A velocity of 20 with 100 points to go moves 20, 18, 16, 15, 13, 12 and 11, leaving -5, which
  // ends the run.
  if (m_fVelocity == 0 || m_nInertiaSteps < 1 || getLastSelectControl() == this) {
    return;
  }
  auto step = static_cast<int>(std::lround(m_fVelocity));
  if (step == 0) {
    m_fVelocity = 0;
    m_nInertiaSteps = 0;
    return;
  }
  int sign = step > 0 ? 1 : -1;
  if (std::abs(step) <= kSlowInertia) {
    // A slow step is raised to 5 points while more than 4 remain; the last one takes exactly what
    // is left.
    step = m_nInertiaSteps > kSlowInertia ? sign * kMinInertiaStep : sign * m_nInertiaSteps;
  }
  // Moving up shows later rows and moving right shows earlier ones, hence the opposite signs.
  m_fScrollOffset += isVertical() ? static_cast<float>(step) : -static_cast<float>(step);
  m_nInertiaSteps -= std::abs(step);
  m_fVelocity = m_fVelocity * 9 / 10;
  m_bLayoutDirty = true;
}

void VListView::visit() {
  if (!isVisible()) {
    return;
  }
  // Keeps the list alive if something called while drawing drops the last other reference to it.
  Ref<VControl> keep(this);
  stepInertia();
  if (m_bLayoutDirty) {
    resize();
  }
  // Clipping covers only the rows. It is reset before the scroll bar, which is placed at the
  // list's right edge.
  setViewPort(getWorldPosition(), getContentSize());
  visitRows();
  setViewPort(Point{}, Size{});
  drawScrollbar();
}

void VListView::visitRows() {
  // Only the rows that reach into the list are visited: a long list costs
  // what its visible rows cost.
  platform::DrawContext& context = platform::DrawContext::current();
  context.pushTransform(nodeToParentTransform());
  draw();
  Size size = getContentSize();
  // A copy, so a row that adds or removes rows while being drawn cannot invalidate the loop or
  // destroy a row still to come.
  std::vector<Ref<platform::Node>> rows(getChildren());
  for (const Ref<platform::Node>& row : rows) {
    Point at = row->getPosition();
    Size extent = row->getContentSize();
    // A row that merely touches an edge counts as outside.
    bool outside = isVertical() ? (at.y >= size.height || at.y + extent.height <= 0)
                                : (at.x >= size.width || at.x + extent.width <= 0);
    if (!outside) {
      row->visit();
    }
  }
  context.popTransform();
}

void VListView::drawScrollbar() {
  bool show = m_nScrollBarStyle == SCROLLBAR_ALWAYS ||
              (m_nScrollBarStyle == SCROLLBAR_WHILE_MOVING && (getLastSelectControl() == this || m_fVelocity != 0));
  if (!show) {
    return;
  }
  Size size = getContentSize();
  auto height = static_cast<int>(size.height);
  // The position is in the parent's space, so this must run after visitRows() has popped the
  // list's transform.
  showScrollbar(Point{getPositionX() + size.width, getPositionY()}, height, static_cast<int>(getTotalHeight()),
                static_cast<int>(m_fScrollOffset), height);
}

// --- touches --------------------------------------------------------------------------

bool VListView::contains(Point local) const {
  Size size = getContentSize();
  return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
}

void VListView::select() {
  // With no start recorded, the next doTouchMove() only notes the position and scrolls nothing. A
  // touch accepted by a row skips select(), so its first move already scrolls.
  m_nTouchStart = -1;
  VControl::select();
}

void VListView::unselect() {
  if (getCount() > 0) {
    // Brings a list dragged past either end back into range.
    clampOffset();
  }
  m_bLayoutDirty = true;
  VControl::unselect();
}

void VListView::closeNeedCloseFor(VControl* accepted) {
  // Held strongly, because its close handler may release it. It is left alone when it is this list
  // or contains the accepted control; with no accepted control it is told to close.
  Ref<VControl> needClose = getLastControl();
  if (!needClose || needClose == this) {
    return;
  }
  if (accepted != nullptr && needClose->isSelfOrChild(accepted)) {
    return;
  }
  needClose->onControlNeedClose(needClose);
}

bool VListView::onTouchBegan(Point point) {
  Point local = point - getPosition();
  if (!isEnabled() || !isCanTouch() || !contains(local)) {
    return false;
  }
  Ref<VControl> keep(this);
  // contains() has ruled out negative positions, so a real start is never confused with -1, which
  // means none.
  m_nTouchStart = static_cast<int>(axisOf(local));
  m_fTouchOrigin = axisOf(local);
  m_bTouching = true;
  std::vector<Ref<VControl>> rows = childControls();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    VControl* row = it->get();
    if (!row->isVisible() || !row->isEnabled() || !row->onTouchBegan(local)) {
      continue;
    }
    // The row's onTouchBegan() leaves the control that took the touch here. It must be read before
    // the list puts itself in that place to follow a possible drag.
    VControl* accepted = getLastSelectControl();
    closeNeedCloseFor(accepted);
    m_bDragged = false;
    m_pTouchedControl = accepted;
    setLastSelectControl(this);
    return true;
  }
  return takeTouchItself(local);
}

bool VListView::takeTouchItself(Point local) {
  VControl* previous = getLastSelectControl();
  // The previous control is released before the list takes over; a list already in charge is not
  // selected again.
  if (previous != nullptr && previous != this) {
    previous->unselect();
  }
  setLastSelectControl(this);
  if (previous != this) {
    select();
  }
  m_bDragged = false;
  m_pTouchedControl.reset();
  doTouchBegan(local);
  if (m_pfnTouchBegan) {
    m_pfnTouchBegan(this, local);
  }
  return true;
}

bool VListView::onTouchMove(Point point) {
  Point local = point - getPosition();
  if (!contains(local)) {
    return false;
  }
  Ref<VControl> keep(this);
  if (Ref<VControl> touched = m_pTouchedControl.get()) {
    // Turns the finger's position into the coordinates of the control's parent. On one axis, with
    // local 50, list at world 100, control at world 130 and position 10, the result is 30.
    Point inParent = local + getWorldPosition() - touched->getWorldPosition() + touched->getPosition();
    touched->onTouchMove(inParent);
    // The control loses its pressed look but stays in m_pTouchedControl, so a touch that hardly
    // moves can still end as a tap on it.
    touched->unselect();
    setLastSelectControl(this);
    doTouchMove(local);
    return true;
  }
  // A touch that began on no row is the list's own: no row hears moves of a
  // touch it never had, and the list's own move callback fires.
  if (getLastSelectControl() != this) {
    if (VControl* previous = getLastSelectControl()) {
      previous->unselect();
    }
    setLastSelectControl(this);
    select();
  }
  doTouchMove(local);
  if (m_pfnTouchMoved) {
    m_pfnTouchMoved(this, local);
  }
  return true;
}

void VListView::doTouchMove(Point local) {
  float coordinate = axisOf(local);
  if (m_nTouchStart != -1) {
    // Each move is measured from the previous one. From 100 to 120 in a vertical list, the offset
    // and the velocity get 20 and the inertia gets 100 points to run.
    float delta = coordinate - static_cast<float>(m_nTouchStart);
    m_fVelocity = delta;
    m_fScrollOffset += isVertical() ? delta : -delta;
    m_nInertiaSteps = static_cast<int>(std::fabs(delta * kInertiaFactor));
  }
  m_nTouchStart = static_cast<int>(coordinate);
  m_bLayoutDirty = true;
  // A drag counts from where the touch began, so a slow drag of many small
  // steps does not end in a click.
  bool movedFar = m_bTouching && std::fabs(coordinate - m_fTouchOrigin) > kDragThreshold;
  if (std::fabs(m_fVelocity) > kDragThreshold || movedFar) {
    // Stays set until the next touch begins, so returning to the starting point does not turn a
    // drag back into a tap.
    m_bDragged = true;
  }
}

int VListView::rowIndexHolding(const VControl* control) const {
  const auto& rows = getChildren();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* row = dynamic_cast<VControl*>(rows[i].get());
    if (row != nullptr && row->isSelfOrChild(control)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool VListView::onTouchEnd(Point point) {
  Point local = point - getPosition();
  Ref<VControl> keep(this);
  if (!contains(local)) {
    // Released outside: the touch ends here, and nothing is clicked.
    endTouch(local, false);
    return true;
  }
  if (!m_bDragged) {
    if (Ref<VControl> touched = m_pTouchedControl.get()) {
      // Touch state is cleared and the row recorded before the control hears the end, so its
      // handler sees the new item index and may change the rows.
      m_pTouchedControl.reset();
      m_bTouching = false;
      int row = rowIndexHolding(touched);
      if (row >= 0) {
        setItemIndex(row, false);
      }
      Point inParent = local + getWorldPosition() - touched->getWorldPosition() + touched->getPosition();
      return touched->onTouchEnd(inParent);
    }
    std::vector<Ref<VControl>> rows = childControls();
    for (std::size_t i = rows.size(); i > 0; --i) {
      VControl* row = rows[i - 1].get();
      // Only the row under the finger hears the end of a touch that began
      // between rows.
      if (!row->isVisible() || !row->isEnabled() || !row->rect().contains(local)) {
        continue;
      }
      if (row->onTouchEnd(local)) {
        m_nSelectedIndex = -1;
        setItemIndex(static_cast<int>(i - 1), false);
        m_bTouching = false;
        return true;
      }
    }
  }
  // Drags end here as well as taps that no control took, so the touch-ended callback fires for
  // both.
  endTouch(local, true);
  return true;
}

void VListView::endTouch(Point local, bool fireCallback) {
  if (Ref<VControl> touched = m_pTouchedControl.get()) {
    touched->unselect();
  }
  m_pTouchedControl.reset();
  m_bTouching = false;
  // The list is unselected, which clamps the offset, and then gives up its place as last selected
  // control; that lets stepInertia() run from the next visit.
  unselect();
  setLastSelectControl(nullptr);
  m_nSelectedIndex = -1;
  if (!fireCallback) {
    return;
  }
  // Handlers run last, when the touch state is already reset.
  doTouchEnd(local);
  if (m_pfnTouchEnded) {
    m_pfnTouchEnded(this, local);
  }
}

// --- layout ------------------------------------------------------------------------------

void VListView::readFromPlist(platform::Dictionary* dict, const char* key) {
  // Without its section the list keeps all its settings.
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VControl::readFromPlist(dict, key);
  // A height of 0 keeps the current one.
  if (int height = static_cast<int>(section->integer("ItemHeight")); height != 0) {
    setItemHeight(static_cast<float>(height));
  }
  setColumnCount(static_cast<int>(section->integer("columns")));
  for (int i = 0; i < m_nColumnCount; ++i) {
    platform::Dictionary* column = section->dictionary("column" + std::to_string(i));
    // Reading stops at the first gap: with three columns and no column1, columns 1 and 2 keep
    // width 100, left and bottom, even if column2 is present.
    if (column == nullptr) {
      break;
    }
    VListColumn& record = m_columns[static_cast<std::size_t>(i)];
    record.horzAlign = static_cast<int>(column->integer("HorzAlign"));
    record.vertAlign = static_cast<int>(column->integer("VertAlign"));
    record.width = static_cast<int>(column->integer("Width"));
  }
  m_sCheckedFile = section->string("checkedfile");
  m_sUncheckFile = section->string("uncheckfile");
  // An empty name leaves the image loaded earlier in place.
  if (!m_sCheckedFile.empty()) {
    m_pChecked = VImage::create();
    m_pChecked->loadImage(m_sCheckedFile.c_str());
  }
  if (!m_sUncheckFile.empty()) {
    m_pUnchecked = VImage::create();
    m_pUnchecked->loadImage(m_sUncheckFile.c_str());
  }
  m_sItemImgName = section->string("itemImgName");
  // Without this part, orientation, bar style and interval mode stay as they were.
  if (platform::Dictionary* scroll = section->dictionary("ScrollBar")) {
    m_nOrientation = static_cast<int>(scroll->integer("SCROLLORIENTATION"));
    m_nScrollBarStyle = static_cast<int>(scroll->integer("SCROLLBARSTYLE"));
    m_nIntervalMode = static_cast<int>(scroll->integer("SCROLLINTERVALMODE"));
    m_bLayoutDirty = true;
  }
}
