#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "VKControls/base/VControl.h"
#include "VKControls/widgets/VImage.h"

// One column of a list view's rows.
struct VListColumn {
  int width = 100;
  // 0 left, 1 centre, 2 right.
  int horzAlign = 0;
  // 1 centre, 3 top, anything else bottom.
  int vertAlign = 4;
};

enum VListScrollBarStyle : int { SCROLLBAR_NONE = 0, SCROLLBAR_ALWAYS = 1, SCROLLBAR_WHILE_MOVING = 2 };

// The toolkit's scrolling list of rows (VListItem): rows run top to bottom
// (or left to right), scroll by dragging with inertia, are clipped to the
// list, and a tap reaches the control inside the row that was touched. In
// D-pad mode a focus moves over a grid of controls handed in row by row.
class VListView : public VControl {
 public:
  static VListView* create();
  VListView();
  ~VListView() override;

  using VControl::addChild;
  void addChild(platform::Node* row) override;
  void addChild(platform::Node* row, int z, int tag) override;
  void setContentSize(platform::Size size) override;

  int getCount() const { return static_cast<int>(getChildrenCount()); }
  void setItemHeight(float height);
  float getItemHeight() const { return m_fItemHeight; }
  void setColumnCount(int count);
  int getColumnCount() const { return m_nColumnCount; }
  const VListColumn* getColumn(int index) const;
  int getColumnLeft(int index) const;
  float getTotalHeight() const;
  // Places the rows now.
  void resize();
  // Removes every row and the D-pad grid; the offset is kept and clamped at
  // the next layout.
  void clean();
  void setItemIndex(int index, bool focus);
  int getItemIndex() const { return m_nCurrentRow; }
  int getSelectedIndex() const { return m_nSelectedIndex; }
  // One row of focusable controls for the D-pad grid.
  void addNavigateItem(const std::vector<VControl*>& row);
  std::size_t getNavigateRowCount() const { return m_navigationRows.size(); }
  void setShowCheckBox(bool show) { m_bShowCheckBox = show; }
  bool isShowCheckBox() const { return m_bShowCheckBox; }
  std::string getItemImgName() const { return m_sItemImgName; }
  float getScrollOffset() const { return m_fScrollOffset; }
  void setScrollOffset(float offset);
  float getVelocity() const { return m_fVelocity; }
  int getInertiaSteps() const { return m_nInertiaSteps; }
  int getOrientation() const { return m_nOrientation; }
  bool isVertical() const { return m_nOrientation == 0; }
  int getScrollBarStyle() const { return m_nScrollBarStyle; }
  void setScrollBarStyle(int style) { m_nScrollBarStyle = style; }
  int getIntervalMode() const { return m_nIntervalMode; }
  VControl* getTouchedControl() const { return m_pTouchedControl.get(); }
  unsigned getCurrentColumn() const { return m_nCurrentColumn; }

  void visit() override;
  void select() override;
  void unselect() override;
  bool onTouchBegan(platform::Point point) override;
  bool onTouchEnd(platform::Point point) override;
  bool onTouchMove(platform::Point point) override;
  void doTouchMove(platform::Point local) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  int onNavigate(int key) override;
  void setFocus() override;
  void onFocusOff() override;

 private:
  float axisOf(platform::Point local) const { return isVertical() ? local.y : local.x; }
  float viewExtent() const;
  float rowExtent(const platform::Node* row) const;
  bool contains(platform::Point local) const;
  void clampOffset();
  void stepInertia();
  void visitRows();
  void drawScrollbar();
  void closeNeedCloseFor(VControl* accepted);
  bool takeTouchItself(platform::Point local);
  void endTouch(platform::Point local, bool fireCallback);
  int rowIndexHolding(const VControl* control) const;
  VControl* navigationItem(int row, unsigned column) const;
  bool moveInGrid(int key, int& row, int& column) const;
  void scrollIntoView();

  std::vector<VListColumn> m_columns;
  int m_nColumnCount = 1;
  float m_fItemHeight = 100;
  bool m_bLayoutDirty = true;
  float m_fScrollOffset = 0;
  int m_nTouchStart = -1;
  float m_fTouchOrigin = 0;
  bool m_bTouching = false;
  int m_nSelectedIndex = -1;
  bool m_bDragged = false;
  platform::Weak<VControl> m_pTouchedControl;
  float m_fVelocity = 0;
  int m_nInertiaSteps = 0;
  int m_nCurrentRow = -1;
  bool m_bShowCheckBox = false;
  std::string m_sUncheckFile;
  std::string m_sCheckedFile;
  platform::Ref<VImage> m_pChecked;
  platform::Ref<VImage> m_pUnchecked;
  int m_nScrollBarStyle = SCROLLBAR_NONE;
  int m_nOrientation = 0;
  int m_nIntervalMode = 0;
  std::string m_sItemImgName;
  // Held weakly: a cell that dies leaves an empty place in the grid.
  std::vector<std::vector<platform::Weak<VControl>>> m_navigationRows;
  unsigned m_nCurrentColumn = 0;
};
