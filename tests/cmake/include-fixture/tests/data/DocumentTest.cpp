// A test of data/ may use the test helpers of base/ and data/, and the
// shared test support.
#include "data/Document.h"
#include "support/TestFiles.h"
#include "tests/base/Helpers.h"
#include "tests/support/TestFiles.h"
