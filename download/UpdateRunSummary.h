#pragma once
// What one update of a download list and its data files did over its
// days, gathered from the updaters of the Companies and Portfolio files
// day by day and told once when the run ends: to the user in one message,
// or for an unattended run as one line. A file left alone on every day is
// named once, with why.
#include <string>
#include <vector>

#include "companies/PricesNotKept.h"
#include "download/ListServices.h"

namespace tw {

class TUpdateRunSummary {
 public:
  // A new run: nothing gathered.
  void Clear() { *this = TUpdateRunSummary(); }

  // A day's prices were read into the list, which is now at date, once
  // the updaters of its files were told (Companies, Portfolios).
  void DayRead(const std::string& date);
  // A day's price file the server does not have.
  void DaySkipped(const std::string& file);
  // Another run had moved the list on to this later date, which it kept.
  void ListKept(const std::string& date) { listKept_ = date; }
  // Lines of a day's price file that gave no price, in words.
  void LinesLeftOut(const std::string& text) { linesLeftOut_.push_back(text); }
  void Companies(const TFilesOutcome& outcome) { Add(companies_, outcome); }
  void Portfolios(const TFilesOutcome& outcome) { Add(portfolios_, outcome); }
  // The run stopped for this reason; told: the user has been told already.
  void Stopped(const std::string& why, bool told);
  void Cancelled() { cancelled_ = true; }

  int DaysRead() const { return daysRead_; }
  // Some Companies or Portfolio file took prices, on a day the list took
  // or on the day the run stopped at (whose Companies files are written
  // before its Portfolio files).
  bool FilesChanged() const { return companies_.Most > 0 || portfolios_.Most > 0; }
  const std::vector<std::string>& DaysSkipped() const { return daysSkipped_; }
  // A day was read or skipped, the list kept another run's date, or the
  // run stopped with a reason not told.
  bool HasNews() const;
  bool StoppedUntold() const { return !stopped_.empty() && !stoppedTold_; }
  // Something was left out: a day, a file, a line or a price of a file,
  // some decimals of a price, or the rest of the run.
  bool LeftSomethingOut() const;

  // One line each for a message.
  std::vector<std::string> Lines() const;
  std::string Text() const;     // the lines parted by CR
  std::string OneLine() const;  // the lines parted by "; "

 private:
  // The files of one kind updated on each day.
  struct TKindCounts {
    std::string Kind;
    int Days = 0;
    int Least = 0;
    int Most = 0;

    std::string Line() const;
  };

  void Add(TKindCounts& kind, const TFilesOutcome& outcome);
  // The files updated each day, or that the prices matched no file.
  std::vector<std::string> FilesLines() const;

  int daysRead_ = 0;
  std::string firstDate_, lastDate_;
  std::vector<std::string> daysSkipped_;
  TKindCounts companies_{"Companies"};
  TKindCounts portfolios_{"Portfolio"};
  // The files of either kind updated on the day being read.
  int updatedThisDay_ = 0;
  // The days whose prices no file took.
  std::vector<std::string> daysMatchingNothing_;
  TPricesNotKept pricesNotKept_;
  std::vector<std::string> filesSkipped_;  // "name (why)", each once
  std::vector<std::string> linesLeftOut_;
  std::string listKept_;
  std::string stopped_;
  bool stoppedTold_ = false;
  bool cancelled_ = false;
};

}  // namespace tw
