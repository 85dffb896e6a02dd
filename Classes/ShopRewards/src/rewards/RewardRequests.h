#pragma once

#include <string>
#include <vector>

#include "Platform/http/HttpRequest.h"

// What the reward windows' web requests share: the game and platform ids,
// my character id, and sending a request behind the waiting box.
namespace rewards {

constexpr int kGameId = 4;
constexpr int kPlatform = 2;

int myChrId();
// Sends a GET. With a wait text the modal waiting box shows it until the
// answer; when the request cannot be queued the box goes again at once and
// false is returned.
bool sendGet(const std::string& url, const std::string& tag, platform::HttpCallback callback, const char* waitText);
// A text field of a request address, percent-encoded.
std::string encoded(const std::string& text);
// The parts between separators, empty ones included (at least one).
std::vector<std::string> splitText(const std::string& text, const char* separator);
// A whole field read as a decimal integer; fallback for anything else.
int decimalOr(const std::string& text, int fallback);
bool isDecimal(const std::string& text);

}  // namespace rewards
