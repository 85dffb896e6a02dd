/*
 * Checks how a combo box opens, moves, chooses and closes, by keys sent straight to it and by
 * touches sent through the dispatcher. Each change of the drop state is recorded in order, so a
 * callback that is missing or fired twice fails the test as surely as a wrong final state.
 */
#include "VKControls/widgets/VComboBox.h"

#include <gtest/gtest.h>

#include "VKControls/support/ToolkitHarness.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

class States : public platform::Object {
 public:
  // Records the state at the time of the call: 1 for opened, 2 for closed by choosing, 0 for
  // closed without a choice.
  void changed(VControl* sender) { seen.push_back(static_cast<VComboBox*>(sender)->m_btDropState); }
  std::vector<int> seen;
};

class VComboBoxTest : public vktest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    picture("drop.png", 60, 40);
    combo = place(VComboBox::create(), 100, 400);
    combo->dropButton()->setFileName("drop.png");
    combo->setOnChange(states.get(), &States::changed);
  }
  void fill() {
    for (const char* item : {"账号", "手机", "邮箱"}) {
      combo->addItem(item);
    }
  }
  int navigate(int key) { return combo->onNavigate(key); }

  // Not owned here: the host's root keeps the box alive until TearDown().
  VComboBox* combo = nullptr;
  Ref<States> states = Ref<States>::adopt(new States);
};

TEST_F(VComboBoxTest, EmptyBoxIgnoresEveryKey) {
  // Relies on the key codes from VKEY_BACK to VKEY_CENTER being consecutive.
  for (int key = VKEY_BACK; key <= VKEY_CENTER; ++key) {
    EXPECT_EQ(navigate(key), 0) << key;
  }
  EXPECT_FALSE(combo->isOpen());
}

TEST_F(VComboBoxTest, KeysOpenMoveChooseAndClose) {
  fill();
  EXPECT_EQ(navigate(VKEY_UP), 0) << "closed: up is not handled";
  EXPECT_EQ(navigate(VKEY_CENTER), 1);
  EXPECT_TRUE(combo->isOpen());
  // Opening marks the first item in the list but chooses nothing, so the box's own index is still
  // -1.
  EXPECT_EQ(combo->list()->getItemIndex(), 0);
  EXPECT_EQ(combo->itemIndex(), -1);

  // Nothing chosen: centre takes the marked item instead of reading item -1.
  EXPECT_EQ(navigate(VKEY_CENTER), 1);
  EXPECT_EQ(combo->itemIndex(), 0);
  EXPECT_EQ(combo->caption()->getCaption(), "账号");
  EXPECT_FALSE(combo->isOpen());

  navigate(VKEY_CENTER);
  // In an open list the arrows move the index at once, yet no callback is fired for them, as the
  // recorded states below show.
  navigate(VKEY_UP);
  EXPECT_EQ(combo->itemIndex(), 2) << "up from the first wraps to the last";
  navigate(VKEY_DOWN);
  EXPECT_EQ(combo->itemIndex(), 0) << "down from the last wraps to the first";
  navigate(VKEY_DOWN);
  EXPECT_EQ(navigate(VKEY_BACK), 1);
  EXPECT_FALSE(combo->isOpen());
  EXPECT_EQ(combo->caption()->getCaption(), "账号") << "back chooses nothing";
  EXPECT_EQ(states->seen, (std::vector<int>{1, 2, 1, 0}));
  EXPECT_EQ(navigate(VKEY_MENU), 0);
}

TEST_F(VComboBoxTest, TouchesElsewhereCloseTheListOnce) {
  fill();
  VControl* other = place(VControl::create(), 600, 100);
  other->setContentSize(Size{50, 50});

  tap(300, 420);  // the drop button, 180 along the box
  EXPECT_TRUE(combo->isOpen());
  // A touch that no control takes leaves the list open; the next one lands on another control, and
  // that closes it.
  tap(900, 600);  // nothing takes it
  EXPECT_TRUE(combo->isOpen());
  tap(610, 110);
  EXPECT_FALSE(combo->isOpen());
  EXPECT_EQ(states->seen, (std::vector<int>{1, 0}));

  tap(300, 420);
  tap(300, 420);  // closing through the button itself fires once
  EXPECT_FALSE(combo->isOpen());
  EXPECT_EQ(states->seen, (std::vector<int>{1, 0, 1, 0}));
  // A closed box must not stay registered as the open control.
  EXPECT_EQ(VControl::getLastControl(), nullptr);
}

TEST_F(VComboBoxTest, IndexOutsideTheItemsShowsNothing) {
  fill();
  combo->setItemIndex(1);
  EXPECT_EQ(combo->caption()->getCaption(), "手机");
  // The valid indexes are 0 to 2; anything else is stored as -1. Setting the index from code fires
  // no callback either way.
  combo->setItemIndex(7);
  EXPECT_EQ(combo->itemIndex(), -1);
  EXPECT_EQ(combo->caption()->getCaption(), "");
  EXPECT_TRUE(states->seen.empty());
  combo->clearItems();
  EXPECT_EQ(combo->itemCount(), 0);
}

}  // namespace
