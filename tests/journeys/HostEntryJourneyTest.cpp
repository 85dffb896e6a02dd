/*
 * Starts a driver session in its own data directory, follows the splash to the login scene, and
 * sends text commands whose JSON answers show which host entries accept their arguments.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "DriveSession.h"
#include "journeys/support/Journey.h"

namespace {

using journey::resourceRoot;

// The splash hands over to the login scene at two seconds, and the driver's
// "host" command reaches the client's entries by their names.
TEST(HostEntryJourneyTest, SplashLeadsToLoginAndHostEntriesAnswer) {
  // The process id keeps test processes running at the same time out of each other's data.
  auto data = std::filesystem::temp_directory_path() / ("journey-host-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  desktop::Options options;
  options.dataDirectory = data.string();
  options.width = 1024;
  options.height = 768;
  {
    // Lives in an inner block so that the session is destroyed before its data directory is
    // removed.
    drive::DriveSession session(options);
    std::string error;
    ASSERT_TRUE(session.start(resourceRoot(), error)) << error;
    EXPECT_EQ(session.execute("frame")["scene"].asString(), "splash");
    EXPECT_TRUE(session.execute("step 2100")["ok"].asBool());
    EXPECT_EQ(session.execute("frame")["scene"].asString(), "login");

    Json::Value answer = session.execute("host gameID");
    EXPECT_TRUE(answer["ok"].asBool());
    EXPECT_EQ(answer["result"].asString(), "4");
    EXPECT_TRUE(session.execute("host payResponse 1")["ok"].asBool());
    EXPECT_EQ(session.execute("host onSDKRequest {\"comndType\":9}")["result"].asString(), "0");
    // A word where a volume belongs and an unknown entry name must both come back as not ok, and
    // the session must go on answering afterwards.
    EXPECT_FALSE(session.execute("host setGameVolume loud")["ok"].asBool());
    EXPECT_FALSE(session.execute("host noSuchEntry")["ok"].asBool());
    EXPECT_TRUE(session.execute("host background")["ok"].asBool());
    EXPECT_TRUE(session.execute("host foreground")["ok"].asBool());
    EXPECT_TRUE(session.execute("step 500")["ok"].asBool());
    EXPECT_EQ(session.execute("frame")["scene"].asString(), "login");
  }
  std::filesystem::remove_all(data);
}

}  // namespace
