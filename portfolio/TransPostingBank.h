#pragma once
// The bank half of entering a Portfolio transaction or dividend: the entry
// it made in a Bank file is remembered before an edit or a delete, and the
// change then replaces that entry, moves it to another Bank file, removes
// it, or adds a new one. The open Bank file is changed in memory (the
// account), any other Bank file on disc (PostToBankFile).
//
// Nothing fails silently: an entry that could not be posted, removed or
// found is reported naming the Bank file, the date, the description, the
// amount and why (the system's reason where the file could not be read or
// written), and the Portfolio change stands (the user may enter the cash by
// hand). A Bank file that is full tells the user itself. A change of the
// open Bank file marks it modified and, unless a bulk change is running,
// refreshes the Bank controller's windows.
//
// Every entry posted, replaced or removed is noted in the journal, so that
// dropping the Portfolio's unsaved changes undoes it.
#include <optional>
#include <string>
#include <string_view>

#include "data/BankAccount.h"
#include "portfolio/BankPostingJournal.h"

namespace tw {

class TTransPostingBank {
 public:
  TTransPostingBank(TBankAccount& account, TBankPostingJournal& journal)
      : account_(account), journal_(journal) {}

  // The Bank file the entry is remembered in, as named on disc when a file
  // of that name exists (found without regard to case), else as given; at
  // most 16 characters, "-" for none.
  static std::string FileOnDisc(std::string_view linkedFile);

  // The entry as it was before the change; the next Post replaces it (same
  // file) or removes it (other file).
  void Remember(std::string_view linkedFile, const TBankTransactionRec& entry);
  // No entry: the next Post adds.
  void Forget();
  const std::string& RememberedFile() const { return file_; }
  const TBankTransactionRec& RememberedEntry() const { return entry_; }

  // Brings the Bank files in step with the entry the record now makes in
  // linkedFile ("-" for none): the remembered entry is replaced when it is
  // in the same file (names compared without regard to case), else removed
  // from its file and the new entry added. Afterwards the new entry is the
  // remembered one.
  void Post(std::string_view linkedFile, const TBankTransactionRec& entry);
  // Takes the remembered entry out of its Bank file (a delete).
  void RemoveRemembered();

 private:
  // True when the remembered entry is gone from its file.
  bool RemoveFrom(const std::string& file);
  void Replace(const std::string& file, const TBankTransactionRec& entry);
  void Add(const std::string& file, const TBankTransactionRec& entry);
  // A change of the open Bank file's account, marked and noted.
  void ChangedInDocument(const std::string& file, const std::optional<TBankTransactionRec>& before,
                         const std::optional<TBankTransactionRec>& after);

  TBankAccount& account_;
  TBankPostingJournal& journal_;
  std::string file_ = "-";
  TBankTransactionRec entry_;
};

}  // namespace tw
