/*
 * Checks selection, scrolling and sizing of a list whose item height comes from its labels. The
 * fixture adds six items, draws one frame and then measures the first label, so tap points and
 * expected offsets are computed from that height. A press marks an item, a drag scrolls, and a
 * release inside the list reports the chosen index to the chooser.
 */
#include "VKControls/lists/VListBox.h"

#include <gtest/gtest.h>

#include "VKControls/layer/LayerTestSupport.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

class Chooser : public platform::Object {
 public:
  void chosen(VControl*, int index) { picks.push_back(index); }
  std::vector<int> picks;
};

class ListBoxTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    chooser = Ref<Chooser>::adopt(new Chooser);
    box = VListBox::create();
    box->setPosition(Point{100, 100});
    box->setContentSize(Size{200, 100});
    box->setOnSelect(chooser.get(), &Chooser::chosen);
    for (const char* text : {"一", "二", "三", "四", "五", "六"}) {
      box->addItem(text);
    }
    layer->addControl(box);
    frame();
    itemHeight = box->getItemLabel(0)->getContentSize().height;
  }

  // Screen y of the middle of item i at scroll offset 0.
  float itemY(int i) const { return 100 + 100 - (itemHeight + 5) * static_cast<float>(i + 1) + itemHeight * 0.5f; }

  Ref<Chooser> chooser;
  Ref<VListBox> box;
  float itemHeight = 0;
};

TEST_F(ListBoxTest, TapSelectsTheItemUnderTheFinger) {
  ASSERT_GT(itemHeight, 0);
  // Items hang from the top edge at 200, each with a gap of 5 above it: with an item height of 30,
  // item 0 is centred at 180 and item 1 at 145.
  tap(Point{150, itemY(1)});
  ASSERT_EQ(chooser->picks.size(), 1u);
  EXPECT_EQ(chooser->picks[0], 1);
  EXPECT_EQ(box->getItemIndex(), 1);
  EXPECT_STREQ(box->getItem(1), "二");
  EXPECT_EQ(box->getItem(6), nullptr);
}

TEST_F(ListBoxTest, ReleasingADragSelectsTheItemUnderTheFingerAtTheEnd) {
  press(Point{150, itemY(0)});
  // The two moves cancel out, so the offset is 0 again and item 0 is back under the finger.
  move(Point{150, itemY(0) + 1});
  move(Point{150, itemY(0)});
  release(Point{150, itemY(0)});
  ASSERT_EQ(chooser->picks.size(), 1u);
  EXPECT_EQ(chooser->picks[0], 0);
}

TEST_F(ListBoxTest, ReleaseOutsideLeavesNothingPressedOrChosen) {
  press(Point{150, itemY(0)});
  EXPECT_EQ(box->getPressedIndex(), 0);
  release(Point{900, 500});
  EXPECT_EQ(box->getPressedIndex(), -1);
  EXPECT_TRUE(chooser->picks.empty());
}

TEST_F(ListBoxTest, DraggingPastEitherEndSpringsBack) {
  press(Point{150, itemY(0)});
  move(Point{150, itemY(0) + 1000});
  release(Point{900, 500});
  // Each of the six items counts with its gap, so 30-point items give 210 of content and, less the
  // visible 100, a largest offset of 110.
  float content = (itemHeight + 5) * 6;
  EXPECT_FLOAT_EQ(box->getScrollOffset(), content - 100);
  press(Point{150, 150});
  move(Point{150, -1000});
  release(Point{900, 500});
  EXPECT_FLOAT_EQ(box->getScrollOffset(), 0);
}

TEST_F(ListBoxTest, AutoHeightFollowsTheItemsAndAnEmptyListIsOnePointHigh) {
  box->setAutoSize(false, true);
  box->autoSize();
  // Only the five gaps between items count here, unlike in the scrolled content: 30-point items
  // give 205, not 210.
  EXPECT_FLOAT_EQ(box->getContentSize().height, itemHeight * 6 + 5 * 5);
  box->clear();
  box->autoSize();
  EXPECT_FLOAT_EQ(box->getContentSize().height, 1);
  EXPECT_FLOAT_EQ(box->getContentSize().width, 200);
}

TEST_F(ListBoxTest, ItemsCanBeInsertedFoundAndDeleted) {
  box->insertItem(0, "零");
  EXPECT_EQ(box->getCount(), 7);
  EXPECT_EQ(box->indexOf("零"), 0);
  box->delItem(0);
  EXPECT_EQ(box->getCount(), 6);
  EXPECT_EQ(box->indexOf("零"), -1);
  box->delItem(99);
  EXPECT_EQ(box->getCount(), 6);
}

TEST(ListBoxLayout, BackFontColourIsAnInteger) {
  Ref<platform::Dictionary> back = platform::Dictionary::make();
  back->set("fontcolor", "16777215");
  Ref<platform::Dictionary> section = platform::Dictionary::make();
  section->set("back", back.get());
  Ref<platform::Dictionary> root = platform::Dictionary::make();
  root->set("list", section.get());
  Ref<VListBox> box = VListBox::create();
  box->setColor(platform::Color3B{1, 2, 3});
  // section refers to back itself, so entries changed here are seen by the next read. A colour of
  // 0 leaves the earlier one in place.
  back->set("fontcolor", "0");
  box->readFromPlist(root, "list");
  EXPECT_EQ(box->getColor(), (platform::Color3B{1, 2, 3}));
  back->set("fontcolor", "16777215");
  box->readFromPlist(root, "list");
  EXPECT_EQ(box->getColor(), platform::colors::kWhite);
  // No fixture tears this test down, so it drains the pool itself.
  platform::AutoreleasePool::current().drain();
}

}  // namespace
