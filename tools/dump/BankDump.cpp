// The Bank file printer of twdump: the file as the program loads it,
// header, transactions in file order and categories in display order.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/DataFileHeader.h"
#include "settings/OptOperation.h"
#include "tools/dump/DumpText.h"
#include "tools/dump/Dumpers.h"

namespace tw::dump {

namespace {

// Takes the file's own facts from h and the currency, balance and deletion figures from the loaded
// account. The delete-before date depends on the option that DumpBank sets before loading.
void PrintHeader(const TBankAccount& account, const TDataFileHeader& h, std::ostream& out) {
  const TBankTransactions& t = account.Transactions;
  out << "Version " << h.Version << " (tag \"" << Utf8(h.Tag) << "\", revision \""
      << Utf8(h.Revision) << "\")\n"
      << "Description: " << Utf8(h.Description) << "   Locked: " << (h.Locked ? "yes" : "no")
      << "\n"
      << "Currency: " << Utf8(account.CurrencyName()) << " " << Utf8(account.CurrencySymbol())
      << "   Balance " << Number(t.Balance, 1, 2)
      << "   Delete before: " << Utf8(t.DeleteBeforeDate()) << " (" << t.DeletableCount()
      << " transactions)\n";
}

void PrintTransactions(const TBankAccount& account, std::ostream& out) {
  const TBankTransactions& t = account.Transactions;
  out << "\nTransactions (" << t.Count() << "), sort flags " << Utf8(t.Sort.FlagLine()) << "\n"
      << "    n Cat Code Date    Description              Reference            Amount\n";
  // Transactions count from 1, so the last one is Count() itself and an empty account prints the
  // headings alone.
  for (int n = 1; n <= t.Count(); ++n) {
    const TBankTransactionRec& r = t.Rec(n);
    // The widths 5, 3, 4, 7, 24, 16 and 10, with a space between each, line up with the heading
    // above; change both together. The category appears as its number and as the code looked up by
    // that number.
    out << Number(n, 5, 0) << " " << Number(r.Category, 3, 0) << " "
        << Column(account.Categories.Rec(r.Category).Code, 4) << " " << Column(r.Date, 7) << " "
        << Column(r.Description, 24) << " " << Column(r.Reference, 16) << " "
        << Number(r.Amount, 10, 2) << "\n";
  }
}

void PrintCategories(const TBankAccount& account, std::ostream& out) {
  const TBankCategories& c = account.Categories;
  out << "\nCategories (" << c.Count() << ") in display order, sort flags "
      << Utf8(c.Sort.FlagLine()) << "\n"
      << "  pos    n Code Name\n";
  for (int pos = 1; pos <= c.Count(); ++pos) {
    // Here pos is the place on display and n the category's own number: if OrderAt(1) is 3, the
    // first row shows 1, 3 and then the code and name of category 3.
    const int n = c.OrderAt(pos);
    out << Number(pos, 5, 0) << Number(n, 5, 0) << " " << Column(c.Rec(n).Code, 4) << " "
        << Utf8(c.Rec(n).Name) << "\n";
  }
}

}  // namespace

// Returns 0 after printing and 1 after writing one line with the path and the reason to err. The
// option cleared below is program-wide and stays cleared on return, so a caller that needs its old
// value must save it.
int DumpBank(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  // The file's own delete-before date is shown, not the options' one.
  DeletionDates.SameBankDate = false;
  auto account = std::make_unique<TBankAccount>();
  const TBankLoadResult result = LoadBankFile(*account, path);
  // Printing starts only after a successful load, so a file that fails leaves nothing on out.
  if (!result.Status.ok()) {
    err << path.string() << ": " << result.Status.Describe() << "\n";
    return 1;
  }
  PrintHeader(*account, result.Header, out);
  PrintTransactions(*account, out);
  PrintCategories(*account, out);
  return 0;
}

}  // namespace tw::dump
