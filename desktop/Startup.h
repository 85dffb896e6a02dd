#pragma once

#include <string>

#include "Options.h"

namespace desktop {

// Practice service defaults: the game connects here unless told otherwise.
inline constexpr const char* kDefaultHost = "127.0.0.1";
inline constexpr int kDefaultWebPort = 17400;
inline constexpr int kDefaultGamePort = 17401;
inline constexpr int kDefaultGame2Port = 17402;
// The deployment's default secrets, the same the practice service checks
// with (assets/README.md); the environment replaces them.
inline constexpr const char* kDefaultSigningSecret = "mzw-practice-key";
inline constexpr const char* kDefaultRegKey = "mzw-register-key";
inline constexpr const char* kDefaultPushBindKey = "0f1e2d3c4b5a6978";
// The carrier bridge's application identifier of the practice deployment.
inline constexpr const char* kDefaultUnicomAppId = "00000000-0000-4000-8000-000000000000";

// Prepares the platform for the client: the resource root, the writable
// directory and the deployment settings (service addresses, the channel and
// the secrets, which come from the environment: MAHJONG_SIGNING_SECRET,
// MAHJONG_REG_KEY, MAHJONG_PUSH_BIND_KEY and MAHJONG_STATISTICS_SECRET).
void configurePlatform(const Options& options, const std::string& resourceRoot);

}  // namespace desktop
