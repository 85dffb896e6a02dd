/*
 * Holds settings in one Dictionary that is loaded from a property list on first access and written
 * back by flush(). Every getter, setter and flush() reaches it through store(), so none of them
 * needs a separate load step. Getters go through stored() and return the caller's fallback when it
 * finds nothing.
 */
#include "Platform/storage/UserDefault.h"

#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/PropertyList.h"

namespace platform {

UserDefault& UserDefault::shared() {
  static UserDefault defaults;
  return defaults;
}

void UserDefault::setFilePath(std::string path) {
  path_ = std::move(path);
  // Changes that were not flushed are lost here.
  values_.reset();
}

std::string UserDefault::filePath() const {
  return path_.empty() ? FileUtils::shared().getWritablePath() + kFileName : path_;
}

Dictionary& UserDefault::store() {
  if (!values_) {
    std::string path = filePath();
    // Checked first so that a first run, with no file yet, is not logged as damage.
    if (FileUtils::shared().isFileExist(path)) {
      values_ = PropertyList::readDictionary(path);
      if (!values_) {
        Log::write("settings file %s is damaged; starting from empty settings", path.c_str());
      }
    }
    // Covers both the absent and the damaged file, so store() always has a dictionary to return.
    if (!values_) {
      values_ = Dictionary::make();
    }
  }
  return *values_;
}

const Value* UserDefault::stored(std::string_view key) {
  const Value* value = store().find(key);
  // A null entry counts as missing, for the getters and for hasKey() alike.
  return value != nullptr && !value->isNull() ? value : nullptr;
}

bool UserDefault::getBoolForKey(std::string_view key, bool fallback) {
  const Value* value = stored(key);
  return value != nullptr ? value->asBool() : fallback;
}

int UserDefault::getIntegerForKey(std::string_view key, int fallback) {
  const Value* value = stored(key);
  return value != nullptr ? static_cast<int>(value->asInteger()) : fallback;
}

float UserDefault::getFloatForKey(std::string_view key, float fallback) {
  const Value* value = stored(key);
  return value != nullptr ? static_cast<float>(value->asReal()) : fallback;
}

double UserDefault::getDoubleForKey(std::string_view key, double fallback) {
  const Value* value = stored(key);
  return value != nullptr ? value->asReal() : fallback;
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) {
  const Value* value = stored(key);
  return value != nullptr ? value->asString() : std::string(fallback);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) { store().set(std::string(key), Value(value)); }

void UserDefault::setIntegerForKey(std::string_view key, int value) { store().set(std::string(key), Value(value)); }

void UserDefault::setFloatForKey(std::string_view key, float value) {
  // Value stores reals as double; widening a float is exact, so narrowing it in getFloatForKey()
  // loses nothing.
  store().set(std::string(key), Value(static_cast<double>(value)));
}

void UserDefault::setDoubleForKey(std::string_view key, double value) { store().set(std::string(key), Value(value)); }

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
  store().set(std::string(key), Value(std::string(value)));
}

bool UserDefault::hasKey(std::string_view key) { return stored(key) != nullptr; }

// store() loads the file if nothing has been read yet, so an early flush writes back the existing
// settings instead of an empty list.
bool UserDefault::flush() { return PropertyList::writeDictionary(filePath(), store()); }

}  // namespace platform
