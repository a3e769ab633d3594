/*
 * Lays out a bank statement for a period as heading lines, titles and one body line per listed
 * entry. A builder made for one call refers to the content, account and choices it was given and
 * appends strictly in print order. With all categories the running balance starts from the money
 * held before the period; with one category it starts at 0 and sums that category alone.
 */
#include "portfolio/BankTransactionsReport.h"

#include <algorithm>
#include <cmath>

#include "data/BankAccount.h"

namespace tw {
namespace {

constexpr int kLabelWidth = 17;

class TBuilder {
 public:
  // The cell width is the digits plus 1, at most 10, plus 3: 5 digits give 6 + 3 = 9, and 12
  // digits give 10 + 3 = 13.
  TBuilder(TReportContent& r, const TBankAccount& account, const TBankTransactionsChoices& choices,
           int valueDigits)
      : r_(r), account_(account), choices_(choices), money_(std::min(valueDigits + 1, 10) + 3) {}

  void Build() {
    const bool allCategories = choices_.BankCategoryNo == 0;
    const bool referenceTitle = choices_.ShowReference && AnyListedReference();
    double balance = allCategories ? BalanceBeforePeriod() : 0;
    Heading();
    Titles(referenceTitle);
    // Comes before the measuring line, because its cells of width 0 must not set the column
    // widths; it resets them at its end.
    if (allCategories) OpeningLine(balance);
    MeasuringLine();
    double payments = 0, receipts = 0;
    const TBankTransactions& entries = account_.Transactions;
    for (int n = 1; n <= entries.Count(); ++n) {
      const TBankTransactionRec& entry = entries.Rec(n);
      if (!Listed(entry)) continue;
      // With all categories, entries before the period are already in the starting balance, so
      // only listed ones are added here.
      balance += entry.Amount;
      EntryCells(entry, balance);
      r_.EndBodyLine();
      if (entry.Amount > 0)
        receipts += entry.Amount;
      else
        payments += std::fabs(entry.Amount);
    }
    if (choices_.ShowColumnTotals) Totals(payments, receipts);
    r_.LeadingColumns = 1;
  }

 private:
  // Both ends of the period count, so an entry dated on its first or last day is listed.
  bool Listed(const TBankTransactionRec& entry) const {
    const TReportPeriod& p = choices_.Period;
    return (choices_.BankCategoryNo == 0 || entry.Category == choices_.BankCategoryNo) &&
           entry.DateSerial >= p.DateFromSerial && entry.DateSerial <= p.DateToSerial;
  }

  bool AnyListedReference() const {
    const TBankTransactions& entries = account_.Transactions;
    for (int n = 1; n <= entries.Count(); ++n)
      if (Listed(entries.Rec(n)) && !entries.Rec(n).Reference.empty()) return true;
    return false;
  }

  // The account balance less every entry from the start of the period on,
  // those after its end included.
  double BalanceBeforePeriod() const {
    const TBankTransactions& entries = account_.Transactions;
    double balance = entries.Balance;
    // With a balance of 100 and entries of 30 before, -20 within and 50 after the period, this
    // gives 100 + 20 - 50 = 70; the listed lines then end at 50.
    for (int n = 1; n <= entries.Count(); ++n)
      if (entries.Rec(n).DateSerial >= choices_.Period.DateFromSerial)
        balance -= entries.Rec(n).Amount;
    return balance;
  }

  void HeadingLine(const std::string& label, const std::string& value) {
    r_.AddUpperLabel(label, kLabelWidth);
    r_.AddUpperLabel(":", 2);
    r_.AddUpperText(value, kLabelWidth);
    r_.EndUpperLine();
  }

  void Heading() {
    HeadingLine("Category", choices_.ChoiceNames[0]);
    HeadingLine("Date range", PeriodCaption(choices_.Period));
    r_.EndUpperLine();
  }

  void Titles(bool referenceTitle) {
    const bool wide = money_ - 3 > 6;  // "Value digits" above 5
    r_.AddTitleLeft("Date");
    r_.AddTitleLeft("Cat");
    r_.AddTitleLeft("Description");
    r_.AddTitleRight(wide ? "Payments" : "Pay'ts");
    r_.AddTitleRight(wide ? "Receipts" : "Rec'ts");
    r_.AddTitleCellM(wide ? "Balance" : "Bal'nce");
    // Only the title depends on a listed reference; the body keeps its reference cells whenever
    // the choice is on.
    if (referenceTitle) {
      r_.AddTitleLeft("");
      r_.AddTitleLeft("Reference");
    }
    r_.EndTitleLine();
  }

  void OpeningLine(double balance) {
    r_.AddBodyText("", 0);
    r_.AddBodyText("", 0);
    r_.AddBodyText("Opening Balance", 0);
    r_.AddBodyText("", 0);
    r_.AddBodyText("", 0);
    r_.AddBodyNumberTrailMinus(money_, 2, balance);
    r_.EndBodyLine();
    r_.ResetBodyWidths();
  }

  // A hidden line of an entry's cells fixes the body's column widths, with
  // a number in both money columns so that either kind of entry fits.
  void MeasuringLine() {
    r_.AddBodyDate("", 0);
    r_.AddBodyText("", 5);
    r_.AddBodyText("", 25);
    r_.AddBodyNumber(money_, 2, 0);
    r_.AddBodyNumber(money_, 2, 0);
    r_.AddBodyNumberTrailMinus(money_, 2, 0);
    if (choices_.ShowReference) {
      r_.AddBodyText("", 3);
      r_.AddBodyText("", 16);
    }
    r_.EndBodyLineHidden();
  }

  // Adds the same cells in the same order as the measuring line, so the two must be changed
  // together.
  void EntryCells(const TBankTransactionRec& entry, double balance) {
    r_.AddBodyDate(entry.Date, 0);
    r_.AddBodyText(account_.Categories.Rec(entry.Category).Code, 5);
    r_.AddBodyText(entry.Description, 25);
    // Each branch adds exactly two cells, which keeps the balance in its column: -12.50 gives
    // 12.50 and a blank, and an amount of 0 gives two blanks.
    if (entry.Amount < 0) {
      r_.AddBodyNumber(money_, 2, std::fabs(entry.Amount));
      r_.AddBodyText("", money_);
    } else if (entry.Amount > 0) {
      r_.AddBodyText("", money_);
      r_.AddBodyNumber(money_, 2, entry.Amount);
    } else {
      r_.AddBodyText("", money_);
      r_.AddBodyText("", money_);
    }
    r_.AddBodyNumberTrailMinus(money_, 2, balance);
    if (choices_.ShowReference) {
      r_.AddBodyText("", 3);
      r_.AddBodyText(entry.Reference, 16);
    }
  }

  // Stand for the date, category and description, so that the next two cells fall under payments
  // and receipts.
  void LeadingBlanks() {
    for (int i = 0; i < 3; ++i) r_.AddBodyText("", 0);
  }

  void Totals(double payments, double receipts) {
    LeadingBlanks();
    r_.AddBodyRule(1);
    r_.AddBodyRule(1);
    r_.EndBodyLine();
    LeadingBlanks();
    r_.AddBodyNumber(money_, 2, payments);
    r_.AddBodyNumber(money_, 2, receipts);
    r_.EndBodyLine();
    LeadingBlanks();
    r_.AddBodyRule(2);
    r_.AddBodyRule(2);
    r_.EndBodyLine();
  }

  TReportContent& r_;
  const TBankAccount& account_;
  const TBankTransactionsChoices& choices_;
  const int money_;  // width of every number cell
};

}  // namespace

void BuildBankTransactionsReport(TReportContent& content, const TBankAccount& account,
                                 TBankTransactionsChoices& choices, int valueDigits) {
  // Runs before the builder reads the choices, so that the heading and the filter work from the
  // same category; a fallback stays in the caller's object.
  CheckBankCategoryChoice(choices, account.Categories.Count());
  TBuilder(content, account, choices, valueDigits).Build();
}

}  // namespace tw
