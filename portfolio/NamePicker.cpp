/*
 * Holds one picker pointer for the whole program; setting another deletes nothing.
 */
#include "portfolio/NamePicker.h"

namespace tw {

namespace {
TNamePicker* sharedPicker = nullptr;
}  // namespace

TNamePicker* SharedNamePicker() { return sharedPicker; }
void SetSharedNamePicker(TNamePicker* picker) { sharedPicker = picker; }

}  // namespace tw
