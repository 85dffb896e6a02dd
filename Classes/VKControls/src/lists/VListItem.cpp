/*
 * Lays out one row of a list: a background picture drawn by hand, and cells kept as the row's
 * children. A new cell goes into the column numbered by the count of children already there, so
 * the order of addSubitem() calls decides the columns. The row must already be in its list and
 * have its final size, because a cell is aligned once, when it is added.
 */
#include "VKControls/lists/VListItem.h"

#include "Platform/core/Log.h"
#include "Platform/render/TextureCache.h"
#include "VKControls/lists/VListView.h"

using platform::Point;
using platform::Size;

namespace {

enum HorzAlign : int { HORZ_LEFT = 0, HORZ_CENTRE = 1, HORZ_RIGHT = 2 };
enum VertAlign : int { VERT_CENTRE = 1, VERT_TOP = 3 };

// Leftover room is halved for centre and put wholly before the cell for end: room 100 and cell 40
// give 30 and 60. A cell larger than its room starts below zero: room 40 and cell 100 centre at
// -30.
float alignedStart(int align, float room, float cell, int centre, int end) {
  if (align == centre) {
    return (room - cell) * 0.5f;
  }
  if (align == end) {
    return room - cell;
  }
  return 0;
}

}  // namespace

VListItem* VListItem::create() { return platform::createAutoreleased<VListItem>(); }

VListItem* VListItem::create(const char* file) {
  VListItem* item = create();
  if (file != nullptr && *file != '\0') {
    item->loadImage(file);
  }
  return item;
}

bool VListItem::loadImage(const char* file) {
  // The old picture goes first, so a failed load leaves the row without one, at its former size.
  m_pImage.reset();
  platform::Texture* texture =
      file != nullptr && *file != '\0' ? platform::TextureCache::shared().addImage(file) : nullptr;
  if (texture == nullptr) {
    return false;
  }
  m_pImage = platform::Sprite::createWithTexture(texture);
  m_pImage->setAnchorPoint(Point{0, 0});
  setContentSize(m_pImage->getContentSize());
  return true;
}

void VListItem::resetImgSize(Size size) {
  if (!m_pImage) {
    return;
  }
  Size picture = m_pImage->getContentSize();
  // An empty picture would make the divisions below divide by zero.
  if (picture.width <= 0 || picture.height <= 0) {
    return;
  }
  m_pImage->setScaleX(m_pImage->getScaleX() * size.width / picture.width);
  m_pImage->setScaleY(m_pImage->getScaleY() * size.height / picture.height);
}

void VListItem::addSubitem(VControl* control, int z) {
  auto* list = dynamic_cast<VListView*>(getParent());
  if (list == nullptr) {
    platform::Log::write("VListItem::addSubitem error. 必须属于某个ListView");
    return;
  }
  if (control == nullptr) {
    return;
  }
  int column = static_cast<int>(getChildrenCount());
  const VListColumn* record = list->getColumn(column);
  if (record == nullptr) {
    platform::Log::write("VListItem::addSubitem error. 子元素下标越界！");
    return;
  }
  Node::addChild(control, z, z);
  Size cell = control->getContentSize();
  Size row = getContentSize();
  auto width = static_cast<float>(record->width);
  Point at;
  if (list->isVertical()) {
    at.x = static_cast<float>(list->getColumnLeft(column)) +
           alignedStart(record->horzAlign, width, cell.width, HORZ_CENTRE, HORZ_RIGHT);
    at.y = alignedStart(record->vertAlign, row.height, cell.height, VERT_CENTRE, VERT_TOP);
  } else {
    at.x = alignedStart(record->horzAlign, row.width, cell.width, HORZ_CENTRE, HORZ_RIGHT);
    at.y = alignedStart(record->vertAlign, width, cell.height, VERT_CENTRE, VERT_TOP);
  }
  control->setPosition(at);
}

VControl* VListItem::getSubitem(int index) const {
  const auto& children = getChildren();
  if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
    return nullptr;
  }
  return dynamic_cast<VControl*>(children[static_cast<std::size_t>(index)].get());
}

// The picture is not a child, so it stays; the next cell added starts again at column 0.
void VListItem::clean() { removeAllChildren(); }

void VListItem::visit() {
  if (!isVisible()) {
    return;
  }
  // Drawn before the children so that it lies behind the cells, and moved on each visit because
  // scrolling moves the row.
  if (m_pImage) {
    m_pImage->setPosition(getPosition());
    m_pImage->visit();
  }
  VControl::visit();
}
