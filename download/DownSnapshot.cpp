/*
 * Copies the program-wide Download records out and back as whole values.
 */
#include "download/DownSnapshot.h"

namespace tw {

TDownSnapshot TDownSnapshot::Take() {
  // The order must match the struct's fields: the three connections share a type, so a swap would
  // still compile.
  return {tw::MasterFiles, tw::Connection1, tw::Connection2, tw::ActiveConnection, tw::MiscDown};
}

void TDownSnapshot::Restore() const {
  tw::MasterFiles = Sources;
  tw::Connection1 = Connection1;
  tw::Connection2 = Connection2;
  tw::ActiveConnection = Active;
  tw::MiscDown = Misc;
}

}  // namespace tw
