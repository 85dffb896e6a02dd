/*
 * Checks option texts strictly and fills in what the user left out. The parsers accept a text as a
 * whole or refuse it. Preparing the options also creates the data directory, so it touches the
 * disk and can fail for reasons outside the command line.
 */
#include "Options.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace desktop {
namespace {

constexpr std::size_t kMostChannelLength = 32;

// Digits only, so signs and spaces are refused. The limit of six characters keeps strtol far from
// overflow: "65536" is read and then fails a port's maximum, while "0000080" is refused for its
// length.
bool parseNumber(const std::string& text, long minimum, long maximum, long& out) {
  if (text.empty() || text.size() > 6) {
    return false;
  }
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  out = std::strtol(text.c_str(), nullptr, 10);
  return out >= minimum && out <= maximum;
}

std::string defaultDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, so the directory does not depend on where the program was
  // started.
  if (xdg != nullptr && xdg[0] == '/') {
    return std::string(xdg) + "/mahjong";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return std::string(home) + "/.local/share/mahjong";
  }
  return "./mahjong-data";
}

}  // namespace

bool parseSize(const std::string& text, int& width, int& height) {
  // Splits at the first 'x'. In "1280x720x2" the height part is "720x2", which fails the digit
  // check.
  std::size_t cross = text.find('x');
  if (cross == std::string::npos) {
    return false;
  }
  long w = 0;
  long h = 0;
  if (!parseNumber(text.substr(0, cross), 320, 7680, w) || !parseNumber(text.substr(cross + 1), 240, 4320, h)) {
    return false;
  }
  // Written only after both numbers pass, so a refused text leaves the caller's size alone.
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::optional<Endpoint> parseEndpoint(const std::string& text) {
  // Splits at the last colon. Any earlier colon ends up in the host and is refused there, so IPv6
  // literals do not pass.
  std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) {
    return std::nullopt;
  }
  long port = 0;
  if (!parseNumber(text.substr(colon + 1), 1, 65535, port)) {
    return std::nullopt;
  }
  std::string host = text.substr(0, colon);
  for (char c : host) {
    bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
    if (!allowed) {
      return std::nullopt;
    }
  }
  return Endpoint{host, static_cast<std::uint16_t>(port)};
}

bool isWebBase(const std::string& text) {
  bool scheme = text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
  return scheme && text.find_first_of(" \t\r\n") == std::string::npos;
}

bool isChannelCode(const std::string& text) {
  if (text.empty() || text.size() > kMostChannelLength) {
    return false;
  }
  for (char c : text) {
    bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    if (!allowed) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> prepare(Options& options) {
  if (options.dataDirectory.empty()) {
    options.dataDirectory = defaultDataDirectory();
  }
  std::error_code error;
  // An existing directory is not an error here. The error code form reports failure without
  // throwing.
  std::filesystem::create_directories(options.dataDirectory, error);
  if (error || !std::filesystem::is_directory(options.dataDirectory)) {
    return "cannot use data directory " + options.dataDirectory + ": " +
           (error ? error.message() : std::string("not a directory"));
  }
  // Creating files in a directory takes the search permission as well as the write permission.
  if (::access(options.dataDirectory.c_str(), W_OK | X_OK) != 0) {
    return "cannot write to data directory " + options.dataDirectory;
  }
  if (!options.web.empty() && !isWebBase(options.web)) {
    return "--web must be an http:// or https:// address";
  }
  // Ends the base with a slash so that paths can be appended directly: a base ending in "/api"
  // becomes "/api/".
  if (!options.web.empty() && options.web.back() != '/') {
    options.web += '/';
  }
  return std::nullopt;
}

std::string resourceRoot(const char* argv0) {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    executable = std::filesystem::absolute(argv0, error);
  }
  // Goes up from the file to its folder and then to that folder's parent: /opt/game/bin/mahjong
  // gives /opt/game/res/.
  return (executable.parent_path().parent_path() / "res").string() + "/";
}

}  // namespace desktop
