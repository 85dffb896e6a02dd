#pragma once

#include <string>
#include <string_view>

namespace practice {

// The wire speaks GBK; the service keeps UTF-8. Characters without a form in
// the target set are replaced by '?'.
std::string toGbk(std::string_view utf8);
std::string fromGbk(std::string_view gbk);

}  // namespace practice
