#include "AppFrame/config/ListPlaceholders.h"

#include "Platform/storage/Deployment.h"
#include "Platform/storage/PropertyList.h"

namespace {

platform::Value expandedValue(const platform::Value& value);

// Arrays are not changed in place: a filled copy takes the array's place.
platform::Value expandedArray(const platform::ValueArray& array) {
  platform::Ref<platform::ValueArray> copy = platform::ValueArray::make();
  for (const platform::Value& value : array.values()) {
    copy->add(expandedValue(value));
  }
  return platform::Value(copy.get());
}

platform::Value expandedValue(const platform::Value& value) {
  if (value.isString()) {
    return platform::Value(platform::Deployment::shared().expand(value.asString()));
  }
  if (value.isArray()) {
    return expandedArray(*value.asArray());
  }
  if (value.isDictionary()) {
    expandPlaceholders(*value.asDictionary());
  }
  return value;
}

}  // namespace

void expandPlaceholders(platform::Dictionary& list) {
  for (const std::string& key : list.keys()) {
    const platform::Value* value = list.find(key);
    if (value != nullptr) {
      list.set(key, expandedValue(*value));
    }
  }
}

platform::Ref<platform::Dictionary> readExpandedList(const char* name) {
  platform::Ref<platform::Dictionary> list = platform::PropertyList::readDictionary(name);
  if (list) {
    expandPlaceholders(*list);
  }
  return list;
}
