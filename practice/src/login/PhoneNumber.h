#pragma once

#include <string_view>

namespace practice {

// An 11-digit mobile number beginning 13, 14, 15 or 18.
bool validPhoneNumber(std::string_view number);

}  // namespace practice
