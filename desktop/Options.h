#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Endpoint {
  std::string host;
  std::uint16_t port = 0;
};

// The command line shared by the game and the driver.
struct Options {
  int width = 960;
  int height = 540;
  std::string dataDirectory;  // empty: the XDG data directory
  std::string channel;        // empty: the configured default
  std::optional<Endpoint> game;
  std::optional<Endpoint> game2;
  std::string web;         // base of every web service
  std::uint64_t seed = 0;  // the driver's built-in practice service
};

// "1280x720" -> width and height; false for anything else or sizes outside
// 320..7680 by 240..4320.
bool parseSize(const std::string& text, int& width, int& height);
// "HOST:PORT" with a port from 1 to 65535.
std::optional<Endpoint> parseEndpoint(const std::string& text);
// An http or https address.
bool isWebBase(const std::string& text);
// A distribution channel code: 1 to 32 letters, digits, '-' or '_'. It is
// sent to the services and names the build, so nothing else may pass.
bool isChannelCode(const std::string& text);

// Checks the options and makes the data directory (default: the XDG data
// directory's "mahjong"). On failure returns one clear line for the user.
std::optional<std::string> prepare(Options& options);

// Where the resources are: <folder of the executable>/../res.
std::string resourceRoot(const char* argv0);

}  // namespace desktop
