// A download list's entries as a window changes them: what the user made
// of an entry goes onto the entry as the list holds it when it is written,
// wherever another run of the program has moved it meanwhile.
#include "base/TextCompare.h"
#include "data/DownloadList.h"

namespace tw {

int TDownloadList::EntryWithCode(int n, std::string_view code) const {
  if (InList(n) && SameText(Peek(n).Code, code)) return n;
  for (int k = 1; k <= lastRecord_; ++k)
    if (SameText(Peek(k).Code, code)) return k;
  return -1;
}

TListEntryWrite TDownloadList::WriteEdit(int n, const TListEntryEdit& edit) {
  using Result = TListEntryWrite::Result;
  TListEntryWrite written;
  written.Status = OpenList();
  if (!written.Status.ok()) return written;
  written.Status = Locked([&] {
    written.Record = EntryWithCode(n, edit.Shown.Code);
    if (written.Record < 0) {
      written.Outcome = Result::Gone;
      return TStatus::Ok();
    }
    TDownloadRecordBytes header;
    TDownloadRecordBytes entry;
    if (TStatus status = file_.Read(0, header); !status.ok()) return status;
    if (TStatus status = file_.Read(written.Record, entry); !status.ok()) return status;
    written.Now = DecodeDownloadRecord(entry);
    written.NowDate = DateOf(DecodeDownloadRecord(header));
    const TListEntryMerge merge = MergeListEntryEdit(edit, written.Now, written.NowDate);
    if (!merge.Clashes.empty()) {
      written.Outcome = Result::Clashed;
      written.Clashes = merge.Clashes;
      return TStatus::Ok();
    }
    written.Outcome = Result::Stored;
    return file_.Write(written.Record, EncodeDownloadRecord(merge.Merged));
  });
  if (!written.Status.ok()) written.Outcome = Result::Failed;
  return written;
}

}  // namespace tw
