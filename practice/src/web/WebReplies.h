#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "../WebServer.h"

namespace practice {

// The split replies of the web services: fields joined with "|". The first
// field is "1" on success and "0" on failure, the second the message.
WebReply fieldsReply(const std::vector<std::string>& fields);
WebReply failureReply(const std::string& message);
WebReply successReply(const std::string& message);

// A failure reply for a request whose signature does not match; logs the
// path only, never the request's values.
WebReply badSignatureReply(const WebRequest& request);

// A decimal integer parameter; nothing when absent or not a number.
std::optional<std::int64_t> integerParam(const WebRequest& request, const std::string& name);

// Whether a text holds a control character or the "|" that joins the fields
// of a reply.
bool hasControlCharacters(const std::string& text);

// Text put between XML tags.
std::string xmlEscaped(std::string_view text);

// Random texts for passwords, codes and tokens.
std::string randomHex(std::mt19937_64& random, std::size_t length);
std::string randomDigits(std::mt19937_64& random, std::size_t length);
std::string randomPassword(std::mt19937_64& random, std::size_t length);

}  // namespace practice
