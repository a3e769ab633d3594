#pragma once
// What the report files take from outside the report itself: the date and
// time they are written, the screen and printer measures that size the
// rich-text tab stops and rule runs, and the page margins.
#include <string>

#include "controls/ReportRichCell.h"
#include "settings/OptPresentation.h"

namespace tw {

struct TCreationTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
};

struct TReportExportSettings {
  std::string todayText;  // seven-character date text of the date line
  TCreationTime created;  // the rich-text file's creation stamp
  // Pixels of one character on the screen at the current zoom: the
  // rich-text tab stops follow what the user sees.
  int screenCharWidth = 7;
  TRuleCharWidths ruleChars;
  TOptReportMargins margins;  // the page margins are used
};

}  // namespace tw
