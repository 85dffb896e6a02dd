#include "Platform/render/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

#if defined(__GLIBC__)
// A 256 x 256 picture in RGBA. Larger buffers are few and big; mapping each
// on its own costs little beside decoding or uploading it. Setting the
// threshold also stops glibc raising it after the first big free, which is
// what made freed pictures stay in the heap.
constexpr int kMappedFrom = 256 * 256 * 4;
#endif

}  // namespace

void returnLargeBuffersWhenFreed() {
#if defined(__GLIBC__)
  static const bool done = mallopt(M_MMAP_THRESHOLD, kMappedFrom) != 0;
  (void)done;
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace platform
