#pragma once

#include <string>

// One entry of the prize exchange's guide: two rich texts.
struct StrGuide {
  std::string first;
  std::string second;
};
