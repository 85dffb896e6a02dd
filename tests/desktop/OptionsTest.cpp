/*
 * Checks the desktop program's option parsing, first the small text parsers one by one and then
 * whole command lines. A refused command line yields exit status 2, while an accepted one yields
 * no status, which tells the caller to go on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "CommandLine.h"

namespace desktop {
namespace {

TEST(OptionsTest, SizesEndpointsAndAddresses) {
  int width = 0;
  int height = 0;
  EXPECT_TRUE(parseSize("1280x720", width, height));
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 720);
  // 100x100 and 99999x720 are well formed, so they are refused for their range and not for their
  // spelling.
  for (const char* bad : {"1280", "x720", "1280x", "12a0x720", "100x100", "99999x720", "1280x720x1", ""}) {
    EXPECT_FALSE(parseSize(bad, width, height)) << bad;
  }
  auto endpoint = parseEndpoint("127.0.0.1:17401");
  ASSERT_TRUE(endpoint);
  EXPECT_EQ(endpoint->host, "127.0.0.1");
  EXPECT_EQ(endpoint->port, 17401);
  // Ports 0 and 65536 lie just outside the valid 1 to 65535.
  for (const char* bad : {"127.0.0.1", ":80", "host:0", "host:65536", "ho st:80", "a;b:80"}) {
    EXPECT_FALSE(parseEndpoint(bad)) << bad;
  }
  EXPECT_TRUE(isWebBase("http://127.0.0.1:17400/"));
  EXPECT_FALSE(isWebBase("file:///etc/passwd"));
  for (const char* good : {"tv", "38zeb", "no_shortcut", "and-game"}) {
    EXPECT_TRUE(isChannelCode(good)) << good;
  }
  // The last code has 33 characters of accepted kinds, so its length is what rules it out.
  for (const char* bad : {"", "t v", "../tv", "tv&x=1", "频道", "abcdefghijklmnopqrstuvwxyz0123456"}) {
    EXPECT_FALSE(isChannelCode(bad)) << bad;
  }
}

TEST(OptionsTest, BadOptionsStopWithStatusTwo) {
  // The words are taken by value because argv points into their buffers, which must live until
  // parsing returns.
  auto run = [](std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& word : words) {
      argv.push_back(word.data());
    }
    Options options;
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), "test", options);
  };
  // The process id keeps test runs at the same time out of each other's directory.
  auto scratch = std::filesystem::temp_directory_path() / ("options-" + std::to_string(::getpid()));
  EXPECT_EQ(run({"mahjong", "--size", "big"}), 2);
  EXPECT_EQ(run({"mahjong", "--game", "nowhere"}), 2);
  EXPECT_EQ(run({"mahjong", "--bogus"}), 2);
  EXPECT_EQ(run({"mahjong", "--channel", "tv/../x"}), 2);
  // Directories cannot be created under /proc, so this fails even for root.
  EXPECT_EQ(run({"mahjong", "--data", "/proc/no-such-place"}), 2);
  EXPECT_EQ(run({"mahjong", "--data", scratch.string(), "--web", "ftp://x"}), 2);
  EXPECT_EQ(run({"mahjong", "--data", scratch.string(), "--size", "1024x768"}), std::nullopt);
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace desktop
