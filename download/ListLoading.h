#pragma once
// The download-list commands that bring prices and names into the list:
// "Load prices" and "Load names" fetch a source's files, "Update list"
// reads downloaded price files into the list, "Purge list" drops the
// entries a file no longer holds, and "View download log" shows the last
// download's log. ReadPriceFile and PurgeAgainstFile are shared with the
// updates of the data files (ListUpdates.h).
#include <string>

#include "download/EnterMasterModel.h"

namespace tw {

// What a price file older than the list does to it.
enum class TEarlierFile {
  Ask,   // "Earlier Date": Yes moves the date back, No keeps it, Cancel reads nothing
  Skip,  // read nothing, and count it skipped
};

// How the reading of one price file ended.
struct TPriceRead {
  enum class Result { Read, Empty, Unreadable, Undated, Cancelled, Skipped };
  Result Outcome = Result::Read;
  // For Empty, Unreadable and Undated: the file and the reason, in words.
  std::string Why;
  bool Ok() const { return Outcome == Result::Read; }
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
  // date (clearing every price first when ClearOnNewDate); codes the list
  // lacks are ignored and an unreadable value is stored as 0. A file that
  // yields no price (every value 0: empty, an error page, another layout),
  // or cannot be read, changes nothing; so does one without a date read
  // into a list that has none.
  // The progress display, when given, counts the lines.
  TPriceRead ReadPriceFile(const std::string& path, TEarlierFile earlier,
                           TListProgress* progress = nullptr);
  // Drops every entry whose code the file does not hold; a file without
  // codes, or one that cannot be read, drops nothing and is reported.
  // Returns how many went.
  int PurgeAgainstFile(const TNameDialogAnswer& file);

  // The commands. Load prices and Load names act for internet sources
  // only; each returns how its download ended.
  TDownloadOutcome LoadPrices();
  TDownloadOutcome LoadNames();
  void UpdateList();
  void PurgeList();
  void ViewDownloadLog();

 private:
  // Connection settings missing: offers to complete them; true then.
  bool ConnectionMissing();
  TDownloadOutcome Downloaded(const TDownloadOutcome& outcome);
  void UpdateFromAllFiles(const TNameDialogAnswer& answer, TListProgress& progress);
  // Stores the values of one line in the entry, by the source's data feed.
  void StoreLine(TDownloadRec& entry, const std::string& line);

  TEnterMasterModel& list_;
  TRunContext& run_;
};

}  // namespace tw
