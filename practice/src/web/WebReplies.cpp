#include "WebReplies.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace practice {
namespace {

std::string randomFrom(std::mt19937_64& random, std::string_view alphabet, std::size_t length) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    out.push_back(alphabet[pick(random)]);
  }
  return out;
}

}  // namespace

WebReply fieldsReply(const std::vector<std::string>& fields) {
  std::string body;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      body += '|';
    }
    body += fields[i];
  }
  return WebReply{200, body};
}

WebReply failureReply(const std::string& message) { return fieldsReply({"0", message}); }

WebReply successReply(const std::string& message) { return fieldsReply({"1", message}); }

WebReply badSignatureReply(const WebRequest& request) {
  std::fprintf(stderr, "web services: %s with a wrong signature refused\n", request.path.c_str());
  return failureReply("签名错误，请求无效。");
}

std::optional<std::int64_t> integerParam(const WebRequest& request, const std::string& name) {
  std::string text = request.param(name);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

bool hasControlCharacters(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '|'; });
}

std::string xmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string randomHex(std::mt19937_64& random, std::size_t length) {
  return randomFrom(random, "0123456789abcdef", length);
}

std::string randomDigits(std::mt19937_64& random, std::size_t length) {
  return randomFrom(random, "0123456789", length);
}

std::string randomPassword(std::mt19937_64& random, std::size_t length) {
  // No 0/o or 1/l: the player copies it from a message box.
  return randomFrom(random, "abcdefghijkmnpqrstuvwxyz23456789", length);
}

}  // namespace practice
