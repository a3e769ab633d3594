/*
 * Builds the rich-text file in one string, in reading order: header, date and identifier, title,
 * heading blocks, body. The header ends with an open group; each run closes the group before it
 * and leaves its own open, and Build closes the last one together with the document. Paragraph
 * marks are written before a paragraph, not after it, with firstParagraph_ remembering whether one
 * is due. Coded lines become tab stops followed by one or two runs for each cell that has width.
 */
#include "controls/ReportRtfWriter.h"

#include <array>
#include <cmath>

#include "controls/ReportColor.h"
#include "controls/ReportLinePlan.h"

namespace tw {

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr double kTwipsPerPixelChar = 18.4;
constexpr int kRightTabInset = 70;

// The order is part of the file format used here: a colour's position plus one is its number in
// the runs. kBlackIndex and kWhiteIndex must follow if entries move.
constexpr std::array<TReportColor, 16> kStandardColors = {{
    {0, 0, 0},
    {0, 0, 255},
    {0, 255, 255},
    {0, 255, 0},
    {255, 0, 255},
    {255, 0, 0},
    {255, 255, 0},
    {255, 255, 255},
    {0, 0, 128},
    {0, 128, 128},
    {0, 128, 0},
    {128, 0, 128},
    {128, 0, 0},
    {128, 128, 0},
    {128, 128, 128},
    {192, 192, 192},
}};
constexpr int kBlackIndex = 1;
constexpr int kWhiteIndex = 8;

// Text from files and downloads reaches the file: a brace or backslash
// must not end a group or start a control word, and a tab or line break of
// its own would move the cell to another column.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    // Other bytes pass unchanged, so a reader takes them by the code page named in the header.
    out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
  }
  return out;
}

int Round(double x) { return static_cast<int>(std::nearbyint(x)); }

// Adds 6 mm to the margin and rounds to whole millimetres before converting: 2.0 cm becomes 26 mm,
// which is 1474 twips.
int MarginTwips(double centimetres) {
  const int millimetres = Round(centimetres * 10 + 6);
  return Round(millimetres / 25.4 * 1440);
}

// The fields are filled by position in several places below, so their order must not change alone.
struct TRunStyle {
  int color = kBlackIndex;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int size = 10;  // points
};

// Keeps references to the content and the settings, which must outlive it. One builder makes one
// file, since Build moves the text out and leaves firstParagraph_ cleared.
class TRtfBuilder {
 public:
  TRtfBuilder(const TReportContent& content, const TReportExportSettings& settings)
      : content_(content), settings_(settings) {}

  std::string Build() {
    WriteHeader();
    const TRunStyle plain{kBlackIndex, false, false, false, content_.NormalFont.Size};
    if (content_.ShowDateToday) Paragraph(settings_.todayText, "\\ql", plain);
    if (content_.ShowIdentifier) Paragraph(content_.Identifier, "\\ql", plain);
    // The blank paragraph separates these lines from the report, so it is left out when neither
    // was written.
    if (content_.ShowDateToday || content_.ShowIdentifier) Paragraph("", "\\ql", plain);
    if (!content_.NoHeading) {
      const int titleSize = content_.TitleSize > 0 ? content_.TitleSize : content_.NormalFont.Size;
      Paragraph(content_.Title, "\\qc",
                {RtfColorIndex(content_.TitleColor), true, false, true, titleSize});
      Paragraph("", "\\ql", {kBlackIndex, false, false, false, titleSize});
      CodedLines(content_.UpperLines(), TReportLayout::Upper);
      CodedLines(content_.LowerLines(), TReportLayout::Lower);
      CodedLines(content_.TitleLines(), TReportLayout::Body);
    }
    CodedLines(content_.BodyLines(), TReportLayout::Body);
    // The first brace closes the last run's group, the second the document.
    out_ += "\\par }}";
    out_ += kLineEnd;
    return std::move(out_);
  }

 private:
  void Line(const std::string& text) { out_ += text + kLineEnd; }

  void WriteHeader() {
    Line("{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deff0\\deflang1033\\deflangfe1033");
    Line("{\\fonttbl");
    Line("{\\f0\\froman Times New Roman;}");
    Line("{\\f1\\fswiss Arial;}");
    Line("}");
    // The semicolon after the keyword is the empty entry 0, the automatic colour, so the standard
    // colours start at 1.
    Line("{\\colortbl;");
    for (const TReportColor& c : kStandardColors)
      Line("\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
           std::to_string(c.blue) + ";");
    Line("}");
    Line("{\\stylesheet{\\fs20 \\snext0Normal;}}");
    Line("{\\info");
    Line("{\\title " + Escaped(content_.Identifier) + "}");
    Line("{\\subject " + Escaped(content_.Title) + "}");
    Line("{\\author -}");
    const TCreationTime& t = settings_.created;
    Line("{\\creatim\\yr" + std::to_string(t.year) + "\\mo" + std::to_string(t.month) + "\\dy" +
         std::to_string(t.day) + "\\hr" + std::to_string(t.hour) + "\\min" +
         std::to_string(t.minute) + "}");
    Line("{\\version1}{\\edmins0}");
    Line("{\\nofpages1}{\\nofwords0}{\\nofchars0}{\\vern1}");
    Line("}");
    const TOptReportMargins& m = settings_.margins;
    Line("\\paperw11906\\paperh16838\\margl" + std::to_string(MarginTwips(m.LeftMargin)) +
         "\\margr" + std::to_string(MarginTwips(m.RightMargin)) + "\\margt" +
         std::to_string(MarginTwips(m.TopMargin)) + "\\margb" +
         std::to_string(MarginTwips(m.BottomMargin)) + " ");
    Line("\\widowctrl");
    // The group opened at the end holds nothing; it is there for the first Run to close.
    Line("\\pard\\plain \\widctlpar\\adjustright \\fs20\\lang2057\\cgrid {");
  }

  void StartParagraph() {
    if (!firstParagraph_) out_ += "\\par ";
    firstParagraph_ = false;
  }

  // Each run closes the group of the one before it and opens its own.
  void Run(std::string_view text, const TRunStyle& style, const std::string& prefix) {
    // The prefix stands between the two groups, so paragraph settings and tab stops are not
    // confined to the run's own group.
    out_ += "}" + prefix + "{\\f1\\cf" + std::to_string(style.color);
    if (style.bold) out_ += "\\b";
    if (style.italic) out_ += "\\i";
    if (style.underline) out_ += "\\ul";
    // Font sizes are written in half points, so 10 points become 20. The space ends the control
    // word and is not part of the text.
    out_ += "\\fs" + std::to_string(style.size * 2) + " " + Escaped(text);
  }

  void Paragraph(std::string_view text, const std::string& alignment, const TRunStyle& style) {
    StartParagraph();
    Run(text, style, "\\pard " + alignment);
    out_ += kLineEnd;
  }

  int TabWidth(const TReportCell& cell, TReportLayout layout, const TReportWidths& widths) const {
    return layout == TReportLayout::Body ? CodeWidth(cell, widths) : widths.Slot(cell.number);
  }

  std::string TabStops(const std::vector<TReportCell>& cells, TReportLayout layout,
                       const TReportWidths& widths) const {
    std::string tabs;
    int position = 0;
    bool first = true;
    for (const TReportCell& cell : cells) {
      const int width = TabWidth(cell, layout, widths);
      if (width <= 0) continue;
      const bool right = IsExportRightAligned(cell.code, layout);
      // A left-aligned column has its stop where it starts, a right-aligned one just before its
      // end. After a first column ending at 1472 twips, a left-aligned second column gets a stop
      // at 1472; a right-aligned one 736 wide gets it at 1472 + 736 - 70 = 2138. A left-aligned
      // first column starts at the margin and needs none.
      if (!right && !first) tabs += "\\tx" + std::to_string(position);
      position += Round(width * settings_.screenCharWidth * kTwipsPerPixelChar);
      if (right) tabs += "\\tqr\\tx" + std::to_string(position - kRightTabInset);
      first = false;
    }
    return tabs;
  }

  void CodedLine(const std::string& line, TReportLayout layout) {
    // An empty line adds just one mark. Between two texts this and the mark of the following
    // paragraph make one blank line.
    if (line.empty()) {
      out_ += "\\par ";
      out_ += kLineEnd;
      firstParagraph_ = false;
      return;
    }
    const TReportWidths& widths = WidthsOf(content_, layout);
    const std::vector<TReportCell> cells = SplitCodedLine(line);
    StartParagraph();
    std::string prefix = "\\pard \\ql" + TabStops(cells, layout, widths);
    bool first = true;
    for (const TReportCell& cell : cells) {
      // TabStops skips the same cells, so a column without width takes neither a stop nor a tab.
      if (TabWidth(cell, layout, widths) <= 0) continue;
      if (!first) out_ += "\\tab ";
      first = false;
      const TRichCell rich = PrepareRichCell(cell, layout, widths, settings_.ruleChars);
      const int color = rich.bold ? content_.HeadingColor : content_.NormalFont.Color;
      TRunStyle style{RtfColorIndex(color), rich.bold, rich.italic, false,
                      content_.NormalFont.Size};
      Run(rich.text, style, prefix);
      // Only the first run of a line carries the paragraph settings; repeating them would reset
      // the paragraph in mid-line.
      prefix.clear();
      if (rich.trail == TTrailMark::None) continue;
      // A number without a minus gets a white one, which takes the same room unseen, so 12 and 12-
      // keep their last digits in line.
      if (rich.trail == TTrailMark::Space) style.color = kWhiteIndex;
      Run("-", style, "");
    }
    out_ += kLineEnd;
  }

  void CodedLines(const std::vector<std::string>& lines, TReportLayout layout) {
    for (const std::string& line : lines) CodedLine(line, layout);
  }

  const TReportContent& content_;
  const TReportExportSettings& settings_;
  std::string out_;
  bool firstParagraph_ = true;
};

}  // namespace

int RtfColorIndex(int color) {
  // The stored value 255 is pure red, the sixth entry, and gives 6.
  const TReportColor parts = TReportColor::FromColorValue(color);
  for (size_t i = 0; i < kStandardColors.size(); ++i)
    if (kStandardColors[i] == parts) return int(i) + 1;
  return 0;
}

std::string WriteReportRtf(const TReportContent& content, const TReportExportSettings& settings) {
  return TRtfBuilder(content, settings).Build();
}

}  // namespace tw
