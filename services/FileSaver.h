#pragma once
// Saving the current file of a kind: the question whether to save a
// modified file, Save, Save As, and the safe save all of them end in.
// Every save acts on the current file's own path, wherever the file was
// opened from; a successful save makes its target the current path. The
// bound document gives the file's bytes; the saver alone writes them
// (base/SafeSave.h) and alone marks the file saved, only once the new file
// is in place. Questions and messages go through the UI port. Each of
// them starts by taking what is typed into the windows' cells, so that a
// price left in its cell is saved, or asked about, with the rest.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DiscStamp.h"
#include "base/Documents.h"
#include "base/Status.h"
#include "services/UnsavedPostings.h"

namespace tw {

class TFileSaver {
 public:
  // What a save asks of the rest of the program, at each call.
  struct TLinks {
    // The bound documents; nullptr while none are.
    std::function<TDocuments*()> documents;
    // Before the question whether to save a modified file of the kind (the
    // Portfolio controller offers to copy updated prices first).
    std::function<void(int kind)> beforeSaveQuestion;
    // After the kind's file was written to path: the file panel shows it
    // anew, and the recent list takes it when addToRecent.
    std::function<void(int kind, const std::string& path, bool addToRecent)> saved;
    // After a Save As of the Companies file, saved or not: the index of
    // all names is read again.
    std::function<void()> companiesSaveAsDone;
    // The Bank files ("current.ba3") that answering No to the kind's save
    // question changes back; none when unbound.
    std::function<std::vector<std::string>(int kind)> bankFilesChangedBack;
    // The program runs unattended (TGenSwitch::Quiet): every save is
    // quiet; watched when unbound.
    std::function<bool()> quiet;
    // Just before the kind's file is written to path; a failure stops the
    // save with that reason. None when unbound.
    std::function<TStatus(int kind, const std::string& path)> beforeWrite;
    // The Portfolio entries that answering No to the kind's save question
    // still keeps in its file on disc; none when unbound.
    std::function<std::vector<TPostingsInBank>(int kind)> postingsKept;
    // The user chose to load the kind's current file as another program or
    // run saved it, in place of the document's changes. Nothing when
    // unbound.
    std::function<void(int kind)> reload;
    // Before any save, Save As or question whether to save: the windows
    // take what is typed into their cells; false when one refused it and
    // said so, and nothing is then asked or saved. Nothing is typed when
    // unbound.
    std::function<bool()> takeTyped;
  };

  explicit TFileSaver(TLinks links) : links_(std::move(links)) {}

  // The user answered No to the last question whether to save; cleared by
  // the next question and at the end of the new, open or Save As that
  // follows it.
  bool DeclinedLastSave = false;

  // Asks whether to save the kind's modified current file; Yes saves it as
  // SaveCurrentFile does. False only when the user cancels or the save
  // fails: the caller then abandons what it was doing. Nothing is asked
  // when the kind counts as saved (also when no file was ever loaded). The
  // question names the other files that No changes back (the Bank files a
  // Portfolio's unsaved changes posted into), and the Portfolio entries
  // whose postings No keeps in the file all the same; none of the unsaved
  // changes when portfolioDropped (the user chose not to save them, in the
  // same close, so their postings go whatever this answer is).
  bool AskSaveModified(int kind, bool portfolioDropped = false);
  // Saves the current file where it is, converting an older format into
  // the kind's own extension beside it; a file of that name already there
  // is replaced only when the user agrees, as Save As asks. A file opened
  // as "corrupt" goes to Save As instead, so it can never overwrite what it
  // was read from.
  bool SaveCurrentFile(int kind);
  // Save As dialog, the overwrite question, then the save. True when saved.
  bool SaveFileAs(int kind);
  // The safe save. An empty path saves the current file (see
  // SaveCurrentFile for where). A failure is reported with its step and
  // reason, and leaves the file, its backup and the saved flag as they
  // were. The file the current file was read from is written over only
  // while it is still the file this program read or last wrote, as the
  // system keeps it (base/DiscStamp.h: a file only touched counts as
  // changed); when another program or run has changed it since, the user
  // chooses: save over it (that copy becomes the backup, whatever the
  // option Backup says), load it in place of the document's changes, or
  // cancel. A save that cannot ask fails then, saying why. The temporary
  // files that earlier runs stopped part-way through a save left beside
  // the file are removed first; only one that cannot be removed is told
  // of. A quiet save is one nobody watches (and so is every save while the
  // program runs unattended): it asks nothing, so a read-only file or
  // another file in the way fails it, and the recent list stays as it was.
  bool SaveFile(int kind, const std::string& path = {}, bool quiet = false);
  // The same save of the current file as one file of a run over many
  // files: the recent list stays as it was, and a failure is not shown but
  // left in LastFailure for the summary that ends the run, so the user
  // meets one message however many files failed. Quiet as for SaveFile.
  bool SaveFileInRun(int kind, bool quiet);
  // Why the last of these saves did not save (ok after one that did), for
  // a run over many files to tell in its summary; a read-only file left so
  // while nobody watches is told as such.
  const TStatus& LastFailure() const { return lastFailure_; }

  // Where the current file of the kind is saved: its own path when that
  // carries the kind's extension, else the same folder and name with it.
  static std::string CurrentFileTarget(int kind);

 private:
  // A read-only target: false unless the user lets it be made writable
  // (never asked in a quiet save, which just fails). changed tells
  // whether it was, so that a failed save can make it read-only again.
  bool MakeTargetWritable(int kind, const std::string& target, bool quiet, bool& changed);
  // A save of the current file onto target, which is not the file it was
  // read from (an older format saved under the kind's own extension): true
  // when no file is there or the user lets it be replaced; a run over many
  // files, and a quiet save, never replace it.
  bool MayReplaceOtherFile(int kind, const std::string& target, bool quiet);
  // takeTyped; a refusal is kept as the failure, the window has told it.
  bool TypedTextsTaken();
  bool Save(int kind, const std::string& path, bool quiet);
  // Writes the bytes to target, over the current file's own file only as
  // the class comment says; disc becomes the stamp of the file written.
  // ChangedOnDisc when the file was not written over: the user, when
  // asked, chose to load it or to cancel.
  TStatus WriteOverOwnFile(int kind, const std::string& target, std::string_view bytes, bool asks,
                           TDiscStamp& disc);
  // The question for the current file's own file changed on disc; disc
  // becomes what the file holds now.
  int AskChangedOnDisc(int kind, const std::string& target, TDiscStamp& disc);
  // Both keep the failure, tell the user unless a run is saving, and give
  // false.
  bool ReportMissingFolder(int kind, const std::string& folder);
  bool ReportCannotSave(int kind, const std::string& target, const TStatus& why);
  bool Quiet() const { return links_.quiet && links_.quiet(); }

  TLinks links_;
  TStatus lastFailure_;
  bool inRun_ = false;  // failures are kept for the run's summary
};

}  // namespace tw
