/*
 * Checks how tile sprites are placed, layered, faced, animated and drawn, using a layout made of
 * plain test pictures and dictionaries. A test loads a section first, then creates tiles, moves
 * the clock where needed, draws a tile into a list and compares its state and the pictures drawn.
 * Slot positions are spaced so that an expected point can be worked out by hand: discard slot 2 of
 * seat 0 is at (200, 300). The layout, the game type and the sprite engine are shared between
 * tests, so the fixture puts them back around each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "GAME/messages/TableContext.h"
#include "GAME/table/MJCardLayout.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/TableGameType.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/support/ToolkitHarness.h"

using platform::Dictionary;
using platform::Point;
using platform::Ref;

namespace {

// Height of the hand picture; a checked tile rises by a quarter of it, 20 points.
constexpr int kHandHeight = 80;

// Cuts coordinates to whole numbers, so the positions given to it should have no fraction.
std::string brace(float x, float y) { return "{" + std::to_string(int(x)) + "," + std::to_string(int(y)) + "}"; }

// A frame dictionary with `count` positions: slot i at (base.x + i * 100, base.y).
Ref<Dictionary> frame(const std::string& file, const std::string& faceRect, int count, Point base) {
  Ref<Dictionary> dict = Dictionary::make();
  dict->set("file", file);
  dict->set("faceRect", faceRect);
  // Slots are keyed by their number as text, from "0". A count of 0 leaves just the file and the
  // face rectangle, which is what the show slot's frame needs.
  for (int i = 0; i < count; ++i) {
    dict->set(std::to_string(i), brace(base.x + i * 100, base.y));
  }
  return dict;
}

class MJCardSpriteTest : public vktest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // A section that has loaded is not read again, so without this reset a test could run on the
    // layout of an earlier one.
    MJCardLayout::shared().reset();
    table::setGameType(table::kGameFourSeat);
    // The face sheets have 4 columns and 9 rows. Cells are 34 points wide in the first sheet and
    // 20 in the second, so a face's size tells which sheet it was cut from.
    picture("tile_face.png", 4 * 34, 9 * 34);
    picture("tile_face2.png", 4 * 20, 9 * 20);
    picture("tile_hand.png", 40, kHandHeight);
    picture("tile_back.png", 40, kHandHeight);
    picture("tile_down.png", 40, 60);
    picture("tile_meld.png", 36, 52);
    picture("tile_out.png", 30, 44);
    picture("tile_hit.png", 60, 88);
    root = Dictionary::make();
    root->set("MJCard", section("face.png").get());
    root->set("MJCardERMJ", section("face2.png").get());
  }

  void TearDown() override {
    // The engine keeps tiles alive after a test's own references are gone, so they are killed
    // before the layout they were built from is reset.
    VSpriteEngine::singleton()->deadAll();
    // One test switches to the two-player game, which changes seats and faces; the next test must
    // not inherit that.
    table::setGameType(table::kGameFourSeat);
    MJCardLayout::shared().reset();
    ToolkitTest::TearDown();
  }

  // Seat s's slots lie on row y = 1000 * s + kind offset, so each position
  // names its seat, kind and slot.
  Ref<Dictionary> section(const std::string& face) {
    Ref<Dictionary> dict = Dictionary::make();
    dict->set("path", "tile_");
    dict->set("face", face);
    dict->set("moveCardHeight", 24);
    for (int s = 0; s < 4; ++s) {
      // Seats are 1000 apart and the kinds 100 apart within a seat: hand +0, down +100, meld +200,
      // discard +300. A meld in slot 4 of seat 2 is therefore at (400, 2200).
      float y = 1000.0f * s;
      Ref<Dictionary> seat = Dictionary::make();
      seat->set("handCard", frame("hand.png", "{{4,10},{32,60}}", 16, {0, y}).get());
      seat->set("handBack", "back.png");
      seat->set("downCard", frame("down.png", "{{4,4},{32,48}}", 16, {0, y + 100}).get());
      seat->set("CPG", frame("meld.png", "{{4,4},{28,40}}", 16, {0, y + 200}).get());
      seat->set("cpgBack", "back.png");
      // Has 23 slots, numbered 0 to 22, so that the discards after them have no position of their
      // own in the section.
      seat->set("outCard", frame("out.png", "{{3,3},{24,34}}", 23, {0, y + 300}).get());
      Ref<Dictionary> hit = frame("hit.png", "{{6,8},{48,68}}", 0, {});
      // The show slot has one position per seat instead of numbered ones: (500, 500) for seat 0
      // and (500, 1500) for seat 1.
      hit->set("showPos", brace(500, y + 500));
      seat->set("hitCard", hit.get());
      dict->set("seatCard" + std::to_string(s), seat.get());
    }
    return dict;
  }

  // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
  // without a layout and later checks may fail too.
  void load(const char* name = "MJCard") { ASSERT_EQ(MJCardSprite::loadResource(root.get(), name), 1); }

  // One frame: the engine steps its sprites, then the tile draws.
  platform::DrawList draw(MJCardSprite* tile) {
    // Whatever is drawn between begin and end lands in this list. Tests that move the clock call
    // this before they read a position, since the move shows after a frame.
    platform::DrawList list;
    platform::DrawContext::current().begin(&list);
    tile->visit();
    platform::DrawContext::current().end();
    return list;
  }

  // Kept by the fixture so that a test can edit a section between two loads.
  Ref<Dictionary> root;
};

TEST_F(MJCardSpriteTest, ZOrderFollowsSeatKindAndSlot) {
  load();
  struct Case {
    unsigned char tile, seat, index;
    CARDSPRITETYPE kind;
    int z;
  };
  // The same slot and kind layer differently by seat: discard slot 4 gives 96, 24 and 104 for
  // seats 1, 2 and 3. The first case is a face-down byte, which still gets a hand tile's order.
  // The show kind, at 1000, lies above all the others here.
  const Case cases[] = {
      {240, 1, 5, CARDSPRITETYPE_HAND, 125}, {12, 0, 3, CARDSPRITETYPE_MELD, 123}, {12, 1, 3, CARDSPRITETYPE_MELD, 167},
      {12, 2, 2, CARDSPRITETYPE_MELD, 102},  {12, 0, 13, CARDSPRITETYPE_OUT, 143}, {12, 1, 4, CARDSPRITETYPE_OUT, 96},
      {12, 2, 4, CARDSPRITETYPE_OUT, 24},    {12, 3, 4, CARDSPRITETYPE_OUT, 104},  {12, 0, 9, CARDSPRITETYPE_HAND, 120},
      {12, 3, 6, CARDSPRITETYPE_DOWN, 116},  {12, 2, 0, CARDSPRITETYPE_HIT, 1000},
  };
  for (const Case& c : cases) {
    Ref<MJCardSprite> tile = MJCardSprite::create(c.tile, c.seat, c.index, c.kind);
    EXPECT_EQ(tile->getZOrder(), c.z) << int(c.tile) << " seat " << int(c.seat) << " slot " << int(c.index);
  }
}

TEST_F(MJCardSpriteTest, FaceDownByteShowsItsBackAtTheHandSlot) {
  load();
  Ref<MJCardSprite> tile = MJCardSprite::create(240, 1, 5, CARDSPRITETYPE_HAND);
  // The tile was asked for as a hand tile; the byte without a face changes its kind, while slot 5
  // of seat 1 still gives (500, 1000).
  EXPECT_EQ(tile->getKind(), CARDSPRITETYPE_HANDBACK);
  EXPECT_EQ(tile->getPosition(), (Point{500, 1000}));
  EXPECT_EQ(tile->getFaceSprite(), nullptr);
  platform::DrawList list = draw(tile.get());
  EXPECT_TRUE(drewPicture(list, "tile_back.png"));
  EXPECT_FALSE(drewPicture(list, "tile_face.png"));
  // A meld tile without a face turns over the same way.
  EXPECT_EQ(MJCardSprite::create(0, 0, 0, CARDSPRITETYPE_MELD)->getKind(), CARDSPRITETYPE_MELDBACK);
}

TEST_F(MJCardSpriteTest, FacesAreScaledAndTurnedToTheirSeat) {
  load();
  struct Case {
    unsigned char seat;
    int rotation;
    float scaleX, scaleY;
    Point face;
  };
  // Discard frame 30 x 44, face rectangle {{3,3},{24,34}}, face cells 34 x 34.
  const float sx = 24.0f / 34, sy = 1.0f;
  // The rectangle is measured from the top and positions from the bottom, so its lower edge is at
  // 44 - 3 - 34 = 7 and its upper edge at 41. The face is placed by the corner that is its lower
  // left before turning: at 180 degrees that corner lands upper right, at (3 + 24, 41). A quarter
  // turn lays the picture's width along the rectangle's height, so the two scales change places.
  const Case cases[] = {
      {0, 0, sx, sy, {3, 300 + 7}},
      {1, 270, sy, sx, {27, 1300 + 7}},
      {2, 180, sx, sy, {27, 2300 + 41}},
      {3, 90, sy, sx, {3, 3300 + 41}},
  };
  for (const Case& c : cases) {
    Ref<MJCardSprite> tile = MJCardSprite::create(15, c.seat, 0, CARDSPRITETYPE_OUT);
    EXPECT_EQ(tile->getFaceRotation(), c.rotation) << "seat " << int(c.seat);
    EXPECT_FLOAT_EQ(tile->getFaceScaleX(), c.scaleX) << "seat " << int(c.seat);
    EXPECT_FLOAT_EQ(tile->getFaceScaleY(), c.scaleY) << "seat " << int(c.seat);
    EXPECT_EQ(tile->getFacePos(), c.face) << "seat " << int(c.seat);
    // Tiles of one value share one face picture, so its turn, scale and place are read from the
    // tile.
    EXPECT_EQ(tile->getFaceSprite(), MJCardSprite::getCardFace(15));
  }
}

TEST_F(MJCardSpriteTest, FaceSheetCellsByValue) {
  load();
  struct Case {
    unsigned char tile;
    float x, y;
  };
  // The tens give the column and the units less one give the row: 25 is column 2, row 4, so its
  // cell starts at (68, 136).
  const Case cases[] = {{1, 0, 0}, {9, 0, 8 * 34}, {11, 34, 0}, {25, 68, 4 * 34}};
  for (const Case& c : cases) {
    platform::Sprite* face = MJCardSprite::getCardFace(c.tile);
    ASSERT_NE(face, nullptr) << int(c.tile);
    EXPECT_EQ(face->getTextureRect().origin, (Point{c.x, c.y})) << int(c.tile);
    EXPECT_EQ(face->getContentSize(), (platform::Size{34, 34}));
  }
  // Multiples of ten have no row, and in the four-seat game the values from 31 up tried here have
  // no face either.
  for (unsigned char none : {0, 10, 20, 30, 31, 37, 41, 240, 255}) {
    EXPECT_EQ(MJCardSprite::getCardFace(none), nullptr) << int(none);
  }
}

TEST_F(MJCardSpriteTest, TwoPlayerOpponentSitsOppositeWithHonourFaces) {
  table::setGameType(table::kGameTwoPlayer);
  load("MJCardERMJ");
  Ref<MJCardSprite> tile = MJCardSprite::create(22, 1, 0, CARDSPRITETYPE_OUT);
  // Seat 1 is moved to seat 2, so discard slot 0 lies at 2 * 1000 + 300.
  EXPECT_EQ(tile->getSeat(), 2);
  EXPECT_EQ(tile->getPosition(), (Point{0, 2300}));
  // Tile 22 borrows the face of value 32, ten higher.
  EXPECT_EQ(tile->getFaceSprite(), MJCardLayout::shared().face(32));
  // In the four-seat game seat 2 turns its faces by 180 degrees and places them at (27, 2341).
  // Here the face stays upright and keeps the unturned corner, (3, 2307).
  EXPECT_EQ(tile->getFaceRotation(), 0);
  EXPECT_EQ(tile->getFacePos(), (Point{3, 2307}));
  // The two-player game has no honours past the seventh.
  EXPECT_EQ(MJCardSprite::getCardFace(28), nullptr);
  // A value without a face in this game is treated like a hidden tile and shows a back.
  EXPECT_EQ(MJCardSprite::create(28, 0, 0, CARDSPRITETYPE_HAND)->getKind(), CARDSPRITETYPE_HANDBACK);
}

TEST_F(MJCardSpriteTest, SectionLoadsOnceAndFailuresAreNotRemembered) {
  load();
  // Changed after the load: the result is 1 either way, so only the height can show whether the
  // section was read again.
  root->dictionary("MJCard")->set("moveCardHeight", 99);
  EXPECT_EQ(MJCardSprite::loadResource(root.get(), "MJCard"), 1);
  EXPECT_EQ(MJCardSprite::getMoveCardHeight(), 24) << "a second load of the same section reads nothing";

  // Without its path the section cannot load. The second try fails because the path is still gone,
  // not because the first failure was kept.
  root->dictionary("MJCardERMJ")->remove("path");
  EXPECT_EQ(MJCardSprite::loadResource(root.get(), "MJCardERMJ"), 0);
  EXPECT_EQ(MJCardSprite::loadResource(root.get(), "MJCardERMJ"), 0) << "a failed section stays failed";
  EXPECT_EQ(MJCardSprite::loadResource(root.get(), "missing"), 0);
  // The failed loads leave no usable layout, although "MJCard" loaded well before them. A tile
  // made now has no kind and no frame, and draws nothing.
  Ref<MJCardSprite> blank = MJCardSprite::create(12, 0, 0, CARDSPRITETYPE_HAND);
  EXPECT_EQ(blank->getKind(), CARDSPRITETYPE_NONE);
  EXPECT_EQ(blank->getFrameSprite(), nullptr);
  EXPECT_TRUE(draw(blank.get()).notes().empty());

  // Once the section is mended it loads.
  root->dictionary("MJCardERMJ")->set("path", "tile_");
  EXPECT_EQ(MJCardSprite::loadResource(root.get(), "MJCardERMJ"), 1);
}

TEST_F(MJCardSpriteTest, FacesAreCutFromTheFirstSheetOnly) {
  load();
  platform::Sprite* first = MJCardSprite::getCardFace(5);
  load("MJCardERMJ");
  // The same pointer after the second load: faces already cut stay in use, 34 points wide and not
  // the 20 of the second sheet.
  EXPECT_EQ(MJCardSprite::getCardFace(5), first);
  EXPECT_EQ(first->getContentSize(), (platform::Size{34, 34}));
}

TEST_F(MJCardSpriteTest, DiscardFliesToTheShowSlotThenToItsPlace) {
  load();
  Ref<MJCardSprite> tile = MJCardSprite::create(7, 0, 3, CARDSPRITETYPE_HAND);
  EXPECT_EQ(tile->getPosition(), (Point{300, 0}));
  // The argument is the discard slot the tile will end in, here slot 2. The flight to the show
  // slot comes first.
  tile->hitCard(2);
  EXPECT_EQ(tile->getZOrder(), 2000);
  // A flight takes 100 on this clock, so 50 is halfway from (300, 0) to (500, 500).
  advance(50);
  draw(tile.get());
  EXPECT_EQ(tile->getPosition(), (Point{400, 250}));
  tile->hitToOut();
  EXPECT_EQ(tile->getAnimState(), MJCardSprite::kFlyingToShow) << "still flying: ignored";

  // Brings the total to 110; the tile stops at the show slot and does not overshoot.
  advance(60);
  platform::DrawList shown = draw(tile.get());
  EXPECT_EQ(tile->getAnimState(), MJCardSprite::kInShow);
  EXPECT_EQ(tile->getPosition(), (Point{500, 500}));
  EXPECT_TRUE(drewPicture(shown, "tile_hit.png"));
  // The face rectangle {{6,8},{48,68}} in a frame 88 high puts the face 6 to the right and 88 - 8
  // - 68 = 12 up.
  EXPECT_EQ(tile->getFacePos(), (Point{506, 500 + 88 - 8 - 68}));

  tile->hitToOut();
  EXPECT_EQ(tile->getAnimState(), MJCardSprite::kFlyingToOut);
  // The second flight starts from the show slot and does not move until time passes. It also takes
  // 100, though the way is shorter, so 50 gives the midpoint (350, 400).
  EXPECT_EQ(tile->getPosition(), (Point{500, 500}));
  EXPECT_EQ(tile->getZOrder(), 2000);
  advance(50);
  draw(tile.get());
  EXPECT_EQ(tile->getPosition(), (Point{350, 400}));
  advance(50);
  platform::DrawList rest = draw(tile.get());
  EXPECT_EQ(tile->getAnimState(), MJCardSprite::kAtRest);
  EXPECT_EQ(tile->getPosition(), (Point{200, 300}));
  // The discard that has just landed is tinted yellow, and its order drops from the 2000 it had in
  // flight.
  EXPECT_EQ(tile->getColor(), (platform::Color3B{255, 255, 0}));
  EXPECT_EQ(tile->getZOrder(), 152);
  EXPECT_TRUE(drewPicture(rest, "tile_out.png"));
}

// An opponent's hidden tile becomes its discard: in the show slot it has
// the slot's frame and shows its face.
TEST_F(MJCardSpriteTest, AHiddenTileTurnedDiscardShowsItsFaceInTheShowSlot) {
  load();
  Ref<MJCardSprite> tile = MJCardSprite::create(240, 1, 5, CARDSPRITETYPE_HAND);
  // The tile was made face down, as a back without a face; the new value must give it one before
  // it is shown.
  tile->setCard(7);
  tile->hitCard(0);
  advance(200);
  platform::DrawList shown = draw(tile.get());
  ASSERT_EQ(tile->getAnimState(), MJCardSprite::kInShow);
  EXPECT_TRUE(drewPicture(shown, "tile_hit.png"));
  EXPECT_TRUE(drewPicture(shown, "tile_face.png"));
  // Seat 1's show slot is at y 1500, so the face sits at 1512.
  EXPECT_EQ(tile->getFacePos(), (Point{506, 1500 + 88 - 8 - 68}));
}

TEST_F(MJCardSpriteTest, CheckedTileRisesAQuarterAndClosesOnAnOutsideTouch) {
  load();
  Ref<MJCardSprite> tile = MJCardSprite::create(3, 0, 2, CARDSPRITETYPE_HAND);
  // Checking lifts the tile from y 0 to 80 / 4 = 20, raises its order by 50 and makes it the last
  // control. Closing has to undo all three, or the tile would stay raised or go on being the last
  // control.
  tile->setChecked(true);
  EXPECT_EQ(tile->getPosition(), (Point{200, kHandHeight / 4}));
  EXPECT_EQ(tile->getZOrder(), 170);
  EXPECT_EQ(VControl::getLastControl(), tile.get());
  tile->onControlNeedClose(tile.get());
  EXPECT_FALSE(tile->isChecked());
  EXPECT_EQ(tile->getPosition(), (Point{200, 0}));
  EXPECT_EQ(tile->getZOrder(), 120);
  EXPECT_EQ(VControl::getLastControl(), nullptr);
}

TEST_F(MJCardSpriteTest, HighlightDimsAndRestores) {
  load();
  Ref<MJCardSprite> tile = MJCardSprite::create(3, 0, 0, CARDSPRITETYPE_OUT);
  tile->setHighLight(true);
  // Despite the name, switching the highlight on darkens the tile; switching it off returns it to
  // plain white.
  EXPECT_EQ(tile->getColor(), (platform::Color3B{125, 125, 125}));
  tile->setHighLight(false);
  EXPECT_EQ(tile->getColor(), (platform::Color3B{255, 255, 255}));
}

TEST_F(MJCardSpriteTest, DrawingNotesTheTileWhereItDrew) {
  load();
  Ref<MJCardSprite> tile = MJCardSprite::create(21, 3, 1, CARDSPRITETYPE_DOWN);
  platform::DrawList list = draw(tile.get());
  const platform::DrawNote* found = nullptr;
  // Keeps the last tile note, so a tile that noted itself twice would not be noticed here.
  for (const platform::DrawNote& note : list.notes()) {
    if (note.kind == platform::DrawNote::Kind::Tile) {
      found = &note;
    }
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->value, 21);
  EXPECT_EQ(found->detail, 3);
  EXPECT_EQ(found->extra, CARDSPRITETYPE_DOWN);
  // Slot 1 of seat 3's down row is at (100, 3 * 1000 + 100); the size is that of the frame
  // picture, not of the face.
  EXPECT_EQ(found->rect, (platform::Rect{{100, 3100}, {40, 60}}));
  EXPECT_TRUE(drewPicture(list, "tile_face.png"));
  // A control starts transparent; the shared pictures draw opaque all the same.
  ASSERT_FALSE(list.quads().empty());
  for (const platform::DrawQuad& quad : list.quads()) {
    EXPECT_EQ(quad.tint.a, 255);
  }
}

TEST_F(MJCardSpriteTest, ServerValuesOutsideTheTablesAreBounded) {
  load();
  // A byte that is no tile shows a back; a seat or a slot beyond the tables
  // is not drawn at all.
  EXPECT_EQ(MJCardSprite::create(200, 0, 0, CARDSPRITETYPE_HAND)->getKind(), CARDSPRITETYPE_HANDBACK);
  // Seat 7 has no row in the layout. The tile is still created, so callers get an object, but
  // drawing it leaves no note.
  Ref<MJCardSprite> seat = MJCardSprite::create(12, 7, 0, CARDSPRITETYPE_OUT);
  EXPECT_TRUE(draw(seat.get()).notes().empty());
  EXPECT_EQ(MJCardSprite::getHandDownData(7, nullptr), nullptr);
  // Hand slots run from 0 to 15, so 16 is the first one past the end.
  Ref<MJCardSprite> hand = MJCardSprite::create(12, 0, 16, CARDSPRITETYPE_HAND);
  EXPECT_TRUE(draw(hand.get()).notes().empty());
  Ref<MJCardSprite> far = MJCardSprite::create(12, 0, 200, CARDSPRITETYPE_OUT);
  EXPECT_TRUE(draw(far.get()).notes().empty());
  // A 24th and 25th discard carry on along the last row.
  EXPECT_EQ(MJCardSprite::create(12, 1, 23, CARDSPRITETYPE_OUT)->getPosition(), (Point{2300, 1300}));
  Ref<MJCardSprite> last = MJCardSprite::create(12, 1, 24, CARDSPRITETYPE_OUT);
  EXPECT_EQ(last->getPosition(), (Point{2400, 1300}));
  EXPECT_FALSE(draw(last.get()).notes().empty());
}

TEST_F(MJCardSpriteTest, HoldersSeeATileGoneOnceEveryTileIsKilled) {
  load();
  // A weak holder does not keep the tile alive, and the reference returned by create ends with
  // this statement.
  platform::Weak<MJCardSprite> lastDiscard = MJCardSprite::create(12, 0, 0, CARDSPRITETYPE_OUT);
  // Releases whatever the pool still holds, so a tile that lives on from here is held by the
  // engine.
  platform::AutoreleasePool::current().drain();
  ASSERT_NE(lastDiscard.get(), nullptr) << "the sprite engine keeps a live tile";
  VSpriteEngine::singleton()->deadAll();
  EXPECT_EQ(lastDiscard.get(), nullptr);
}

TEST_F(MJCardSpriteTest, LayoutPointsAndDownFrameForOtherParts) {
  load();
  EXPECT_EQ(MJCardSprite::getMyselfMJHitPosition(), (Point{500, 500}));
  platform::Rect rect;
  // Returns the down frame of the seat and fills in its face rectangle as the section gives it,
  // not turned or moved for seat 2.
  platform::Sprite* down = MJCardSprite::getHandDownData(2, &rect);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->getContentSize(), (platform::Size{40, 60}));
  EXPECT_EQ(rect, (platform::Rect{{4, 4}, {32, 48}}));
  Ref<MJCardSprite> tile = MJCardSprite::create(12, 2, 4, CARDSPRITETYPE_MELD);
  EXPECT_EQ(tile->getOrignPos(), (Point{400, 2200}));
  tile->setCardScal(0.5f);
  // The tile's own scale multiplies the one that fits the face: 28 / 34 is about 0.82, and half of
  // that 0.41.
  EXPECT_FLOAT_EQ(tile->getFaceScaleX(), 28.0f / 34 / 2);
}

}  // namespace
