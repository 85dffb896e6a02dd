/*
 * Converts between libplist's node trees and the program's own Value trees, and reads and writes
 * them as files. Reading goes from FileUtils through parse() to toValue(), which calls itself
 * through the dictionary and array helpers; rootOfKind() then checks the type of the root. Writing
 * runs the other way through fromValue() to XML text. libplist nodes never leave this code: each
 * tree is owned by a PlistHandle and freed once converted.
 */
#include "Platform/storage/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

// Larger files are not settings or layouts; refuse them rather than parse.
constexpr std::size_t kLargestList = 64u << 20;
// Nesting deeper than this is damage, not a layout.
constexpr int kDeepestNesting = 64;

// Freeing the root frees its children as well, so only roots are put in a handle.
struct PlistFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;

// Copies a string that libplist allocated and frees the original; null becomes an empty string.
std::string takeString(char* text) {
  std::string copy = text != nullptr ? text : "";
  std::free(text);
  return copy;
}

// Declared ahead because toDictionary() and toArray() call it for their items and it calls them
// for nested containers.
std::optional<Value> toValue(plist_t node, int depth);

Value toDictionary(plist_t node, int depth) {
  Ref<Dictionary> dictionary = Dictionary::make();
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(node, &iterator);
  while (iterator != nullptr) {
    char* key = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, iterator, &key, &item);
    // A null key or item marks the end of the dictionary.
    if (key == nullptr || item == nullptr) {
      std::free(key);
      break;
    }
    std::string name = takeString(key);
    // An item that gives no value is left out, and the rest of the dictionary is still read.
    if (std::optional<Value> value = toValue(item, depth + 1)) {
      dictionary->set(std::move(name), std::move(*value));
    }
  }
  // The caller owns the iterator and must free it; the items it returned still belong to the tree.
  std::free(iterator);
  return Value(dictionary.get());
}

Value toArray(plist_t node, int depth) {
  Ref<ValueArray> array = ValueArray::make();
  uint32_t count = plist_array_get_size(node);
  for (uint32_t i = 0; i < count; ++i) {
    if (std::optional<Value> value = toValue(plist_array_get_item(node, i), depth + 1)) {
      array->add(std::move(*value));
    }
  }
  return Value(array.get());
}

// Raw bytes become a string Value. The length is passed along, so zero bytes inside the data are
// kept.
Value toData(plist_t node) {
  char* bytes = nullptr;
  uint64_t length = 0;
  plist_get_data_val(node, &bytes, &length);
  std::string copy(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
  std::free(bytes);
  return Value(std::move(copy));
}

std::optional<Value> toValue(plist_t node, int depth) {
  // The root has depth 0 and each container adds one, so an item at depth 65 is dropped. The limit
  // also bounds the recursion.
  if (node == nullptr || depth > kDeepestNesting) {
    return std::nullopt;
  }
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      uint8_t flag = 0;
      plist_get_bool_val(node, &flag);
      return Value(flag != 0);
    }
    case PLIST_UINT: {
      // Stored unsigned; XML integers below zero come back as their two's
      // complement, which the signed cast restores.
      uint64_t number = 0;
      plist_get_uint_val(node, &number);
      return Value(static_cast<std::int64_t>(number));
    }
    case PLIST_REAL: {
      double real = 0;
      plist_get_real_val(node, &real);
      return Value(real);
    }
    case PLIST_STRING: {
      // Taken with its stored length: the copying reader asserts that a
      // text holds no NUL, which a damaged file can break.
      std::uint64_t length = 0;
      // This pointer belongs to the node, so it is copied and not freed.
      const char* text = plist_get_string_ptr(node, &length);
      return Value(text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string());
    }
    case PLIST_DATA:
      return toData(node);
    case PLIST_DICT:
      return toDictionary(node, depth);
    case PLIST_ARRAY:
      return toArray(node, depth);
    // Node types without a case above give nothing, and the enclosing container skips them.
    default:
      return std::nullopt;
  }
}

plist_t fromValue(const Value& value);

plist_t fromDictionary(const Dictionary& dictionary) {
  plist_t node = plist_new_dict();
  for (const auto& [key, item] : dictionary.values()) {
    // A null Value has no counterpart in a property list, so its key is left out. A child that is
    // added belongs to the parent from then on.
    if (plist_t child = fromValue(item)) {
      plist_dict_set_item(node, key.c_str(), child);
    }
  }
  return node;
}

plist_t fromArray(const ValueArray& array) {
  plist_t node = plist_new_array();
  for (const Value& item : array.values()) {
    if (plist_t child = fromValue(item)) {
      plist_array_append_item(node, child);
    }
  }
  return node;
}

plist_t fromValue(const Value& value) {
  const Value::Storage& storage = value.storage();
  if (const auto* text = std::get_if<std::string>(&storage)) {
    return plist_new_string(text->c_str());
  }
  if (const auto* number = std::get_if<std::int64_t>(&storage)) {
    // The cast keeps the bit pattern, and toValue() casts it back: -1 is passed as
    // 18446744073709551615 and read as -1 again.
    return plist_new_uint(static_cast<uint64_t>(*number));
  }
  if (const auto* real = std::get_if<double>(&storage)) {
    return plist_new_real(*real);
  }
  if (const auto* flag = std::get_if<bool>(&storage)) {
    return plist_new_bool(*flag ? 1 : 0);
  }
  if (Dictionary* dictionary = value.asDictionary()) {
    return fromDictionary(*dictionary);
  }
  if (ValueArray* array = value.asArray()) {
    return fromArray(*array);
  }
  return nullptr;
}

// A resource name that cannot be read is a missing resource. A full path
// that is absent is not: files in the writable directory (settings, caches,
// downloads) are absent until first written. A file that is there but is not
// the list asked for is always reported, once.
bool isResourceName(std::string_view pathOrName) { return pathOrName.empty() || pathOrName.front() != '/'; }

std::optional<Value> readRoot(std::string_view pathOrName) {
  std::optional<std::string> bytes = FileUtils::shared().readFile(pathOrName);
  if (!bytes) {
    // Only the log differs here; the caller gets nothing in both cases.
    if (isResourceName(pathOrName)) {
      MissingResources::report(pathOrName);
    }
    return std::nullopt;
  }
  std::optional<Value> root = PropertyList::parse(*bytes);
  if (!root) {
    MissingResources::report(pathOrName);
  }
  return root;
}

// Shared by readDictionary() and readArray(); the member pointer picks the accessor that returns
// null for a root of another type.
template <typename Root>
Ref<Root> rootOfKind(std::string_view pathOrName, Root* (Value::*as)() const) {
  std::optional<Value> root = readRoot(pathOrName);
  if (!root) {
    return Ref<Root>();
  }
  Root* found = ((*root).*as)();
  // Made while root still exists, because found points to an object reached through it.
  Ref<Root> typed(found);
  if (!typed) {
    Log::write("property list %.*s has a root of another kind", static_cast<int>(pathOrName.size()), pathOrName.data());
    MissingResources::report(pathOrName);
  }
  return typed;
}

}  // namespace

std::optional<Value> PropertyList::parse(std::string_view bytes) {
  // The size limit of 64 MiB also keeps the length within the 32 bits it is cast to below.
  if (bytes.empty() || bytes.size() > kLargestList) {
    return std::nullopt;
  }
  plist_t raw = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &raw);
  PlistHandle root(raw);
  // After a failed parse raw is still null; toValue() turns that into nothing, and the handle
  // frees nothing.
  return toValue(raw, 0);
}

Ref<Dictionary> PropertyList::readDictionary(std::string_view pathOrName) {
  return rootOfKind<Dictionary>(pathOrName, &Value::asDictionary);
}

Ref<ValueArray> PropertyList::readArray(std::string_view pathOrName) {
  return rootOfKind<ValueArray>(pathOrName, &Value::asArray);
}

std::string PropertyList::toXml(const Value& root) {
  PlistHandle node(fromValue(root));
  if (!node) {
    return {};
  }
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(static_cast<plist_t>(node.get()), &xml, &length);
  // The length comes from libplist, and the text is copied before its buffer is freed.
  std::string text(xml != nullptr ? xml : "", xml != nullptr ? length : 0);
  plist_to_xml_free(xml);
  return text;
}

bool PropertyList::writeDictionary(const std::string& path, const Dictionary& dictionary) {
  plist_t node = fromDictionary(dictionary);
  PlistHandle owner(node);
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(node, &xml, &length);
  std::string text(xml != nullptr ? xml : "", xml != nullptr ? length : 0);
  plist_to_xml_free(xml);
  // If no XML was produced the file is not touched, so the previous contents remain.
  return !text.empty() && FileUtils::writeFileAtomically(path, text);
}

}  // namespace platform
