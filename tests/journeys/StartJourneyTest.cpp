#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "DriveSession.h"
#include "Platform/core/Ref.h"
#include "Platform/input/TextInput.h"
#include "journeys/support/Journey.h"

namespace {

using journey::resourceRoot;

// Stands in for a text field: keeps what is typed into it.
class TypedText : public platform::Object, public platform::TextInputTarget {
 public:
  void insertText(std::string_view utf8) override { typed += utf8; }
  void deleteBackward() override {}
  std::string typed;
};

// The whole client, driven by its commands on the manual clock with the
// practice service inside the process.
TEST(StartJourneyTest, SplashIsShownAndCommandsAnswer) {
  auto data = std::filesystem::temp_directory_path() / ("journey-start-" + std::to_string(::getpid()));
  desktop::Options options;
  options.dataDirectory = data.string();
  options.width = 1280;
  options.height = 720;
  std::filesystem::create_directories(data);
  drive::DriveSession session(options);
  std::string error;
  ASSERT_TRUE(session.start(resourceRoot(), error)) << error;

  EXPECT_TRUE(session.execute("step 1000")["ok"].asBool());
  Json::Value frame = session.execute("frame");
  ASSERT_TRUE(frame["ok"].asBool());
  ASSERT_GE(frame["pictures"].size(), 1u);
  EXPECT_EQ(frame["pictures"][0]["file"].asString(), "pic/splash.jpg");

  std::string shot = (data / "splash.png").string();
  EXPECT_TRUE(session.execute("shot " + shot)["ok"].asBool());
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);

  EXPECT_FALSE(session.execute("warp 9")["ok"].asBool());
  EXPECT_FALSE(session.execute("tap nosuchkey")["ok"].asBool());
  EXPECT_FALSE(session.execute("key sideways")["ok"].asBool());
  // A step that is not plain milliseconds within an hour is refused and the clock stands still.
  std::uint64_t before = session.clock().monotonicMs();
  for (const char* bad : {"step abc", "step -5", "step 12x", "step 99999999999", "step 3600001"}) {
    EXPECT_FALSE(session.execute(bad)["ok"].asBool()) << bad;
  }
  EXPECT_EQ(session.clock().monotonicMs(), before);

  // `type` hands on everything after the command word, whatever space follows it.
  platform::Ref<TypedText> field = platform::Ref<TypedText>::adopt(new TypedText());
  platform::TextInput::shared().attach(field.get(), field.get());
  EXPECT_TRUE(session.execute("type\t你好 world")["ok"].asBool());
  EXPECT_EQ(field->typed, "你好 world");
  platform::TextInput::shared().detach(field.get());
  EXPECT_TRUE(session.execute("events")["missing"].empty());
  EXPECT_TRUE(session.execute("quit")["ok"].asBool());
  EXPECT_TRUE(session.quitRequested());
  std::filesystem::remove_all(data);
}

}  // namespace
