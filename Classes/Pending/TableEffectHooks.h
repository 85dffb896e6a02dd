#pragma once

#include <string>
#include <utility>
#include <vector>

// Stands in for the table scene's seat faces until it exists: the icons
// asked for, by seat direction, in order.
namespace pending {

std::vector<std::pair<int, std::string>>& seatFaceIcons();

}  // namespace pending
