#pragma once
// Colours are 0x00BBGGRR integers, as stored in the settings.

namespace tw {

// The colour mixed with white: percent 100 keeps it, 0 gives white (percent
// is clamped to 0..100). A negative value is taken as its absolute value
// and one above 0xFFFFFF is shifted down a byte first.
int TintColour(int colour, int percent);

}  // namespace tw
