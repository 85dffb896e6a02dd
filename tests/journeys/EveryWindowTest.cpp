#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ScreenShapes.h"
#include "WindowTour.h"
#include "journeys/support/Journey.h"

namespace screens {
// Names the list in the test's report.
inline void PrintTo(const ScreenShape& shape, std::ostream* out) { *out << shape.list; }
}  // namespace screens

namespace {

using screens::ScreenShape;

// Every window of the client, opened with each of the six layout lists: no
// window may ask for a section, picture, sound or font that is not there,
// draw a control off the screen, hold a character its font lacks or a text
// wider than its label.
class EveryWindowTest : public ::testing::TestWithParam<ScreenShape> {
 protected:
  void TearDown() override {
    session.reset();
    if (!data.empty()) {
      std::filesystem::remove_all(data);
    }
  }

  void start(const ScreenShape& shape) {
    data = std::filesystem::temp_directory_path() /
           ("every-window-" + std::string(shape.list) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    desktop::Options options;
    options.dataDirectory = data.string();
    options.width = shape.width;
    options.height = shape.height;
    options.channel = shape.channel;
    session = std::make_unique<drive::DriveSession>(options);
    std::string error;
    ASSERT_TRUE(session->start(journey::resourceRoot(), error)) << error;
  }

  std::filesystem::path data;
  std::unique_ptr<drive::DriveSession> session;
};

TEST_P(EveryWindowTest, OpensEveryWindowWithoutAFault) {
  const ScreenShape& shape = GetParam();
  start(shape);
  ASSERT_NE(session, nullptr);
  std::vector<std::string> visited;
  screens::WindowTour tour(*session);
  std::string error;
  bool reachedAll = tour.run(
      [&](const std::string& window, const std::vector<std::string>& faults) {
        visited.push_back(window);
        for (const std::string& fault : faults) {
          ADD_FAILURE() << shape.list << " " << window << ": " << fault;
        }
      },
      error);
  EXPECT_TRUE(reachedAll) << shape.list << ": " << error;
  EXPECT_GT(visited.size(), 6u) << "more than the six stages were looked at";
}

std::string listName(const ::testing::TestParamInfo<ScreenShape>& info) {
  std::string name = info.param.list;
  for (char& c : name) {
    if (c == '-') {
      c = '_';
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Lists, EveryWindowTest, ::testing::ValuesIn(screens::screenShapes()), listName);

}  // namespace
