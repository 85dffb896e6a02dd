/*
 * Builds a two-column list on a test layer and drives it with touches, drags, D-pad keys and
 * frames, then reads back clicks, scroll offset, focus and drawn rows. The fixture fills the list
 * before each test and keeps a reference to each row's button, so a test can aim at a row and
 * compare the control that was clicked. Touches and keys only set scrolling going; the offset
 * moves on as frames run, so tests call frame() before they read it. The layout and horizontal
 * tests build their own lists from dictionaries instead.
 */
#include "VKControls/lists/VListView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "VKControls/layer/LayerTestSupport.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/widgets/VButton.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

constexpr float kListX = 100;
constexpr float kListY = 100;
constexpr float kRowHeight = 50;

// Counts the plays of the click sound. SetUp clears it after filling the list, so a test counts
// only its own sounds.
int g_sounds = 0;
void countSound(const std::string&) { ++g_sounds; }

class ListViewTest : public LayerTest {
 protected:
  // The base set-up comes first because the list is added to the layer, and the list gets its
  // size, row height and columns before fill() adds rows to it.
  void SetUp() override {
    LayerTest::SetUp();
    list = VListView::create();
    list->setPosition(Point{kListX, kListY});
    list->setContentSize(Size{400, 300});
    list->setItemHeight(kRowHeight);
    list->setColumnCount(2);
    layer->addControl(list);
    fill(30);
    g_sounds = 0;
    VControl::setClickSound("sound/click");
    VControl::setEffectPlayer(&countSound);
  }

  // The effect player and the click sound are static settings of VControl and would outlive this
  // test, so they are reset before the layer goes.
  void TearDown() override {
    VControl::setEffectPlayer(nullptr);
    VControl::setClickSound("");
    LayerTest::TearDown();
  }

  // Rows of two cells: a 100 x 40 button in column 0 reported as "row<i>".
  void fill(int rows) {
    list->clean();
    // Drops the test's own references to the old buttons, so that only the list or a press in
    // progress can still hold them.
    cells.clear();
    for (int i = 0; i < rows; ++i) {
      Ref<VListItem> row = VListItem::create(nullptr);
      // The row joins the list before it gets cells, because a row takes its columns from its list
      // and refuses cells while it has none.
      list->addChild(row);
      Ref<VButton> cell = VButton::create(probe.get(), &Probe::clicked);
      cell->setContentSize(Size{100, 40});
      cell->setLayoutKey("row" + std::to_string(i));
      row->addSubitem(cell, 0);
      Ref<VControl> second = VControl::create();
      second->setContentSize(Size{50, 20});
      row->addSubitem(second, 1);
      // One call for each row, with its controls from left to right: this is the grid the D-pad
      // moves over.
      list->addNavigateItem({cell.get(), second.get()});
      cells.push_back(cell);
    }
    list->resize();
  }

  // The screen point of the middle of row i's button, at the current offset.
  Point cellCentre(int i) {
    // The button is 100 x 40, so its middle is 50 and 20 from its corner. With no scrolling row 3
    // starts at y = 100 + 300 - 4 * 50 = 200, which gives (150, 220).
    VControl* cell = cells[static_cast<std::size_t>(i)];
    return cell->getWorldPosition() + Point{50, 20};
  }

  Ref<VListView> list;
  std::vector<Ref<VControl>> cells;
};

TEST_F(ListViewTest, TapClicksTheButtonOfTheRowAndMakesItCurrent) {
  tap(cellCentre(3));
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], cells[3].get());
  EXPECT_EQ(list->getItemIndex(), 3);
  // The selection made by the press must be gone once the finger is up.
  EXPECT_EQ(VControl::getLastSelectControl(), nullptr);
  EXPECT_EQ(g_sounds, 1);
}

TEST_F(ListViewTest, CellsAreAlignedInTheirColumns) {
  EXPECT_EQ(cells[0]->getPosition(), (Point{0, 0}));
  const VListColumn* column = list->getColumn(1);
  ASSERT_NE(column, nullptr);
  // Column 1 starts where the 100 points of column 0 end. With two columns, index 2 is past the
  // end and gives null instead of a column.
  EXPECT_EQ(list->getColumnLeft(1), 100);
  EXPECT_EQ(list->getColumn(2), nullptr);
  // Rows fill from the top down.
  EXPECT_EQ(cells[0]->getWorldPosition(), (Point{kListX, kListY + 300 - kRowHeight}));
}

TEST_F(ListViewTest, SlowDragScrollsWithInertiaAndDoesNotClick) {
  // Taken once, before the press: the row moves with the drag, so asking again later would give
  // another point.
  Point start = cellCentre(2);
  press(start);
  EXPECT_TRUE(cells[2]->isSelected());
  // Half a point a step: no single step is a drag, the whole move is.
  for (int i = 1; i <= 20; ++i) {
    move(Point{start.x, start.y + 0.5f * static_cast<float>(i)});
    frame();
  }
  EXPECT_FALSE(cells[2]->isSelected());
  float dragged = list->getScrollOffset();
  // Twenty steps of 0.5 move the finger 10 points. The bound of 5 leaves room for the part of the
  // way that passes before the move counts as a drag.
  EXPECT_GT(dragged, 5);
  release(Point{start.x, start.y + 10});
  EXPECT_TRUE(probe->clicks.empty());
  EXPECT_EQ(g_sounds, 0);
  // Inertia may carry the list on in the direction of the drag, but must not bring it back below
  // the offset it had at the release.
  for (int i = 0; i < 100; ++i) {
    frame();
  }
  EXPECT_GE(list->getScrollOffset(), dragged);
}

TEST_F(ListViewTest, FastDragKeepsMovingAboutFiveTimesItsLastStep) {
  Point start = cellCentre(2);
  press(start);
  move(Point{start.x, start.y + 10});
  frame();
  EXPECT_FLOAT_EQ(list->getScrollOffset(), 10);
  release(Point{start.x, start.y + 10});
  for (int i = 0; i < 100; ++i) {
    frame();
  }
  // The last step was 10 points, so the list coasts about 5 * 10 = 50 further from offset 10 and
  // stops near 60.
  EXPECT_NEAR(list->getScrollOffset(), 60, 5);
  EXPECT_TRUE(probe->clicks.empty());
}

TEST_F(ListViewTest, ReleaseOutsideTheListEndsTheTouchWithoutAClick) {
  press(cellCentre(1));
  // The list covers x 100 to 500 and y 100 to 400, so this point is beyond it on both axes.
  release(Point{900, 500});
  EXPECT_TRUE(probe->clicks.empty());
  EXPECT_FALSE(cells[1]->isSelected());
  EXPECT_FALSE(list->isSelected());
  EXPECT_EQ(VControl::getLastSelectControl(), nullptr);
  // The next tap is not lost.
  tap(cellCentre(1));
  EXPECT_EQ(probe->clicks.size(), 1u);
}

TEST_F(ListViewTest, RefillingDuringAPressIsSafe) {
  Point at = cellCentre(1);
  press(at);
  fill(5);
  // fill() has replaced the pressed button and the test no longer refers to it. Draining the pool
  // here lets go of what was only waiting there, so the release meets a list whose pressed row is
  // gone.
  platform::AutoreleasePool::current().drain();
  release(at);
  EXPECT_TRUE(probe->clicks.empty());
  // The press on the old row must not block the new ones: this tap has to reach the new button of
  // row 1.
  tap(cellCentre(1));
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], cells[1].get());
}

TEST_F(ListViewTest, OnlyRowsInsideTheListAreDrawnAndClipped) {
  platform::DrawList drawn = frame();
  // The fixture gives a layout key to the buttons only, one in each row, so counting keys counts
  // rows.
  std::vector<std::string> keys = drawnKeys(drawn);
  // 300 points show six rows of 50.
  EXPECT_EQ(keys.size(), 6u);
  EXPECT_NE(std::find(keys.begin(), keys.end(), "row0"), keys.end());
  EXPECT_EQ(std::find(keys.begin(), keys.end(), "row6"), keys.end());
  list->setScrollOffset(5000);
  // At offset 1200 the first visible row is 1200 / 50 = 24, so rows 24 to 29 are drawn and row0 is
  // far above.
  keys = drawnKeys(frame());
  EXPECT_NE(std::find(keys.begin(), keys.end(), "row29"), keys.end());
  EXPECT_EQ(std::find(keys.begin(), keys.end(), "row0"), keys.end());
  // The offset is clamped to the content: 30 rows of 50 in a 300 list.
  EXPECT_FLOAT_EQ(list->getScrollOffset(), 1200);
}

TEST_F(ListViewTest, CleanKeepsTheOffsetClampedToTheNewContent) {
  list->setScrollOffset(600);
  frame();
  fill(8);
  frame();
  // Eight rows are 400 points high in a list of 300, which leaves 100 to scroll. The old 600 was
  // valid for thirty rows and must come down to that.
  EXPECT_FLOAT_EQ(list->getScrollOffset(), 100);
  EXPECT_EQ(list->getItemIndex(), 0);
}

TEST_F(ListViewTest, DpadMovesOverTheGridAndScrollsTheRowIntoView) {
  VControl::AllowNavigate = true;
  // The list takes the focus itself and marks the current cell through m_bShowFocus. onNavigate
  // returns 1 when the list used the key and 0 when it did not.
  list->setFocus();
  EXPECT_TRUE(cells[0]->m_bShowFocus);
  EXPECT_EQ(list->onNavigate(VKEY_RIGHT), 1);
  EXPECT_FALSE(cells[0]->m_bShowFocus);
  EXPECT_EQ(list->getCurrentColumn(), 1u);
  // Right at the end of a row wraps to the next row's first control.
  EXPECT_EQ(list->onNavigate(VKEY_RIGHT), 1);
  EXPECT_EQ(list->getItemIndex(), 1);
  EXPECT_EQ(list->getCurrentColumn(), 0u);
  // Six steps down from row 1 lead to row 7, which spans 350 to 400 from the top and so lies below
  // the 300 visible points.
  for (int i = 0; i < 6; ++i) {
    list->onNavigate(VKEY_DOWN);
  }
  EXPECT_EQ(list->getItemIndex(), 7);
  EXPECT_TRUE(cells[7]->m_bShowFocus);
  // No frame has run since the keys, so none of the scroll is used up yet and it is still a whole
  // number of rows.
  EXPECT_GT(list->getInertiaSteps(), 0);
  EXPECT_EQ(list->getInertiaSteps() % static_cast<int>(kRowHeight), 0);
  for (int i = 0; i < 60; ++i) {
    frame();
  }
  EXPECT_GT(list->getScrollOffset(), 0);
  EXPECT_EQ(list->onNavigate(VKEY_CENTER), 1);
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], cells[7].get());
}

TEST_F(ListViewTest, DpadStopsAtTheEdgesOfTheGrid) {
  VControl::AllowNavigate = true;
  fill(2);
  list->setFocus();
  // Row 0, column 0 has nothing above or to the left, and of two rows only the first has one
  // below. The list has to return 0 there, since that is how a key gets past it to the next
  // control.
  EXPECT_EQ(list->onNavigate(VKEY_UP), 0);
  EXPECT_EQ(list->onNavigate(VKEY_LEFT), 0);
  EXPECT_EQ(list->onNavigate(VKEY_DOWN), 1);
  EXPECT_EQ(list->onNavigate(VKEY_DOWN), 0);
  EXPECT_EQ(list->onNavigate(VKEY_BACK), 0);
}

TEST_F(ListViewTest, ARowBelowALowListIsLiftedEvenPastItsTop) {
  // Lower than two rows, and scrolled so that row 1 hangs out at the bottom.
  VControl::AllowNavigate = true;
  list->setContentSize(Size{400, 80});
  list->setScrollOffset(15);
  list->resize();
  list->setFocus();
  EXPECT_EQ(list->onNavigate(VKEY_DOWN), 1);
  EXPECT_EQ(list->getItemIndex(), 1);
  // The list shows 15 to 95 of its content and row 1 spans 50 to 100, so only 5 points are
  // missing. The scroll is still one whole row: it ends at 65, with the top 15 points of row 1
  // above the edge.
  EXPECT_EQ(list->getInertiaSteps(), static_cast<int>(kRowHeight));
  EXPECT_GT(list->getVelocity(), 0);
  for (int i = 0; i < 30; ++i) {
    frame();
  }
  EXPECT_FLOAT_EQ(list->getScrollOffset(), 15 + kRowHeight);
}

TEST_F(ListViewTest, ARowHeightOfNothingDoesNotHangTheFocusScroll) {
  VControl::AllowNavigate = true;
  list->setItemHeight(0);
  list->setFocus();
  // The scroll to the focused row goes by whole rows, and steps of zero would never arrive.
  // Getting back from this call and from the frame is the point of the test.
  EXPECT_EQ(list->onNavigate(VKEY_DOWN), 1);
  frame();
}

TEST(ListViewLayout, ColumnsComeOnlyFromTheLayout) {
  Ref<platform::Dictionary> column0 = platform::Dictionary::make();
  column0->set("Width", 120);
  column0->set("HorzAlign", 1);
  Ref<platform::Dictionary> section = platform::Dictionary::make();
  // Three columns are announced but only column0 is described, so columns 1 and 2 exist with their
  // default width.
  section->set("columns", 3);
  section->set("column0", column0.get());
  section->set("ItemHeight", 60);
  Ref<platform::Dictionary> scroll = platform::Dictionary::make();
  scroll->set("SCROLLBARSTYLE", 1);
  section->set("ScrollBar", scroll.get());
  section->set("itemImgName", "pic/row.png");
  Ref<platform::Dictionary> root = platform::Dictionary::make();
  root->set("list", section.get());

  Ref<VListView> list = VListView::create();
  list->readFromPlist(root, "list");
  EXPECT_EQ(list->getColumnCount(), 3);
  EXPECT_EQ(list->getColumn(0)->width, 120);
  EXPECT_EQ(list->getColumn(0)->horzAlign, 1);
  // Reading stopped at the missing column1.
  EXPECT_EQ(list->getColumn(1)->width, 100);
  EXPECT_FLOAT_EQ(list->getItemHeight(), 60);
  EXPECT_EQ(list->getScrollBarStyle(), 1);
  EXPECT_EQ(list->getItemImgName(), "pic/row.png");

  // A section without "columns" leaves none: cells are refused.
  Ref<platform::Dictionary> bare = platform::Dictionary::make();
  root->set("bare", bare.get());
  // Reading again into the same list replaces the three columns of the first section instead of
  // keeping them.
  list->readFromPlist(root, "bare");
  EXPECT_EQ(list->getColumnCount(), 0);
  Ref<VListItem> row = VListItem::create(nullptr);
  list->addChild(row);
  row->addSubitem(VControl::create(), 0);
  EXPECT_EQ(row->getSubitem(0), nullptr);
  // A row outside any list takes no cells either.
  Ref<VListItem> loose = VListItem::create(nullptr);
  loose->addSubitem(VControl::create(), 0);
  EXPECT_EQ(loose->getChildrenCount(), 0u);
  platform::AutoreleasePool::current().drain();
}

}  // namespace

namespace {

TEST_F(LayerTest, HorizontalListRunsLeftToRightAndScrollsWithTheFinger) {
  Ref<platform::Dictionary> scroll = platform::Dictionary::make();
  // Orientation 1 makes the list horizontal. ItemHeight is then the extent of a row along the x
  // axis, so row 2 starts at 2 * 100 = 200.
  scroll->set("SCROLLORIENTATION", 1);
  Ref<platform::Dictionary> section = platform::Dictionary::make();
  section->set("pos", "{0,0}");
  section->set("size", "{400,100}");
  section->set("ItemHeight", 100);
  section->set("columns", 1);
  section->set("ScrollBar", scroll.get());
  Ref<platform::Dictionary> root = platform::Dictionary::make();
  root->set("strip", section.get());
  Ref<VListView> strip = VListView::create();
  strip->readFromPlist(root, "strip");
  ASSERT_FALSE(strip->isVertical());
  std::vector<Ref<VListItem>> rows;
  for (int i = 0; i < 10; ++i) {
    Ref<VListItem> row = VListItem::create(nullptr);
    strip->addChild(row);
    rows.push_back(row);
  }
  layer->addControl(strip);
  frame();
  EXPECT_EQ(rows[2]->getPosition(), (Point{200, 0}));
  EXPECT_EQ(rows[2]->getContentSize(), (Size{100, 100}));
  press(Point{300, 50});
  // Ten points to the left raise the offset by 10, which takes row 2 from 200 to 190. The ten rows
  // are 1000 wide in a strip of 400, so there is room to scroll.
  move(Point{290, 50});
  frame();
  EXPECT_FLOAT_EQ(strip->getScrollOffset(), 10);
  EXPECT_EQ(rows[2]->getPosition(), (Point{190, 0}));
  release(Point{290, 50});
}

TEST_F(LayerTest, LooksCascadeToTheTopLevelControls) {
  Ref<VControl> first = button(0, 0);
  Ref<VWindow> second = VWindow::create();
  layer->addControl(first);
  layer->addControl(second);
  // The colour is handed down to each top-level control, the window included, while the opacity
  // set below stays with the layer.
  layer->setColor(platform::Color3B{10, 20, 30});
  EXPECT_EQ(first->getColor(), (platform::Color3B{10, 20, 30}));
  EXPECT_EQ(second->getColor(), (platform::Color3B{10, 20, 30}));
  EXPECT_EQ(layer->getColor(), (platform::Color3B{10, 20, 30}));
  layer->setOpacity(100);
  // The top-level controls keep their own opacity.
  EXPECT_EQ(first->getOpacity(), 0);
  EXPECT_EQ(layer->getOpacity(), 100);
}

}  // namespace
