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
// memory (marked as a posting marks it), any other Bank file on disc. A
// file on disc that holds exactly what the last posting wrote goes back,
// byte for byte, to what it held before the first; otherwise each step is
// undone alone, the last first. An entry changed or removed since it was
// posted is left as it is, and every step that is not undone is named in
// one message.
//
// Entries posted into the loaded Bank document live only there until that
// document is saved: dropped unsaved, they went with it, and nothing is
// left of them to undo.
#include <optional>
#include <string>
#include <vector>

#include "data/BankAccount.h"
#include "data/BankPosting.h"
#include "services/UnsavedPostings.h"

namespace tw {

class TBankPostingJournal : public TUnsavedPostings {
 public:
  explicit TBankPostingJournal(TBankAccount& account) : account_(account) {}

  // A posting into file (its name without extension, as on disc): before
  // (none for an add) became after (none for a removal), in the loaded Bank
  // document when inDocument.
  void Note(const std::string& file, const std::optional<TBankTransactionRec>& before,
            const std::optional<TBankTransactionRec>& after, bool inDocument);
  // A posting into the file on disc, with the file's bytes before and after.
  void NoteFilePost(const std::string& file, const std::optional<TBankTransactionRec>& before,
                    const std::optional<TBankTransactionRec>& after,
                    const TBankPostOutcome& posted);
  bool Empty() const { return steps_.empty(); }

  std::vector<std::string> FilesToChangeBack() const override;
  void Saved(int kind) override;
  void Dropped(int kind) override;

 private:
  struct TStep {
    std::string File;
    std::optional<TBankTransactionRec> Before;
    std::optional<TBankTransactionRec> After;
    bool InDocument = false;
  };
  // What this Portfolio's postings made of one file on disc: the bytes
  // before the first and after the last, while each posting started from
  // what the one before it wrote.
  struct TTrail {
    std::string File;
    std::string Original;
    std::string Last;
    bool Exact = true;
  };
  struct TLeft {
    std::string File;
    TBankTransactionRec Entry;
    std::string Why;
  };

  // Both sides empty, or the entry is as it was.
  static bool ComesToNothing(const TStep& step);
  TTrail* TrailOf(const std::string& file);
  void Undo();
  void UndoFile(const std::string& file, std::vector<TLeft>& left);
  void UndoInDocument(const std::vector<TStep>& steps, std::vector<TLeft>& left);
  void UndoOnDisc(const std::vector<TStep>& steps, std::vector<TLeft>& left);
  void Forget();

  TBankAccount& account_;
  std::vector<TStep> steps_;
  std::vector<TTrail> trails_;
};

// The program's journal, over the program's Bank account.
TBankPostingJournal& BankPostingJournal();

}  // namespace tw
