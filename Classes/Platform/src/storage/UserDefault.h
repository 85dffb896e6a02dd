#pragma once

#include <string>
#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"

namespace platform {

// The persistent key-value settings of the installation: a property list in
// the writable directory, read on first use. Setters change memory only;
// flush() writes the whole store atomically, so a process killed during a
// flush leaves the old settings or the new, never half. A damaged file is
// logged and read as empty.
class UserDefault {
 public:
  static UserDefault& shared();

  static constexpr const char* kFileName = "UserDefault.plist";

  // The file to use; the writable directory's kFileName unless set. Setting
  // it drops what is in memory and reads the new file on next use.
  void setFilePath(std::string path);
  std::string filePath() const;

  bool getBoolForKey(std::string_view key, bool fallback = false);
  int getIntegerForKey(std::string_view key, int fallback = 0);
  float getFloatForKey(std::string_view key, float fallback = 0);
  double getDoubleForKey(std::string_view key, double fallback = 0);
  std::string getStringForKey(std::string_view key, std::string_view fallback = {});

  void setBoolForKey(std::string_view key, bool value);
  void setIntegerForKey(std::string_view key, int value);
  void setFloatForKey(std::string_view key, float value);
  void setDoubleForKey(std::string_view key, double value);
  void setStringForKey(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key);

  // False, with a log line, when the file could not be written.
  bool flush();

 private:
  Dictionary& store();
  const Value* stored(std::string_view key);

  std::string path_;
  Ref<Dictionary> values_;
};

}  // namespace platform
