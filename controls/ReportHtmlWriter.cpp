/*
 * Writes a report as one HTML page of tables. Build goes through the title, the two heading blocks
 * and the body in order, Rows splits each coded line into cells, Cell works out a cell's width,
 * span and marks, and CellLine turns that into tags. Text stays in code page 1252 until
 * WriteReportHtml converts the finished page, so a byte is one character wherever a length is
 * taken.
 */
#include "controls/ReportHtmlWriter.h"

#include <algorithm>
#include <cstdio>

#include "base/Cp1252Table.h"
#include "controls/ReportColor.h"
#include "controls/ReportLinePlan.h"

namespace tw {

namespace {

constexpr char kLineEnd[] = "\r\n";
// Has no closing semicolon, so a digit must not follow it; here a tag or another "&" does.
constexpr char kHardSpace[] = "&#160";

// Text from files and downloads reaches the page: it must never open a tag
// or end an attribute, nor break the file's lines.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\r':
      case '\n':
        out += ' ';
        break;
      // Each character is looked at once, so the "&" of an inserted entity is not escaped again.
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string ColorText(int value) {
  const TReportColor color = TReportColor::FromColorValue(value);
  // Exactly "#", six digits and the terminator. 0x000000FF, red in the low byte, gives "#FF0000".
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red, color.green, color.blue);
  return text;
}

struct TSizeTags {
  const char* open;
  const char* close;
};

TSizeTags SizeTags(int points) {
  if (points <= 10) return {"<small>", "</small>"};
  if (points <= 12) return {"", ""};
  if (points <= 14) return {"<big>", "</big>"};
  return {"<big><big>", "</big></big>"};
}

struct THtmlCell {
  std::string text;  // ready for the page
  int width = 0;     // percent
  int colspan = 1;
  const char* align = nullptr;  // "center", "right" or none
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int size = 10;
  int color = kColorBlack;
};

std::string CellLine(const THtmlCell& cell) {
  const TSizeTags size = SizeTags(cell.size);
  std::string line = "    <td width=\"" + std::to_string(cell.width) + "%\"";
  if (cell.colspan >= 2) line += " colspan=\"" + std::to_string(cell.colspan) + "\"";
  line += ">";
  if (cell.align) line += std::string("<p align=\"") + cell.align + "\">";
  if (cell.bold) line += "<strong>";
  if (cell.italic) line += "<em>";
  if (cell.underline) line += "<u>";
  line += size.open;
  line += "<font face=\"Arial\" color=\"" + ColorText(cell.color) + "\">";
  line += cell.text;
  // The view compares the characters; == on the bare pointers would compare addresses.
  if (cell.align && std::string_view(cell.align) == "right") line += kHardSpace;
  line += "</font>";
  line += size.close;
  if (cell.underline) line += "</u>";
  if (cell.italic) line += "</em>";
  if (cell.bold) line += "</strong>";
  return line + "</td>";
}

class THtmlBuilder {
 public:
  THtmlBuilder(const TReportContent& content, const TRuleCharWidths& ruleChars)
      : content_(content), ruleChars_(ruleChars) {}

  std::string Build() {
    for (const char* line : {"<html>", "", "<head>"}) Line(line);
    // The bytes are the program's single-byte text, so a browser must not
    // guess: "£" and "é" would show wrongly.
    Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    Line("<title>" + Escaped(content_.Title) + "</title>");
    for (const char* line : {"</head>", "", "<body>", ""}) Line(line);
    if (!content_.NoHeading) {
      TitleTable();
      HeadingTable(content_.UpperLines(), TReportLayout::Upper);
      HeadingTable(content_.LowerLines(), TReportLayout::Lower);
    }
    OpenTable("0%");
    // The column titles go into the body's table with the body's layout, so both share the same
    // columns.
    if (!content_.NoHeading) Rows(content_.TitleLines(), TReportLayout::Body);
    Rows(content_.BodyLines(), TReportLayout::Body);
    for (const char* line : {"</table>", "</body>", "</html>"}) Line(line);
    // Moves the page out, so a builder serves for one Build.
    return std::move(out_);
  }

 private:
  void Line(const std::string& text) { out_ += text + kLineEnd; }

  void OpenTable(const char* width) {
    Line(std::string("<table border=\"0\" width=\"") + width +
         "\" cellspacing=\"0\" cellpadding=\"0\">");
  }

  void BlankRow() {
    Line("  <tr>");
    // The hard space gives the row its height; with an empty cell it would collapse.
    Line(std::string("    <td>") + kHardSpace + "</td>");
    Line("  </tr>");
  }

  void TitleTable() {
    OpenTable("80%");
    Line("  <tr>");
    THtmlCell title;
    title.text = Escaped(content_.Title);
    title.width = 80;
    title.align = "center";
    title.bold = title.underline = true;
    title.size = content_.TitleSize > 0 ? content_.TitleSize : content_.NormalFont.Size;
    title.color = content_.TitleColor;
    Line(CellLine(title));
    Line("  </tr>");
    BlankRow();
    Line("</table>");
  }

  void HeadingTable(const std::vector<std::string>& lines, TReportLayout layout) {
    if (lines.empty()) return;
    OpenTable("80%");
    Rows(lines, layout);
    Line("</table>");
    Line("<p>&nbsp;</p>");
  }

  THtmlCell Cell(const TReportCell& cell, TReportLayout layout, const TReportWidths& widths) const {
    const TRichCell rich = PrepareRichCell(cell, layout, widths, ruleChars_);
    THtmlCell html;
    // The character count is used as the percentage and raised to the length of the text. It is
    // taken before escaping, so "A&B" counts 3 and not the 7 of its escaped form.
    html.width = std::max(rich.width, int(rich.text.size()));
    html.colspan = rich.span;
    html.text = Escaped(rich.text);
    // Added after Escaped, which would turn the "&" of the hard space into visible text.
    if (rich.trail == TTrailMark::Minus) html.text += '-';
    if (rich.trail == TTrailMark::Space) html.text += kHardSpace;
    html.align = rich.right ? "right" : nullptr;
    html.bold = rich.bold;
    html.italic = rich.italic;
    html.size = content_.NormalFont.Size;
    html.color = rich.bold ? content_.HeadingColor : content_.NormalFont.Color;
    // A left-aligned last cell takes the remaining columns, so a long text
    // there does not widen the column it starts in.
    const TReportWidths& body = content_.BodyWidths();
    if (cell.last && !rich.right && cell.number < body.Count()) {
      // The span and the loop use the same bounds and must change together: with Count() 6, a cell
      // numbered 3 spans 3 columns and adds up slots 3, 4 and 5.
      html.colspan = body.Count() - cell.number;
      html.width = 0;
      for (int n = cell.number; n < body.Count(); ++n) html.width += body.Slot(n);
    }
    if (cell.last && html.text.empty()) html.text = kHardSpace;
    return html;
  }

  void Rows(const std::vector<std::string>& lines, TReportLayout layout) {
    const TReportWidths& widths = WidthsOf(content_, layout);
    for (const std::string& line : lines) {
      // SplitCodedLine gives no cells for an empty line, so its row is written here.
      if (line.empty()) {
        BlankRow();
        continue;
      }
      Line("  <tr>");
      for (const TReportCell& cell : SplitCodedLine(line))
        Line(CellLine(Cell(cell, layout, widths)));
      Line("  </tr>");
    }
  }

  // Held by reference: the content and the rule widths must outlive the builder.
  const TReportContent& content_;
  const TRuleCharWidths& ruleChars_;
  std::string out_;
};

}  // namespace

std::string WriteReportHtml(const TReportContent& content, const TRuleCharWidths& ruleChars) {
  // The tags are plain ASCII, which the conversion leaves as it is, so the page can be converted
  // in one go.
  return Utf8OfCp1252(THtmlBuilder(content, ruleChars).Build());
}

}  // namespace tw
