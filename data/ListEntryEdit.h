#pragma once
// What the user made of a download-list entry in a window (the entry
// dialog, a value typed in the grid), to be written onto the entry as the
// list holds it by then: another run of the program may have written the
// list meanwhile (taken a new day, renamed the entry). Only the fields the
// user changed are written, so whatever another run wrote to the others
// stays. A field the user changed that the list changed too, to another
// value, clashes; so does every value the user changed once the list's
// date has moved on, as the values were typed for the day shown. A clash
// is never settled without the user: the caller asks and writes again with
// the edit rebased on the entry as it now is.
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "data/DownloadListRecord.h"

namespace tw {

// The fields of an entry that the user may change.
enum class TListEntryField { Code, Name, Price, Open, High, Low, Volume };

// The entry's member that holds a value field; nullptr for the code and
// the name.
double TDownloadRec::*ListEntryValue(TListEntryField field);

struct TListEntryEdit {
  TDownloadRec Shown;     // the entry as the user saw it
  std::string ShownDate;  // the list's date then
  TDownloadRec Typed;     // what the user made of it
};

struct TListEntryMerge {
  // The entry as the list holds it, with every field the user changed.
  TDownloadRec Merged;
  // The fields the user changed that the list changed too, in field order.
  std::vector<TListEntryField> Clashes;
};

// The edit written over now, the entry as the list holds it under nowDate.
TListEntryMerge MergeListEntryEdit(const TListEntryEdit& edit, const TDownloadRec& now,
                                   std::string_view nowDate);

// The edit made afresh over now: it shows now, and its clashes take what the
// user typed (keepTyped) or the list's values; the user's other changes
// stay, and so does everything else now holds.
TListEntryEdit RebaseListEntryEdit(const TListEntryEdit& edit, const TDownloadRec& now,
                                   std::string_view nowDate, bool keepTyped);

// How a write of an edit went (TDownloadList::WriteEdit).
struct TListEntryWrite {
  enum class Result {
    Stored,   // the merged entry is on disc
    Clashed,  // nothing written: the user must settle Clashes
    Gone,     // nothing written: no entry has the code the user saw
    Failed,   // nothing written: Status says why
  };
  Result Outcome = Result::Failed;
  int Record = -1;                       // where the entry is (Stored, Clashed)
  TDownloadRec Now;                      // the entry as the list holds it (Clashed)
  std::string NowDate;                   // the list's date (Clashed)
  std::vector<TListEntryField> Clashes;  // (Clashed)
  TStatus Status;                        // (Failed)
};

}  // namespace tw
