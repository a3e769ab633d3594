/*
 * Checks the plain functions that turn a report's tag and the current names into a proposed file
 * name, make that name fit for a file, and derive the export mode and the save dialog from an
 * extension. They are tested without windows or files: the names come from one TReportNameSources,
 * and each table pairs an input with its exact result.
 */
#include <gmock/gmock.h>

#include "services/ReportFileNames.h"

namespace tw {
namespace {

// Each field has a text of its own, so an expected name also shows which field it came from: tag
// 321 must give Lloyds, not Smith.
TReportNameSources Smith() {
  TReportNameSources s;
  s.Portfolio = "Smith";
  s.Companies = "Comp1";
  s.Bank = "Lloyds";
  s.SecurityCode = "BARC";
  s.SecurityName = "Barclays";
  s.ChartNameCode = "VOD";
  return s;
}

TEST(ReportFileNames, EveryTagProposesItsDefaultName) {
  // A star means that the tag has no name to propose. Tags 1100 and 1127 lie just outside the two
  // ends of the chart range, and 125 is a gap between report tags.
  const struct {
    int tag;
    const char* name;
  } cases[] = {
      {121, "Smith [Cur]"},
      {122, "Smith [Hist]"},
      {123, "Smith [Trans]"},
      {124, "Smith [Divis]"},
      {126, "Smith [Securities]"},
      {127, "Smith [Types]"},
      {128, "Smith [Bus Sectors]"},
      {129, "Smith [Geo Sectors]"},
      {130, "Smith [Assoc Files]"},
      {132, "Smith [CGT Hist]"},
      {133, "BARC [CGT]"},
      {134, "BARC [CGN19]"},
      {221, "BARC [Prices]"},
      {222, "Comp1 [Names]"},
      {223, "Comp1 [Perf]"},
      {224, "BARC [Results]"},
      {321, "Lloyds [Trans]"},
      {322, "Lloyds [Cat]"},
      {1101, "VOD"},
      {1126, "VOD"},  // the first and last chart
      {1100, "*"},
      {1127, "*"},
      {0, "*"},
      {101, "*"},
      {125, "*"},
      {2101, "*"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportCaptionSuffix(c.tag, Smith()), c.name) << c.tag;
}

TEST(ReportFileNames, ASecurityWithoutACodeIsNamedByItsName) {
  TReportNameSources s = Smith();
  // The name steps in only for an empty code; with the code left in place the same tag gives "BARC
  // [Prices]".
  s.SecurityCode.clear();
  EXPECT_EQ(ReportCaptionSuffix(221, s), "Barclays [Prices]");
}

TEST(ReportFileNames, ProposedNamesNeverLeaveTheFolder) {
  // Each slash, backslash or control character becomes one underscore, so the tab, carriage return
  // and line feed of one case give three. Dots are replaced only where they are the whole name; in
  // "..\..\x" they stay, as without separators they no longer lead to another folder.
  const struct {
    const char* given;
    const char* proposed;
  } cases[] = {
      {"A/B [Prices]", "A_B [Prices]"},
      {"..\\..\\x [Prices]", ".._.._x [Prices]"},
      {"/etc/passwd", "_etc_passwd"},
      {"Tab\there\r\n", "Tab_here__"},
      {"Del\x7f", "Del_"},
      {"..", "__"},
      {".", "_"},
      {"Smith [Trans]", "Smith [Trans]"},
      {"Caf\xe9 & Co.", "Caf\xe9 & Co."},  // cp1252 letters stay
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanProposedFileName(c.given), c.proposed) << c.given;
}

TEST(ReportFileNames, TheExtensionInAnyCaseGivesTheExportMode) {
  // Mode 1 is tab separated, 2 comma separated and 0 everything else. Only the end of the last
  // path part counts, so "/m.csv/a" and "a.csv.txt" both give 0.
  const struct {
    const char* path;
    int mode;
  } cases[] = {
      {"/m/Smith [Trans].tsv", 1},
      {"/m/a.TSV", 1},
      {"/m/a.csv", 2},
      {"/m/a.CSV", 2},
      {"/m/a.Csv", 2},
      {"/m/a.rtf", 0},
      {"/m/a.htm", 0},
      {"/m/a.rpt", 0},
      {"/m/a", 0},
      {"/m.csv/a", 0},
      {"/m/a.csv.txt", 0},
      {"/m/a.tsvx", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportExportMode(c.path), c.mode) << c.path;
}

TEST(ReportFileNames, TheSaveDialogOfAReportListsItsDefaultFormatFirst) {
  const std::string rest =
      "Plain text file  (*.rpt)|*.rpt|Tab separated file  (*.tsv)|*.tsv|"
      "Comma separated file  (*.csv)|*.csv|Any file  (*.*)|*.*";
  const std::string rtf = "Rich text file  (*.rtf)|*.rtf|";
  const std::string htm = "Hypertext file  (*.htm)|*.htm|";
  // Only htm changes the order, by moving ahead of rtf; csv becomes the default extension but
  // keeps its place in the list.
  const struct {
    const char* extension;
    const char* defaultExtension;
    std::string filter;
  } cases[] = {
      {"", "rtf", rtf + htm + rest},
      {"rtf", "rtf", rtf + htm + rest},
      {"htm", "htm", htm + rtf + rest},
      {"csv", "csv", rtf + htm + rest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    const TReportSaveDialog dialog = ReportSaveDialog(false, c.extension);
    EXPECT_EQ(dialog.Title, "Save (print) report to file");
    EXPECT_EQ(dialog.DefaultExtension, c.defaultExtension);
    EXPECT_EQ(dialog.Filter, c.filter);
  }
}

TEST(ReportFileNames, TheSaveDialogOfAChartOffersPictures) {
  // With no extension given a chart defaults to gif, although JPEG heads the filter.
  const TReportSaveDialog gif = ReportSaveDialog(true, "");
  EXPECT_EQ(gif.Title, "Save (print) chart to file");
  EXPECT_EQ(gif.DefaultExtension, "gif");
  EXPECT_EQ(gif.Filter,
            "JPEG file  (*.jpg)|*.jpg|Graphics Interchange Format file  (*.gif)|*.gif|"
            "Portable Network Graphics file  (*.png)|*.png|Bitmap file  (*.bmp)|*.bmp|"
            "Any file  (*.*)|*.*");
  EXPECT_EQ(ReportSaveDialog(true, "png").DefaultExtension, "png");
}

}  // namespace
}  // namespace tw
