#pragma once
// The names and choices of saving the active report or chart to a file:
// the file name proposed for each kind of window, the save dialog's title,
// filters and default extension, and the export mode a chosen name gives.
#include <string>
#include <string_view>

namespace tw {

// What the proposed names are made of. Texts are the model's (cp1252).
struct TReportNameSources {
  std::string Portfolio;  // current file names; "-" when none is loaded
  std::string Companies;
  std::string Bank;
  std::string SecurityCode;   // the current security; its name stands in
  std::string SecurityName;   // when it has no code
  std::string ChartNameCode;  // the active chart's name code
};

// The proposed file name (without extension) for the active window's tag:
// e.g. Portfolio + " [Trans]" for the transactions report (123), the name
// code for a chart window, "*" for any other window. Not yet cleaned.
std::string ReportCaptionSuffix(int tag, const TReportNameSources& sources);

// A proposed name made safe to offer in the folder shown: path separators
// and control characters become "_", and a name of dots only becomes
// underscores, so the proposal never leads out of the folder.
std::string CleanProposedFileName(std::string_view name);

// 1 tab-separated for ".tsv", 2 comma-separated for ".csv", in any case;
// 0 (the format follows the extension) for anything else.
int ReportExportMode(std::string_view path);

// The save dialog of a report or chart.
struct TReportSaveDialog {
  std::string Title;
  std::string Filter;  // pairs of text and pattern separated by "|"
  std::string DefaultExtension;
};

// defaultExtension without the dot; empty gives "gif" for a chart and
// "rtf" for a report. A report's filter lists HTML first when the default
// extension is "htm", else rich text first.
TReportSaveDialog ReportSaveDialog(bool chart, std::string_view defaultExtension);

}  // namespace tw
