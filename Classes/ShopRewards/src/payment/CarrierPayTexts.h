#pragma once

#include <cstddef>

// The carrier verification's texts and limits, shared by the window and its
// requests.
namespace carrierpay {

inline constexpr const char* kMobileName = "中国移动";
inline constexpr const char* kUnicomName = "中国联通";
inline constexpr const char* kAuthCodeCaption = "获取验证码";
// The stored pay phone number (the key's spelling is the installed one).
inline constexpr const char* kPhoneSetting = "sPayMoblleNum";

}  // namespace carrierpay
