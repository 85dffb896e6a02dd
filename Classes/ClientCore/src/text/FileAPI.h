#pragma once

#include <cstddef>

// Thin file wrappers and the file functions of the download caches.
namespace FileAPI {

// Replaces the file at path with length bytes of data, atomically: the bytes
// go to a temporary file beside it (owner read and write), which is renamed
// over path only once all of them are written. Gives length, or a negative
// value when the file could not be written; the old file then stays as it
// was and no cut file is left.
int writeStrToFile(const char* path, const char* data, unsigned length);
// Whether a file exists at path, a full path or the name of a resource.
bool fileExists(const char* path);

// The POSIX calls, results unchanged (a negative result leaves errno).
int open_ex(const char* path, int flags);
int open_ex(const char* path, int flags, int mode);
long write_ex(int fd, const void* data, std::size_t length);
int close_ex(int fd);
int fcntl_ex(int fd, int command, long argument);
int ioctl_ex(int fd, unsigned long request, void* argument);
// The bytes waiting on a descriptor; 0 when that cannot be told.
unsigned availablefile_ex(int fd);

}  // namespace FileAPI
