#pragma once

#include <string>

#include "Options.h"

namespace desktop {

// Practice service defaults: the game connects here unless told otherwise.
inline constexpr const char* kDefaultHost = "127.0.0.1";
inline constexpr int kDefaultWebPort = 17400;
inline constexpr int kDefaultGamePort = 17401;
inline constexpr int kDefaultGame2Port = 17402;

// Prepares the platform for the client: the resource root, the writable
// directory and the deployment settings (service addresses, the channel and
// the secrets, which come from the environment: MAHJONG_SIGNING_SECRET and
// MAHJONG_STATISTICS_SECRET).
void configurePlatform(const Options& options, const std::string& resourceRoot);

}  // namespace desktop
