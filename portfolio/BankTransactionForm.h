#pragma once
// The entry behind the "Bank Transaction" dialog and the rules of its
// fields: the category, the amount as a debit or a credit, the date with
// its spin, and, for a new transfer, the other Bank file with the
// description it gives. A transfer is an entry of the reserved category
// "Trnf"; the other Bank file is never the one open here.
#include <string>
#include <string_view>
#include <vector>

#include "controls/ItemCheck.h"
#include "data/BankCategories.h"
#include "data/BankTransactions.h"

namespace tw {

// The Bank files of the Banks folder that a transfer can go to, with
// extension, as the folder lists them sorted: every one but the open Bank
// file (by resolved path and by name without regard to case). Names are
// spelt as the Bank file's entries keep them (Windows-1252); a file whose
// name they cannot spell is left out.
std::vector<std::string> BankTransferFiles();

class TBankTransactionForm {
 public:
  enum TField : int { tfCategory = 1, tfTransfer = 2, tfDate = 3 };

  // The categories listed; not owned, it must outlive the form.
  explicit TBankTransactionForm(const TBankCategories& categories) : categories_(categories) {}

  // The entry, the mode (TItemMode) and the transfer list (file names with
  // extension); the category of the entry is selected, when listed.
  void Load(const TBankTransactionRec& entry, int mode, std::vector<std::string> transferFiles);

  TBankTransactionRec Rec;
  int Mode = imAdd;
  std::string TransferFile;  // the chosen file without extension

  // The categories' descriptions in display order; the selected position,
  // -1 for none.
  const std::vector<std::string>& CategoryList() const { return categoryList_; }
  int CategoryIndex() const { return categoryIndex_; }
  const std::vector<std::string>& TransferList() const { return transferList_; }
  int TransferIndex() const { return transferIndex_; }

  // The transfer box shows only when adding an entry of category "Trnf";
  // the description is then made from the other file and not typed.
  bool ShowsTransfer() const;
  bool DescriptionEnabled() const { return !ShowsTransfer(); }
  // "Trans&fer from" for money coming in, else "Trans&fer to".
  std::string TransferLabel() const;

  void SelectCategory(int index);
  void SelectTransfer(int index);
  void DescriptionLeft(std::string_view text);
  void ReferenceLeft(std::string_view text);
  // A date text (empty for none).
  void DateLeft(std::string_view date);

  // What the two amount boxes show: the debit holds minus a negative
  // amount and "0.00" for an amount of 0; the credit a positive amount;
  // each is empty otherwise.
  std::string DebitText() const;
  std::string CreditText() const;
  // Leaving a box that holds a value (empty: nothing changes): the debit
  // makes the amount minus the value, the credit the value.
  void DebitLeft(double value);
  void CreditLeft(double value);
  // "-" typed into an empty box turns the amount round to that side.
  void MinusInDebit();
  void MinusInCredit();

  // OK: a category, a transfer file when one is asked for (not the open
  // file) and a date are needed; Delete mode asks nothing.
  TItemCheck Validate() const;

 private:
  // With the transfer box shown: a credit becomes 0 and the description
  // names the other file.
  void TransferPart();
  void BuildTransferDescription();

  const TBankCategories& categories_;
  std::vector<std::string> categoryList_;
  std::vector<std::string> transferList_;
  int categoryIndex_ = -1;
  int transferIndex_ = -1;
};

}  // namespace tw
