#include <gmock/gmock.h>

#include <cerrno>
#include <functional>
#include <set>

#include "base/FileOps.h"
#include "base/Utf8Char.h"
#include "controls/ReportExport.h"
#include "controls/ReportFixture.h"
#include "controls/ReportHtmlWriter.h"
#include "controls/ReportRtfWriter.h"
#include "controls/ReportTextWriter.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

int ModeOf(const fs::path& file) {
  if (file.extension() == ".tsv") return 1;
  if (file.extension() == ".csv") return 2;
  return 0;
}

// Every golden in the folder is checked: the fixture report saved under the
// golden's extension must give its bytes exactly.
TEST(ReportExport, FixtureMatchesEveryGolden) {
  TReportContent report;
  test::BuildFixtureReport(report);
  test::TempDir dir;
  std::set<std::string> extensions;
  for (const auto& entry : fs::directory_iterator(test::FixturePath("report"))) {
    const fs::path golden = entry.path();
    SCOPED_TRACE(golden.filename().string());
    extensions.insert(golden.extension().string());
    const fs::path saved = dir / golden.filename().string();
    ASSERT_TRUE(ExportReport(report, ModeOf(golden), saved, test::FixtureExportSettings()).ok());
    EXPECT_EQ(test::ReadBytes(saved), test::ReadBytes(golden));
  }
  EXPECT_EQ(extensions, (std::set<std::string>{".csv", ".htm", ".rpt", ".rtf", ".tsv"}));
}

TEST(ReportExport, OnlyHtmAndRtfExtensionsPickTheirFormats) {
  const struct {
    const char* name;
    int mode;
    TReportFileFormat format;
  } cases[] = {
      {"report.HTM", 0, TReportFileFormat::Html},
      {"report.html", 0, TReportFileFormat::FixedWidth},
      {"report.Rtf", 2, TReportFileFormat::Rtf},
      {"report.rpt", 0, TReportFileFormat::FixedWidth},
      {"report.txt", 1, TReportFileFormat::TabSeparated},
      {"report.csv", 2, TReportFileFormat::CommaSeparated},
      {"report", 0, TReportFileFormat::FixedWidth},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReportFileFormat(c.name, c.mode), c.format) << c.name << " mode " << c.mode;
}

TReportContent BodyOnly() {
  TReportContent r;
  r.NoHeading = true;
  r.ShowDateToday = r.ShowIdentifier = false;
  return r;
}

TEST(ReportExport, TextLayoutsOfALeftCellAndANumber) {
  TReportContent r = BodyOnly();
  r.AddBodyText("Smith", 10);
  r.AddBodyNumber(12, 2, 123456.78);
  r.EndBodyLine();
  EXPECT_EQ(WriteReportText(r, TTextLayout::FixedWidth, ""), "Smith        123456.78\r\n");
  EXPECT_EQ(WriteReportText(r, TTextLayout::CommaSeparated, ""), "Smith,   123456.78\r\n");
  EXPECT_EQ(WriteReportText(r, TTextLayout::TabSeparated, ""), "Smith\t   123456.78\r\n");
}

TEST(ReportExport, RulesFillTheirColumn) {
  TReportContent r = BodyOnly();
  r.AddBodyText("", 9);
  r.AddBodyText("", 4);
  r.EndBodyLineHidden();
  r.AddBodyRule(1);
  r.AddBodyRuleMark(2);
  r.EndBodyLine();
  EXPECT_EQ(WriteReportText(r, TTextLayout::FixedWidth, ""), " -------- ===\r\n");
  EXPECT_EQ(WriteReportText(r, TTextLayout::CommaSeparated, ""), "---------,====\r\n");
  EXPECT_EQ(WriteReportText(r, TTextLayout::TabSeparated, ""), "---------\t====\r\n");
}

TEST(ReportExport, CellTextCannotBreakTheSeparatedLayouts) {
  TReportContent r = BodyOnly();
  r.AddBodyText("Say \"hi\"", 0);
  r.AddBodyText("two\r\nlines", 0);
  r.AddBodyText("tab\there", 0);
  r.AddBodyText("a,b", 0);
  r.EndBodyLine();
  EXPECT_EQ(WriteReportText(r, TTextLayout::CommaSeparated, ""),
            "\"Say \"\"hi\"\"\",\"two\r\nlines\",tab\there,\"a,b\"\r\n");
  EXPECT_EQ(WriteReportText(r, TTextLayout::TabSeparated, ""),
            "Say \"hi\"\ttwo  lines\ttab here\ta,b\r\n");
  // Formats that cannot hold a line break in a cell get a space (and fixed
  // widths a space between the columns).
  EXPECT_EQ(WriteReportText(r, TTextLayout::FixedWidth, ""), "Say \"hi two  line tab\ther a,b\r\n");
  const TReportExportSettings settings = test::FixtureExportSettings();
  EXPECT_THAT(WriteReportRtf(r, settings), HasSubstr(" two  lines"));
  EXPECT_THAT(WriteReportHtml(r, settings.ruleChars), HasSubstr(">two  lines<"));
}

// A cell after a span, or after a file name and its description, lies in
// the field of the column it is drawn under, and a rule there is as wide
// as that column.
TEST(ReportExport, CellsAfterASpanKeepTheirColumnsInTheSeparatedLayouts) {
  TReportContent r = BodyOnly();
  r.AddBodyText("", 14);
  r.AddBodyText("", 4);
  r.AddBodyText("", 6);
  r.AddBodyNumber(8, 0, 0);
  r.EndBodyLineHidden();
  r.AddBodyText("Alpha", 0);
  r.AddBodyText("a", 0);
  r.AddBodyText("b", 0);
  r.AddBodyNumber(8, 0, 10);
  r.EndBodyLine();
  r.AddBodyText("", 0);
  r.AddBodySpan2("[1.250 $/x]", 0);
  r.AddBodyNumber(8, 0, 20);
  r.EndBodyLine();
  r.AddBodyCellT("current", 0);
  r.AddBodyCellV(": Current account", 0);
  r.AddBodyNumber(8, 0, 30);
  r.EndBodyLine();
  r.AddBodySpan3("Total", 0);
  r.AddBodyRule(1);
  r.EndBodyLine();
  EXPECT_EQ(WriteReportText(r, TTextLayout::CommaSeparated, ""),
            "Alpha,a,b,      10\r\n"
            ",[1.250 $/x],,      20\r\n"
            "current,: Current account,,      30\r\n"
            "Total,,,--------\r\n");
  EXPECT_EQ(WriteReportText(r, TTextLayout::TabSeparated, ""),
            "Alpha\ta\tb\t      10\r\n"
            "\t[1.250 $/x]\t\t      20\r\n"
            "current\t: Current account\t\t      30\r\n"
            "Total\t\t\t--------\r\n");
}

// A heading without a title over its last columns, a totals line that
// stops after its last figure and a cell past the last column: every line
// of the table has one field per column, a blank line stays blank.
TEST(ReportExport, EveryLineOfTheSeparatedTableHasTheFieldsOfItsColumns) {
  TReportContent r = BodyOnly();
  r.NoHeading = false;
  r.Title = "Bank";
  r.AddTitleLeft("Date");
  r.AddTitleRight("Paid");
  r.EndTitleLine();
  for (int width : {7, 8, 3, 9}) r.AddBodyText("", width);
  r.EndBodyLineHidden();
  r.AddBodyDate("05Mar13", 0);
  r.AddBodyNumber(8, 2, 62.4);
  r.AddBodyText("", 0);
  r.AddBodyText("chq 102", 0);
  r.EndBodyLine();
  r.EndBodyLine();
  r.AddBodyText("", 0);
  r.AddBodyRule(1);
  r.EndBodyLine();
  r.AddBodyText("", 0);
  r.AddBodyText("", 0);
  r.AddBodyText("", 0);
  r.AddBodyText("", 0);
  r.AddBodyText("past the end", 0);
  r.EndLineNoWidths();
  EXPECT_EQ(WriteReportText(r, TTextLayout::CommaSeparated, ""),
            "Bank\r\n\r\n"
            "Date,Paid,,\r\n"
            "05Mar13,   62.40,,chq 102\r\n"
            "\r\n"
            ",--------,,\r\n"
            ",,,\r\n");
  EXPECT_EQ(WriteReportText(r, TTextLayout::TabSeparated, ""),
            "Bank\r\n\r\n"
            "Date\tPaid\t\t\r\n"
            "05Mar13\t   62.40\t\tchq 102\r\n"
            "\r\n"
            "\t--------\t\t\r\n"
            "\t\t\t\r\n");
}

// Fixed-width lines of one body line built by `add`.
std::string FixedLine(const std::function<void(TReportContent&)>& add) {
  TReportContent r = BodyOnly();
  add(r);
  r.EndBodyLine();
  return WriteReportText(r, TTextLayout::FixedWidth, "");
}

TEST(ReportExport, FixedWidthNeighboursKeepASpaceBetweenThem) {
  const struct {
    const char* what;
    std::function<void(TReportContent&)> add;
    const char* line;
  } cases[] = {
      {"two numbers filling their columns",
       [](TReportContent& r) {
         r.AddBodyNumber(5, 0, 12345);
         r.AddBodyNumber(5, 0, 67890);
       },
       "12345 67890"},
      {"a right-aligned title and a text",
       [](TReportContent& r) {
         r.AddBodyRight("Balance", 7);
         r.AddBodyText("Change", 8);
         r.AddBodyText("x", 1);
       },
       "Balance Change x"},
      {"a text longer than its column",
       [](TReportContent& r) {
         r.AddBodyText("Holdings", 5);
         r.AddBodyDate("17Oct08", 7);
       },
       "Hold 17Oct08   "},
      {"a text that fills its column before a number",
       [](TReportContent& r) {
         r.AddBodyText("Alpha", 5);
         r.AddBodyNumber(3, 0, 9);
       },
       "Alpha  9"},
      {"the last text is never cut",
       [](TReportContent& r) {
         r.AddBodyText("a", 2);
         r.AddBodyText("Longer text", 3);
       },
       "a Longer text"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedLine(c.add), std::string(c.line) + "\r\n") << c.what;
}

// Other programs read the exports in the system's encoding: "\xA3" (the
// pound sign of the data files) is written as UTF-8 in every text layout
// and in the page, which says so; rich text keeps the code page it names.
TEST(ReportExport, TextAndHtmlExportsAreUtf8AndRichTextKeepsItsEscapes) {
  TReportContent report;
  test::BuildFixtureReport(report);
  report.Title = "Gains in \xA3";
  test::TempDir dir;
  for (const auto& [name, mode] : {std::pair{"report.rpt", 0}, std::pair{"report.tsv", 1},
                                   std::pair{"report.csv", 2}, std::pair{"report.htm", 0}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ExportReport(report, mode, dir / name, test::FixtureExportSettings()).ok());
    const std::string bytes = test::ReadBytes(dir / name);
    EXPECT_THAT(bytes, HasSubstr("Gains in \xC2\xA3"));
    for (std::size_t at = 0; at < bytes.size();) {
      const TUtf8Char decoded = DecodeUtf8At(bytes, at);
      ASSERT_TRUE(decoded.Valid) << "at byte " << at;
      at += decoded.Length;
    }
  }
  const std::string page = test::ReadBytes(dir / "report.htm");
  const std::size_t declaration =
      page.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
  ASSERT_NE(declaration, std::string::npos);
  EXPECT_LT(page.find("<head>"), declaration);
  EXPECT_LT(declaration, page.find("<title>"));

  ASSERT_TRUE(ExportReport(report, 0, dir / "report.rtf", test::FixtureExportSettings()).ok());
  const std::string rich = test::ReadBytes(dir / "report.rtf");
  EXPECT_THAT(rich, HasSubstr("\\ansicpg1252"));
  EXPECT_THAT(rich, HasSubstr("Gains in \xA3"));
}

TEST(ReportExport, RichTextTitleIsAlwaysUnderlined) {
  TReportContent r;
  r.Title = "Dividends";
  r.TitleColor = 0x030201;
  r.TitleSize = 16;
  r.TitleUnderline = false;
  r.ShowDateToday = r.ShowIdentifier = false;
  const std::string rtf = WriteReportRtf(r, test::FixtureExportSettings());
  EXPECT_THAT(rtf, HasSubstr("}\\pard \\qc{\\f1\\cf0\\b\\ul\\fs32 Dividends\r\n"));
  EXPECT_THAT(rtf, Not(HasSubstr("05Apr13")));
}

TEST(ReportExport, RichTextColoursMatchTheStandardSixteenExactly) {
  EXPECT_EQ(RtfColorIndex(kColorBlack), 1);
  EXPECT_EQ(RtfColorIndex(kColorBlue), 2);
  EXPECT_EQ(RtfColorIndex(0x0000FF), 6);   // red
  EXPECT_EQ(RtfColorIndex(0xFFFFFF), 8);   // white
  EXPECT_EQ(RtfColorIndex(0xC0C0C0), 16);  // silver
  EXPECT_EQ(RtfColorIndex(0xF0FBFF), 0);   // cream
}

class FailingFiles : public FileOps {
 public:
  explicit FailingFiles(bool discFull) : discFull_(discFull) {}
  int Write(int fd, const char* data, std::size_t size, std::size_t& done) override {
    if (discFull_) return FileOps::Write(fd, data, size, done);
    done = 0;
    return EIO;
  }
  std::optional<std::uintmax_t> FreeSpace(const fs::path&) override {
    return discFull_ ? std::optional<std::uintmax_t>(100) : std::nullopt;
  }

 private:
  bool discFull_;
};

TEST(ReportExport, AFailedSaveLeavesNoPartFileAndKeepsTheOldOne) {
  TReportContent report;
  test::BuildFixtureReport(report);
  for (bool discFull : {false, true}) {
    SCOPED_TRACE(discFull ? "disc full" : "write error");
    test::TempDir dir;
    const fs::path target = dir / "Smith [Cur].rtf";
    test::WriteBytes(target, "old report");
    {
      FailingFiles failing(discFull);
      ScopedFileOps installed(failing);
      EXPECT_EQ(ExportReport(report, 0, target, test::FixtureExportSettings()).WriteResult(),
                discFull ? 2 : 1);
    }
    EXPECT_EQ(test::ReadBytes(target), "old report");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }
  test::TempDir dir;
  EXPECT_EQ(ExportReport(report, 0, dir / "missing" / "a.rpt", test::FixtureExportSettings())
                .WriteResult(),
            1);
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
}  // namespace tw
