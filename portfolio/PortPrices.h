#pragma once
// The rules of the "Portfolio Update" window, without a window: which
// securities it lists (the display list), what each row shows, typing
// prices, PE ratios, yields and dates, the roll from one price date to the
// next, sorting and manual order, and the total line. The window and the
// price updater (UpdatePortPrices.h) both work through it.
//
// Positions are display positions 1..Count(). The current position lives in
// the grid's record window when a grid is set (SetRows), else here.
#include <functional>
#include <string>
#include <vector>

#include "controls/EntryRows.h"

namespace tw {

class TPortfolio;
struct TSecurityRec;

// The change mark left of a row (and of the total line).
enum class TPriceMark { None, Up, Down, Same };

// A price change above this per cent (either way) is shown as this.
inline constexpr double kPercentCap = 999.9;
// A PE ratio or yield rescaled above this is no longer meaningful.
inline constexpr double kRatioCap = 999999.9;

// Stores a new price in a security: PriceUpdated set, the PE ratio and the
// yield rescaled to it (0 once above kRatioCap), the maxima raised.
void ApplyPriceChange(TSecurityRec& security, double price);
// change / previous x 100 held to +-kPercentCap; with no previous price,
// kPercentCap for a rise and 0 otherwise.
double PercentChange(double change, double previous);
// Up, down or none by comparing the prices; "same" for a price updated at
// this date that equals the previous one.
TPriceMark RowMark(const TSecurityRec& security);
TPriceMark TotalMark(double total, double previousTotal);
// A number of the change and total grids: d decimals, padded to w digits
// (doubled blanks unless the window font is bold), zero empty unless
// showZero, trailing decimal zeros blanked unless keepZeros.
std::string FormatNumber(double x, int w, int d, bool bold, bool showZero, bool keepZeros);

// What one row shows.
struct TPriceRow {
  std::string Name;
  std::string Code;  // "-" for none
  int StopMark = 0;
  int TargetMark = 0;
  double Price = 0;
  double PERatio = 0;
  double Yield = 0;
  double Previous = 0;
  double Change = 0;
  double Percent = 0;
  TPriceMark Mark = TPriceMark::None;
};

struct TPriceTotals {
  double Value = 0;
  double Previous = 0;
  double Change = 0;
  double Percent = 0;
  TPriceMark Mark = TPriceMark::None;
};

class TPortPrices {
 public:
  static constexpr int kOrder = 2;  // the Update order of the securities
  static constexpr int kMaxRows = 500;

  explicit TPortPrices(TPortfolio& portfolio);

  // What a change made here tells the rest of the program and the window.
  // Unset slots are skipped.
  struct THooks {
    std::function<void()> RefreshKind;
    // The window alone, where no controller refreshes the kind.
    std::function<void()> RefreshWindow;
    std::function<void(int kind)> FileModified;
    std::function<void()> UpdateCaption;
    std::function<void(int pos)> RowChanged;  // its cells, marks and change cells
    std::function<void()> RowsChanged;        // every row and the column titles
    std::function<void()> TotalsChanged;
    std::function<void()> CommandsChanged;
  } Hooks;

  void SetRows(TEntryRows* rows) { rows_ = rows; }
  TPortfolio& Portfolio() const { return portfolio_; }

  // --- Window state.
  int View = 0;  // 0 prices, 1 PE ratios and yields
  bool ShowAll = false;
  // Questions and warnings are asked only while set: the user typed in the
  // grid or started an update here; a run over files clears it.
  bool Interactive = false;

  // --- The display list.
  // The Update order, less the securities holding exactly 0 unless ShowAll;
  // the current security stays current, else the first entry.
  void BuildDisplayList();
  int Count() const { return static_cast<int>(display_.size()); }
  int RecordAt(int pos) const;
  TSecurityRec& SecurityAt(int pos) const;
  int CurrentPos() const;
  void GoTo(int pos);
  TPriceRow Row(int pos) const;
  // Recomputes the Portfolio's totals.
  TPriceTotals Totals() const;

  // --- Editing.
  // A price typed at pos (the grid's value, fractions read).
  void EditPrice(int pos, double price);
  void EditPERatio(int pos, double value);
  void EditYield(int pos, double value);
  // Previous prices := prices over every security, marks cleared, the
  // previous date and total follow.
  void StartNewPriceDate();
  // A typed date: false (with a beep for a bad text) when refused.
  bool EnterDate(const std::string& text);
  // The date "Next" gives; empty when the step is 0 or no date results.
  std::string NextDateText() const;
  // "Next": the "Date Step" warning when the step is 0.
  void NextDate();
  std::string NextHint() const;

  // --- Order.
  void SortBy(char letter);
  char SortLetter() const;
  // The arrow's column: 0 by name, 1 by code, -1 manual.
  int SortColumn() const;
  void Raise() { Move(-1); }
  void Lower() { Move(1); }

  // --- Questions.
  // Enter in the last row starts the Companies update.
  bool EndOfListUpdatesCompanies() const;
  // Whether the "Copy Prices" question is due; offered: the Companies
  // update command is available.
  bool CopyQuestionDue(bool offered) const;
  // Asks it when due: Yes runs updateCompanies, No forgets the changes.
  void AskCopyPrices(bool offered, const std::function<void()>& updateCompanies);
  // The locked warning of "Update these prices"; true when locked.
  bool WarnLocked() const;

  // Unless a bulk change runs: the kind's windows refresh, the file counts
  // as modified and the caption follows.
  void MarkChanged();

 private:
  void Notify(const std::function<void()>& hook) const {
    if (hook) hook();
  }
  void RowDone(int pos);
  void EditRatio(int pos, double TSecurityRec::*ratio, double value);
  void ApplyDate(const std::string& date);
  void Move(int step);
  bool Shown(int record) const;

  TPortfolio& portfolio_;
  TEntryRows* rows_ = nullptr;
  std::vector<int> display_;  // record numbers
  int current_ = 0;
  bool rolled_ = false;
  std::string rolledFile_;
};

}  // namespace tw
