/*
 * Checks the table's timed sprites and its turn clock against exact moments: flying birds, the
 * hint hand, the dice and the timer. Each test builds a small layout dictionary with generated
 * pictures, advances the test clock and then draws or updates the sprite, which is when it works
 * out its state from the time passed. Results are read from positions, opacities and captions,
 * from the drawn quads and from the recorded sounds. Several resources and the game type are
 * shared by the whole process, so the base fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "GAME/messages/TableContext.h"
#include "GAME/support/RecordingTableSurface.h"
#include "GAME/table/MJCardLayout.h"
#include "GAME/table/TableGameType.h"
#include "GAME/widgets/BirdSprite.h"
#include "GAME/widgets/HintSprite.h"
#include "GAME/widgets/VDiceSprite.h"
#include "GAME/widgets/VTimer.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/support/ToolkitHarness.h"

using platform::Dictionary;
using platform::Point;
using platform::Ref;

namespace {

class TableEffectsTest : public vktest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // The bird's layout is kept after the first successful load and later loads are ignored, so
    // without this reset a test could run with the layout of the one before.
    BirdSprite::resetResource();
    MJCardLayout::shared().reset();
    table::setGameType(table::kGameFourSeat);
  }
  void TearDown() override {
    // Kills sprites still held by the engine while the toolkit is up, before the base class takes
    // it down.
    VSpriteEngine::singleton()->deadAll();
    BirdSprite::resetResource();
    // The two-player timer test changes the game type, which would otherwise carry over to the
    // next test.
    table::setGameType(table::kGameFourSeat);
    ToolkitTest::TearDown();
  }

  // Visiting does more than collect quads: it also moves a sprite on to the current time. After
  // advance() a draw is therefore needed before positions or opacities are checked.
  platform::DrawList draw(platform::Node* node) {
    platform::DrawList list;
    platform::DrawContext::current().begin(&list);
    node->visit();
    platform::DrawContext::current().end();
    return list;
  }

  static Point midpoint(Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

  // Returns the first quad drawn with that picture, or null when there is none. The pointer
  // reaches into the list, so a caller must keep the list in a variable for as long as it uses the
  // quad.
  static const platform::DrawQuad* quadOf(const platform::DrawList& list, const std::string& file) {
    for (const platform::DrawQuad& quad : list.quads()) {
      if (quad.texture && quad.texture->name() == file) {
        return &quad;
      }
    }
    return nullptr;
  }

  Ref<Dictionary> birdLayout() {
    Ref<Dictionary> bird = Dictionary::make();
    bird->set("createPos", "{400,300}");
    // The key is built from the first two arguments of create: (1, 0) flies to pos10 and (1, 1) to
    // pos11.
    bird->set("pos10", "{800,300}");
    bird->set("pos11", "{800,360}");
    bird->set("faceSize", "{{4,4},{20,28}}");
    // file0 is the picture of a sent tile; file1 and file2 are the two wing frames of a bird.
    bird->set("file0", picture("bird_tile.png", 28, 36));
    bird->set("file1", picture("bird_a.png", 28, 36));
    bird->set("file2", picture("bird_b.png", 28, 36));
    Ref<Dictionary> root = Dictionary::make();
    root->set("bird", bird.get());
    return root;
  }

  // The seat faces the birds mark, with no table scene.
  seattest::RecordingTableSurface world;
};

TEST_F(TableEffectsTest, BirdFliesToItsSeatAndMarksTheFaceOnce) {
  ASSERT_EQ(BirdSprite::loadResource(birdLayout().get(), "bird"), 1);
  Ref<BirdSprite> bird = BirdSprite::create(1, 0, true, 5);
  EXPECT_EQ(bird->getZOrder(), 1000);
  // The flight takes 500 ms, so at 250 ms the bird is halfway between x 400 and x 800, at 600.
  advance(250);
  draw(bird.get());
  EXPECT_EQ(bird->getPosition(), (Point{600, 300}));

  advance(350);  // 600 ms: at the seat, first wing frame
  platform::DrawList first = draw(bird.get());
  EXPECT_EQ(bird->getPosition(), (Point{800, 300}));
  EXPECT_TRUE(drewPicture(first, "bird_a.png"));
  advance(300);  // 900 ms: the other wing frame
  EXPECT_TRUE(drewPicture(draw(bird.get()), "bird_b.png"));
  EXPECT_EQ(vktest::playedEffects(), (std::vector<std::string>{"sound/bird.ogg"}));

  // 250 + 350 + 300 + 2100 = 3000 ms ends the bird's life. The second draw after that shows that a
  // dead bird does not mark the face or play its sound again.
  advance(2100);
  draw(bird.get());
  draw(bird.get());
  EXPECT_TRUE(bird->isDead());
  EXPECT_EQ(world.faceIcons, (std::vector<std::pair<int, std::string>>{{1, "niao.png"}}));
  EXPECT_EQ(vktest::playedEffects().size(), 1u) << "the sound plays once";
}

// With the third argument false the sprite shows the tile instead of wings, plays another sound
// and leaves the seat's face alone. It also ends at 700 + 2300 = 3000 ms.
TEST_F(TableEffectsTest, SentTileShowsItsFrameAndMarksNothing) {
  ASSERT_EQ(BirdSprite::loadResource(birdLayout().get(), "bird"), 1);
  Ref<BirdSprite> sent = BirdSprite::create(1, 1, false, 5);
  advance(700);
  EXPECT_TRUE(drewPicture(draw(sent.get()), "bird_tile.png"));
  EXPECT_EQ(sent->getPosition(), (Point{800, 360}));
  EXPECT_EQ(vktest::playedEffects(), (std::vector<std::string>{"sound/send.ogg"}));
  advance(2300);
  draw(sent.get());
  EXPECT_TRUE(sent->isDead());
  EXPECT_TRUE(world.faceIcons.empty());
}

TEST_F(TableEffectsTest, BirdLayoutIsReadOnceAndSeatsAreBounded) {
  // A layout without the section reports 0 and does not count as loaded, so the next call can
  // still succeed. Once loaded, even a null dictionary reports 1, because it is no longer looked
  // at.
  EXPECT_EQ(BirdSprite::loadResource(Dictionary::make().get(), "bird"), 0);
  ASSERT_EQ(BirdSprite::loadResource(birdLayout().get(), "bird"), 1);
  EXPECT_EQ(BirdSprite::loadResource(nullptr, "bird"), 1);
  // Seat 4 and place 2 are out of range; create answers with null, which callers have to expect.
  EXPECT_EQ(BirdSprite::create(4, 0, true, 5), nullptr);
  EXPECT_EQ(BirdSprite::create(0, 2, true, 5), nullptr);
}

TEST_F(TableEffectsTest, HintFadesInAndTheHandRisesEverySecond) {
  Ref<Dictionary> root = Dictionary::make();
  Ref<Dictionary> hint = Dictionary::make();
  hint->set("pos", "{300,200}");
  hint->set("imgHand", picture("hand.png", 40, 30));
  hint->set("imgText", picture("text.png", 120, 30));
  root->set("hint", hint.get());
  Ref<HintSprite> sprite = HintSprite::create();
  sprite->readFromPlist(root.get(), "hint");
  EXPECT_EQ(sprite->getZOrder(), 1000);

  // The text gains one step of opacity per millisecond, so 100 ms give 100.
  advance(100);
  draw(sprite.get());
  EXPECT_EQ(sprite->getText()->getOpacity(), 100);
  advance(1000);  // 1100: 100 ms into a cycle, half risen
  draw(sprite.get());
  EXPECT_EQ(sprite->getHand()->getPosition(), (Point{260, 170}));
  EXPECT_EQ(sprite->getHand()->getOpacity(), 255);
  // 1800 ms is 800 ms into the second cycle. The hand is now 30 points higher than at 1100 ms, and
  // its opacity of 200 matches the 200 ms left in the cycle.
  advance(700);  // 1800: fading
  draw(sprite.get());
  EXPECT_EQ(sprite->getHand()->getOpacity(), 200);
  EXPECT_EQ(sprite->getHand()->getPosition(), (Point{260, 200}));
}

class DiceTest : public TableEffectsTest {
 protected:
  // The roll strip is 600 high, so ten frames are 60 each. The face sheets are 240 high, six faces
  // of 40. The 2 in the position keys is the first argument given to create.
  Ref<Dictionary> diceLayout(bool withFrames) {
    Ref<Dictionary> dice = Dictionary::make();
    dice->set("file0", picture("roll.png", 60, 600));
    dice->set("file1", picture("faces1.png", 40, 240));
    dice->set("file2", picture("faces2.png", 40, 240));
    if (withFrames) {
      dice->set("dice0Frames", 10);
    }
    dice->set("startPos2", "{100,100}");
    dice->set("endPos2", "{300,200}");
    Ref<Dictionary> root = Dictionary::make();
    root->set("dice", dice.get());
    return root;
  }
  // The step passed in does not drive the dice; their progress follows the test clock, as the
  // checks after each advance show.
  void update(VDiceSprite* dice) { dice->doUpdate(1.0f / 30); }
};

TEST_F(DiceTest, RollsThenRestsAtTheEndAndEnds) {
  Ref<VDiceSprite> dice = VDiceSprite::create(2, 6, 1);
  dice->readFromPlist(diceLayout(true).get(), "dice");
  EXPECT_EQ(dice->getPosition(), (Point{100, 100}));
  EXPECT_EQ(dice->getRollFrames(), 10);
  // The points 6 and 1 use the two ends of the sheet: the first face at 0 and the sixth at 5 * 40
  // = 200.
  EXPECT_EQ(dice->getDie1()->getTextureRect(), (platform::Rect{{0, 0}, {40, 40}}));
  EXPECT_EQ(dice->getDie2()->getTextureRect(), (platform::Rect{{0, 200}, {40, 40}}));

  // Halfway through a roll of 1000 ms, so the position is the middle between (100,100) and
  // (300,200).
  advance(500);
  update(dice.get());
  EXPECT_EQ(dice->getPosition(), (Point{200, 150}));
  platform::DrawList rolling = draw(dice.get());
  const platform::DrawQuad* roll = quadOf(rolling, "roll.png");
  ASSERT_NE(roll, nullptr);

  advance(1000);
  update(dice.get());
  EXPECT_TRUE(dice->isLanded());
  EXPECT_EQ(dice->getPosition(), (Point{300, 200}));
  platform::DrawList landed = draw(dice.get());
  EXPECT_NE(quadOf(landed, "faces1.png"), nullptr);
  EXPECT_NE(quadOf(landed, "faces2.png"), nullptr);
  EXPECT_EQ(quadOf(landed, "roll.png"), nullptr);

  // The limit is exclusive: at exactly 2000 ms the dice still lie on the table, and at 2001 ms
  // they are dead.
  advance(500);
  update(dice.get());
  EXPECT_FALSE(dice->isDead()) << "2000 ms still rests";
  advance(1);
  update(dice.get());
  EXPECT_TRUE(dice->isDead());
}

// Without dice0Frames the roll counts 12 frames. Points 0 and 9 lie outside 1 to 6, and both dice
// fall back to the face at 200 rather than reading beyond the sheet.
TEST_F(DiceTest, MissingFrameCountAndBadPointsHaveDefaults) {
  Ref<VDiceSprite> dice = VDiceSprite::create(2, 0, 9);
  dice->readFromPlist(diceLayout(false).get(), "dice");
  EXPECT_EQ(dice->getRollFrames(), 12);
  EXPECT_EQ(dice->getDie1()->getTextureRect().origin.y, 200);
  EXPECT_EQ(dice->getDie2()->getTextureRect().origin.y, 200);
}

class TimerTest : public TableEffectsTest {
 protected:
  Ref<VTimer> makeTimer() {
    // The layout names the backgrounds only through the pattern timer%d.png, so the five files
    // have to exist beforehand under exactly these names.
    for (int i = 0; i <= 4; ++i) {
      picture("timer" + std::to_string(i) + ".png", 80, 80);
    }
    Ref<Dictionary> section = Dictionary::make();
    section->set("pos", "{440,230}");
    section->set("size", "{80,80}");
    section->set("timerfile", "timer%d.png");
    section->set("arrow", picture("arrow.png", 30, 20));
    section->set("arrowRadius", 10);
    Ref<Dictionary> root = Dictionary::make();
    root->set("timer", section.get());
    Ref<VTimer> timer = VTimer::create();
    timer->readFromPlist(root.get(), "timer");
    return timer;
  }
};

TEST_F(TimerTest, CountsDownBlinksAndTurnsNeutral) {
  Ref<VTimer> timer = makeTimer();
  // The clock's centre is (440 + 40, 230 + 40) = (480, 270). The arrow stands half the clock plus
  // the radius away, 40 + 10 = 50, which gives y 220 for seat 0 and x 530 for seat 1.
  EXPECT_EQ(timer->getArrow()->getPosition(), (Point{480, 220})) << "laid out below the clock for seat 0";
  timer->setAutoHide(true);
  timer->setDir(1);
  EXPECT_EQ(timer->getArrow()->getPosition(), (Point{530, 270}));
  EXPECT_EQ(timer->getBackgroundName(), "timer1.png");
  timer->show(15);
  // 14.6 s are left and the caption rounds down to 14.
  advance(400);
  draw(timer.get());
  EXPECT_EQ(timer->getLabel()->getCaption(), "14");
  EXPECT_TRUE(timer->drewArrow());

  // 3.5 s left: the arrow shows only in the second half of each 600 ms.
  advance(11100);
  int shownFrames = 0;
  // Six draws 100 ms apart cover one whole blink period, so exactly three show the arrow wherever
  // in the period the loop begins.
  for (int i = 0; i < 6; ++i) {
    draw(timer.get());
    shownFrames += timer->drewArrow() ? 1 : 0;
    advance(100);
  }
  EXPECT_EQ(shownFrames, 3);

  // 400 + 11100 + 600 + 4000 = 16100 ms is past the 15 s. The clock then drops its arrow and takes
  // the neutral picture, and it stays visible even with auto-hide on.
  advance(4000);
  draw(timer.get());
  EXPECT_EQ(timer->getLabel()->getCaption(), "00");
  EXPECT_EQ(timer->getBackgroundName(), "timer4.png");
  EXPECT_FALSE(timer->isArrowShown());
  EXPECT_TRUE(timer->isVisible()) << "a neutral clock stays on the table";
}

// The arrow's picture points right: its tip is the middle of its right edge,
// its tail the middle of its left edge. Drawn, the tip must lie towards the
// seat whose turn it is.
TEST_F(TimerTest, TheDrawnArrowPointsAtTheSeat) {
  Ref<VTimer> timer = makeTimer();
  struct Case {
    int direction;
    float dx, dy;  // the tip's way from the tail, in design points (y up)
  };
  const Case cases[] = {{0, 0, -1}, {1, 1, 0}, {2, 0, 1}, {3, -1, 0}};
  for (const Case& c : cases) {
    timer->setDir(c.direction);
    // Starting the countdown anew for each seat keeps the clock out of its last seconds, when the
    // blinking could hide the arrow.
    timer->show(15);
    platform::DrawList list = draw(timer.get());
    const platform::DrawQuad* arrow = quadOf(list, "arrow.png");
    ASSERT_NE(arrow, nullptr) << "direction " << c.direction;
    // Corners 0 and 3 are the picture's left edge, 1 and 2 its right edge. The way between their
    // midpoints is the picture's width of 30, turned towards the seat.
    Point tail = midpoint(arrow->corners[0].position, arrow->corners[3].position);
    Point tip = midpoint(arrow->corners[1].position, arrow->corners[2].position);
    // With a mirrored picture the corners would still pass the distance checks while the visible
    // tip pointed backwards.
    EXPECT_EQ(arrow->corners[0].u, 0) << "the picture is not mirrored";
    EXPECT_NEAR(tip.x - tail.x, c.dx * 30, 0.01) << "direction " << c.direction;
    EXPECT_NEAR(tip.y - tail.y, c.dy * 30, 0.01) << "direction " << c.direction;
  }
}

TEST_F(TimerTest, TwoPlayerPicturesFollowTheBanker) {
  table::setGameType(table::kGameTwoPlayer);
  Ref<VTimer> timer = makeTimer();
  struct Case {
    int banker, direction;
    const char* picture;
  };
  // The picture's number is the banker's seat plus half the direction: banker 2 and direction 2
  // give 2 + 1 = 3.
  const Case cases[] = {{0, 0, "timer0.png"}, {0, 2, "timer1.png"}, {2, 0, "timer2.png"}, {2, 2, "timer3.png"}};
  for (const Case& c : cases) {
    timer->setBankerDir(c.banker);
    timer->setDir(c.direction);
    EXPECT_EQ(timer->getBackgroundName(), c.picture) << c.banker << " " << c.direction;
  }
  // A direction that names no seat puts the clock into its neutral state instead of looking for a
  // picture of that number.
  timer->setDir(7);
  EXPECT_FALSE(timer->isArrowShown());
  EXPECT_EQ(timer->getBackgroundName(), "timer4.png");
}

}  // namespace
