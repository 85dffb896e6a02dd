/*
 * Loads navigation texts into a layer, registers controls under the names used there, and sends
 * keys to see where the focus goes and what is clicked. A key is first offered to the focused
 * control and the active layout; one that finds no target goes on to the scene, which the probe
 * counts. Controls must be registered and a layout activated with useLayout before keys have
 * anything to follow. Later tests cover popups that switch layouts, the drawn focus frame and a
 * list that moves its focus internally.
 */
#include <gtest/gtest.h>

#include <optional>

#include "VKControls/layer/LayerTestSupport.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"

using platform::Point;
using platform::Ref;

namespace {

// Neither group names a default, so each starts at its first item by name, btnA and btnD. btnClose
// has no neighbours and nothing leads to it; only the back key gets there.
const char* kLayout =
    "[Layout:Main]\n"
    "{default}:buttons\n"
    "{back}:btnClose\n"
    "buttons:{\n"
    "btnA:,btnB,,\n"
    "btnB:btnA,btnC,,\n"
    "btnC:btnB,,,\n"
    "}:,,,bottom\n"
    "bottom:{\n"
    "btnD:,btnE,buttons,\n"
    "btnE:btnD,,,\n"
    "}:,,buttons,\n"
    "btnClose:,,,\n";

class NavigationTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    VControl::AllowNavigate = true;
    for (const char* name : {"btnA", "btnB", "btnC", "btnD", "btnE", "btnClose"}) {
      // All controls lie at the same place: the focus follows the names in the layout and not the
      // positions on the screen.
      Ref<VControl> control = button(0, 0);
      layer->addControl(control);
      layer->RegisterControl(name, control);
      controls[name] = control;
    }
    ASSERT_TRUE(layer->loadLayoutText(kLayout));
  }

  // The test's own references, by layout name, used to hide, disable or drop a control.
  std::map<std::string, Ref<VControl>> controls;
};

TEST_F(NavigationTest, DirectionKeysMoveTheFocusAlongTheLayout) {
  ASSERT_TRUE(layer->useLayout("Main"));
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnA"].get());
  key(VKEY_RIGHT);
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnB"].get());
  // No own neighbour below: the group below, at its first item.
  key(VKEY_DOWN);
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnD"].get());
  // Moves on to btnE, which has no neighbour above. The key up then follows the group's link to
  // "buttons", whose default would be btnA.
  key(VKEY_RIGHT);
  // Back up into the group, which remembers btnB.
  key(VKEY_UP);
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnB"].get());
  // Keys that moved the focus must not reach the scene as well.
  EXPECT_EQ(probe->ups + probe->rights + probe->downs, 0);
}

TEST_F(NavigationTest, HiddenNeighboursArePassedOverAndKeysWithoutTargetGoToTheScene) {
  ASSERT_TRUE(layer->useLayout("Main"));
  controls["btnB"]->setVisible(false);
  key(VKEY_RIGHT);
  // With btnB hidden, the search goes on from btnB to its own right neighbour.
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnC"].get());
  key(VKEY_RIGHT);
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnC"].get());
  // Neither btnC nor its group has anything to the right, so the focus stays and the scene gets
  // this one key.
  EXPECT_EQ(probe->rights, 1);
}

TEST_F(NavigationTest, CentreClicksTheFocusAndBackClicksTheLayoutsBackControl) {
  ASSERT_TRUE(layer->useLayout("Main"));
  key(VKEY_CENTER);
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], controls["btnA"].get());
  // The focus is still on btnA, yet the control named by {back} is clicked, and the scene hears
  // nothing of the key.
  key(VKEY_BACK);
  ASSERT_EQ(probe->clicks.size(), 2u);
  EXPECT_EQ(probe->clicks[1], controls["btnClose"].get());
  EXPECT_EQ(probe->backs, 0);
}

TEST_F(NavigationTest, KeysDoNotClickADisabledControl) {
  ASSERT_TRUE(layer->useLayout("Main"));
  controls["btnA"]->setEnabled(false);
  controls["btnClose"]->setEnabled(false);
  key(VKEY_CENTER);
  key(VKEY_BACK);
  EXPECT_TRUE(probe->clicks.empty());
}

TEST_F(NavigationTest, ARingOfHiddenNeighboursEndsWithoutATarget) {
  // Loading adds to the layouts of SetUp. To the right, btnA leads to btnB, btnB to btnC and btnC
  // back to btnB, so once both are hidden the search would go round forever without a stop of its
  // own.
  ASSERT_TRUE(
      layer->loadLayoutText("[Layout:Ring]\n"
                            "ring:{\nbtnA:,btnB,,\nbtnB:,btnC,,\nbtnC:,btnB,,\n}:\n"));
  ASSERT_TRUE(layer->useLayout("Ring"));
  controls["btnB"]->setVisible(false);
  controls["btnC"]->setVisible(false);
  key(VKEY_RIGHT);
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnA"].get());
  EXPECT_EQ(probe->rights, 1);
}

TEST_F(NavigationTest, UnknownLayoutFallsBackToMainUnderTheRequestedName) {
  EXPECT_TRUE(layer->useLayout("WHelp"));
  EXPECT_EQ(layer->getCurrentLayoutName(), "WHelp");
  EXPECT_EQ(layer->getCurrentLayout(), layer->getLayout("Main"));
  // With control switched off, useLayout refuses and the current layout keeps its name.
  layer->setInControl(false);
  EXPECT_FALSE(layer->useLayout("Main"));
  EXPECT_EQ(layer->getCurrentLayoutName(), "WHelp");
}

TEST_F(NavigationTest, ClosingAPopupRestoresTheLayoutOfTheOneBelow) {
  ASSERT_TRUE(layer->loadLayoutText("[Layout:WLower]\nbtnD:,,,\n[Layout:WUpper]\nbtnE:,,,\n"));
  Ref<VPopupWnd> lower = VPopupWnd::create();
  Ref<VPopupWnd> upper = VPopupWnd::create();
  lower->setLayoutName("WLower");
  upper->setLayoutName("WUpper");
  // Both start hidden, so that each setVisible(true) is a real change and the popups open in a
  // known order, lower first.
  lower->setVisible(false);
  upper->setVisible(false);
  lower->setVisible(true);
  layer->useLayout("WLower");
  upper->setVisible(true);
  layer->useLayout("WUpper");
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnE"].get());
  // Closing has to bring back the layout of the popup still open and its focus; with the last one
  // closed, Main returns.
  upper->onClose();
  EXPECT_EQ(layer->getCurrentLayoutName(), "WLower");
  EXPECT_EQ(VControl::FocusControl.get(), controls["btnD"].get());
  lower->onClose();
  EXPECT_EQ(layer->getCurrentLayoutName(), "Main");
}

TEST_F(NavigationTest, ADestroyedRegisteredControlClearsItself) {
  controls["btnA"]->setVisible(false);
  // The layer's reference goes here, the test's own with the erase and a waiting one with the
  // drain. The registry must then give null for the name and not an old pointer.
  layer->delControl(controls["btnA"]);
  controls.erase("btnA");
  platform::AutoreleasePool::current().drain();
  EXPECT_EQ(layer->getRegControl("btnA"), nullptr);
  ASSERT_TRUE(layer->useLayout("Main"));
  // btnA was the first item of the default group, so layout and key have to cope with its missing
  // control. Getting through is all that is asked.
  key(VKEY_RIGHT);
}

}  // namespace

namespace {

// Where the frame drew the picture, or nothing.
std::optional<platform::Rect> drawnAt(const platform::DrawList& list, const std::string& file) {
  for (const platform::DrawNote& note : list.notes()) {
    // The first picture note with this file name counts, so a test should have only one such
    // picture in the frame.
    if (note.kind == platform::DrawNote::Kind::Picture && note.name == file) {
      return note.rect;
    }
  }
  return std::nullopt;
}

TEST_F(LayerTest, ANavigationFileMovesAVisibleFocusFrame) {
  VControl::AllowNavigate = true;
  picture("pic/focus.png", 110, 60);
  std::vector<Ref<VButton>> buttons;
  for (int i = 0; i < 2; ++i) {
    Ref<VButton> control = VButton::create(probe.get(), &Probe::clicked);
    control->setContentSize(platform::Size{100, 50});
    control->setPosition(Point{100.0f + 300.0f * static_cast<float>(i), 100});
    control->setFocusFileName("pic/focus.png");
    layer->addControl(control);
    layer->RegisterControl(i == 0 ? "btnLeft" : "btnRight", control);
    buttons.push_back(control);
  }
  ASSERT_TRUE(layer->loadLayoutText("[Layout:Main]\nrow:{\nbtnLeft:,btnRight,,\nbtnRight:btnLeft,,,\n}:\n"));
  ASSERT_TRUE(layer->useLayout("Main"));
  std::optional<platform::Rect> first = drawnAt(frame(), "pic/focus.png");
  ASSERT_TRUE(first.has_value());
  // The buttons start at x = 100 and x = 400. A frame 110 wide around the left one begins below
  // 250 and one around the right one above 350, so the two bounds tell them apart.
  EXPECT_LT(first->minX(), 250);
  key(VKEY_RIGHT);
  std::optional<platform::Rect> second = drawnAt(frame(), "pic/focus.png");
  ASSERT_TRUE(second.has_value());
  EXPECT_GT(second->minX(), 350);
  key(VKEY_CENTER);
  ASSERT_EQ(probe->clicks.size(), 1u);
  EXPECT_EQ(probe->clicks[0], buttons[1].get());
}

}  // namespace

namespace {

TEST_F(LayerTest, TheFocusLeavesAListAfterItsLastRow) {
  VControl::AllowNavigate = true;
  Ref<VListView> list = VListView::create();
  list->setContentSize(platform::Size{300, 200});
  list->setItemHeight(50);
  std::vector<Ref<VControl>> cells;
  for (int i = 0; i < 3; ++i) {
    Ref<VListItem> row = VListItem::create(nullptr);
    list->addChild(row);
    Ref<VControl> cell = button(0, 0, 100, 40);
    row->addSubitem(cell, 0);
    // The layout knows only "list"; the cells are known to the list alone, through this grid.
    list->addNavigateItem({cell.get()});
    cells.push_back(cell);
  }
  Ref<VControl> below = button(0, 300);
  layer->addControl(list);
  layer->addControl(below);
  layer->RegisterControl("list", list);
  layer->RegisterControl("btnOk", below);
  ASSERT_TRUE(layer->loadLayoutText("[Layout:Main]\n{default}:list\nlist:,,,btnOk\nbtnOk:,,list,\n"));
  ASSERT_TRUE(layer->useLayout("Main"));
  // The layer's focus is the list as a whole, while the marked cell is the list's own affair.
  EXPECT_EQ(VControl::FocusControl.get(), list.get());
  EXPECT_TRUE(cells[0]->m_bShowFocus);
  key(VKEY_DOWN);
  key(VKEY_DOWN);
  EXPECT_EQ(VControl::FocusControl.get(), list.get());
  EXPECT_TRUE(cells[2]->m_bShowFocus);
  // The list stands on its last row and does not use this key, so the layout's neighbour below
  // takes the focus and the cell loses its mark.
  key(VKEY_DOWN);
  EXPECT_EQ(VControl::FocusControl.get(), below.get());
  EXPECT_FALSE(cells[2]->m_bShowFocus);
  key(VKEY_UP);
  EXPECT_EQ(VControl::FocusControl.get(), list.get());
  // Back on its last row: the centre key clicks that row's control.
  key(VKEY_CENTER);
  // Row 2 is still current after the return, so one key up leads to row 1 and the next click goes
  // to its button.
  key(VKEY_UP);
  key(VKEY_CENTER);
  ASSERT_EQ(probe->clicks.size(), 2u);
  EXPECT_EQ(probe->clicks[0], cells[2].get());
  EXPECT_EQ(probe->clicks[1], cells[1].get());
}

}  // namespace
