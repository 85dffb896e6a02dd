/*
 * Wraps an OpenSSL digest context that is kept ready for input: the constructor starts it and
 * finish() restarts it after taking the result. One instance can therefore hash several messages
 * in turn, without a new context for each.
 */
#include "Platform/crypto/Md5.h"

#include <openssl/evp.h>

namespace platform {
namespace {

EVP_MD_CTX* asContext(void* context) { return static_cast<EVP_MD_CTX*>(context); }

}  // namespace

Md5::Md5() : context_(EVP_MD_CTX_new()) { restart(); }

Md5::~Md5() { EVP_MD_CTX_free(asContext(context_)); }

void Md5::restart() { EVP_DigestInit_ex(asContext(context_), EVP_md5(), nullptr); }

void Md5::update(const void* data, std::size_t length) {
  if (length > 0) {
    EVP_DigestUpdate(asContext(context_), data, length);
  }
}

Md5::Digest Md5::finish() {
  Digest digest{};
  unsigned int length = 0;
  EVP_DigestFinal_ex(asContext(context_), digest.data(), &length);
  restart();
  return digest;
}

std::string Md5::finishHex() {
  static constexpr char kHex[] = "0123456789abcdef";
  Digest digest = finish();
  std::string text;
  text.reserve(digest.size() * 2);
  for (unsigned char byte : digest) {
    // The high half goes first, so byte 0x3C becomes "3c".
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0F];
  }
  return text;
}

}  // namespace platform
