/*
 * Judges strings by their form alone: whether one is a web address, a package name or a bare file
 * name. The three public checks keep no state and don't call one another; the address and file
 * name checks share the scan for control characters and spaces.
 */
#include "Lobby/casino/WebAddress.h"

#include <cctype>
#include <string>

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be given in lower case.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
      return false;
    }
  }
  return true;
}

bool hasControlOrSpace(std::string_view text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 0x7f) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool isWebAddress(std::string_view address) {
  std::string_view rest;
  if (startsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else if (startsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else {
    return false;
  }
  return !rest.empty() && rest.front() != '/' && !hasControlOrSpace(address);
}

bool isPackageName(std::string_view name) {
  if (name.empty()) {
    return false;
  }
  bool partStart = true;
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '.') {
      if (partStart) {
        return false;
      }
      partStart = true;
      continue;
    }
    bool letter = std::isalpha(byte) != 0 && byte < 0x80;
    // "a1.b_2" passes; "1a", "a..b" and "a." fail.
    bool allowed = letter || (!partStart && ((std::isdigit(byte) != 0 && byte < 0x80) || c == '_'));
    if (!allowed) {
      return false;
    }
    partStart = false;
  }
  return !partStart;
}

bool isBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") {
    return false;
  }
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         !hasControlOrSpace(name);
}
