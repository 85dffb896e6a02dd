#include "ClientCore/text/FileAPI.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"

namespace FileAPI {
namespace {

bool writeAll(int fd, const char* data, unsigned length) {
  unsigned done = 0;
  while (done < length) {
    ssize_t written = ::write(fd, data + done, length - done);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    done += static_cast<unsigned>(written);
  }
  return true;
}

}  // namespace

int writeStrToFile(const char* path, const char* data, unsigned length) {
  if (path == nullptr || (data == nullptr && length > 0)) {
    return -1;
  }
  std::string temporary = std::string(path) + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());  // owner read and write only
  if (fd < 0) {
    platform::Log::write("writeStrToFile: cannot create a file beside %s (errno %d)", path, errno);
    return -1;
  }
  bool written = writeAll(fd, data, length) && ::fsync(fd) == 0;
  bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path) != 0) {
    platform::Log::write("writeStrToFile: %s was not replaced (errno %d)", path, errno);
    ::unlink(temporary.c_str());
    return -1;
  }
  return static_cast<int>(length);
}

bool fileExists(const char* path) {
  if (path == nullptr || *path == '\0') {
    return false;
  }
  struct stat status {};
  if (::stat(path, &status) == 0 && S_ISREG(status.st_mode)) {
    return true;
  }
  // Not a full path: it may name a resource of the application.
  return platform::FileUtils::shared().isFileExist(path);
}

int open_ex(const char* path, int flags) { return ::open(path, flags); }

int open_ex(const char* path, int flags, int mode) { return ::open(path, flags, static_cast<mode_t>(mode)); }

long write_ex(int fd, const void* data, std::size_t length) { return ::write(fd, data, length); }

int close_ex(int fd) { return ::close(fd); }

int fcntl_ex(int fd, int command, long argument) { return ::fcntl(fd, command, argument); }

int ioctl_ex(int fd, unsigned long request, void* argument) { return ::ioctl(fd, request, argument); }

unsigned availablefile_ex(int fd) {
  int waiting = 0;
  if (::ioctl(fd, FIONREAD, &waiting) < 0 || waiting < 0) {
    return 0;
  }
  return static_cast<unsigned>(waiting);
}

}  // namespace FileAPI
