/*
 * Drives the button, check box and image controls through the platform's touch and key dispatchers
 * and checks what they show, play and report. The fixture writes picture headers into a fresh
 * resource folder, so the controls size themselves from files; input runs from dispatcher to host
 * to control, and clicks come back to a shared counter object. What is drawn is checked by
 * rendering one frame into a draw list and searching it for picture names. Focus pictures need
 * VControl::AllowNavigate, a static flag that starts off in each test, so the focus tests switch
 * it on first.
 */
#include <gtest/gtest.h>

#include "VKControls/support/ToolkitHarness.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

// Counts clicks and, for a check box, samples its state during the call itself; that is how a test
// can tell whether the box toggles before or after its handler runs.
class Clicks : public platform::Object {
 public:
  void onClick(VControl* sender, Point) {
    ++count;
    if (auto* box = dynamic_cast<VCheckBox*>(sender)) {
      checkedSeen = box->isChecked();
    }
  }
  int count = 0;
  // State at the latest check box click; a click from another kind of control leaves it as it was.
  bool checkedSeen = false;
};

class PictureControlsTest : public vktest::ToolkitTest {
 protected:
  // Returns the first picture note whose name contains the given text, or null. Matching by
  // substring lets the tests ignore folder prefixes, but no picture name in a test may then
  // contain another: "btn_down.png" does not contain "btn.png", so the two stay apart. Look the
  // note up again after each new frame, since the pointer belongs to the list searched.
  static const platform::DrawNote* pictureNote(const platform::DrawList& list, std::string_view file) {
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Picture && note.name.find(file) != std::string::npos) {
        return &note;
      }
    }
    return nullptr;
  }

  void SetUp() override {
    // Must come first: the base step points the resource root at this test's folder and resets the
    // click sound, so a sound set earlier would be lost.
    ToolkitTest::SetUp();
    VControl::setClickSound("sound/click");
    picture("btn.png", 100, 40);
    picture("btn_down.png", 100, 40);
    picture("caption.png", 60, 20);
    picture("focus.png", 110, 50);
    picture("frame9.png", 30, 30);
  }

  VButton* button(float x, float y) {
    VButton* made = VButton::create(clicks.get(), &Clicks::onClick);
    made->setFileName("btn.png");
    made->setLabelFileName("caption.png");
    return place(made, x, y);
  }

  // Adopting takes over the reference that new hands out, so the object goes away with the
  // fixture.
  Ref<Clicks> clicks = Ref<Clicks>::adopt(new Clicks);
};

TEST_F(PictureControlsTest, HeldButtonDarkensAndClicksOnlyWhenReleasedInside) {
  VButton* ok = button(100, 100);
  EXPECT_EQ(ok->getContentSize(), (Size{100, 40}));
  // The caption is centred on the button: (100 - 60) / 2 = 20 and (40 - 20) / 2 = 10.
  EXPECT_EQ(ok->labelImage()->getPosition(), (Point{20, 10}));

  press(150, 120);
  EXPECT_EQ(ok->normalImage()->getColor(), (platform::Color3B{192, 192, 192}));
  EXPECT_EQ(ok->labelImage()->getColor(), (platform::Color3B{192, 192, 192}));
  // The button covers x 100 to 200 and y 100 to 140, so this release is outside. The host still
  // sends it to the control that took the press, which is what lets the darkening be lifted
  // without a click or a sound.
  release(400, 400);
  EXPECT_EQ(ok->normalImage()->getColor(), platform::colors::kWhite);
  EXPECT_EQ(clicks->count, 0);
  EXPECT_TRUE(vktest::playedEffects().empty());

  tap(150, 120);
  EXPECT_EQ(clicks->count, 1);
  ASSERT_EQ(vktest::playedEffects().size(), 1u);
  // The sound was set without an extension; ".ogg" is added on the way to the player.
  EXPECT_EQ(vktest::playedEffects()[0], "sound/click.ogg");

  // Turns off the sound of this one button only; its handler must still run, so the count rises to
  // 2 while the list of effects stays at one.
  ok->setClickSoundEnabled(false);
  tap(150, 120);
  EXPECT_EQ(clicks->count, 2);
  EXPECT_EQ(vktest::playedEffects().size(), 1u);
}

TEST_F(PictureControlsTest, DisabledButtonIsGrayAndDeafToMouseAndKeys) {
  VControl::AllowNavigate = true;
  VButton* ok = button(100, 100);
  // Focused before it is disabled, because the host passes keys to VControl::FocusControl. The
  // centre key below thus has a target, and a count of 0 means the button refused it.
  ok->setFocus();
  ok->setEnabled(false);
  EXPECT_TRUE(ok->isGrayScale());
  ok->setGrayScale(false);
  EXPECT_TRUE(ok->isGrayScale()) << "a disabled button stays gray";

  ok->setDown(true);
  EXPECT_EQ(ok->normalImage()->getColor(), platform::colors::kWhite) << "no darkening while disabled";
  ok->setDown(false);
  tap(150, 120);
  key(platform::KeyCode::Centre);
  EXPECT_EQ(clicks->count, 0);
  EXPECT_TRUE(vktest::playedEffects().empty());

  ok->setEnabled(true);
  EXPECT_FALSE(ok->isGrayScale());
  // No second setFocus() is needed: the focus has outlived the time the button was disabled.
  key(platform::KeyCode::Centre);
  EXPECT_EQ(clicks->count, 1);

  // Disabled while held: the release clicks nothing, yet lifts the
  // darkening, so the button is not left dark once it is enabled again.
  press(150, 120);
  EXPECT_EQ(ok->normalImage()->getColor(), (platform::Color3B{192, 192, 192}));
  ok->setEnabled(false);
  release(150, 120);
  EXPECT_EQ(clicks->count, 1);
  // The selection must end with the touch even on a disabled button, since the host sends moves
  // and releases to whichever control is selected.
  EXPECT_EQ(VControl::getLastSelectControl(), nullptr);
  ok->setEnabled(true);
  EXPECT_EQ(ok->normalImage()->getColor(), platform::colors::kWhite);
  EXPECT_EQ(ok->labelImage()->getColor(), platform::colors::kWhite);
}

TEST_F(PictureControlsTest, ButtonLayoutSizes) {
  auto dict = vktest::layout({
      {"withImage", {{"size", "{300,300}"}, {"filename", "btn.png"}}},
      {"downOnly", {{"filedown", "btn_down.png"}}},
      {"sizeOnly", {{"size", "{33,44}"}, {"filename", "missing.png"}}},
      {"placedLabel", {{"filename", "btn.png"}, {"filelabel", "caption.png"}, {"posLabel", "{3,4}"}}},
  });
  struct Case {
    const char* key;
    Size size;
  };
  // A picture that loads decides the size: 100 x 40 wins over the layout's 300 x 300, and a down
  // picture alone is enough. Only where the file is missing does the layout's own size, 33 x 44,
  // remain.
  for (const Case& c : {Case{"withImage", {100, 40}}, Case{"downOnly", {100, 40}}, Case{"sizeOnly", {33, 44}}}) {
    SCOPED_TRACE(c.key);
    Ref<VButton> made = VButton::create();
    made->readFromPlist(dict, c.key);
    EXPECT_EQ(made->getContentSize(), c.size);
  }
  Ref<VButton> labelled = VButton::create();
  labelled->readFromPlist(dict, "placedLabel");
  // An explicit posLabel replaces the centring, which would have given (20, 10).
  EXPECT_EQ(labelled->labelImage()->getPosition(), (Point{3, 4}));
  // A failed load also drops the picture shown so far, so normalImage() can be null after
  // setFileName() returns false.
  EXPECT_FALSE(labelled->setFileName("missing.png"));
  EXPECT_EQ(labelled->normalImage(), nullptr);
}

TEST_F(PictureControlsTest, FocusedButtonShowsItsFocusImageOrTheSharedFrame) {
  VControl::AllowNavigate = true;
  auto tv = vktest::layout(
      {{"defaultBtnFocus",
        {{"filename9", "frame9.png"}, {"imgRect", "{{0,0},{30,30}}"}, {"inRect", "{{10,10},{10,10}}"}}}});
  // This frame is static and shared by the buttons that have no focus picture of their own. The
  // harness does not reset it, hence the reset at the end of the test; without it the frame would
  // leak into later tests.
  VButton::readDefaultFocusFromPlist(tv, "defaultBtnFocus");
  VButton* plain = button(100, 100);
  VButton* own = button(300, 100);
  own->setFocusFileName("focus.png");

  plain->setFocus();
  platform::DrawList list = host->frame();
  EXPECT_TRUE(drewPicture(list, "btn.png"));
  EXPECT_TRUE(drewPicture(list, "frame9.png"));
  EXPECT_FALSE(drewPicture(list, "focus.png"));

  // Moving the focus takes the frame off the first button, and this one shows its own picture in
  // place of the shared frame.
  own->setFocus();
  list = host->frame();
  EXPECT_TRUE(drewPicture(list, "focus.png"));
  EXPECT_FALSE(drewPicture(list, "frame9.png"));

  // The focus itself is not moved here; switching navigation off is enough to hide its picture.
  VControl::AllowNavigate = false;
  list = host->frame();
  EXPECT_FALSE(drewPicture(list, "focus.png"));
  VButton::m_defFocusImg.reset();
}

TEST_F(PictureControlsTest, FocusedCheckBoxKeepsItsCaptionOverItsFocusImage) {
  VControl::AllowNavigate = true;
  picture("off.png", 40, 40);
  picture("offLabel.png", 20, 10);
  VCheckBox* box = place(VCheckBox::create(), 0, 0);
  box->setUpFileName("off.png");
  box->setUpLableName("offLabel.png");
  box->setFocusFileName("focus.png");

  box->setFocus();
  platform::DrawList list = host->frame();
  EXPECT_TRUE(drewPicture(list, "focus.png"));
  // The box's focus picture replaces its normal one, unlike the shared button frame, which is
  // drawn together with the button's picture. The caption is separate and has to survive the swap.
  EXPECT_FALSE(drewPicture(list, "off.png"));
  EXPECT_TRUE(drewPicture(list, "offLabel.png"));
  VControl::AllowNavigate = false;
}

TEST_F(PictureControlsTest, CheckBoxTapTogglesBeforeTheHandler) {
  picture("off.png", 40, 40);
  picture("on.png", 40, 40);
  VCheckBox* box = place(VCheckBox::create(clicks.get(), &Clicks::onClick), 0, 0);
  box->setUpFileName("off.png");
  box->setDownFileName("on.png");
  tap(10, 10);
  EXPECT_TRUE(box->isChecked());
  // The handler already saw the new state, so the toggle comes first.
  EXPECT_TRUE(clicks->checkedSeen);
  EXPECT_EQ(vktest::playedEffects().size(), 1u);
  tap(10, 10);
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(clicks->checkedSeen);

  box->setChecked(true);
  EXPECT_EQ(clicks->count, 2) << "setChecked fires nothing";
  box->setEnabled(false);
  EXPECT_TRUE(box->isGrayScale());
}

TEST_F(PictureControlsTest, RadioBoxesUncheckOnlyPlainSiblings) {
  // Adds nothing to VCheckBox, and a dynamic_cast to the base would accept it. That it stays
  // checked below shows that radio behaviour looks at the exact type of a sibling.
  class Derived : public VCheckBox {};
  picture("off.png", 40, 40);
  VCheckBox* a = place(VCheckBox::create(), 0, 0);
  VCheckBox* b = place(VCheckBox::create(), 100, 0);
  Derived* c = new Derived;
  c->init();
  place(c, 200, 0);
  // Gives back the reference from new, and only after place(), when the root already holds the
  // box; released earlier, it would be destroyed.
  c->release();
  for (VCheckBox* box : {a, b, static_cast<VCheckBox*>(c)}) {
    box->setUpFileName("off.png");
    box->setChecked(true);
    box->setRadio(true);
  }
  // The siblings are unchecked on the press, not on the release, so the checks stand between the
  // two.
  press(10, 10);
  EXPECT_TRUE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
  EXPECT_TRUE(c->isChecked());
  release(10, 10);
  EXPECT_FALSE(a->isChecked()) << "the tap still toggles the pressed box";
}

TEST_F(PictureControlsTest, ImageSizingModes) {
  picture("big.png", 200, 100);
  Ref<VImage> image = VImage::create();
  image->setPosition(Point{10, 20});
  ASSERT_TRUE(image->loadImage("big.png"));
  EXPECT_EQ(image->getContentSize(), (Size{200, 100}));
  // The sprite is positioned by its centre, offset by the control's position: 10 + 200 / 2 = 110
  // and 20 + 100 / 2 = 70.
  EXPECT_EQ(image->getSprite()->getPosition(), (Point{110, 70}));

  image->setCenter(true);
  image->adjustImage();
  // Centring has switched automatic sizing off, and it stays off when centring is cleared below;
  // that is why the 50 x 40 set next is kept.
  EXPECT_FALSE(image->isAutoSize());
  EXPECT_EQ(image->getContentSize(), (Size{200, 100}));

  image->setCenter(false);
  image->setContentSize(Size{50, 40});
  image->adjustImage();
  // Neither centred nor stretched, a picture larger than the control is cropped to it. The
  // sprite's centre follows the smaller size: 10 + 25 = 35 and 20 + 20 = 40.
  EXPECT_EQ(image->getSprite()->getTextureRect(), (platform::Rect{{0, 0}, {50, 40}}));
  EXPECT_EQ(image->getSprite()->getPosition(), (Point{35, 40}));

  image->setStretch(true);
  image->setContentSize(Size{400, 50});
  image->adjustImage();
  // The scale is measured against the part cropped above, 50 wide, not the full picture: 400 / 50
  // = 8, where the full width would give 2.
  EXPECT_FLOAT_EQ(image->getSprite()->getScaleX(), 400.0f / 50);

  EXPECT_FALSE(image->loadImage(""));
  EXPECT_EQ(image->getSprite(), nullptr);
  EXPECT_EQ(image->getTextureSize(), (Size{0, 0}));
}

// The picture is drawn beside the control's node, not under it, so a turn
// of the control must reach the picture itself, also one loaded later.
TEST_F(PictureControlsTest, TurnedImageTurnsItsPicture) {
  picture("bar.png", 40, 20);
  picture("other.png", 40, 20);
  VImage* image = place(VImage::create(), 100, 100);
  ASSERT_TRUE(image->loadImage("bar.png"));
  image->setRotation(90);
  platform::DrawList list = host->frame();
  const platform::DrawNote* drawn = pictureNote(list, "bar.png");
  ASSERT_NE(drawn, nullptr);
  // A quarter turn swaps 40 x 20 into 20 x 40 about the centre, which stays at x = 100 + 20 = 120,
  // so the left edge lands at 120 - 10 = 110.
  EXPECT_NEAR(drawn->rect.size.width, 20, 0.01);
  EXPECT_NEAR(drawn->rect.size.height, 40, 0.01);
  EXPECT_NEAR(drawn->rect.origin.x, 110, 0.01);

  ASSERT_TRUE(image->loadImage("other.png"));
  list = host->frame();
  drawn = pictureNote(list, "other.png");
  ASSERT_NE(drawn, nullptr);
  EXPECT_NEAR(drawn->rect.size.width, 20, 0.01);

  // Undone first, so that the extra width measured below comes from the slant alone.
  image->setRotation(0);
  image->setSkewX(45);
  list = host->frame();
  drawn = pictureNote(list, "other.png");
  ASSERT_NE(drawn, nullptr);
  EXPECT_GT(drawn->rect.size.width, 41) << "a slanted picture is wider than it is";
}

TEST_F(PictureControlsTest, ImageLayoutReadsModesThenPictureThenPart) {
  picture("big.png", 200, 100);
  auto dict = vktest::layout({
      {"part", {{"filename", "big.png"}, {"textureRect", "{{0,0},{20,30}}"}}},
      {"partOnly", {{"size", "{5,6}"}, {"textureRect", "{{0,0},{20,30}}"}}},
      {"stretched", {{"size", "{50,60}"}, {"autosize", "1"}, {"stretch", "1"}, {"filename", "big.png"}}},
  });
  Ref<VImage> part = VImage::create();
  part->readFromPlist(dict, "part");
  // The part is applied after the picture, so its 20 x 30 replaces the picture's 200 x 100.
  EXPECT_EQ(part->getContentSize(), (Size{20, 30}));

  Ref<VImage> partOnly = VImage::create();
  partOnly->readFromPlist(dict, "partOnly");
  // With no picture to cut from, the part must not touch the size.
  EXPECT_EQ(partOnly->getContentSize(), (Size{5, 6}));

  Ref<VImage> stretched = VImage::create();
  stretched->readFromPlist(dict, "stretched");
  EXPECT_TRUE(stretched->isStretch());
  // Autosize is requested too and would give 200 x 100, but stretching keeps the size from the
  // layout.
  EXPECT_EQ(stretched->getContentSize(), (Size{50, 60}));
}

TEST_F(PictureControlsTest, BlendFactorPairsChooseTheBlendMode) {
  picture("light.png", 10, 10);
  Ref<VImage> image = VImage::create();
  image->loadImage("light.png");
  struct Case {
    int source;
    int destination;
    platform::BlendMode mode;
  };
  const Case cases[] = {
      {VImage::kBlendSourceAlpha, VImage::kBlendOne, platform::BlendMode::Additive},
      {VImage::kBlendOne, VImage::kBlendOne, platform::BlendMode::Additive},
      {VImage::kBlendDestinationColor, VImage::kBlendZero, platform::BlendMode::DestinationColor},
      {VImage::kBlendSourceAlpha, VImage::kBlendOneMinusSourceAlpha, platform::BlendMode::Normal},
  };
  // One image goes through all the pairs, so the final Normal must replace the mode left by the
  // case before it and cannot pass merely as a default.
  for (const Case& c : cases) {
    image->setBlendFunc(c.source, c.destination);
    EXPECT_EQ(image->getSprite()->getBlendMode(), c.mode) << c.source << "," << c.destination;
  }

  // Set before any picture: the picture loaded afterwards blends so too.
  Ref<VImage> early = VImage::create();
  early->setBlendFunc(VImage::kBlendSourceAlpha, VImage::kBlendOne);
  ASSERT_TRUE(early->loadImage("light.png"));
  EXPECT_EQ(early->getSprite()->getBlendMode(), platform::BlendMode::Additive);
}

}  // namespace
