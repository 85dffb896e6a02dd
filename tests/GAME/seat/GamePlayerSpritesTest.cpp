/*
 * Checks which tile sprites a seat shows and in which slots, and how sprites move or disappear on
 * discards, claims and wins. The fixture builds a small layout from generated pictures, a window
 * node to hold the sprites and one player in seat 2. Tests then drive the player through getCard,
 * outCards, CPG and callHu, and read its sprite lists for the hand, the melds and the discards.
 * The layout, the window and the table marks are shared state, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GAME/messages/TableContext.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/table/MJCardLayout.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/TableGameType.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/scene/Node.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/support/ToolkitHarness.h"

using platform::Dictionary;
using platform::Ref;

namespace {

// Writes a position in the text form the layout reads, such as {50,0}.
std::string slot(int x, int y) { return "{" + std::to_string(x) + "," + std::to_string(y) + "}"; }

// Describes one kind of tile: its picture, the face area and numbered slots 50 units apart. With a
// count of 0 there are no slots.
Ref<Dictionary> frame(const std::string& file, int count) {
  Ref<Dictionary> dict = Dictionary::make();
  dict->set("file", file);
  dict->set("faceRect", "{{4,4},{28,40}}");
  for (int i = 0; i < count; ++i) {
    dict->set(std::to_string(i), slot(i * 50, 0));
  }
  return dict;
}

class GamePlayerSpritesTest : public vktest::ToolkitTest {
 protected:
  // The pictures are registered under the names the layout will ask for, the path tile_ plus the
  // file name, before the layout is loaded. Window and marks are in place before the player
  // starts, and the seat number is set before gameStart.
  void SetUp() override {
    ToolkitTest::SetUp();
    MJCardLayout::shared().reset();
    table::setGameType(table::kGameFourSeat);
    for (const char* name : {"tile_face.png", "tile_hand.png", "tile_back.png", "tile_down.png", "tile_meld.png",
                             "tile_out.png", "tile_hit.png"}) {
      picture(name, 40, 60);
    }
    Ref<Dictionary> root = Dictionary::make();
    root->set("MJCard", section().get());
    ASSERT_EQ(MJCardSprite::loadResource(root.get(), "MJCard"), 1);
    window = Ref<platform::Node>(platform::Node::create());
    table::setBackWindow(window.get());
    table::marks() = TableMarks();
    player = Ref<GamePlayer>::adopt(GamePlayer::create(nullptr));
    player->m_nSeatIndex = 2;
    player->gameStart();
  }

  // The player goes first, while the sprite engine and the layout are still there, and the base
  // class is torn down last.
  void TearDown() override {
    player = nullptr;
    table::setBackWindow(nullptr);
    VSpriteEngine::singleton()->deadAll();
    MJCardLayout::shared().reset();
    ToolkitTest::TearDown();
  }

  // Gives each seat the same slots, so the slot numbers expected in the tests do not depend on the
  // seat.
  static Ref<Dictionary> section() {
    Ref<Dictionary> dict = Dictionary::make();
    dict->set("path", "tile_");
    dict->set("face", "face.png");
    dict->set("moveCardHeight", 24);
    for (int s = 0; s < MJCardLayout::kSeats; ++s) {
      Ref<Dictionary> seat = Dictionary::make();
      seat->set("handCard", frame("hand.png", 16).get());
      seat->set("handBack", "back.png");
      seat->set("downCard", frame("down.png", 16).get());
      seat->set("CPG", frame("meld.png", 16).get());
      seat->set("cpgBack", "back.png");
      seat->set("outCard", frame("out.png", 25).get());
      Ref<Dictionary> hit = frame("hit.png", 0);
      hit->set("showPos", slot(500, 500));
      seat->set("hitCard", hit.get());
      dict->set("seatCard" + std::to_string(s), seat.get());
    }
    return dict;
  }

  // A sprite reduced to its tile and slot, with equality so that whole rows can be compared at
  // once.
  struct Shown {
    int tile;
    int slot;
    bool operator==(const Shown&) const = default;
  };

  static std::vector<Shown> shown(const std::vector<Ref<CardSprite>>& sprites) {
    std::vector<Shown> out;
    for (const Ref<CardSprite>& sprite : sprites) {
      // The cast is unchecked, so this helper may only be given lists that hold tile sprites.
      auto* tile = static_cast<MJCardSprite*>(sprite.get());
      out.push_back({tile->getCard(), tile->getIndex()});
    }
    return out;
  }

  Ref<platform::Node> window;
  Ref<GamePlayer> player;
};

// The chow bytes 3 3 5 are shown as 4, 3, 5 in slots 0 to 2. Slot 3 stays empty because each meld
// starts four slots after the last, and the kong fills 4 to 7 with a fourth 9 that was not in its
// three bytes.
TEST_F(GamePlayerSpritesTest, MeldsShowTheirTilesFourSlotsApart) {
  unsigned char chow[3] = {3, 3, 5};
  player->CPG(seat::kClaimChow, chow);
  unsigned char kong[3] = {9, 9, 9};
  player->CPG(seat::kClaimKong, kong);
  player->makeCPGSprites();
  EXPECT_EQ(shown(player->m_vecCPGCards), (std::vector<Shown>{{4, 0}, {3, 1}, {5, 2}, {9, 4}, {9, 5}, {9, 6}, {9, 7}}));
  for (const Ref<CardSprite>& sprite : player->m_vecCPGCards) {
    EXPECT_EQ(sprite->getParent(), window.get());
    EXPECT_EQ(sprite->getOwner(), player.get());
  }
  // Building again must replace the sprites, both in the player's list and among the window's
  // children.
  player->makeCPGSprites();
  EXPECT_EQ(player->m_vecCPGCards.size(), 7U) << "the old meld sprites are gone";
  EXPECT_EQ(window->getChildrenCount(), 7U);
}

// The hand is aligned to the end of a row of thirteen: four tiles start at slot 13 - 4 = 9.
TEST_F(GamePlayerSpritesTest, AHiddenHandBeingDealtSitsAtTheRightEnd) {
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
  }
  player->makeCardSprites();
  EXPECT_EQ(shown(player->m_vecCards), (std::vector<Shown>{{240, 9}, {240, 10}, {240, 11}, {240, 12}}));
}

// The first thirteen tiles use slots 0 to 12. The last two move up by one, to 14 and 15, which
// leaves slot 13 empty.
TEST_F(GamePlayerSpritesTest, AFifteenTileHandLeavesAGapBeforeItsLastTwo) {
  player->m_bCardsKnown = true;
  for (unsigned char t = 1; t <= 15; ++t) {
    ASSERT_TRUE(player->getCard(t, 0));
  }
  player->makeCardSprites();
  std::vector<Shown> tiles = shown(player->m_vecCards);
  ASSERT_EQ(tiles.size(), 15U);
  EXPECT_EQ(tiles[12], (Shown{13, 12}));
  EXPECT_EQ(tiles[13], (Shown{14, 14}));
  EXPECT_EQ(tiles[14], (Shown{15, 15}));
}

TEST_F(GamePlayerSpritesTest, AnOversizedHandIsDrawnAsThirteen) {
  player->m_bCardsKnown = true;
  // The fields are written directly to get a count of 16 without going through getCard. Drawing
  // then cuts the hand itself to 13, not just the row of sprites.
  player->m_nCardCount = 16;
  for (int i = 0; i < 16; ++i) {
    player->m_btCards[i] = static_cast<unsigned char>(1 + i % 9);
  }
  player->makeCardSprites();
  EXPECT_EQ(player->handCount(), 13);
  EXPECT_EQ(player->m_vecCards.size(), 13U);
}

// The winning groups replace the hand: a pung and a pair give 3 + 2 = 5 sprites, all of the
// lying-down kind.
TEST_F(GamePlayerSpritesTest, AWonHandLiesDownFaceUp) {
  EATCARD groups[] = {{kEatPung, 2, 2}, {kEatPair, 7, 7}};
  player->callHu(nullptr, 0, 0, nullptr, 2, groups);
  player->makeCardSprites();
  ASSERT_EQ(player->m_vecCards.size(), 5U);
  for (const Ref<CardSprite>& sprite : player->m_vecCards) {
    EXPECT_EQ(static_cast<MJCardSprite*>(sprite.get())->getKind(), CARDSPRITETYPE_DOWN);
  }
}

TEST_F(GamePlayerSpritesTest, ASeatWithoutAPlaceShowsNothing) {
  player->m_nSeatIndex = GamePlayer::kNoSeat;
  ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
  player->makeCardSprites();
  EXPECT_TRUE(player->m_vecCards.empty());
}

}  // namespace

namespace {

TEST_F(GamePlayerSpritesTest, AHiddenDiscardReusesTheLastHandSprite) {
  for (int i = 0; i < 14; ++i) {
    ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
  }
  player->makeCardSprites();
  // A plain pointer is enough, as the same sprite moves from the hand list to the discard list and
  // stays alive there.
  CardSprite* last = player->m_vecCards.back().get();
  unsigned char out[1] = {17};
  player->outCards(out, 1, CARDTYPE{}, 0);
  ASSERT_EQ(player->m_vecCards2.size(), 1U);
  EXPECT_EQ(player->m_vecCards2[0].get(), last);
  EXPECT_EQ(last->getCard(), 17);
  EXPECT_EQ(player->m_vecCards.size(), 13U);
  EXPECT_EQ(table::marks().lastDiscard.get(), last);

  // Emptying the list leaves the tiles in the hand but no sprite to reuse, which forces the other
  // path.
  player->m_vecCards.clear();
  player->outCards(out, 1, CARDTYPE{}, 0);
  ASSERT_EQ(player->m_vecCards2.size(), 2U) << "with no hand sprite left a new one is made";
  EXPECT_NE(player->m_vecCards2[1].get(), last);
}

TEST_F(GamePlayerSpritesTest, AClaimedDiscardLeavesItsDiscardersRow) {
  Ref<GamePlayer> other = Ref<GamePlayer>::adopt(GamePlayer::create(nullptr));
  other->m_nSeatIndex = 1;
  other->gameStart();
  other->m_bCardsKnown = true;
  for (unsigned char t : {4, 4, 8}) {
    ASSERT_TRUE(other->getCard(t, 0));
  }
  other->makeCardSprites();
  unsigned char out[1] = {8};
  other->outCards(out, 1, CARDTYPE{}, 0);
  ASSERT_EQ(other->discardCount(), 1);
  // Holding a reference keeps the sprite alive after it leaves the row, so its parent can still be
  // checked.
  Ref<CardSprite> discard = other->m_vecCards2[0];
  EXPECT_EQ(discard->getParent(), window.get());

  player->m_bCardsKnown = true;
  for (unsigned char t : {8, 8, 1}) {
    ASSERT_TRUE(player->getCard(t, 0));
  }
  unsigned char pung[3] = {8, 8, 8};
  player->CPG(seat::kClaimPung, pung);
  EXPECT_EQ(other->discardCount(), 0);
  EXPECT_TRUE(other->m_vecCards2.empty());
  EXPECT_EQ(discard->getParent(), nullptr);
  EXPECT_EQ(table::marks().lastDiscard.get(), nullptr);
  // The claimed 8 comes from the table and the other two from the hand 8 8 1, which leaves the 1.
  EXPECT_EQ(std::vector<int>(player->concealed(), player->concealed() + player->handCount()), std::vector<int>{1});
}

// No test variable holds the discard sprite, so it can really be destroyed. Leaving the table,
// clearing the engine and the window, and draining the pool let go of the remaining references,
// after which the mark must read as null. The final call only has to cope with there being no
// sprite.
TEST_F(GamePlayerSpritesTest, DestroyedDiscardSpritesClearFromTheTable) {
  ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
  unsigned char out[1] = {5};
  player->outCards(out, 1, CARDTYPE{}, 0);
  ASSERT_NE(table::marks().lastDiscard.get(), nullptr);
  player->leaveTable();
  VSpriteEngine::singleton()->deadAll();
  window->removeAllChildren();
  platform::AutoreleasePool::current().drain();
  EXPECT_EQ(table::marks().lastDiscard.get(), nullptr);
  player->turnOutCard(0);
}

}  // namespace

namespace {

// With 1 as the second argument the new tile skips a slot: the 4 goes to slot 2 instead of 1.
// getCard adds these sprites itself, without makeCardSprites.
TEST_F(GamePlayerSpritesTest, AReplacementDrawSitsOneSlotFurther) {
  player->m_bCardsKnown = true;
  ASSERT_TRUE(player->getCard(3, 0));
  ASSERT_TRUE(player->getCard(4, 1));
  EXPECT_EQ(shown(player->m_vecCards), (std::vector<Shown>{{3, 0}, {4, 2}}));
}

TEST_F(GamePlayerSpritesTest, AWinOnADiscardTakesItOffTheTable) {
  Ref<GamePlayer> other = Ref<GamePlayer>::adopt(GamePlayer::create(nullptr));
  other->m_nSeatIndex = 3;
  other->gameStart();
  ASSERT_TRUE(other->getCard(kFaceDownTile, 0));
  unsigned char out[1] = {11};
  other->outCards(out, 1, CARDTYPE{}, 0);
  Ref<CardSprite> discard = other->m_vecCards2[0];

  EATCARD groups[] = {{kEatPair, 2, 2}, {kEatChow, 11, 11}};
  // Naming the discarder takes the tile out of that player's row and clears the mark. The winner
  // then shows the pair and the chow, 2 + 3 = 5 sprites.
  player->callHu(other.get(), 1, 0, nullptr, 2, groups);
  EXPECT_EQ(discard->getParent(), nullptr);
  EXPECT_EQ(other->discardCount(), 0);
  EXPECT_EQ(table::marks().lastDiscard.get(), nullptr);
  EXPECT_EQ(player->m_vecCards.size(), 5U);
}

}  // namespace
