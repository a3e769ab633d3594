#pragma once
// The download-list commands that bring prices and names into the list:
// "Load prices" and "Load names" fetch a source's files, "Update list"
// reads downloaded price files into the list, "Purge list" drops the
// entries a file no longer holds, and "View download log" shows the last
// download's log. ReadPriceFile is shared with the updates of the data
// files (ListUpdates.h); the purge itself is ListPurge.h's.
#include <string>
#include <utility>
#include <vector>

#include "download/EnterMasterModel.h"

namespace tw {

// What a price file older than the list does to it.
enum class TEarlierFile {
  Ask,   // "Earlier Date": Yes moves the date back, No keeps it, Cancel reads nothing
  Skip,  // read nothing, and count it skipped
};

// How the reading of one price file ended.
struct TPriceRead {
  enum class Result { Read, Empty, Unreadable, Undated, Cancelled, Skipped, Overtaken };
  TPriceRead(Result outcome = Result::Read, std::string why = {})
      : Outcome(outcome), Why(std::move(why)) {}
  Result Outcome;
  // For Empty, Unreadable, Undated and Overtaken (another run gave the list
  // another day while the file went into it, and the list keeps that day):
  // the file and the reason, in words.
  std::string Why;
  // The lines of a file read that gave no price, in words; empty when none.
  std::string LeftOut;
  bool Ok() const { return Outcome == Result::Read; }
};

// A day's prices read for the list to take later (TDownloadList::TakeDay):
// the date the list then has, and every entry with the day's values.
struct TPriceDay {
  std::string Date;
  std::vector<TDownloadRec> Entries;
};

class TListLoading {
 public:
  static constexpr const char* kLogName = "download.log";

  // The run context is the command's; a failed download requests its
  // stop, and the commands stop at it.
  TListLoading(TEnterMasterModel& list, TRunContext& run) : list_(list), run_(run) {}

  // Before an update (unless nobody is there): offers to sort a list that
  // is not in code order.
  void OfferSortByCode();
  // The price-file name of the list's date, without extension.
  std::string ExpectedFileName();
  // Reads one price file into the list. A later date becomes the list's
  // date (first, when ClearOnNewDate, every entry has no values that day,
  // kNoListValue, until a line of the file gives it some); codes the list
  // lacks are ignored, and a price that is no number ("n/a", "-", a blank)
  // is stored as kNoListValue, no value that day. A line whose close is
  // none, or whose value runs on into other characters, is told, and its
  // entry holds kNoListValue in every value for the day (unless it holds
  // the day's price already, from a file of the same date read before). A
  // file that yields no price (every value 0 or none: empty, an error page,
  // another layout), or cannot be read, changes nothing; so does one
  // without a date read into a list that has none.
  // The progress display, when given, counts the lines.
  TPriceRead ReadPriceFile(const std::string& path, TEarlierFile earlier,
                           TListProgress* progress = nullptr);
  // The same read into day, leaving the list as it is: the file's date is
  // compared with since (NoListDate takes any date) in place of the
  // list's.
  TPriceRead ReadPriceDay(const std::string& path, const std::string& since, TEarlierFile earlier,
                          TPriceDay& day, TListProgress* progress = nullptr);
  // Why the file of names (or of codes and prices) gives no entry of the
  // list, in words; empty when it gives one at least.
  std::string NamesMissing(const TNameDialogAnswer& file);

  // The commands. Load prices and Load names act for internet sources
  // only; each returns how its download ended.
  TDownloadOutcome LoadPrices();
  TDownloadOutcome LoadNames();
  void UpdateList();
  void PurgeList();
  void ViewDownloadLog();

 private:
  // ReadPriceFile against listDate; into held when given, else into the
  // list.
  TPriceRead Read(const std::string& path, const std::string& listDate, TEarlierFile earlier,
                  TListProgress* progress, TPriceDay* held);
  // Connection settings missing: offers to complete them; true then.
  bool ConnectionMissing();
  TDownloadOutcome Downloaded(const TDownloadOutcome& outcome);
  void UpdateFromAllFiles(const TNameDialogAnswer& answer, TListProgress& progress);
  // Stores the values of one line in the entry, by the source's data feed;
  // nothing for a line without a close.
  void StoreLine(TDownloadRec& entry, const std::string& line);

  TEnterMasterModel& list_;
  TRunContext& run_;
};

}  // namespace tw
