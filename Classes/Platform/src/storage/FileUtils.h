#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where resources and the writable directory are, and whole-file reading and
// writing. Resource names are relative ("pic/splash.jpg"); a name that would
// leave the resource root ("..", an absolute path, a NUL byte) is refused.
class FileUtils {
 public:
  static FileUtils& shared();
  FileUtils();

  void setResourceRoot(std::string root);
  const std::string& resourceRoot() const { return resourceRoot_; }
  // The full path of a resource, or empty when it does not exist or the name
  // is unsafe.
  std::string fullPathForFilename(std::string_view name) const;
  bool isFileExist(std::string_view pathOrName) const;

  // The writable directory, ending in "/"; a relative one is taken from the
  // current directory.
  void setWritablePath(std::string path);
  const std::string& getWritablePath() const { return writablePath_; }

  // A resource name is safe when it stays inside the root it is joined to.
  static bool isSafeRelativePath(std::string_view name);

  // Reads a resource name or a full path; nothing when it cannot be read.
  std::optional<std::string> readFile(std::string_view pathOrName) const;
  // Writes through a temporary file in the same directory and renames it
  // over the target, so a reader (or a crash) sees the old or the new
  // contents, never half. False, with a log line, when any step fails.
  static bool writeFileAtomically(const std::string& path, std::string_view contents);

 private:
  std::string resolve(std::string_view pathOrName) const;

  std::string resourceRoot_ = "res/";
  std::string writablePath_;
};

}  // namespace platform
