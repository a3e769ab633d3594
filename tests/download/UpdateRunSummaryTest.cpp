// The one line an unattended run ends with: what each day's updates of
// the files stored, and the days whose prices no file took.
#include <gtest/gtest.h>

#include "download/UpdateRunSummary.h"

namespace tw {
namespace {

// The Companies and Portfolio files a day's updates stored prices in.
struct TDay {
  const char* date;
  int companies;
  int portfolios;
};

TFilesOutcome Updated(int files) {
  TFilesOutcome outcome;
  outcome.Updated = files;
  return outcome;
}

TEST(UpdateRunSummaryTest, ADayWhosePricesNoFileTookIsNamedNotCountedUpdated) {
  const struct {
    std::vector<TDay> days;
    std::string line;
  } cases[] = {
      {{{"17Dec26", 1, 1}},
       "Days read: 1, 17Dec26; Companies files updated: 1; Portfolio files updated: 1"},
      {{{"17Dec26", 0, 0}, {"18Dec26", 0, 0}},
       "Days read: 2, 17Dec26 to 18Dec26; No file was updated: the prices of 17Dec26, 18Dec26 "
       "matched no security of any Companies or Portfolio file"},
      {{{"17Dec26", 1, 0}, {"18Dec26", 0, 0}, {"19Dec26", 0, 1}},
       "Days read: 3, 17Dec26 to 19Dec26; Companies files updated: 0 to 1 a day; Portfolio files "
       "updated: 0 to 1 a day; The prices of 18Dec26 matched no security of any Companies or "
       "Portfolio file"},
  };
  for (const auto& c : cases) {
    TUpdateRunSummary summary;
    for (const TDay& day : c.days) {
      summary.Companies(Updated(day.companies));
      summary.Portfolios(Updated(day.portfolios));
      summary.DayRead(day.date);
    }
    EXPECT_EQ(summary.OneLine(), c.line);
  }
}

// A message shows a line left out on a line of its own, indented; the one
// line quotes it after one blank.
TEST(UpdateRunSummaryTest, TheOneLineQuotesALineLeftOutAfterOneBlank) {
  TUpdateRunSummary summary;
  summary.LinesLeftOut(
      "1 line of 17122026.csv could not be read as a code and prices and has "
      "been left out. It reads:\r      BRKH,660GRST");
  summary.Companies(Updated(1));
  summary.Portfolios(Updated(1));
  summary.DayRead("17Dec26");
  EXPECT_NE(summary.Text().find("It reads:\r      BRKH,660GRST\r"), std::string::npos);
  EXPECT_EQ(summary.OneLine(),
            "Days read: 1, 17Dec26; 1 line of 17122026.csv could not be read as a code and prices "
            "and has been left out. It reads: BRKH,660GRST; Companies files updated: 1; Portfolio "
            "files updated: 1");
}

}  // namespace
}  // namespace tw
