#pragma once

namespace platform {
class Node;
}

// What the seat player needs from the table scene. The table scene defines
// these.
namespace table {

// The window the table's tile sprites are children of; may be null.
platform::Node* backWindow();

}  // namespace table
