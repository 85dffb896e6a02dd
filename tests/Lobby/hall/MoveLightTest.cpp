/*
 * Tests a light that sweeps a spark across a picture, set up from a section of a layout
 * dictionary. Each test builds such a section, has the light read it, and checks either the
 * computed path or the spark's position while clock and actions are stepped. Playing needs the
 * light to be entered like a node of a running scene, which the fixture sees to.
 */
#include "Lobby/hall/MoveLight.h"

#include "Lobby/hall/HallTestSupport.h"

namespace {

constexpr const char* kContent = "pic/common/btn_gold_normal_224x56.png";
constexpr const char* kSpark = "pic/hall/sweep_44x56.png";

// Wraps the values in the section mlQuickstart. A test leaves out the keys whose defaults it wants
// to see.
platform::Ref<platform::Dictionary> sweepLayout(std::initializer_list<std::pair<const char*, const char*>> values) {
  platform::Ref<platform::Dictionary> sweep = platform::Dictionary::make();
  for (const auto& [key, value] : values) {
    sweep->set(key, value);
  }
  platform::Ref<platform::Dictionary> layout = platform::Dictionary::make();
  layout->set("mlQuickstart", sweep.get());
  return layout;
}

class MoveLightTest : public halltest::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    // As in a running scene, where its actions run.
    light->onEnter();
  }
  void TearDown() override {
    light->onExit();
    HallTest::TearDown();
  }
  // Created with the fixture object, one for each test, and so before SetUp() runs.
  platform::Ref<MoveLight> light = MoveLight::create();
};

// By default the spark starts fully outside on the left, centred in height, and travels the
// content's width plus its own. With a content of 224x56 and a spark of 44x56 that is from (-44,
// 0) over 268.
TEST_F(MoveLightTest, WithoutStartAndEndTheSparkCrossesTheWholeContent) {
  auto layout = sweepLayout({{"contentFilename", kContent}, {"sparkFilename", kSpark}});
  light->readFromPlist(layout.get(), "mlQuickstart");
  platform::Size content = light->getContentSize();
  platform::Size spark = light->sparkSprite()->getContentSize();
  ASSERT_GT(content.width, 0);
  ASSERT_GT(spark.width, 0);
  EXPECT_EQ(light->startPosition(), (platform::Point{-spark.width, (content.height - spark.height) / 2}));
  EXPECT_EQ(light->moveVector(), (platform::Point{content.width + spark.width, 0}));
}

// One round takes 2 seconds, 1 for the slide and 1 for the wait. At 500 ms the spark is near 50,
// at 1100 ms it has jumped back to 0, and at 2600 ms it is about 600 ms into the next slide. The
// wide range at the end allows for time lost to whole frames.
TEST_F(MoveLightTest, SlideAndJumpBackRepeatsAfterTheInterval) {
  auto layout = sweepLayout({{"contentFilename", kContent},
                             {"sparkFilename", kSpark},
                             {"sparkPos", "{0,0}"},
                             {"moveEndPos", "{100,0}"},
                             {"moveTime", "1"},
                             {"interval", "1"}});
  light->readFromPlist(layout.get(), "mlQuickstart");
  light->play();
  EXPECT_TRUE(light->isVisible());
  runFor(500);
  EXPECT_NEAR(light->sparkSprite()->getPositionX(), 50, 4);
  runFor(600);
  EXPECT_FLOAT_EQ(light->sparkSprite()->getPositionX(), 0) << "back at the start after the slide";
  runFor(1000);
  runFor(500);
  float x = light->sparkSprite()->getPositionX();
  EXPECT_TRUE(x > 20 && x < 80) << "the next sweep is under way: " << x;
  light->stop();
  EXPECT_FALSE(light->isVisible());
}

// At 1500 ms the spark is in its wait at 100. At 2500 ms it is about half a second into the
// return, near 50.
TEST_F(MoveLightTest, ThereAndBackReturnsTheSameWay) {
  auto layout = sweepLayout({{"sparkFilename", kSpark},
                             {"sparkPos", "{0,0}"},
                             {"moveEndPos", "{100,0}"},
                             {"moveTime", "1"},
                             {"interval", "1"},
                             {"moveType", "1"}});
  light->readFromPlist(layout.get(), "mlQuickstart");
  light->play();
  runFor(1500);
  EXPECT_FLOAT_EQ(light->sparkSprite()->getPositionX(), 100) << "waits at the far end";
  runFor(1000);
  float x = light->sparkSprite()->getPositionX();
  EXPECT_TRUE(x > 20 && x < 80) << "on its way back: " << x;
}

// The layout has no section of the name asked for, so the values of a newly made light remain.
TEST_F(MoveLightTest, AMissingSectionChangesNothing) {
  auto layout = sweepLayout({});
  light->readFromPlist(layout.get(), "other");
  EXPECT_EQ(light->moveType(), MoveLight::kSlideAndJumpBack);
  EXPECT_EQ(light->moveVector(), (platform::Point{}));
}

}  // namespace
