#pragma once
// Rules of in-place editing in the data grid: which keys an integer or real
// cell takes, and how a typed value is written back by its column type.
#include <string>
#include <string_view>

namespace tw {

// Whether a typed character goes into a cell of the column while the
// editor holds `text`. Integer cells take digits, real cells digits and one
// point (and one "/" where fractions are allowed); a minus sign never, for
// the grid stores amounts without sign. Control characters always pass.
bool AcceptsGridEditKey(const std::string& descriptor, std::string_view text, char key);

// The cell text after an edit: a real cell holds the absolute value of the
// typed number, a date cell the normalised date, both formatted by the
// column; a text that does not read gives back the text the cell held
// before. Other cells keep what was typed.
std::string NormaliseEditedCell(const std::string& descriptor, const std::string& cell,
                                const std::string& savedCell, bool bold);

}  // namespace tw
