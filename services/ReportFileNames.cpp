/*
 * Turns the tag of the active window and the current names into everything a save needs: a
 * proposed name, dialog texts, and an export mode read back from the path that was chosen. The
 * functions keep no state between calls; the caller carries the result of one to the next. A name
 * from the suffix lookup must go through the cleaning step before it is offered, because the names
 * it is built from can hold separators.
 */
#include "services/ReportFileNames.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "base/WindowTags.h"

namespace tw {

namespace {

enum class TNameSource { Portfolio, Companies, Bank, Security };

struct TDefaultName {
  int tag;
  TNameSource source;
  std::string_view suffix;
};

// The performance report (223) can be named after the Companies file or the
// security; this edition has no such report, so the Companies file names it.
constexpr TDefaultName kDefaultNames[] = {
    {121, TNameSource::Portfolio, " [Cur]"},
    {122, TNameSource::Portfolio, " [Hist]"},
    {123, TNameSource::Portfolio, " [Trans]"},
    {124, TNameSource::Portfolio, " [Divis]"},
    {126, TNameSource::Portfolio, " [Securities]"},
    {127, TNameSource::Portfolio, " [Types]"},
    {128, TNameSource::Portfolio, " [Bus Sectors]"},
    {129, TNameSource::Portfolio, " [Geo Sectors]"},
    {130, TNameSource::Portfolio, " [Assoc Files]"},
    {132, TNameSource::Portfolio, " [CGT Hist]"},
    {133, TNameSource::Security, " [CGT]"},
    {134, TNameSource::Security, " [CGN19]"},
    {221, TNameSource::Security, " [Prices]"},
    {222, TNameSource::Companies, " [Names]"},
    {223, TNameSource::Companies, " [Perf]"},
    {224, TNameSource::Security, " [Results]"},
    {321, TNameSource::Bank, " [Trans]"},
    {322, TNameSource::Bank, " [Cat]"},
};

// Returns a reference into s, so s must outlive the use of the result. Security leaves the switch
// to reach the last return, which picks the code and falls back on the name only when the code is
// empty.
const std::string& NameOf(TNameSource source, const TReportNameSources& s) {
  switch (source) {
    case TNameSource::Portfolio:
      return s.Portfolio;
    case TNameSource::Companies:
      return s.Companies;
    case TNameSource::Bank:
      return s.Bank;
    case TNameSource::Security:
      break;
  }
  return s.SecurityCode.empty() ? s.SecurityName : s.SecurityCode;
}

// The parameter is unsigned so that accented cp1252 letters, negative in a signed char, do not
// count as below 0x20.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string ReportCaptionSuffix(int tag, const TReportNameSources& sources) {
  if (IsChartTag(tag)) return sources.ChartNameCode;
  // The first row with the tag wins. Tag 123 with the Portfolio "Smith" gives "Smith [Trans]".
  for (const TDefaultName& row : kDefaultNames)
    if (row.tag == tag) return NameOf(row.source, sources) + std::string(row.suffix);
  return "*";
}

std::string CleanProposedFileName(std::string_view name) {
  std::string clean(name);
  for (char& c : clean)
    if (c == '/' || c == '\\' || IsControl(static_cast<unsigned char>(c))) c = '_';
  // ".." becomes "__", while "a.b" keeps its dot. An empty name stays empty.
  if (!clean.empty() && std::all_of(clean.begin(), clean.end(), [](char c) { return c == '.'; }))
    std::fill(clean.begin(), clean.end(), '_');
  return clean;
}

int ReportExportMode(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of("/\\");
  // A dot counts only after the last separator of either kind: in "a.csv/report" the dot is at 1
  // and the slash at 5, so the name has no extension and the mode is 0.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return 0;
  // The dot stays in the extension. "DATA.CSV" gives 2, but "a.csv.txt" gives 0, since only the
  // last dot is used.
  std::string extension(path.substr(dot));
  for (char& c : extension) c = LowerChar(c);
  if (extension == ".tsv") return 1;
  if (extension == ".csv") return 2;
  return 0;
}

TReportSaveDialog ReportSaveDialog(bool chart, std::string_view defaultExtension) {
  TReportSaveDialog dialog;
  if (chart) {
    dialog.Title = "Save (print) chart to file";
    dialog.Filter =
        "JPEG file  (*.jpg)|*.jpg|Graphics Interchange Format file  (*.gif)|*.gif|"
        "Portable Network Graphics file  (*.png)|*.png|Bitmap file  (*.bmp)|*.bmp|"
        "Any file  (*.*)|*.*";
    // Unlike a report's filter, the chart filter keeps its order whatever the extension: JPEG is
    // listed first even when the default is "gif".
    dialog.DefaultExtension = defaultExtension.empty() ? "gif" : std::string(defaultExtension);
    return dialog;
  }
  dialog.Title = "Save (print) report to file";
  dialog.DefaultExtension = defaultExtension.empty() ? "rtf" : std::string(defaultExtension);
  constexpr std::string_view kHtml = "Hypertext file  (*.htm)|*.htm|";
  constexpr std::string_view kRtf = "Rich text file  (*.rtf)|*.rtf|";
  // The match is exact, so "HTM" or ".htm" leaves rich text first.
  dialog.Filter = dialog.DefaultExtension == "htm" ? std::string(kHtml) + std::string(kRtf)
                                                   : std::string(kRtf) + std::string(kHtml);
  dialog.Filter +=
      "Plain text file  (*.rpt)|*.rpt|Tab separated file  (*.tsv)|*.tsv|"
      "Comma separated file  (*.csv)|*.csv|Any file  (*.*)|*.*";
  return dialog;
}

}  // namespace tw
