#include "Signature.h"

#include <openssl/evp.h>

#include <cctype>

namespace practice {

std::string md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0x0F]);
  }
  return out;
}

bool sameDigest(std::string_view expected, std::string_view given) {
  if (expected.size() != given.size() || expected.empty()) {
    return false;
  }
  unsigned difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    auto lowered = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(given[i])));
    difference |= static_cast<unsigned char>(expected[i]) ^ lowered;
  }
  return difference == 0;
}

bool signatureMatches(std::string_view signingInput, std::string_view secret, std::string_view given) {
  std::string input(signingInput);
  input.append(secret);
  return sameDigest(md5Hex(input), given);
}

}  // namespace practice
