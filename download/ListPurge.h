#pragma once
// The purge of a download list: the entries whose codes a file of names
// (or of codes and prices) no longer holds go, with their prices; with
// "All files", those that any file of the layout in the folder lacks.
//
// The files are read first. Then the user is asked, with how many entries
// would go, before the purge's progress display opens, so that nothing
// covers the question; the list as it was becomes its backup (one for the
// whole purge), and the message after says how many went, where the
// backup is and how to put it back. A file that cannot be read, holds no
// entry or has lines that could not be read (a names file cut short among
// them) cannot show which entries are old: it drops nothing. With nobody
// there to ask, a purge of every entry or most of them is not done.
#include <string>
#include <vector>

#include "download/EnterMasterModel.h"
#include "download/MasterListReader.h"

namespace tw {

// Reads the file the answer names (a code/name file in NameFileMode, else
// a price file) into reader. Why it gives no entry of the list, in words,
// when it cannot be read or holds none; empty when it gives one at least.
std::string ReadListFile(TEnterMasterModel& list, const TNameDialogAnswer& file,
                         TMasterListReader& reader);

// What a purge would drop, read before anything changes.
struct TPurgePlan {
  // The entries that would go, of the list's Held.
  int Doomed = 0;
  int Held = 0;
  // Their codes, each once, in the comparator's order.
  std::vector<std::string> Codes;
  // "the file ... does not hold them", as the messages say it.
  std::string Lacking;
  // The file's name, or the files' pattern, as the progress display shows it.
  std::string Shown;
  // Why files read could not show which entries are old, in words; empty
  // when every one could.
  std::string Why;
  // Some file could show it.
  bool Read = false;
};

class TListPurge {
 public:
  // No question before the purge told the user how many would go.
  static constexpr int kNotTold = -1;

  TListPurge(TEnterMasterModel& list, TRunContext& run) : list_(list), run_(run) {}

  // Purges against the file the answer names, or every file of the
  // layout in its folder with AllFiles; caption is the progress
  // display's. told: the count a question that started the purge gave
  // already, which is then not asked again (unless most entries would go,
  // or the count is not the one told). Returns how many went.
  int Purge(const TNameDialogAnswer& files, const std::string& caption, int told = kNotTold);
  // What that purge would drop; nothing is told or changed.
  TPurgePlan Plan(const TNameDialogAnswer& files, TListProgress* progress = nullptr);

 private:
  // Adds one file's verdict to the plan: the entries it lacks are marked.
  void PlanFile(const TNameDialogAnswer& file, const std::vector<TDownloadRec>& entries,
                std::vector<bool>& lacked, TPurgePlan& plan);
  bool MayPurge(const TPurgePlan& plan, int told);
  int Delete(const TPurgePlan& plan, const std::string& caption);
  void TellPurged(const TPurgePlan& plan, int deleted);
  bool Attended() const;

  TEnterMasterModel& list_;
  TRunContext& run_;
};

}  // namespace tw
