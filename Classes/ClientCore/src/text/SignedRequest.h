#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A signed web request: its fields, a nonce, the MD5 digest of the signing
// input followed by the signing secret (32 lower-case hex digits, sent in an
// "auth" parameter), and the address made from a configured format with the
// text fields percent-encoded. Nothing here is ever logged: the signing
// input and the secret must not reach the log.
class SignedRequest {
 public:
  static constexpr int kNonceRandomBound = 1000000;

  // The local time as the clock last read the calendar,
  // "%4d%02d%02d%02d%02d%02d", then "_" and a random number below 1,000,000.
  static std::string localTimeNonce();
  // Epoch seconds, "_" and a random number below 1,000,000.
  static std::string epochNonce();
  // The signing secret of the deployment's settings, empty when it has none.
  // Never logged.
  static std::string deployedSecret();
  // MD5 of the signing input followed by the secret.
  static std::string digest(std::string_view signingInput, std::string_view secret);
  // Appends "auth=<digest>" as a query parameter.
  static std::string withAuth(std::string url, std::string_view digest);

  SignedRequest& add(long long value);
  SignedRequest& add(std::string text);

  // The fields joined with separator ("" runs them together), with one more
  // separator at the end when trailing is set.
  std::string signingInput(std::string_view separator, bool trailing = false) const;
  // digest(signingInput(separator, trailing), secret).
  std::string sign(std::string_view separator, std::string_view secret, bool trailing = false) const;
  // The configured format filled with the fields in order (texts
  // percent-encoded) and then, when given, the digest. Nothing when the
  // format does not match the fields or the address is longer than maxLength.
  std::optional<std::string> url(std::string_view format, std::string_view digestText, std::size_t maxLength) const;

 private:
  std::vector<std::variant<long long, std::string>> fields_;
};
