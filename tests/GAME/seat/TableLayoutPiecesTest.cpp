/*
 * Loads three table pieces from the layout lists and checks where they end up, once for each
 * screen size. The fixture sets the screen size first and then installs an empty node as the
 * table's back window, which is where thrown dice appear. The hint and the pop-up are read
 * straight from every table section, and their geometry is compared with the design size or with
 * the card that holds them.
 */
#include <gtest/gtest.h>

#include <string>

#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/table/TableGameType.h"
#include "GAME/tablewin/TableWindowTest.h"
#include "GAME/widgets/HintSprite.h"
#include "GAME/widgets/VDiceSprite.h"
#include "GAME/widgets/WGameGift.h"
#include "Platform/scene/Node.h"

// The table's dice, first-discard hint and player-info pop-up read with the
// shipped layout lists, on every screen shape.

namespace {

using platform::Ref;

constexpr const char* kTableSections[] = {"game", "gameMatch", "gameERMJ"};

class TableLayoutPiecesTest : public tablewintest::TableWindowTest,
                              public ::testing::WithParamInterface<platform::Size> {
 protected:
  // The base fixture comes first because the screen and layout helpers belong to it.
  void SetUp() override {
    TableWindowTest::SetUp();
    useScreen(GetParam().width, GetParam().height);
    back = Ref<platform::Node>(platform::Node::create());
    table::setBackWindow(back.get());
  }
  void TearDown() override {
    // The hook is cleared before the reference is dropped, so the table code is not left pointing
    // at a node this fixture has released.
    table::setBackWindow(nullptr);
    back = nullptr;
    TableWindowTest::TearDown();
  }

  // Looks at direct children only and returns the first dice sprite, or null when nothing has been
  // thrown.
  VDiceSprite* thrownDice() const {
    for (const auto& child : back->getChildren()) {
      if (auto* dice = dynamic_cast<VDiceSprite*>(child.get())) {
        return dice;
      }
    }
    return nullptr;
  }

  Ref<platform::Node> back;
};

TEST_P(TableLayoutPiecesTest, ThrownDiceRollFromTheThrowersSideWithTheirPictures) {
  Player* thrower = addPlayer(31, "掷骰");
  thrower->m_nSeatIndex = 1;
  auto* seat = dynamic_cast<GamePlayer*>(thrower);
  ASSERT_NE(seat, nullptr);
  seat->showCallPoint(0x61);
  VDiceSprite* dice = thrownDice();
  ASSERT_NE(dice, nullptr);
  platform::Dictionary* section = layoutSection("game")->dictionary("dice");
  ASSERT_NE(section, nullptr);
  // The start point is keyed by the direction the seat is drawn in, not by its seat index. A
  // layout without that key makes value() throw, which fails the test.
  EXPECT_EQ(dice->getPosition(), section->point("startPos" + std::to_string(seat->getDir())).value());
  ASSERT_NE(dice->getDie1(), nullptr) << "the face strips come from the layout";
  ASSERT_NE(dice->getDie2(), nullptr);
  EXPECT_EQ(dice->getRollFrames(), static_cast<int>(section->integer("dice0Frames")));
}

TEST_P(TableLayoutPiecesTest, TheFirstDiscardHintHasItsHandAndWords) {
  for (const char* name : kTableSections) {
    Ref<HintSprite> hint(HintSprite::create());
    hint->readFromPlist(layoutSection(name), "outcardHint");
    ASSERT_NE(hint->getHand(), nullptr) << name;
    ASSERT_NE(hint->getText(), nullptr) << name;
    // The hand rises to the words' left edge and both stay on the screen.
    platform::Point at = hint->getPosition();
    platform::Size hand = hint->getHand()->getContentSize();
    platform::Size words = hint->getText()->getContentSize();
    platform::Size design = platform::Director::shared().designSize();
    // The hint's position is the meeting point: the hand extends left of it and the words right of
    // it. Two hand heights must also fit below.
    EXPECT_GE(at.x - hand.width, 0) << name;
    EXPECT_LE(at.x + words.width, design.width) << name;
    EXPECT_GE(at.y - 2 * hand.height, 0) << name;
  }
}

// Every label the pop-up fills sits on its card, above the gift strip.
TEST_P(TableLayoutPiecesTest, ThePlayerInfoPopUpIsLaidOutAboveItsGifts) {
  const char* labels[] = {"lbNikeName", "lbNativeName", "lbWinPercent", "lbMatchPoint",
                          "lbLevel",    "lbGold",       "lbCharm",      "lbBuffDes"};
  for (const char* name : kTableSections) {
    Ref<WPlayerInfo> info(WPlayerInfo::create());
    info->readFromPlist(layoutSection(name), "playerInfo");
    platform::Size card = info->getContentSize();
    ASSERT_GT(card.width, 0) << name;
    platform::Size design = platform::Director::shared().designSize();
    EXPECT_LE(card.height, design.height - 20) << name << ": it fits beside any face";
    // The strip is a shared object, so it is measured inside the loop, after each section has been
    // read. Its position is compared directly with the card's size, that is, in card coordinates.
    WGameGift* gifts = WGameGift::singleton();
    float giftsTop = gifts->getPositionY() + gifts->getContentSize().height;
    EXPECT_LE(gifts->getPositionX() + gifts->getContentSize().width, card.width) << name;
    for (const char* key : labels) {
      VLabelTTF* label = info->label(key);
      ASSERT_NE(label, nullptr) << key;
      // The label's position is taken as the lower left corner of its box, with y growing upwards,
      // so the bottom edge is what must clear the gifts.
      platform::Rect box{label->getPosition(), label->getBoxSize()};
      EXPECT_GT(box.size.width, 0) << name << " " << key;
      EXPECT_GE(box.origin.y, giftsTop) << name << " " << key;
      EXPECT_LE(box.origin.x + box.size.width, card.width) << name << " " << key;
      EXPECT_LE(box.origin.y + box.size.height, card.height) << name << " " << key;
    }
  }
}

// The shapes are 16:9, 16:10 and 4:3. Each test above runs once per shape.
INSTANTIATE_TEST_SUITE_P(Screens, TableLayoutPiecesTest,
                         ::testing::Values(platform::Size{1280, 720}, platform::Size{1280, 800},
                                           platform::Size{1024, 768}));

}  // namespace
