#pragma once

namespace platform {

// Large buffers (decoded pictures, the renderer's texture pixels) are made
// and freed in bursts when a screen opens. Left to itself the allocator
// keeps such freed memory for later, so the process stays as large as its
// busiest moment. These hand it back to the system; elsewhere than glibc
// they do nothing.

// From now on every buffer of a picture's size is mapped on its own and
// returned to the system when freed. Called once, before the first upload.
void returnLargeBuffersWhenFreed();
// Returns the free memory the allocator still holds (after a scene change).
void returnFreedMemory();

}  // namespace platform
