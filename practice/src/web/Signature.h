#pragma once

#include <string>
#include <string_view>

namespace practice {

// MD5 (RFC 1321) as 32 lower-case hex digits.
std::string md5Hex(std::string_view text);

// Whether `given` is the signature of `signingInput` followed by `secret`.
// Compares without an early exit and ignores the case of the hex digits.
// Neither the input nor the secret is ever logged.
bool signatureMatches(std::string_view signingInput, std::string_view secret, std::string_view given);

// Compares two hex digests in time that does not depend on where they differ.
bool sameDigest(std::string_view expected, std::string_view given);

}  // namespace practice
