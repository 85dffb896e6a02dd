/*
 * Accepts a number by length, leading two digits and digits throughout; the size test runs first,
 * so a shorter view is not indexed.
 */
#include "PhoneNumber.h"

#include <algorithm>
#include <cctype>

namespace practice {

bool validPhoneNumber(std::string_view number) {
  constexpr std::size_t kDigits = 11;
  constexpr std::string_view kSecondDigits = "3458";
  if (number.size() != kDigits || number[0] != '1' || kSecondDigits.find(number[1]) == std::string_view::npos) {
    return false;
  }
  return std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace practice
