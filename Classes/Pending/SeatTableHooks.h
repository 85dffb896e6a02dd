#pragma once

namespace platform {
class Node;
}

// Stands in for the table scene's back window until the scene is built.
namespace pending {

void setBackWindow(platform::Node* window);

}  // namespace pending
