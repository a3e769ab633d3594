#include "download/UpdateRunSummary.h"

#include <algorithm>

#include "base/TextHelpers.h"

namespace tw {

void TUpdateRunSummary::DayRead(const std::string& date) {
  ++daysRead_;
  if (firstDate_.empty()) firstDate_ = date;
  lastDate_ = date;
}

void TUpdateRunSummary::DaySkipped(const std::string& file) { daysSkipped_.push_back(file); }

void TUpdateRunSummary::Stopped(const std::string& why, bool told) {
  stopped_ = why;
  stoppedTold_ = told;
}

void TUpdateRunSummary::Add(TKindCounts& kind, const TFilesOutcome& outcome) {
  if (outcome.Ran) {
    kind.Least = kind.Days == 0 ? outcome.Updated : std::min(kind.Least, outcome.Updated);
    kind.Most = std::max(kind.Most, outcome.Updated);
    ++kind.Days;
  }
  pricesNotKept_.Add(outcome.NotKept);
  for (const std::string& file : outcome.Skipped)
    if (std::find(filesSkipped_.begin(), filesSkipped_.end(), file) == filesSkipped_.end())
      filesSkipped_.push_back(file);
  cancelled_ = cancelled_ || outcome.Cancelled;
}

// A run over several days tells how many files each day took.
std::string TUpdateRunSummary::TKindCounts::Line() const {
  const std::string head = Kind + " files updated: ";
  if (Least != Most) return head + std::to_string(Least) + " to " + std::to_string(Most) + " a day";
  return head + std::to_string(Most) + (Days > 1 ? " each day" : "");
}

bool TUpdateRunSummary::HasNews() const {
  return daysRead_ > 0 || !daysSkipped_.empty() || !listKept_.empty() || StoppedUntold();
}

bool TUpdateRunSummary::LeftSomethingOut() const {
  return !daysSkipped_.empty() || !filesSkipped_.empty() || !linesLeftOut_.empty() ||
         pricesNotKept_.TooLarge > 0 || pricesNotKept_.Rounded > 0 || !stopped_.empty() ||
         cancelled_;
}

std::vector<std::string> TUpdateRunSummary::Lines() const {
  std::vector<std::string> lines;
  std::string days = "Days read: " + std::to_string(daysRead_);
  if (daysRead_ > 0) days += ", " + firstDate_;
  if (daysRead_ > 1) days += " to " + lastDate_;
  lines.push_back(days);
  if (!daysSkipped_.empty())
    lines.push_back("Days the server does not have, skipped: " + JoinNames(daysSkipped_));
  lines.insert(lines.end(), linesLeftOut_.begin(), linesLeftOut_.end());
  if (companies_.Days > 0) lines.push_back(companies_.Line());
  if (portfolios_.Days > 0) lines.push_back(portfolios_.Line());
  for (const std::string& line : PricesNotKeptLines(pricesNotKept_)) lines.push_back(line);
  if (!filesSkipped_.empty()) lines.push_back("Files left unchanged: " + JoinNames(filesSkipped_));
  if (!listKept_.empty())
    lines.push_back("The download list kept its later date " + listKept_ +
                    ", which another run gave it");
  if (!stopped_.empty())
    lines.push_back("The update stopped: " + stopped_);
  else if (cancelled_)
    lines.push_back("The update was cancelled.");
  return lines;
}

std::string TUpdateRunSummary::Text() const { return JoinWith(Lines(), "\r"); }

std::string TUpdateRunSummary::OneLine() const { return OneLineText(JoinWith(Lines(), "; ")); }

}  // namespace tw
