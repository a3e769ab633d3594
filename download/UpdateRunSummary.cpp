/*
 * Gathers what each day of an update run did and turns it into message lines. For one day the
 * outcomes of the Companies and Portfolio files have to arrive before DayRead, which closes the
 * day: it looks at the tally they built up and sets it back to zero. Text and OneLine both word
 * the result through Lines and differ only in how they join it.
 */
#include "download/UpdateRunSummary.h"

#include <algorithm>

#include "base/TextHelpers.h"

namespace tw {

void TUpdateRunSummary::DayRead(const std::string& date) {
  ++daysRead_;
  if (firstDate_.empty()) firstDate_ = date;
  lastDate_ = date;
  // A zero tally means that neither kind of file took a price on this day. Calling DayRead before
  // the outcomes are added would list the day here wrongly and carry its count into the next.
  if (updatedThisDay_ == 0) daysMatchingNothing_.push_back(date);
  updatedThisDay_ = 0;
}

void TUpdateRunSummary::DaySkipped(const std::string& file) { daysSkipped_.push_back(file); }

void TUpdateRunSummary::Stopped(const std::string& why, bool told) {
  stopped_ = why;
  stoppedTold_ = told;
}

void TUpdateRunSummary::Add(TKindCounts& kind, const TFilesOutcome& outcome) {
  if (outcome.Ran) {
    // The first day seeds Least, which would otherwise stay at its initial 0. Days of 3, 0 and 5
    // files give Least 3, 0, 0 and Most 3, 3, 5.
    kind.Least = kind.Days == 0 ? outcome.Updated : std::min(kind.Least, outcome.Updated);
    kind.Most = std::max(kind.Most, outcome.Updated);
    ++kind.Days;
    updatedThisDay_ += outcome.Updated;
  }
  // These are gathered even from an outcome that did not run, so what was left out before a stop
  // is still told.
  pricesNotKept_.Add(outcome.NotKept);
  // The reason is part of the text compared, so a file skipped for two different reasons is listed
  // twice.
  for (const std::string& file : outcome.Skipped)
    if (std::find(filesSkipped_.begin(), filesSkipped_.end(), file) == filesSkipped_.end())
      filesSkipped_.push_back(file);
  cancelled_ = cancelled_ || outcome.Cancelled;
}

// A run over several days tells how many files each day took.
std::string TUpdateRunSummary::TKindCounts::Line() const {
  const std::string head = Kind + " files updated: ";
  // Counts of 2 and 5 read "2 to 5 a day"; 4 and 4 read "4 each day"; a single day of 4 reads just
  // "4".
  if (Least != Most) return head + std::to_string(Least) + " to " + std::to_string(Most) + " a day";
  return head + std::to_string(Most) + (Days > 1 ? " each day" : "");
}

bool TUpdateRunSummary::HasNews() const {
  return daysRead_ > 0 || !daysSkipped_.empty() || !listKept_.empty() || StoppedUntold();
}

bool TUpdateRunSummary::LeftSomethingOut() const {
  return !daysSkipped_.empty() || !filesSkipped_.empty() || !linesLeftOut_.empty() ||
         !daysMatchingNothing_.empty() || pricesNotKept_.TooLarge > 0 ||
         pricesNotKept_.Rounded > 0 || !stopped_.empty() || cancelled_;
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
  for (const std::string& line : FilesLines()) lines.push_back(line);
  for (const std::string& line : PricesNotKeptLines(pricesNotKept_)) lines.push_back(line);
  if (!filesSkipped_.empty()) lines.push_back("Files left unchanged: " + JoinNames(filesSkipped_));
  if (!listKept_.empty())
    lines.push_back("The download list kept its later date " + listKept_ +
                    ", which another run gave it");
  // A stop reason takes precedence, so a run both stopped and cancelled tells only why it stopped.
  if (!stopped_.empty())
    lines.push_back("The update stopped: " + stopped_);
  else if (cancelled_)
    lines.push_back("The update was cancelled.");
  return lines;
}

// A day whose prices no file took is named, not counted as files updated.
std::vector<std::string> TUpdateRunSummary::FilesLines() const {
  const std::string matchedNothing = "prices of " + JoinNames(daysMatchingNothing_) +
                                     " matched no security of any Companies or Portfolio file";
  // DayRead adds at most one entry for each day it counts, so equal sizes mean that no day read
  // had a match. One sentence then replaces the count lines.
  if (!daysMatchingNothing_.empty() && static_cast<int>(daysMatchingNothing_.size()) == daysRead_)
    return {"No file was updated: the " + matchedNothing};
  std::vector<std::string> lines;
  if (companies_.Days > 0) lines.push_back(companies_.Line());
  if (portfolios_.Days > 0) lines.push_back(portfolios_.Line());
  if (!daysMatchingNothing_.empty()) lines.push_back("The " + matchedNothing);
  return lines;
}

std::string TUpdateRunSummary::Text() const { return JoinWith(Lines(), "\r"); }

// A line quoted on a line of its own, indented (a price file's line left
// out), follows its words after one blank.
std::string TUpdateRunSummary::OneLine() const {
  std::string text = JoinWith(Lines(), "; ");
  // Removes the blanks after each CR but leaves the CR itself to OneLineText. In "x:\r    abc" the
  // CR is at 2 and the text at 7, so four characters go from position 3. When only blanks follow,
  // the search finds nothing and the size of the text bounds the erase.
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
    const std::size_t indented = text.find_first_not_of(' ', at + 1);
    text.erase(at + 1, std::min(indented, text.size()) - at - 1);
  }
  return OneLineText(text);
}

}  // namespace tw
