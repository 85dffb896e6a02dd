#include "ClientCore/text/MD5.h"

#include "Platform/crypto/Md5.h"

MD5::MD5() : digest_(std::make_unique<platform::Md5>()) {}

MD5::MD5(std::string_view text) : MD5() { update(text); }

MD5::~MD5() = default;

void MD5::update(const void* data, std::size_t length) {
  if (hex_.empty()) {
    digest_->update(data, length);
  }
}

void MD5::update(std::string_view text) { update(text.data(), text.size()); }

std::string MD5::toString() {
  if (hex_.empty()) {
    hex_ = digest_->finishHex();
  }
  return hex_;
}
