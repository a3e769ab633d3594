#pragma once
// The Bank entries posted for the open Portfolio since it was last saved,
// and their undoing when its changes are dropped instead (see
// services/UnsavedPostings.h). Each posting is one step: the Bank file, the
// entry before (none for an add) and after (none for a removal), and
// whether it went into the loaded Bank document. A step that takes a noted
// one further (its before is that one's after, in the same file and the
// same place) joins it: an entry changed many times is one step, and one
// added and removed again is none.
//
// Undoing goes through the posting code: the loaded Bank document in
// memory (marked as a posting marks it) and, for a posting on disc, its
// file on disc as well, the loaded one's too, so that neither keeps an
// entry the other lost. A file on disc that holds exactly what the last
// posting wrote goes back, byte for byte, to what it held before the
// first; otherwise each step is undone alone, the last first. An entry
// changed or removed since it was posted is left as it is, and every step
// that is not undone is named in one message.
//
// Entries posted into the loaded Bank document live only there until that
// document or the Portfolio is saved. Saving the Portfolio first writes
// them into the Bank file on disc as well, as postings on disc, the
// document keeping them with its other unsaved changes: once the
// Portfolio is saved its Bank files on disc hold its entries, whatever
// becomes of the document. One that cannot be written there is named, with
// why, and stays in the document alone. Dropped unsaved, the document
// carries what it alone holds into its file on disc (or into the document
// that replaced it, when that is the same file). Those of the Portfolio as
// saved are kept there for good; those of its unsaved changes become
// postings on disc like any other, undone when the changes are dropped.
// An entry that cannot be carried is named, with why, in one message.
//
// Whatever reaches a Bank file on disc is first kept in the Portfolio's
// record of postings (portfolio/PostingRecord.h), in the Portfolios folder:
// a post whose record cannot be written is not made, nor is one while the
// Portfolio's file is there but cannot be read (the record could not tell
// a later save of it). The record goes when the postings stand or are
// undone; one left by a run that stopped is taken up at the next start
// (portfolio/LeftoverPostings.h).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/BankAccount.h"
#include "data/BankPosting.h"
#include "portfolio/PostingRecord.h"
#include "services/UnsavedPostings.h"

namespace tw {

class TBankPostingJournal : public TUnsavedPostings {
 public:
  // account: the open Bank file's document. portfoliosFolder: where the
  // records are kept, read at the first posting of each Portfolio (the
  // options may move the folder in between), so the journal keeps it by
  // reference.
  TBankPostingJournal(TBankAccount& account, const std::string& portfoliosFolder)
      : account_(account), portfoliosFolder_(portfoliosFolder) {}

  // A posting into file (its name without extension, as on disc): before
  // (none for an add) became after (none for a removal), in the loaded Bank
  // document when inDocument.
  void Note(const std::string& file, const std::optional<TBankTransactionRec>& before,
            const std::optional<TBankTransactionRec>& after, bool inDocument);
  // PostToBankFile into file on disc, the posting noted and recorded
  // before the file is written.
  TBankPostOutcome PostToFile(int kind, const std::string& file,
                              const TBankTransactionRec& newEntry,
                              const TBankTransactionRec& oldEntry);
  // Takes over the postings of a record left at recordPath by a run that
  // stopped; Saved or Dropped then settles them as for the open Portfolio.
  void TakeOver(TPostingRecord record, std::filesystem::path recordPath);
  bool Empty() const { return record_.Steps.empty(); }

  std::vector<std::string> FilesToChangeBack() const override;
  std::vector<TPostingsInBank> CarriedOnDrop() const override;
  // Before a save of the Portfolio: the entries only the loaded Bank
  // document holds are written into its file on disc (and recorded, so
  // that a run stopped before the Portfolio is in place finds them); a
  // save to a file other than its own is noted in the record, with what
  // that file holds.
  TStatus Saving(int kind, const std::string& path) override;
  void Saved(int kind) override;
  void Dropped(int kind) override;

 private:
  using TStep = TPostingStep;
  using TTrail = TPostingTrail;
  struct TLeft {
    std::string File;
    TBankTransactionRec Entry;
    std::string Why;
  };
  // Changes that the loaded Bank document holds unsaved of the entries of
  // a Portfolio ("Smith.ac7") as it was last saved: those InDocument alone,
  // the others in its file on disc too.
  struct TStanding {
    std::string Portfolio;
    std::vector<TStep> Steps;
  };

  // Adds the step to steps, joined to the one it takes further.
  static void Join(std::vector<TStep>& steps, TStep step);
  // The entry the step makes, or the one it takes out.
  static const TBankTransactionRec& EntryOf(const TStep& step);
  // The step that undoes this one.
  static TStep Reversed(const TStep& step);
  // bpAdd, bpReplace or bpDelete.
  static int PostKindOf(const TStep& step);
  // PostToBankFile of the step into its file on disc.
  static TBankPostOutcome PostStepToFile(const TStep& step,
                                         TOpenBankFile openFile = TOpenBankFile::Refused);
  // PostToFile, the open Bank file's copy on disc too when openFile lets it.
  TBankPostOutcome PostOnDisc(int kind, const std::string& file,
                              const TBankTransactionRec& newEntry,
                              const TBankTransactionRec& oldEntry, TOpenBankFile openFile);

  // Both sides empty, or the entry is as it was.
  static bool ComesToNothing(const TStep& step);
  TTrail* TrailOf(const std::string& file);
  // The file's bytes before and after a post about to be written.
  void NoteTrail(const std::string& file, const std::string& before, const std::string& after);
  // The record written, or removed when no posting on disc is left.
  TStatus Keep();
  void Undo();
  void UndoFile(const std::string& file, std::vector<TLeft>& left);
  // The file's postings on disc undone there, whole when the trail allows.
  void UndoFileOnDisc(const std::string& file, const std::vector<TStep>& steps,
                      TOpenBankFile openFile, std::vector<TLeft>& left);
  // Adds the entry to left unless it is named there already.
  static void AddLeft(std::vector<TLeft>& left, TLeft entry);
  // Warns of the entries left, each under its Bank file with why, between
  // the opening and closing sentences.
  static void WarnLeft(const std::string& caption, const std::string& opening,
                       const std::vector<TLeft>& left, const std::string& closing);
  void UndoInDocument(const std::vector<TStep>& steps, std::vector<TLeft>& left);
  void UndoOnDisc(const std::vector<TStep>& steps, TOpenBankFile openFile,
                  std::vector<TLeft>& left);
  void Forget();
  // The step made in the loaded Bank document: its entry before becomes
  // its entry after. The document is not marked.
  TBankPostResult ApplyInDocument(const TStep& step);

  // In portfolio/BankPostingJournalCarry.cpp:
  // The entries only the loaded Bank document holds become postings on
  // disc, the document keeping them; one not written is named with why.
  void CarryIntoFiles();
  // The saved Portfolio's entries in the loaded Bank document stand.
  void KeepStanding();
  // The step joined to the entries of that Portfolio that stand.
  void StandIn(const std::string& portfolio, const TStep& step);
  void CarryOutOfDocument();
  // An entry not carried is named in left, with why.
  void CarryStanding(const std::string& portfolio, const TStep& step, std::vector<TLeft>& left);
  void CarryUnsaved(const TStep& step, std::vector<TLeft>& left);

  TBankAccount& account_;
  const std::string& portfoliosFolder_;
  TPostingRecord record_;
  std::filesystem::path recordPath_;
  std::vector<TStanding> standing_;
  // Entries written into the open Bank file on disc by a save of the
  // Portfolio not yet done: they stand once it is.
  std::vector<TStep> carried_;
};

}  // namespace tw
