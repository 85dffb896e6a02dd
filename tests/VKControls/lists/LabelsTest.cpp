/*
 * Checks where labels put their text and how captions, colours and layout entries change it.
 * Positions are read from the notes that a draw leaves in a draw list, and looks from the label's
 * getters and its inner text object. Text widths depend on the font, so expected positions are
 * worked out from measured sizes, not fixed numbers.
 */
#include <gtest/gtest.h>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"

using platform::Color3B;
using platform::Dictionary;
using platform::Point;
using platform::Rect;
using platform::Ref;
using platform::Size;

namespace {

class LabelTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::AutoreleasePool::current().drain(); }

  // Wraps a section under the key that readFromPlist is asked for, so each test writes only the
  // entries it needs.
  static Ref<Dictionary> root(Ref<Dictionary> section) {
    Ref<Dictionary> dict = Dictionary::make();
    dict->set("label", section.get());
    return dict;
  }

  // Where the label's text is drawn, in its parent's points.
  static Rect drawnText(VLabelTTF* label) {
    platform::DrawList list;
    platform::DrawContext::current().begin(&list);
    label->visit();
    platform::DrawContext::current().end();
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Text) {
        return note.rect;
      }
    }
    // ADD_FAILURE rather than a fatal assertion, which would not compile in a function that
    // returns a value. The caller goes on with an empty rectangle.
    ADD_FAILURE() << "no text drawn";
    return Rect{};
  }
};

TEST_F(LabelTest, TextSitsOnAnUnboxedLabelsPlaceAndIsCentredInABox) {
  struct Case {
    const char* name;
    Size box;
    int alignment;
  };
  // Height and width act separately: a zero height keeps the text at the label's own y, while a
  // width alone is enough for centring across it.
  const Case cases[] = {
      {"no box", Size{}, ALIGN_LEFT},
      {"no box, centred", Size{}, ALIGN_CENTER},
      {"a width only", Size{200, 0}, ALIGN_CENTER},
      {"a box, left", Size{200, 60}, ALIGN_LEFT},
      {"a box, centred", Size{200, 60}, ALIGN_CENTER},
      {"a box, right", Size{200, 60}, ALIGN_RIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<VLabelTTF> label = VLabelTTF::create("牌局开始", "sans", 24);
    label->setPosition(Point{100, 200});
    label->setContentSize(c.box);
    label->setAlignment(c.alignment);
    Rect text = drawnText(label.get());
    Size size = label->getLabel()->textBlock().size;
    ASSERT_GT(size.height, 0);
    EXPECT_FLOAT_EQ(text.size.height, size.height);
    if (c.box.height <= 0) {
      // The text fills the label's own reported rectangle, from its place up.
      EXPECT_FLOAT_EQ(text.origin.y, 200);
      EXPECT_FLOAT_EQ(label->rect().origin.y, 200);
      EXPECT_FLOAT_EQ(label->rect().size.height, size.height);
    } else {
      // The boxed cases are centred vertically whatever their alignment: a height of 60 puts the
      // middle at 230.
      EXPECT_FLOAT_EQ(text.origin.y + text.size.height * 0.5f, 200 + c.box.height * 0.5f);
    }
    // A text 80 wide in a box of 200 starts at 160 when centred and at 220 when right-aligned;
    // without a width, centring leaves it at 100.
    float left = 100;
    if (c.alignment == ALIGN_CENTER && c.box.width > 0) {
      left = 100 + (c.box.width - size.width) * 0.5f;
    } else if (c.alignment == ALIGN_RIGHT) {
      left = 100 + c.box.width - size.width;
    }
    EXPECT_FLOAT_EQ(text.origin.x, left);
  }
}

TEST_F(LabelTest, TruncationCutsBetweenWholeCharactersAtTheWidth) {
  Ref<VLabelTTF> label = VLabelTTF::create();
  // Never laid out: nothing fits.
  label->setCaption("abc", true);
  EXPECT_EQ(label->getCaption(), "...");

  label->setCaption("牌局开始了", false);
  float full = label->getContentSize().width;
  // The cast drops the fraction, so one is added to make sure the whole text fits.
  label->setTruncateWidth(static_cast<int>(full) + 1);
  label->setCaption("牌局开始了", true);
  EXPECT_EQ(label->getCaption(), "牌局开始了");

  label->setTruncateWidth(static_cast<int>(full * 0.5f));
  label->setCaption("牌局开始了", true);
  std::string cut = label->getCaption();
  // A shorter caption would make size() - 3 wrap round, and substr would throw.
  ASSERT_GE(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  // Whole three-byte characters only before the ellipsis.
  EXPECT_EQ((cut.size() - 3) % 3, 0u);
  // The five characters take 15 bytes, so at least one must have gone.
  EXPECT_LT(cut.size() - 3, std::string("牌局开始了").size());
}

TEST_F(LabelTest, LayoutSetsLooksAlignmentAndTheTruncationWidth) {
  Ref<Dictionary> section = Dictionary::make();
  section->set("pos", "{10,20}");
  section->set("size", "{200,40}");
  section->set("fontcolor", "{255,0,0}");
  section->set("stresscolor", "{0,0,255}");
  section->set("fontsize", "30");
  section->set("align", "1");
  Ref<VLabelTTF> label = VLabelTTF::create();
  label->readFromPlist(root(section), "label");
  EXPECT_EQ(label->getColor(), (Color3B{255, 0, 0}));
  EXPECT_EQ(label->getStressColor(), (Color3B{0, 0, 255}));
  EXPECT_EQ(label->getFontSize(), 30);
  EXPECT_EQ(label->getAlignment(), ALIGN_CENTER);
  // The one size entry feeds both the truncation width and the text's dimensions.
  EXPECT_EQ(label->getTruncateWidth(), 200);
  EXPECT_EQ(label->getLabel()->getDimensions(), (platform::Size{200, 40}));

  Ref<Dictionary> plain = Dictionary::make();
  plain->set("fontsize", "0");
  Ref<VLabelTTF> other = VLabelTTF::create();
  other->readFromPlist(root(plain), "label");
  EXPECT_EQ(other->getFontSize(), 24);
  EXPECT_EQ(other->getAlignment(), ALIGN_LEFT);
  EXPECT_EQ(other->getLabel()->getDimensions(), (platform::Size{}));
  other->setIntCaption(-42);
  EXPECT_EQ(other->getCaption(), "-42");
  EXPECT_FALSE(other->isCanTouch());
}

TEST_F(LabelTest, DarkeningTintsTheTextAndRestoresIt) {
  Ref<VLabelTTF> label = VLabelTTF::create();
  label->setColor(Color3B{255, 128, 0});
  label->dark(true);
  // 255 becomes 192 and 128 becomes 96, about three quarters. Lifting the tint must bring back the
  // exact colour, so the darkened values cannot replace the label's own.
  EXPECT_EQ(label->getLabel()->getColor(), (Color3B{192, 96, 0}));
  label->dark(false);
  EXPECT_EQ(label->getLabel()->getColor(), (Color3B{255, 128, 0}));
}

TEST_F(LabelTest, BitmapLabelShowsItsNormalColourForWhite) {
  Ref<Dictionary> section = Dictionary::make();
  section->set("fontcolor", "{10,20,30}");
  section->set("align", "2");
  Ref<VLabelBMFont> label = VLabelBMFont::create();
  label->readFromPlist(root(section), "label");
  EXPECT_EQ(label->getNormalColor(), (Color3B{10, 20, 30}));
  EXPECT_EQ(label->getAlignment(), ALIGN_RIGHT);
  // White stands for the layout's colour, in getColor as well as in the inner label; the other
  // colour tried below is used as given.
  label->setColor(platform::colors::kWhite);
  EXPECT_EQ(label->getColor(), (Color3B{10, 20, 30}));
  EXPECT_EQ(label->getLabel()->getColor(), (Color3B{10, 20, 30}));
  label->setColor(Color3B{1, 2, 3});
  EXPECT_EQ(label->getLabel()->getColor(), (Color3B{1, 2, 3}));
  label->setIntCaption(1200);
  EXPECT_EQ(label->getCaption(), "1200");
}

}  // namespace
