// The list view's D-pad grid: moving the focus over the controls handed in
// row by row, and scrolling the focused row into view.
#include <cstdlib>

#include "VKControls/lists/VListView.h"

using platform::Ref;

VControl* VListView::navigationItem(int row, unsigned column) const {
  if (row < 0 || static_cast<std::size_t>(row) >= m_navigationRows.size()) {
    return nullptr;
  }
  const auto& controls = m_navigationRows[static_cast<std::size_t>(row)];
  return column < controls.size() ? controls[column].get() : nullptr;
}

namespace {

// A scroll into view of a focused row runs at a tenth of its distance a frame.
constexpr float kFocusScrollFrames = 10;

int rowSize(const std::vector<std::vector<platform::Weak<VControl>>>& rows, int row) {
  return static_cast<int>(rows[static_cast<std::size_t>(row)].size());
}

}  // namespace

// Steps along a row (wrapping into the neighbouring rows) or across rows.
bool VListView::moveInGrid(int key, int& row, int& column) const {
  int rows = static_cast<int>(m_navigationRows.size());
  int k = rowSize(m_navigationRows, row);
  bool along = isVertical() ? (key == VKEY_LEFT || key == VKEY_RIGHT) : (key == VKEY_UP || key == VKEY_DOWN);
  bool backwards = key == VKEY_LEFT || key == VKEY_UP;
  if (!along) {
    int next = backwards ? row - 1 : row + 1;
    if (next < 0 || next >= rows) {
      return false;
    }
    row = next;
    return true;
  }
  if (k < 2) {
    return false;
  }
  if (backwards) {
    if (column - 1 >= 0) {
      --column;
      return true;
    }
    if (row == 0) {
      return false;
    }
    --row;
    // The last control of the row stepped into, so that a shorter row above
    // is still reached.
    column = rowSize(m_navigationRows, row) - 1;
    return true;
  }
  if (column + 1 < k) {
    ++column;
    return true;
  }
  if (row + 1 >= rows) {
    return false;
  }
  ++row;
  column = 0;
  return true;
}

int VListView::onNavigate(int key) {
  int count = getCount();
  if (m_navigationRows.empty() || count == 0) {
    return 0;
  }
  if (m_nCurrentRow < 0) {
    m_nCurrentRow = 0;
  }
  if (m_nCurrentRow >= count) {
    m_nCurrentRow = count - 1;
  }
  if (static_cast<std::size_t>(m_nCurrentRow) >= m_navigationRows.size() ||
      m_navigationRows[static_cast<std::size_t>(m_nCurrentRow)].empty()) {
    return 0;
  }
  if (m_nCurrentColumn >= m_navigationRows[static_cast<std::size_t>(m_nCurrentRow)].size()) {
    m_nCurrentColumn = 0;
  }
  Ref<VControl> focused = navigationItem(m_nCurrentRow, m_nCurrentColumn);
  if (key == VKEY_CENTER) {
    return focused ? focused->onNavigate(VKEY_CENTER) : 0;
  }
  if (key < VKEY_LEFT || key > VKEY_DOWN) {
    return 0;
  }
  int row = m_nCurrentRow;
  auto column = static_cast<int>(m_nCurrentColumn);
  if (!moveInGrid(key, row, column)) {
    return 0;
  }
  if (column < 0 || column >= rowSize(m_navigationRows, row)) {
    return 0;
  }
  Ref<VControl> next = navigationItem(row, static_cast<unsigned>(column));
  if (next != focused) {
    if (focused) {
      focused->onFocusOff();
      focused->m_bShowFocus = false;
    }
    if (next) {
      next->onFocusOn();
      next->m_bShowFocus = true;
    }
  }
  m_nCurrentRow = row;
  m_nCurrentColumn = static_cast<unsigned>(column);
  scrollIntoView();
  if (isVertical()) {
    resize();
  }
  return 1;
}

void VListView::scrollIntoView() {
  if (getCount() == 0) {
    return;
  }
  clampOffset();
  auto step = static_cast<int>(m_fItemHeight);
  // A row height of nothing cannot be stepped over.
  if (step <= 0) {
    return;
  }
  const auto& rows = getChildren();
  float amount = 0;
  platform::Size size = getContentSize();
  if (isVertical()) {
    float y = size.height + m_fScrollOffset;
    if (m_nIntervalMode == 0) {
      y -= static_cast<float>(m_nCurrentRow) * m_fItemHeight;
    } else {
      for (int i = 0; i <= m_nCurrentRow && static_cast<std::size_t>(i) < rows.size(); ++i) {
        y -= rows[static_cast<std::size_t>(i)]->getContentSize().height;
      }
    }
    // A row below the view comes up until its top stands a row's height
    // above the bottom; only a row that needs no lifting is brought down, so
    // in a list lower than two rows the two steps do not cancel out.
    if (y < m_fItemHeight) {
      while (y < m_fItemHeight) {
        y += m_fItemHeight;
        amount += static_cast<float>(step);
      }
    } else {
      while (y > size.height) {
        y -= static_cast<float>(step);
        amount -= static_cast<float>(step);
      }
    }
  } else {
    float x = -m_fScrollOffset;
    if (m_nIntervalMode == 0) {
      x += static_cast<float>(m_nCurrentRow) * m_fItemHeight;
    } else {
      for (int i = 0; i <= m_nCurrentRow && static_cast<std::size_t>(i) < rows.size(); ++i) {
        x += rows[static_cast<std::size_t>(i)]->getContentSize().width;
      }
    }
    if (x < 0) {
      while (x < 0) {
        x += m_fItemHeight;
        amount += static_cast<float>(step);
      }
    } else {
      while (x > size.width - m_fItemHeight) {
        x -= m_fItemHeight;
        amount -= static_cast<float>(step);
      }
    }
  }
  if (amount != 0) {
    m_nInertiaSteps = std::abs(static_cast<int>(amount));
    m_fVelocity = amount / kFocusScrollFrames;
  }
}

void VListView::setFocus() {
  if (!AllowNavigate) {
    return;
  }
  Ref<VControl> keep(this);
  if (Ref<VControl> previous = FocusControl.get()) {
    previous->onFocusOff();
  }
  FocusControl = this;
  if (static_cast<std::size_t>(m_nCurrentRow) < m_navigationRows.size() && m_nCurrentRow >= 0) {
    if (m_nCurrentColumn >= m_navigationRows[static_cast<std::size_t>(m_nCurrentRow)].size()) {
      m_nCurrentColumn = 0;
    }
    if (Ref<VControl> item = navigationItem(m_nCurrentRow, m_nCurrentColumn)) {
      item->onFocusOn();
      item->m_bShowFocus = true;
    }
  }
  onFocusOn();
}

void VListView::onFocusOff() {
  if (AllowNavigate) {
    if (Ref<VControl> item = navigationItem(m_nCurrentRow, m_nCurrentColumn)) {
      item->onFocusOff();
      item->m_bShowFocus = false;
    }
  }
  VControl::onFocusOff();
}
