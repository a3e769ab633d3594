#pragma once
// What a report window puts into its report control: the title and look,
// and the coded lines of the four sections, built cell by cell through the
// adders below. Drawing, printing and the export writers all read it; it
// needs no window, so report building and the exports run headless.
//
// A line is built in a buffer; the end-of-line operation decides which
// section receives it. The block named in an adder decides only which width
// slots it records into; the first line ended in a block freezes them.
#include <string>
#include <string_view>
#include <vector>

#include "controls/ReportWidths.h"
#include "settings/OptPresentation.h"

namespace tw {

// The report font of the preset options; also the font drawn in place of a
// named font the desktop does not have.
TFontSpec PresetReportFont();

class TReportContent {
 public:
  // The look, set by report windows before building.
  // Colours are colour values (0x00BBGGRR).
  std::string Title;
  int TitleColor = kColorBlack;
  int TitleSize = 0;  // points; 0 draws the title at the normal size
  bool TitleUnderline = false;
  int HeadingColor = kColorBlack;
  // The font of every line: its name, size and colour (the normal colour);
  // bold and italic come from the cell codes, never from the font.
  TFontSpec NormalFont = PresetReportFont();
  bool NoHeading = false;
  bool ShowCommas = false;
  // The header lines of printed and exported reports.
  bool ShowDateToday = true;
  bool ShowIdentifier = true;
  std::string Identifier = "????: ????????";
  // Body columns that stay in view when scrolling sideways.
  int LeadingColumns = 1;

  // Cells added while ItalicsLine is on are italic; ending a line turns it
  // off unless ItalicsBlock is on. Writing ItalicsBlock writes ItalicsLine.
  bool ItalicsLine() const { return italicsLine_; }
  void SetItalicsLine(bool on) { italicsLine_ = on; }
  bool ItalicsBlock() const { return italicsBlock_; }
  void SetItalicsBlock(bool on) { italicsBlock_ = italicsLine_ = on; }

  // Width of the report in characters: the first upper-block line sets it,
  // the lower block and the body only widen it, and Clear keeps it.
  int ReportWidth() const { return reportWidth_; }

  // Upper heading block: label and value lines under the title.
  void AddUpperText(std::string_view text, int width);
  void AddUpperRight(std::string_view text, int width);
  void AddUpperLabel(std::string_view text, int width);
  void AddUpperNumber(int width, int decimals, double value);
  void EndUpperLine();

  // Lower heading block: sub-headings in their own columns. Its numbers
  // never take thousands commas.
  void AddLowerText(std::string_view text, int width);
  void AddLowerLabel(std::string_view text, int width);
  void AddLowerTitleRight(std::string_view text, int width);
  void AddLowerTitleM(std::string_view text, int width);
  void AddLowerNumber(int width, int decimals, double value);
  void AddLowerNumberTrailMinus(int width, int decimals, double value);
  void EndLowerLine();
  void ResetLowerWidths() { lowerWidths_.Reset(); }

  // Column titles, repeated on every printed page; laid out in the body's
  // columns and recording no widths.
  void AddTitleLeft(std::string_view text);
  void AddTitleRight(std::string_view text);
  void AddTitleCellM(std::string_view text);
  void AddTitleCellC(std::string_view text);
  void EndTitleLine();

  // Body. A text width of 0 means the length of the text.
  void AddBodyText(std::string_view text, int width);
  void AddBodySpan2(std::string_view text, int width);
  void AddBodySpan3(std::string_view text, int width);
  void AddBodyCellT(std::string_view text, int width);
  void AddBodyCellW(std::string_view text, int width);
  void AddBodyCellV(std::string_view text, int width);
  void AddBodyBoldLeft(std::string_view text, int width);
  void AddBodyRight(std::string_view text, int width);
  void AddBodyDate(std::string_view dateText, int width);
  void AddBodyDateE(std::string_view dateText, int width);
  void AddBodyRule(int kind);      // 1 single, else double
  void AddBodyRuleMark(int kind);  // as AddBodyRule, stopping short of the column end
  void AddBodyNumber(int width, int decimals, double value);
  void AddBodyNumberTrailMinus(int width, int decimals, double value);
  void AddBodyNumberOrDash(int width, int decimals, double value);
  void EndBodyLine();
  void EndLineNoWidths();    // into the body without recording widths
  void EndBodyLineHidden();  // freezes the body widths and drops the line
  void ResetBodyWidths() { bodyWidths_.Reset(); }

  // Empties the sections and the buffer, turns italics off, opens all width
  // sets and puts LeadingColumns back to 1. The report width stays.
  void Clear();

  const std::vector<std::string>& UpperLines() const { return upper_; }
  const std::vector<std::string>& LowerLines() const { return lower_; }
  const std::vector<std::string>& TitleLines() const { return titles_; }
  const std::vector<std::string>& BodyLines() const { return body_; }
  const TReportWidths& UpperWidths() const { return upperWidths_; }
  const TReportWidths& LowerWidths() const { return lowerWidths_; }
  const TReportWidths& BodyWidths() const { return bodyWidths_; }
  // Counts the Clear calls, so a view can tell a rebuilt report from a
  // redrawn one.
  int Generation() const { return generation_; }

 private:
  void AddCell(char code, std::string_view text);
  void AddTextCell(TReportWidths& widths, char code, std::string_view text, int width);
  void AddNumberCell(TReportWidths* widths, int width, int decimals, double value, bool commas,
                     bool trailingSign);
  void EndLine(std::vector<std::string>* section, TReportWidths* widths, bool setsWidth);

  std::vector<std::string> upper_, lower_, titles_, body_;
  TReportWidths upperWidths_, lowerWidths_, bodyWidths_;
  std::string buffer_;
  bool italicsLine_ = false;
  bool italicsBlock_ = false;
  int reportWidth_ = 0;
  int generation_ = 0;
};

}  // namespace tw
