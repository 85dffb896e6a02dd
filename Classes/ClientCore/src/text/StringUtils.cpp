#include "ClientCore/text/StringUtils.h"

#include <cctype>
#include <cstring>

#include "ClientCore/text/NumberFormat.h"
#include "Platform/core/Log.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr unsigned char kDelete = 0x7F;

bool keptInUrl(unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '/'; }

// The length of the character a lead byte starts; 0 for a byte that cannot
// start one.
std::size_t characterLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if (lead <= 0xC1) {
    return 0;
  }
  if (lead <= 0xDF) {
    return 2;
  }
  if (lead <= 0xEF) {
    return 3;
  }
  if (lead <= 0xF7) {
    return 4;
  }
  if (lead <= 0xFB) {
    return 5;
  }
  if (lead <= 0xFD) {
    return 6;
  }
  return 1;  // 0xFE and 0xFF stand alone
}

}  // namespace

bool compareLStr(const char* a, const char* b, int n) {
  if (n <= 0 || a == nullptr || b == nullptr) {
    return false;
  }
  auto length = static_cast<std::size_t>(n);
  if (std::strlen(a) < length || std::strlen(b) < length) {
    return false;
  }
  for (std::size_t i = 0; i < length; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

void URLEncode(const std::string& in, std::string& out) {
  for (char c : in) {
    auto byte = static_cast<unsigned char>(c);
    if (keptInUrl(byte)) {
      out += c;
      continue;
    }
    out += '%';
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
  }
}

std::string URLDecode(const std::string& in) {
  std::string out;
  std::size_t i = 0;
  while (i < in.size()) {
    if (in[i] != '%') {
      out += in[i];
      ++i;
      continue;
    }
    int high = i + 1 < in.size() ? HexChar2Dec(in[i + 1]) : -1;
    int low = i + 2 < in.size() ? HexChar2Dec(in[i + 2]) : -1;
    int value = ((high * 16 + low) % 256 + 256) % 256;
    out += static_cast<char>(value);
    i += 3;
  }
  return out;
}

void split(const std::string& text, const char* separator, std::vector<std::string>& out) {
  std::size_t separatorLength = separator != nullptr ? std::strlen(separator) : 0;
  if (separatorLength == 0) {
    out.push_back(text);
    return;
  }
  std::size_t start = 0;
  for (;;) {
    std::size_t found = text.find(separator, start, separatorLength);
    if (found == std::string::npos) {
      out.push_back(text.substr(start));
      return;
    }
    out.push_back(text.substr(start, found - start));
    start = found + separatorLength;
  }
}

bool splitWithForm(const char* text, std::vector<std::string>& out) {
  if (text == nullptr || *text == '\0') {
    return false;
  }
  std::string form = text;
  std::size_t open = form.find('{');
  std::size_t close = form.find('}');
  if (open == std::string::npos || close == std::string::npos || close < open) {
    return false;
  }
  std::string inside = form.substr(open + 1, close - open - 1);
  if (inside.empty() || inside.find_first_of("{}") != std::string::npos) {
    return false;
  }
  split(inside, ",", out);
  return true;
}

std::vector<std::string> parseUTF8(const char* text) {
  std::vector<std::string> parts;
  if (text == nullptr) {
    return parts;
  }
  std::size_t size = std::strlen(text);
  bool logged = false;
  std::size_t i = 0;
  while (i < size) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = characterLength(lead);
    if (length == 0) {
      if (!logged) {
        // The text may have been typed: its place is logged, not the text.
        platform::Log::write("字符串编码错误: 第 %zu 字节", i);
        logged = true;
      }
      length = 1;
    }
    if (lead == kDelete) {
      parts.emplace_back(" ");
    } else {
      parts.emplace_back(text + i, std::min(length, size - i));
    }
    i += length;
  }
  return parts;
}

void CSReplace(std::string& text, const std::string& what, const std::string& with, int count) {
  if (what.empty()) {
    return;
  }
  bool all = count == -1 || count == 0;
  int done = 0;
  std::size_t at = text.find(what);
  while (at != std::string::npos && (all || done < count)) {
    text.replace(at, what.size(), with);
    ++done;
    at = text.find(what, at + with.size());
  }
}
