/*
 * Turns resource names and paths into full paths and reads or writes whole files. A name without a
 * leading slash is checked and joined to the resource root, while one with a slash is used as it
 * stands; isFileExist() and readFile() share this rule through resolve(). The writable directory
 * is made absolute when it is set, so names joined to it take the second route.
 */
#include "Platform/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Platform/core/Log.h"

namespace platform {
namespace {

// An empty path stays empty; adding a slash would turn it into the file system root.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') {
    path += '/';
  }
  return path;
}

bool writeAll(int descriptor, std::string_view contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    // write() may take only part of the data, so the loop moves on by what was taken. A signal
    // before any byte was written just repeats the call.
    ssize_t written = ::write(descriptor, data, left);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// The writable directory is joined to file names that are then read back as
// full paths; a relative one would be taken for a resource name.
std::string absolute(std::string path) {
  if (!path.empty() && path.front() == '/') {
    return path;
  }
  // With a null buffer getcwd allocates the result itself, hence the free below, which accepts
  // null as well.
  char* here = ::getcwd(nullptr, 0);
  std::string base = here != nullptr ? here : "";
  std::free(here);
  if (path == "." || path == "./") {
    return withSlash(base);
  }
  // With "/data" as current directory, "./save" becomes "/data/save".
  if (path.starts_with("./")) {
    path.erase(0, 2);
  }
  return withSlash(base) + path;
}

}  // namespace

FileUtils::FileUtils() : writablePath_(absolute("./")) {}

FileUtils& FileUtils::shared() {
  static FileUtils files;
  return files;
}

void FileUtils::setResourceRoot(std::string root) { resourceRoot_ = withSlash(std::move(root)); }

void FileUtils::setWritablePath(std::string path) { writablePath_ = withSlash(absolute(std::move(path))); }

bool FileUtils::isSafeRelativePath(std::string_view name) {
  // A NUL would end the name early in the C calls, so the path opened would differ from the one
  // checked.
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  // A name ending in "/" makes start equal to the size; the last part is then empty and the loop
  // ends.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Only a whole part counts: "a..b" passes, "a/../b" does not.
    if (part == "..") {
      return false;
    }
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  return true;
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
  if (!isSafeRelativePath(name)) {
    return {};
  }
  std::string path = resourceRoot_ + std::string(name);
  struct stat info {};
  // Directories are refused too; only regular files count as resources.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return {};
  }
  return path;
}

std::string FileUtils::resolve(std::string_view pathOrName) const {
  if (!pathOrName.empty() && pathOrName.front() == '/') {
    return std::string(pathOrName);
  }
  return fullPathForFilename(pathOrName);
}

bool FileUtils::isFileExist(std::string_view pathOrName) const {
  std::string path = resolve(pathOrName);
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> FileUtils::readFile(std::string_view pathOrName) const {
  std::string path = resolve(pathOrName);
  if (path.empty()) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) {
    return std::nullopt;
  }
  return std::move(contents).str();
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view contents) {
  // Being next to the target keeps both names on one file system, which rename needs.
  std::string temporary = path + ".tmp-XXXXXX";
  int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) {
    Log::write("write %s: cannot create a temporary file: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
  // Closed on its own line so that the descriptor is released even after a failed write.
  bool closed = ::close(descriptor) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    Log::write("write %s failed: %s", path.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
