/*
 * Feeds short navigation texts to readNavigationLayouts and checks the layouts it leaves in the
 * map. A layout holds groups, a group holds items, and each of them names up to four neighbours in
 * the order left, right, up, down. Names are kept as text, and group neighbours are also linked by
 * pointer. Several tests pin down how odd input is read, since files that depend on it must keep
 * their meaning.
 */
#include "VKControls/navigation/NavigationFile.h"

#include <gtest/gtest.h>

namespace {

// "buttons:{" opens a group and "}:" closes it, with the neighbours of the group itself after the
// colon. The last line has no line feed on purpose.
const char* kSample =
    "; a comment, even with [Layout:Nope]\n"
    "[Layout:Main]\n"
    "{default}:buttons\n"
    "{back}:btnClose\n"
    "{menu}:btnMenu\n"
    "buttons:{\n"
    "btnA:,btnB,,\n"
    "btnB:btnA,,,\n"
    "{default}:btnB\n"
    "}:,,,list\n"
    "list:,,buttons,\n"
    "tail:x,y,z,w,extra";

TEST(NavigationFile, ReadsGroupsItemsAndMarkers) {
  LayoutMap layouts;
  EXPECT_EQ(readNavigationLayouts(kSample, layouts), 1);
  ASSERT_EQ(layouts.size(), 1u);
  DefineLayout& main = *layouts.at("Main");
  EXPECT_EQ(main.defaultGroupName, "buttons");
  EXPECT_EQ(main.backName, "btnClose");
  EXPECT_EQ(main.menuName, "btnMenu");

  DefineGroupItem* buttons = main.getGroup("buttons");
  ASSERT_NE(buttons, nullptr);
  ASSERT_EQ(buttons->items.size(), 2u);
  EXPECT_EQ(buttons->items.at("btnA")->neighbourNames[1], "btnB");
  EXPECT_EQ(buttons->items.at("btnB")->neighbourNames[0], "btnA");
  // The marker inside the braces wins over the name order, which would have given btnA.
  EXPECT_EQ(buttons->defaultItem, buttons->items.at("btnB").get());
  EXPECT_EQ(buttons->neighbourGroupNames[3], "list");
  // "list" stands further down in the text than this group, so the link can only be made after
  // both have been read.
  EXPECT_EQ(buttons->neighbourGroups[3], main.getGroup("list"));

  // An item outside a group is a group of its own, linked by its names.
  DefineGroupItem* list = main.getGroup("list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->defaultItemName, "list");
  EXPECT_EQ(list->neighbourGroups[2], buttons);

  // A last line without a line feed counts; neighbours past four are ignored.
  DefineGroupItem* tail = main.getGroup("tail");
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->items.at("tail")->neighbourNames[3], "w");
  // "x" is kept as a name, but no group is called that, so the pointer stays null.
  EXPECT_EQ(tail->neighbourGroups[0], nullptr);
}

TEST(NavigationFile, WindowsLineEndsKeepTheCarriageReturnInNames) {
  LayoutMap layouts;
  // Lines are split at the line feed alone, so the carriage return becomes part of the last name
  // on each line; "btnA", which stands before the colon, does not get it.
  readNavigationLayouts("[Layout:Main]\r\n{back}:btnClose\r\nbtnA:,btnB\r\n", layouts);
  // The layout line drops its last byte, the carriage return, and keeps "]".
  ASSERT_EQ(layouts.count("Main]"), 1u);
  DefineLayout& main = *layouts.at("Main]");
  EXPECT_EQ(main.backName, "btnClose\r");
  EXPECT_EQ(main.getGroup("btnA")->items.at("btnA")->neighbourNames[1], "btnB\r");
}

TEST(NavigationFile, DefaultItemIsTheFirstByNameOrNoneWhenTheNamedOneIsMissing) {
  LayoutMap layouts;
  readNavigationLayouts(
      "[Layout:L]\n"
      "g1:{\nzeta:,,,\nalpha:,,,\n}:\n"
      "g2:{\n{default}:ghost\nbeta:,,,\n}:\n",
      layouts);
  DefineLayout& layout = *layouts.at("L");
  // zeta comes first in the text but alpha comes first by name. In g2 the named default does not
  // exist, and beta is not taken in its place.
  EXPECT_EQ(layout.getGroup("g1")->defaultItemName, "alpha");
  EXPECT_EQ(layout.getGroup("g2")->defaultItem, nullptr);
}

TEST(NavigationFile, LayoutMarkerAfterOtherTextStillStartsALayout) {
  LayoutMap layouts;
  // The marker is eight bytes long, so the name starts at index 8 even when the marker itself
  // starts at 2. Here that is the "t" of "Layout", and the last byte is dropped as usual.
  readNavigationLayouts("xx[Layout:Pop]\nbtn:,,,\n", layouts);
  // The name is read from the ninth byte of the line, whatever precedes it.
  ASSERT_EQ(layouts.size(), 1u);
  EXPECT_EQ(layouts.begin()->first, "t:Pop");
}

TEST(NavigationFile, StrayLinesAreIgnored) {
  LayoutMap layouts;
  // Before the first layout header there is nothing to attach lines to, so these are dropped, a
  // whole group and the back marker among them. Inside Main, a closing brace with no open group
  // and a line without a colon are dropped too.
  readNavigationLayouts(
      "early:,,,\n"
      "}:a,b\n"
      "orphan:{\ninside:,,,\n}:\n"
      "{back}:nobody\n"
      "[Layout:Main]\n"
      "}:x\n"
      "nocolon\n"
      "btn:,,,\n",
      layouts);
  ASSERT_EQ(layouts.size(), 1u);
  DefineLayout& main = *layouts.at("Main");
  EXPECT_TRUE(main.backName.empty());
  ASSERT_EQ(main.groups.size(), 1u);
  EXPECT_NE(main.getGroup("btn"), nullptr);
}

TEST(NavigationFile, LongNamesAreCutAtTheirBounds) {
  std::string longName(100, 'n');
  LayoutMap layouts;
  readNavigationLayouts("[Layout:" + longName + "]\n{back}:" + longName + "\n" + longName + ":,,,\n", layouts);
  ASSERT_EQ(layouts.size(), 1u);
  // Names that are too long are cut, not refused: 39 bytes remain of a layout name, 59 of a
  // control or group name.
  EXPECT_EQ(layouts.begin()->first.size(), 39u);
  DefineLayout& layout = *layouts.begin()->second;
  EXPECT_EQ(layout.backName.size(), 59u);
  EXPECT_EQ(layout.groups.begin()->first.size(), 59u);
}

TEST(NavigationFile, ALayoutReadTwiceIsReplacedEvenWithAGroupOpen) {
  LayoutMap layouts;
  readNavigationLayouts(
      "[Layout:Main]\ng:{\na:,,,\n"
      "[Layout:Main]\nb:,,,\n}:\n"
      "c:,,,\n",
      layouts);
  ASSERT_EQ(layouts.size(), 1u);
  DefineLayout& main = *layouts.at("Main");
  // The open group belonged to the replaced layout: "b" went with it.
  EXPECT_EQ(main.getGroup("g"), nullptr);
  EXPECT_EQ(main.getGroup("b"), nullptr);
  // The closing brace ended the old group, so "c" is again an item outside a group and lands in
  // the new layout.
  EXPECT_NE(main.getGroup("c"), nullptr);
}

}  // namespace
