#include "ClientCore/text/SignedRequest.h"

#include <cstdio>

#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/MD5.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/storage/Deployment.h"

namespace {

constexpr std::string_view kAuthName = "auth=";

std::string fieldText(const std::variant<long long, std::string>& field) {
  if (const auto* number = std::get_if<long long>(&field)) {
    return std::to_string(*number);
  }
  return std::get<std::string>(field);
}

}  // namespace

std::string SignedRequest::localTimeNonce() {
  const TimeManager::LocalTime& time = TimeManager::singleton()->localTime();
  char text[64];
  std::snprintf(text, sizeof text, "%4d%02d%02d%02d%02d%02d_%d", time.year, time.month, time.day, time.hour,
                time.minute, time.second, platform::Random::below(kNonceRandomBound));
  return text;
}

std::string SignedRequest::deployedSecret() { return platform::Deployment::shared().getOr("signingSecret", ""); }

std::string SignedRequest::epochNonce() {
  char text[64];
  std::snprintf(text, sizeof text, "%lld_%d", static_cast<long long>(TimeManager::singleton()->GetANSITime()),
                platform::Random::below(kNonceRandomBound));
  return text;
}

std::string SignedRequest::digest(std::string_view signingInput, std::string_view secret) {
  MD5 md5;
  md5.update(signingInput);
  md5.update(secret);
  return md5.toString();
}

std::string SignedRequest::withAuth(std::string url, std::string_view digestText) {
  url += url.find('?') == std::string::npos ? '?' : '&';
  url += kAuthName;
  url += digestText;
  return url;
}

SignedRequest& SignedRequest::add(long long value) {
  fields_.emplace_back(value);
  return *this;
}

SignedRequest& SignedRequest::add(std::string text) {
  fields_.emplace_back(std::move(text));
  return *this;
}

std::string SignedRequest::signingInput(std::string_view separator, bool trailing) const {
  std::string input;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i > 0) {
      input += separator;
    }
    input += fieldText(fields_[i]);
  }
  if (trailing) {
    input += separator;
  }
  return input;
}

std::string SignedRequest::sign(std::string_view separator, std::string_view secret, bool trailing) const {
  return digest(signingInput(separator, trailing), secret);
}

std::optional<std::string> SignedRequest::url(std::string_view format, std::string_view digestText,
                                              std::size_t maxLength) const {
  // Reserved up front: the arguments below view these texts.
  std::vector<std::string> encoded;
  encoded.reserve(fields_.size());
  std::vector<FormatArg> args;
  args.reserve(fields_.size() + 1);
  for (const auto& field : fields_) {
    if (const auto* number = std::get_if<long long>(&field)) {
      args.emplace_back(*number);
      continue;
    }
    std::string& escaped = encoded.emplace_back();
    URLEncode(std::get<std::string>(field), escaped);
    args.emplace_back(std::string_view(escaped));
  }
  if (!digestText.empty()) {
    args.emplace_back(digestText);
  }
  std::optional<std::string> address = checkedFormat(format, std::span<const FormatArg>(args));
  if (address && address->size() > maxLength) {
    platform::Log::write("请求地址过长: %zu > %zu", address->size(), maxLength);
    return std::nullopt;
  }
  return address;
}
