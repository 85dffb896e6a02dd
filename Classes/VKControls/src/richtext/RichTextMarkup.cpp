/*
 * Prepares outside input for the rich-text parser: one function rewrites the characters the markup
 * reacts to, the other turns a picture name into a path that may be loaded, or into an empty
 * string.
 */
#include "VKControls/richtext/RichTextMarkup.h"

#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"

std::string neutraliseMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is fine for UTF-8, since the bytes of a multi-byte character never equal
  // one of these ASCII codes.
  for (char c : text) {
    switch (c) {
      case '<':
        out += "\xEF\xBC\x9C";  // fullwidth less-than
        break;
      case '>':
        out += "\xEF\xBC\x9E";  // fullwidth greater-than
        break;
      case '\\':
        out += "\xEF\xBC\xBC";  // fullwidth reverse solidus
        break;
      case '\n':
      case '\r':
        out += ' ';
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string safePicturePath(std::string_view name) {
  platform::FileUtils& files = platform::FileUtils::shared();
  if (name.empty()) {
    return {};
  }
  if (platform::FileUtils::isSafeRelativePath(name)) {
    std::string inResources = files.fullPathForFilename(name);
    if (!inResources.empty()) {
      // A resource keeps its short name, while a cached file comes back with its full path.
      return std::string(name);
    }
    const std::string& writable = files.getWritablePath();
    if (!writable.empty()) {
      std::string cached = writable + std::string(name);
      if (files.isFileExist(cached)) {
        return cached;
      }
    }
    return {};
  }
  // A full path is taken only when it lies inside the writable directory.
  const std::string& writable = files.getWritablePath();
  // The prefix alone is not enough: what follows it must pass the relative path test too.
  if (!writable.empty() && name.starts_with(writable) &&
      platform::FileUtils::isSafeRelativePath(name.substr(writable.size()))) {
    return std::string(name);
  }
  platform::Log::write("rich text picture refused: outside the resources and the picture cache");
  return {};
}
