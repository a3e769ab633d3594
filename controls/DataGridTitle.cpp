/*
 * Turns one column title into the texts of its header cells. TitleCells cuts the title into rows
 * or lines, then AlignmentPrefix measures each piece and Padding searches for the spaces to put
 * before it. Nothing is kept between calls, so a new column width or font needs the cells built
 * again from the source title.
 */
#include "controls/DataGridTitle.h"

#include <algorithm>

namespace tw {
namespace {

constexpr char kRowBreak = '\b';
constexpr char kLineBreak = '\t';

// The smallest count of padding spaces that fills the column less 4 pixels;
// one space fewer is used, so the text never touches the cell's edge.
std::string Padding(int columnWidth, const TTextWidth& fits) {
  // The bound ends the search when the measured width never reaches the target; the text then gets
  // no spaces.
  for (int n = 0; n <= columnWidth; ++n) {
    if (fits(std::string(n, ' '))) return std::string(n > 0 ? n - 1 : 0, ' ');
  }
  return {};
}

// Splits "C\tTotal" into its letter and text; a part without the pair keeps
// the caller's alignment.
std::string StripAlignment(const std::string& part, char& align) {
  if (part.size() >= 2 && part[1] == kLineBreak) {
    align = part[0];
    return part.substr(2);
  }
  return part;
}

std::vector<std::string> SplitAt(const std::string& text, char separator, std::size_t most) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() + 1 < most) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string::npos) break;
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::string AlignmentPrefix(const std::string& text, char align, int columnWidth,
                            const TTextWidth& textWidth) {
  // In a 60 pixel column the target is 56. With a text of 30 pixels and spaces of 4, 'R' reaches
  // it at 7 spaces (58) and gets 6; 'C' measures them on both sides, reaches it at 4 (62) and gets
  // 3.
  const int target = columnWidth - 4;
  if (align == 'C')
    return Padding(columnWidth,
                   [&](const std::string& s) { return textWidth(s + text + s) >= target; });
  if (align == 'R')
    return Padding(columnWidth,
                   [&](const std::string& s) { return textWidth(s + text) >= target; });
  return {};
}

std::vector<std::string> TitleCells(const std::string& title, char align, int headerRows,
                                    int headerLines, int columnWidth, const TTextWidth& textWidth) {
  auto aligned = [&](const std::string& text, char letter) {
    return AlignmentPrefix(text, letter, columnWidth, textWidth) + text;
  };
  if (headerRows >= 2) {
    const std::size_t split = title.find(kRowBreak);
    if (split == std::string::npos) return {"", ""};
    std::vector<std::string> rows;
    for (const std::string& part : {title.substr(0, split), title.substr(split + 1)}) {
      // Each row starts from the column's letter again, so a letter given for row 0 does not carry
      // over to row 1.
      char letter = align;
      const std::string text = StripAlignment(part, letter);
      rows.push_back(aligned(text, letter));
    }
    return rows;
  }
  if (headerLines < 2) return {aligned(title, align)};
  std::vector<std::string> lines = SplitAt(title, kLineBreak, 3);
  // Missing lines are added empty and surplus ones dropped, so the cell's line count follows
  // headerLines and not the title.
  lines.resize(std::min(headerLines, 3));
  std::string cell;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) cell += kLineBreak;
    cell += aligned(lines[i], align);
  }
  return {cell};
}

}  // namespace tw
