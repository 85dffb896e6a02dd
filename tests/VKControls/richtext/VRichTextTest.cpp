/*
 * Sets marked-up captions on a text box of 400 x 200 and examines the runs they are split into:
 * text, colour, kind, parameter and place on the line. Taps go through the layer and come back as
 * commands, which the Commands object records. Time comes from a manual clock, so countdowns move
 * only when a test advances it and then runs a frame. Further tests cover wrapping, paging,
 * refused pictures and names made harmless as markup.
 */
#include "VKControls/richtext/VRichText.h"

#include <gtest/gtest.h>

#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Clock.h"
#include "Platform/render/LabelTTF.h"
#include "VKControls/layer/LayerTestSupport.h"
#include "VKControls/richtext/RichTextMarkup.h"

using platform::Color3B;
using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

class Commands : public platform::Object {
 public:
  // Stores a copy, because the run it came from belongs to the text and goes when the caption is
  // replaced.
  void command(VControl*, COMMANDITEM* item) { items.push_back(*item); }
  std::vector<COMMANDITEM> items;
};

class RichTextTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    TimeManager::singleton()->Init();
    commands = Ref<Commands>::adopt(new Commands);
    text = VRichText::create();
    text->setPosition(Point{100, 100});
    text->setContentSize(Size{400, 200});
    text->setOnCommand(commands.get(), &Commands::command);
    layer->addControl(text);
  }

  // All runs, line by line.
  std::vector<const COMMANDITEM*> runs() const {
    // The pointers are borrowed from the text's lines, so they have to be fetched again after each
    // setCaption.
    std::vector<const COMMANDITEM*> all;
    for (std::size_t i = 0; i < text->getLineCount(); ++i) {
      for (const auto& run : text->getLine(i)) {
        all.push_back(run.get());
      }
    }
    return all;
  }

  // What the run's label displays, which for a countdown changes while the run stays the same. A
  // run without a label gives an empty string.
  std::string shown(const COMMANDITEM* run) const {
    auto* label = dynamic_cast<platform::LabelTTF*>(run->node.get());
    return label != nullptr ? label->getString() : std::string();
  }

  // Declared before useClock, which refers to it. Both are members, so the manual clock is already
  // in place when SetUp starts the TimeManager.
  platform::ManualClock clock;
  platform::ScopedClock useClock{clock};
  Ref<Commands> commands;
  Ref<VRichText> text;
};

TEST_F(RichTextTest, EveryLineBreakFormBreaksOnce) {
  text->setCaption("first\nsecond");
  int height = text->getTextHeight();
  EXPECT_EQ(text->getLineCount(), 2u);
  // A backslash breaks a line just like a line feed, and a pair of line end characters counts once
  // in either order. The equal height shows that no empty line slipped in between.
  for (const char* markup : {"first\\second", "first\r\nsecond", "first\n\rsecond"}) {
    text->setCaption(markup);
    EXPECT_EQ(text->getLineCount(), 2u) << markup;
    EXPECT_EQ(text->getTextHeight(), height) << markup;
  }
}

TEST_F(RichTextTest, ColourTagsColourTheFollowingTextUntilClosed) {
  text->setColor(Color3B{1, 2, 3});
  text->setCaption("<C=$0000FF>red</>rest");
  std::vector<const COMMANDITEM*> all = runs();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->text, "red");
  // The lowest byte of the number is red: $0000FF is 255 and gives (255, 0, 0), as does the
  // decimal 255 further down.
  EXPECT_EQ(all[0]->color, (Color3B{255, 0, 0}));
  EXPECT_EQ(all[1]->text, "rest");
  EXPECT_EQ(all[1]->color, (Color3B{1, 2, 3}));
  text->setCaption("<COLOR=255>also red");
  EXPECT_EQ(runs()[0]->color, (Color3B{255, 0, 0}));
}

TEST_F(RichTextTest, UndefinedTagsShowAsTextAndNamesAreRed) {
  text->setCaption("<b>bold</b>");
  ASSERT_EQ(runs().size(), 1u);
  // An unknown opening tag loses its brackets and shows its name, the closing one shows nothing:
  // "b" and "bold" join into a single run.
  EXPECT_EQ(runs()[0]->text, "bbold");
  EXPECT_EQ(runs()[0]->kind, RICHITEM_TEXT);

  text->setCaption("<NAME=Player> wins");
  std::vector<const COMMANDITEM*> all = runs();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->text, "Player");
  EXPECT_EQ(all[0]->kind, RICHITEM_NAME);
  EXPECT_EQ(all[0]->color, (Color3B{255, 0, 0}));
  // A name colours only itself and needs no closing tag, so the text after it is plain again.
  EXPECT_EQ(all[1]->text, " wins");
  EXPECT_EQ(all[1]->kind, RICHITEM_TEXT);
}

TEST_F(RichTextTest, ALinkRunCarriesItsTargetAndHintAndAnswersATap) {
  text->setCaption("<URL=http://x HINT=tap here>open</> more");
  std::vector<const COMMANDITEM*> all = runs();
  ASSERT_GE(all.size(), 1u);
  const COMMANDITEM* link = all[0];
  EXPECT_EQ(link->text, "open");
  EXPECT_EQ(link->kind, RICHITEM_URL);
  EXPECT_EQ(link->param, "http://x");
  // The hint contains a space and runs up to the closing bracket, while the target ends where HINT
  // begins.
  EXPECT_EQ(link->hint, "tap here");
  EXPECT_EQ(link->color, (Color3B{255, 0, 0}));
  frame();
  // The first line's top: inside the link's width, near the top.
  Point onLink{100 + static_cast<float>(link->width) * 0.5f, 100 + 200 - 5};
  tap(onLink);
  ASSERT_EQ(commands->items.size(), 1u);
  EXPECT_EQ(commands->items[0].param, "http://x");

  // The end of a drag does not fire it.
  press(onLink);
  // The finger goes 30 points down and comes back to where it started, so only the way in between
  // tells this from a tap.
  move(Point{onLink.x, onLink.y - 30});
  move(onLink);
  release(onLink);
  EXPECT_EQ(commands->items.size(), 1u);
}

TEST_F(RichTextTest, CountdownCountsDownOnceASecondAndStopsAtZero) {
  // A negative number counts down: 90 seconds is one minute and thirty.
  text->setCaption("<TIME=-90>");
  ASSERT_EQ(runs().size(), 1u);
  EXPECT_EQ(runs()[0]->kind, RICHITEM_TIME);
  EXPECT_EQ(shown(runs()[0]), "01分30秒");
  clock.advance(1000);
  frame();
  EXPECT_EQ(shown(runs()[0]), "01分29秒");
  // One and a half seconds have passed in all, and a part of a second must not change the display.
  clock.advance(500);
  frame();
  EXPECT_EQ(shown(runs()[0]), "01分29秒");
  // Far more than the time left, so the display has to stop at zero and not go below it.
  clock.advance(200000);
  frame();
  EXPECT_EQ(shown(runs()[0]), "00分00秒");
}

TEST_F(RichTextTest, LongTextWrapsAndPagesWithTheDpad) {
  std::string markup;
  for (int i = 0; i < 40; ++i) {
    markup += "牌局开始了，请各位玩家就座。";
  }
  text->setCaption(markup);
  EXPECT_GT(text->getLineCount(), 5u);
  for (std::size_t i = 0; i < text->getLineCount(); ++i) {
    const auto& line = text->getLine(i);
    // The last run of a line ends furthest to the right, so if it fits into the 400 points the
    // whole line does.
    EXPECT_LE(line.back()->x + line.back()->width, 400) << i;
  }
  EXPECT_EQ(text->onNavigate(VKEY_UP), 0);
  EXPECT_EQ(text->onNavigate(VKEY_DOWN), 1);
  // A page is 180 of the 200 visible points, so 20 points of the old page stay in view.
  EXPECT_FLOAT_EQ(text->getScrollOffset(), 180);
  EXPECT_EQ(text->onNavigate(VKEY_UP), 1);
  EXPECT_FLOAT_EQ(text->getScrollOffset(), 0);
}

TEST_F(RichTextTest, ShortTextDoesNotScroll) {
  text->setCaption("short");
  frame();
  press(Point{110, 250});
  // A drag of 40 points inside the box. One line is lower than 200 points, so there is nothing to
  // scroll and the key down is not used either.
  move(Point{110, 290});
  release(Point{110, 290});
  EXPECT_FLOAT_EQ(text->getScrollOffset(), 0);
  EXPECT_EQ(text->onNavigate(VKEY_DOWN), 0);
}

TEST_F(RichTextTest, ACharacterWiderThanTheBoxGetsALineOfItsOwn) {
  text->setContentSize(Size{4, 200});
  text->setCaption("一二三");
  // No character fits into 4 points, nor into the width of 0 below. Each line still has to take
  // one, or the wrapping would never get to the end.
  EXPECT_EQ(text->getLineCount(), 3u);
  text->setContentSize(Size{0, 0});
  text->setCaption("abc");
  EXPECT_EQ(text->getLineCount(), 3u);
}

TEST_F(RichTextTest, ColoursALinkAPictureAndACountdownWrapPageAndAnswerTaps) {
  picture("pic/coin.png", 30, 30);
  std::string markup = "<C=$00FF00>绿色</>文字<PIC=pic/coin.png LABEL=gold><TIME=75><LABEL=buy>领取</>";
  // Twenty further lines make the text higher than the box, which the paging at the end needs.
  for (int i = 0; i < 20; ++i) {
    markup += "\n第" + std::to_string(i) + "行";
  }
  text->setCaption(markup);
  std::vector<const COMMANDITEM*> all = runs();
  const COMMANDITEM* coin = nullptr;
  const COMMANDITEM* link = nullptr;
  for (const COMMANDITEM* run : all) {
    if (run->kind == RICHITEM_PIC) {
      coin = run;
    }
    if (run->kind == RICHITEM_LABEL) {
      link = run;
    }
  }
  ASSERT_NE(coin, nullptr);
  ASSERT_TRUE(coin->node);
  EXPECT_EQ(coin->width, 30);
  EXPECT_EQ(coin->param, "gold");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->param, "buy");
  // The picture makes the first line as tall as itself.
  EXPECT_GE(text->getLine(0).front()->lineHeight, 30);
  frame();
  // The line is at least 30 high because of the picture, so 15 below the top edge is still on it.
  // The x is the middle of the link's run.
  Point onLink{100 + static_cast<float>(link->x + link->width / 2), 100 + 200 - 15};
  tap(onLink);
  ASSERT_EQ(commands->items.size(), 1u);
  EXPECT_EQ(commands->items[0].param, "buy");
  EXPECT_GT(text->getTextHeight(), 200);
  EXPECT_EQ(text->onNavigate(VKEY_DOWN), 1);
  EXPECT_GT(text->getScrollOffset(), 0);
}

TEST_F(RichTextTest, PicturesOutsideTheResourcesAreRefused) {
  for (const char* markup : {"<PIC=../../etc/passwd>", "<PIC=/etc/passwd>", "<PIC=missing.png LABEL=x>"}) {
    text->setCaption(markup);
    ASSERT_EQ(runs().size(), 1u) << markup;
    EXPECT_EQ(runs()[0]->kind, RICHITEM_PIC);
    // A refused picture keeps its run and its kind but gets no node to draw.
    EXPECT_FALSE(runs()[0]->node) << markup;
  }
  // The last caption of the loop is still set: its label survives although the picture is missing.
  EXPECT_EQ(runs()[0]->param, "x");
  EXPECT_EQ(safePicturePath("../x.png"), "");
}

TEST_F(RichTextTest, NeutralisedNamesAddNoMarkup) {
  std::string name = neutraliseMarkup("<URL=evil>me</>\\x\n");
  text->setCaption("<NAME=" + name + "> joined");
  for (const COMMANDITEM* run : runs()) {
    EXPECT_NE(run->kind, RICHITEM_URL);
  }
  // Left as they were, the backslash and the line feed in the name would have broken the line
  // twice.
  EXPECT_EQ(text->getLineCount(), 1u);
  text->setCaption("hi " + name);
  ASSERT_EQ(runs().size(), 1u);
  EXPECT_EQ(runs()[0]->kind, RICHITEM_TEXT);
}

TEST_F(RichTextTest, ReplacingTheTextDuringAPressIsSafe) {
  text->setCaption("<CMD=go>go</>");
  frame();
  // Two points from the left edge and five below the top at 300, which is on the short first run.
  Point onRun{102, 295};
  press(onRun);
  // Takes away the run under the finger. The release must fire neither the old command nor
  // anything of the new text.
  text->setCaption("other");
  release(onRun);
  EXPECT_TRUE(commands->items.empty());
}

TEST_F(RichTextTest, SeparatorsSpacersAndCommandsTakeTheirPlaces) {
  text->setCaption("a<LINE=>b<LSA=1><CMD=buy>");
  std::vector<const COMMANDITEM*> all = runs();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[1]->kind, RICHITEM_LINE);
  EXPECT_EQ(all[1]->color, (Color3B{255, 255, 255}));
  // A separator takes the rest of its line after "a" up to the full 400 and ends it, so "b" starts
  // a new line.
  EXPECT_EQ(all[1]->x + all[1]->width, 400);
  EXPECT_EQ(all[1]->lineEnd, LINE_ENDS);
  EXPECT_EQ(all[3]->kind, RICHITEM_SPACER);
  // The spacer's width is not the 1 of its tag but 3. The command after it has no text, yet it
  // still gets a run with its parameter.
  EXPECT_EQ(all[3]->width, 3);
  EXPECT_EQ(all[4]->kind, RICHITEM_CMD);
  EXPECT_EQ(all[4]->param, "buy");
  // Fits the height of the box to the text, which takes far less than the 200 set by the fixture.
  text->autoSize();
  EXPECT_EQ(static_cast<int>(text->getContentSize().height), text->getTextHeight());
}

}  // namespace
