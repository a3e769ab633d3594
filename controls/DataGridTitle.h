#pragma once
// Column titles of the data grid. Titles are aligned with leading spaces
// measured in the grid font, so the header cells stay plain texts that the
// owner and the sort buttons can read back.
//
// With two header rows a title is "row 0 text" + backspace + "row 1 text";
// either part may start with an alignment letter and a tab ("C\tTotal").
// With one header row of two or three lines, tabs separate the lines.
#include <functional>
#include <string>
#include <vector>

namespace tw {

// Pixel width of a text in the grid font.
using TTextWidth = std::function<int(const std::string&)>;

// The spaces that centre ('C') or right-align ('R') a text in a column of
// the given pixel width; none for any other letter.
std::string AlignmentPrefix(const std::string& text, char align, int columnWidth,
                            const TTextWidth& textWidth);

// The header cell texts of one column: one entry per header row (two when
// headerRows is 2 or more, else one).
std::vector<std::string> TitleCells(const std::string& title, char align, int headerRows,
                                    int headerLines, int columnWidth, const TTextWidth& textWidth);

}  // namespace tw
