#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"

namespace platform {

// Property lists in XML or binary form, read into Dictionary, ValueArray and
// Value; written back as XML. A file that is missing or damaged is logged
// and read as absent, never half.
class PropertyList {
 public:
  // The root value of a property list held in memory; nothing when the bytes
  // are not a property list.
  static std::optional<Value> parse(std::string_view bytes);
  // The root dictionary of a resource or a full path; null when the file is
  // missing, damaged or its root is not a dictionary.
  static Ref<Dictionary> readDictionary(std::string_view pathOrName);
  static Ref<ValueArray> readArray(std::string_view pathOrName);

  static std::string toXml(const Value& root);
  // Writes the dictionary as XML through FileUtils::writeFileAtomically.
  static bool writeDictionary(const std::string& path, const Dictionary& dictionary);
};

}  // namespace platform
