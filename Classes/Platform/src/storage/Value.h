#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Object.h"
#include "Platform/core/Ref.h"

namespace platform {

class Dictionary;
class ValueArray;

// One value of a property list: text, integer, real, boolean, dictionary or
// array. Layout and configuration values are mostly text in the brace
// notation; readers ask for the form they want and get an empty or zero
// value when the stored one is missing or of another kind.
class Value {
 public:
  using Storage =
      std::variant<std::monostate, std::string, std::int64_t, double, bool, Ref<Dictionary>, Ref<ValueArray>>;

  Value() = default;
  Value(std::string text) : storage_(std::move(text)) {}
  Value(const char* text) : storage_(std::string(text)) {}
  Value(std::int64_t number) : storage_(number) {}
  Value(int number) : storage_(static_cast<std::int64_t>(number)) {}
  Value(double number) : storage_(number) {}
  Value(bool flag) : storage_(flag) {}
  Value(Dictionary* dictionary);
  Value(ValueArray* array);

  bool isNull() const { return std::holds_alternative<std::monostate>(storage_); }
  bool isString() const { return std::holds_alternative<std::string>(storage_); }
  bool isDictionary() const { return std::holds_alternative<Ref<Dictionary>>(storage_); }
  bool isArray() const { return std::holds_alternative<Ref<ValueArray>>(storage_); }
  bool isNumber() const;

  // Text as stored; numbers and booleans as their decimal text.
  std::string asString() const;
  // Numbers as stored; text parsed as a decimal number (0 when it is not).
  std::int64_t asInteger() const;
  double asReal() const;
  bool asBool() const;
  Dictionary* asDictionary() const;
  ValueArray* asArray() const;

  const Storage& storage() const { return storage_; }

 private:
  Storage storage_;
};

// A property-list dictionary. Counted, so windows can keep a section.
class Dictionary : public Object {
 public:
  static Ref<Dictionary> make();

  const Value* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // The sub-dictionary under the key, or null.
  Dictionary* dictionary(std::string_view key) const;
  ValueArray* array(std::string_view key) const;
  // The text under the key; empty when missing.
  std::string string(std::string_view key) const;
  std::int64_t integer(std::string_view key, std::int64_t fallback = 0) const;
  double real(std::string_view key, double fallback = 0) const;
  bool boolean(std::string_view key, bool fallback = false) const;
  // Brace-notation texts under the key ("{120,40}", "{{x,y},{w,h}}",
  // "{r,g,b}"), read by the parsers of Geometry.h; nothing when missing or
  // malformed.
  std::optional<Point> point(std::string_view key) const;
  std::optional<Size> size(std::string_view key) const;
  std::optional<Rect> rect(std::string_view key) const;
  std::optional<Color3B> color(std::string_view key) const;

  void set(std::string key, Value value);
  void remove(std::string_view key);
  std::vector<std::string> keys() const;
  std::size_t size() const { return values_.size(); }
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

class ValueArray : public Object {
 public:
  static Ref<ValueArray> make();

  std::size_t size() const { return values_.size(); }
  // A null value when out of range.
  const Value& at(std::size_t index) const;
  void add(Value value) { values_.push_back(std::move(value)); }
  const std::vector<Value>& values() const { return values_; }

 private:
  std::vector<Value> values_;
};

}  // namespace platform
