/*
 * Fixes two glibc malloc bounds, which also stops the library adjusting them as it runs.
 */
#include "base/HeapSetup.h"

#include <malloc.h>

namespace tw {

namespace {

constexpr int kKeptFreeBytes = 16 << 20;
constexpr int kLargestHeapBlock = 4 << 20;

}  // namespace

void SetUpHeap() {
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

}  // namespace tw
