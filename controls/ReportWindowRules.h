#pragma once
// What every report window shares that needs no window: its constants,
// its caption, the presentation options it copies into its report, and the
// date and identifier lines stamped on a printed or saved report. The
// file kind (1 Portfolio, 2 Companies, 3 Bank) decides whose file names
// the caption and the identifier; nothing else differs between kinds.
#include <string>

#include "controls/ReportContent.h"

namespace tw {

// The general help context of the reports, also given when Specify is off.
inline constexpr int kReportsHelpContext = 4600;
// No report window is narrower or lower than this, in pixels.
inline constexpr int kReportWindowFloor = 100;

struct TReportWindowSpec {
  int Kind = 1;
  int Tag = 0;
  std::string FormName;  // the window's class name ("TBankCategoriesReport")
  std::string Title;     // the report's title
  int HelpContext = 0;
  // The help context of the Specify dialog; 0 when the report has none,
  // and Specify stays disabled while it is active.
  int SpecifyHelp = 0;
  // The popup offers "Specify report" before "Save report to file" rather
  // than after it.
  bool SpecifyBeforeSave = false;
};

// The title, ": " and the kind's current file name with its marks, as
// WindowCaption gives it (screen text, UTF-8).
std::string ReportWindowCaption(const TReportWindowSpec& spec);
// The kind's current file name, ": " and its description; the ": " stays
// when the description is empty.
std::string ReportIdentifier(int kind);
// The report's look from the presentation options: body font, title
// colour, size and underline, heading colour, thousands commas.
void ApplyReportOptions(TReportContent& content);
// The header lines of printing and saving as the report layout options
// ask, with the kind's identifier.
void StampForOutput(TReportContent& content, int kind);

}  // namespace tw
