// Linked into every benchmark program: the heap set up as the program sets
// it up, before any benchmark allocates.
#include "base/HeapSetup.h"

namespace {

const bool heapSetUp = [] {
  tw::SetUpHeap();
  return true;
}();

}  // namespace
