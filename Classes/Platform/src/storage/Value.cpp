/*
 * Implements a variant-backed value with lenient conversions, plus the counted dictionary and
 * array that hold such values. A typed read of a dictionary goes through find, then through the
 * matching conversion of the stored value, so the rules for odd input sit in the conversions and
 * the two parsers above them. Reads report no errors: they end in zero, an empty string, a null
 * pointer, nullopt or the caller's fallback. Pointers and references handed out are borrowed from
 * the container.
 */
#include "Platform/storage/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

// Reads the leading digits and ignores what follows: "12abc" gives 12, "3.7" gives 3. Text without
// a leading number, or with one beyond 64 bits, leaves the initial 0.
std::int64_t parseInteger(const std::string& text) {
  std::int64_t value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // from_chars accepts neither leading spaces nor a plus sign, so " +5" would give 0 without this
  // skip.
  while (begin < end && (*begin == ' ' || *begin == '+')) {
    ++begin;
  }
  std::from_chars(begin, end, value);
  return value;
}

double parseReal(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  while (begin < end && (*begin == ' ' || *begin == '+')) {
    ++begin;
  }
  std::from_chars(begin, end, value);
  return value;
}

// A real from a file may be anything; converting one outside the integers'
// range is undefined, so it is held at the nearest end (not a number: 0).
std::int64_t realToInteger(double real) {
  // The lowest integer, -2^63, is exact as a double, but the highest, 2^63 - 1, is not and would
  // round up to 2^63. The upper bound is therefore the negated lower one, tested with >=.
  constexpr double kLowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
  constexpr double kPastHighest = -kLowest;  // 2^63, the first value too large
  if (std::isnan(real)) {
    return 0;
  }
  if (real < kLowest) {
    return std::numeric_limits<std::int64_t>::min();
  }
  if (real >= kPastHighest) {
    return std::numeric_limits<std::int64_t>::max();
  }
  // The cast drops the fraction towards zero: -2.9 becomes -2.
  return static_cast<std::int64_t>(real);
}

}  // namespace

Value::Value(Dictionary* dictionary) : storage_(Ref<Dictionary>(dictionary)) {}

Value::Value(ValueArray* array) : storage_(Ref<ValueArray>(array)) {}

// A boolean does not count as a number, although asInteger turns it into 1 or 0.
bool Value::isNumber() const {
  return std::holds_alternative<std::int64_t>(storage_) || std::holds_alternative<double>(storage_);
}

std::string Value::asString() const {
  if (const auto* text = std::get_if<std::string>(&storage_)) {
    return *text;
  }
  if (const auto* number = std::get_if<std::int64_t>(&storage_)) {
    return std::to_string(*number);
  }
  if (const auto* real = std::get_if<double>(&storage_)) {
    char buffer[64];
    // %g keeps six significant digits, so 0.5 gives "0.5" and 1234567.0 gives "1.23457e+06".
    std::snprintf(buffer, sizeof buffer, "%g", *real);
    return buffer;
  }
  if (const auto* flag = std::get_if<bool>(&storage_)) {
    return *flag ? "1" : "0";
  }
  // Null, dictionary and array values have no text form.
  return {};
}

std::int64_t Value::asInteger() const {
  if (const auto* number = std::get_if<std::int64_t>(&storage_)) {
    return *number;
  }
  if (const auto* real = std::get_if<double>(&storage_)) {
    return realToInteger(*real);
  }
  if (const auto* flag = std::get_if<bool>(&storage_)) {
    return *flag ? 1 : 0;
  }
  if (const auto* text = std::get_if<std::string>(&storage_)) {
    return parseInteger(*text);
  }
  return 0;
}

double Value::asReal() const {
  if (const auto* real = std::get_if<double>(&storage_)) {
    return *real;
  }
  // Text is parsed here and not through asInteger, which would cut "1.5" to 1.
  if (const auto* text = std::get_if<std::string>(&storage_)) {
    return parseReal(*text);
  }
  return static_cast<double>(asInteger());
}

bool Value::asBool() const {
  if (const auto* flag = std::get_if<bool>(&storage_)) {
    return *flag;
  }
  if (const auto* text = std::get_if<std::string>(&storage_)) {
    // The words are matched exactly, so "True" is false; other text is true when its leading
    // integer is not 0, as in "2".
    return *text == "true" || *text == "YES" || parseInteger(*text) != 0;
  }
  // A real is truncated first, so 0.5 counts as false.
  return asInteger() != 0;
}

Dictionary* Value::asDictionary() const {
  if (const auto* dictionary = std::get_if<Ref<Dictionary>>(&storage_)) {
    return dictionary->get();
  }
  return nullptr;
}

ValueArray* Value::asArray() const {
  if (const auto* array = std::get_if<Ref<ValueArray>>(&storage_)) {
    return array->get();
  }
  return nullptr;
}

Ref<Dictionary> Dictionary::make() { return Ref<Dictionary>::adopt(new Dictionary()); }

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer holds until that key is removed; setting the key again changes the value it points to.
const Value* Dictionary::find(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

Dictionary* Dictionary::dictionary(std::string_view key) const {
  const Value* value = find(key);
  return value != nullptr ? value->asDictionary() : nullptr;
}

ValueArray* Dictionary::array(std::string_view key) const {
  const Value* value = find(key);
  return value != nullptr ? value->asArray() : nullptr;
}

std::string Dictionary::string(std::string_view key) const {
  const Value* value = find(key);
  return value != nullptr ? value->asString() : std::string();
}

// The fallback replaces a missing or null value only. Text that is no number, such as "abc", gives
// 0 instead.
std::int64_t Dictionary::integer(std::string_view key, std::int64_t fallback) const {
  const Value* value = find(key);
  return value != nullptr && !value->isNull() ? value->asInteger() : fallback;
}

double Dictionary::real(std::string_view key, double fallback) const {
  const Value* value = find(key);
  return value != nullptr && !value->isNull() ? value->asReal() : fallback;
}

bool Dictionary::boolean(std::string_view key, bool fallback) const {
  const Value* value = find(key);
  return value != nullptr && !value->isNull() ? value->asBool() : fallback;
}

// Only text is parsed; a value of another kind counts as missing, and so in the three readers
// below.
std::optional<Point> Dictionary::point(std::string_view key) const {
  const Value* value = find(key);
  return value != nullptr && value->isString() ? parsePoint(value->asString()) : std::nullopt;
}

std::optional<Size> Dictionary::size(std::string_view key) const {
  const Value* value = find(key);
  return value != nullptr && value->isString() ? parseSize(value->asString()) : std::nullopt;
}

std::optional<Rect> Dictionary::rect(std::string_view key) const {
  const Value* value = find(key);
  return value != nullptr && value->isString() ? parseRect(value->asString()) : std::nullopt;
}

std::optional<Color3B> Dictionary::color(std::string_view key) const {
  const Value* value = find(key);
  return value != nullptr && value->isString() ? parseColor(value->asString()) : std::nullopt;
}

void Dictionary::set(std::string key, Value value) { values_[std::move(key)] = std::move(value); }

void Dictionary::remove(std::string_view key) {
  // Erasing through the iterator keeps the string_view lookup; an absent key changes nothing.
  auto found = values_.find(key);
  if (found != values_.end()) {
    values_.erase(found);
  }
}

std::vector<std::string> Dictionary::keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // The map is ordered, so the copied keys come out sorted, not in the order they were set.
  for (const auto& [key, value] : values_) {
    keys.push_back(key);
  }
  return keys;
}

Ref<ValueArray> ValueArray::make() { return Ref<ValueArray>::adopt(new ValueArray()); }

const Value& ValueArray::at(std::size_t index) const {
  // One shared null value gives the returned reference something lasting to refer to when the
  // index is out of range.
  static const Value none;
  return index < values_.size() ? values_[index] : none;
}

}  // namespace platform
