#include <gtest/gtest.h>

#include "Platform/core/AutoreleasePool.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"

using platform::Color3B;
using platform::Dictionary;
using platform::Ref;

namespace {

class LabelTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::AutoreleasePool::current().drain(); }

  static Ref<Dictionary> root(Ref<Dictionary> section) {
    Ref<Dictionary> dict = Dictionary::make();
    dict->set("label", section.get());
    return dict;
  }
};

TEST_F(LabelTest, TruncationCutsBetweenWholeCharactersAtTheWidth) {
  Ref<VLabelTTF> label = VLabelTTF::create();
  // Never laid out: nothing fits.
  label->setCaption("abc", true);
  EXPECT_EQ(label->getCaption(), "...");

  label->setCaption("牌局开始了", false);
  float full = label->getContentSize().width;
  label->setTruncateWidth(static_cast<int>(full) + 1);
  label->setCaption("牌局开始了", true);
  EXPECT_EQ(label->getCaption(), "牌局开始了");

  label->setTruncateWidth(static_cast<int>(full * 0.5f));
  label->setCaption("牌局开始了", true);
  std::string cut = label->getCaption();
  ASSERT_GE(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  // Whole three-byte characters only before the ellipsis.
  EXPECT_EQ((cut.size() - 3) % 3, 0u);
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
  label->setColor(platform::colors::kWhite);
  EXPECT_EQ(label->getColor(), (Color3B{10, 20, 30}));
  EXPECT_EQ(label->getLabel()->getColor(), (Color3B{10, 20, 30}));
  label->setColor(Color3B{1, 2, 3});
  EXPECT_EQ(label->getLabel()->getColor(), (Color3B{1, 2, 3}));
  label->setIntCaption(1200);
  EXPECT_EQ(label->getCaption(), "1200");
}

}  // namespace
