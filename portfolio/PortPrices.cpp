/*
 * Carries typed prices, ratios, dates and order changes from display positions into the
 * Portfolio's securities and reports them through Hooks. BuildDisplayList fills display_ with
 * record numbers, and RecordAt and SecurityAt go through it from a position to the security, so it
 * has to run before rows are read or edited. An edit changes the record first, then raises the row
 * hooks, and calls MarkChanged if a value changed. rolled_ ties prices to dates: a roll sets it,
 * and a typed price clears it so that the next new date rolls again.
 */
#include "portfolio/PortPrices.h"

#include <algorithm>
#include <cmath>

#include "base/CurrentFile.h"
#include "base/DateParse.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "base/UiPort.h"
#include "data/DatePrices.h"
#include "data/Portfolio.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"

namespace tw {

// --- The rules shared with the price updater.

void ApplyPriceChange(TSecurityRec& s, double price) {
  // The old price is kept because both ratios scale by it after s.Price is overwritten. From 50 to
  // 100, a PE ratio of 10 becomes 20 and a yield of 4 becomes 2.
  const double old = s.Price;
  s.Price = price;
  s.PriceUpdated = true;
  if (old > 0) {
    s.PERatio = s.PERatio * price / old;
    if (s.PERatio > kRatioCap) s.PERatio = 0;
  }
  if (price > 0) {
    s.Yield = s.Yield * old / price;
    if (s.Yield > kRatioCap) s.Yield = 0;
  }
  s.MaximumPrice = std::max(s.MaximumPrice, price);
  s.HighestPrice = std::max(s.HighestPrice, price);
}

// A rise from 50 to 55 gives 5 / 50 x 100 = 10; one from 1 to 20 gives 1900 and is held to 999.9.
// The first test also keeps the division away from a zero previous price.
double PercentChange(double change, double previous) {
  if (previous <= 0) return change > 0 ? kPercentCap : 0;
  return std::clamp(change / previous * 100, -kPercentCap, kPercentCap);
}

namespace {

TPriceMark Compare(double now, double before) {
  if (now > before) return TPriceMark::Up;
  if (now < before) return TPriceMark::Down;
  return TPriceMark::None;
}

}  // namespace

TPriceMark RowMark(const TSecurityRec& s) {
  // Tested before Compare, which answers None for equal prices and so could not tell a confirmed
  // price from one not yet entered.
  if (s.PriceUpdated && s.Price == s.PreviousPrice) return TPriceMark::Same;
  return Compare(s.Price, s.PreviousPrice);
}

TPriceMark TotalMark(double total, double previousTotal) { return Compare(total, previousTotal); }

std::string FormatNumber(double x, int w, int d, bool bold, bool showZero, bool keepZeros) {
  return FormatNumberAligned(w, d, showZero, bold ? AlignFixed : AlignProportional, keepZeros, x);
}

// --- The window's model.

TPortPrices::TPortPrices(TPortfolio& portfolio) : portfolio_(portfolio) {}

// A negative holding counts as shown; only exactly 0 hides a security.
bool TPortPrices::Shown(int record) const {
  return ShowAll || portfolio_.Securities.Rec(record).Holding != 0;
}

void TPortPrices::BuildDisplayList() {
  // The current security has to be read before display_ is cleared, since its position means
  // nothing in the new list. It is found again by name; if it is no longer listed, pos stays 1.
  const int old = RecordAt(CurrentPos());
  const std::string name = old ? portfolio_.Securities.Rec(old).Name : std::string();
  const TSecurities& securities = portfolio_.Securities;
  display_.clear();
  for (int record : securities.Order(kOrder).Entries(securities.Count()))
    if (Shown(record)) display_.push_back(record);
  int pos = 1;
  for (int p = 1; p <= Count() && !name.empty(); ++p)
    if (SecurityAt(p).Name == name) {
      pos = p;
      break;
    }
  // The grid learns the new count before GoTo sends it to a record, so that the position lies
  // within its range.
  if (rows_) rows_->SetRecordCount(Count());
  GoTo(Count() > 0 ? pos : 0);
}

// Gives 0 for a position outside the list, which the edit methods take as "no security here".
int TPortPrices::RecordAt(int pos) const {
  return pos >= 1 && pos <= Count() ? display_[pos - 1] : 0;
}

// Has no range test of its own: a position outside 1..Count() would ask for record 0, so callers
// check first.
TSecurityRec& TPortPrices::SecurityAt(int pos) const {
  return portfolio_.Securities.Rec(RecordAt(pos));
}

int TPortPrices::CurrentPos() const {
  if (!rows_) return current_;
  return Count() > 0 ? rows_->CurrentRecord() : 0;
}

// Out of range positions are clamped. 0 means no current row, and the grid is not told of it.
void TPortPrices::GoTo(int pos) {
  current_ = std::clamp(pos, 0, Count());
  if (rows_ && current_ > 0) rows_->GoToRecord(current_);
}

TPriceRow TPortPrices::Row(int pos) const {
  const TSecurityRec& s = SecurityAt(pos);
  TPriceRow row;
  row.Name = s.Name;
  row.Code = s.Code.empty() ? "-" : s.Code;
  row.StopMark = s.StopMark;
  row.TargetMark = s.TargetMark;
  row.Price = s.Price;
  row.PERatio = s.PERatio;
  row.Yield = s.Yield;
  row.Previous = s.PreviousPrice;
  row.Change = s.Price - s.PreviousPrice;
  row.Percent = PercentChange(row.Change, row.Previous);
  row.Mark = RowMark(s);
  return row;
}

TPriceTotals TPortPrices::Totals() const {
  // The total fields hold the result of the last computation, so they are brought up to date
  // before being read. This changes the Portfolio even though the method is const.
  portfolio_.ComputeTotals();
  TPriceTotals totals;
  totals.Value = portfolio_.TotalValue;
  totals.Previous = portfolio_.PreviousTotalValue;
  totals.Change = totals.Value - totals.Previous;
  totals.Percent = PercentChange(totals.Change, totals.Previous);
  totals.Mark = TotalMark(totals.Value, totals.Previous);
  return totals;
}

// --- Editing.

void TPortPrices::MarkChanged() {
  // During a bulk change the one who set ReloadAll refreshes everything at the end, so single
  // edits stay silent.
  if (ReloadAll) return;
  // Only one of the two refreshes runs; the window's own is the fallback when RefreshKind is
  // unset.
  Notify(Hooks.RefreshKind ? Hooks.RefreshKind : Hooks.RefreshWindow);
  if (Hooks.FileModified) Hooks.FileModified(fkPortfolio);
  Notify(Hooks.UpdateCaption);
}

void TPortPrices::RowDone(int pos) {
  if (Hooks.RowChanged) Hooks.RowChanged(pos);
}

void TPortPrices::EditPrice(int pos, double price) {
  if (RecordAt(pos) == 0) return;
  Interactive = true;
  TSecurityRec& s = SecurityAt(pos);
  const bool changed = price != s.Price;
  if (changed) portfolio_.PricesNotCopied = true;
  // The bell measures against the previous date's price, not the one being replaced. With Bell at
  // 10 and a previous price of 50, typing 56 is a move of 12 per cent and beeps; 54 is 8 and does
  // not. The test on PreviousPrice avoids dividing by zero.
  if (changed && MiscOper.Bell > 0 && s.PreviousPrice > 0 &&
      std::abs(price - s.PreviousPrice) / s.PreviousPrice * 100 > MiscOper.Bell)
    Ui().Beep();
  // Runs for an unchanged price too: entering it again sets PriceUpdated, which lets RowMark show
  // Same. The file is marked changed only when the value differs.
  ApplyPriceChange(s, price);
  s.StopMark = 0;
  s.TargetMark = 0;
  RowDone(pos);
  Notify(Hooks.TotalsChanged);
  // Prices now belong to the shown date, so the next new date has to roll them.
  rolled_ = false;
  if (changed) MarkChanged();
}

// The member pointer selects the field, so that PE ratio and yield share one path. An equal value
// leaves the file unmodified, though Interactive is set by then.
void TPortPrices::EditRatio(int pos, double TSecurityRec::*ratio, double value) {
  if (RecordAt(pos) == 0) return;
  Interactive = true;
  double& field = SecurityAt(pos).*ratio;
  if (field == value) return;
  field = value;
  RowDone(pos);
  MarkChanged();
}

void TPortPrices::EditPERatio(int pos, double value) {
  EditRatio(pos, &TSecurityRec::PERatio, value);
}

void TPortPrices::EditYield(int pos, double value) { EditRatio(pos, &TSecurityRec::Yield, value); }

void TPortPrices::StartNewPriceDate() {
  portfolio_.PreviousPriceDate = portfolio_.PriceDate;
  TSecurities& securities = portfolio_.Securities;
  for (int n = 1; n <= securities.Count(); ++n) {
    TSecurityRec& s = securities.Rec(n);
    s.PreviousPrice = s.Price;
    s.PriceUpdated = false;
    s.StopMark = 0;
    s.TargetMark = 0;
  }
  portfolio_.PreviousTotalValue = portfolio_.TotalValue;
  Notify(Hooks.RowsChanged);
  Notify(Hooks.TotalsChanged);
}

// The prices roll once per file at the first change to a new date; the
// date they already show, or the previous one, never rolls them, so the
// previous prices are not lost to a date merely entered again.
void TPortPrices::ApplyDate(const std::string& date) {
  // The roll state belongs to one file; when another has become current, its first new date may
  // roll again.
  const std::string file = Current(fkPortfolio).Name;
  if (file != rolledFile_) {
    rolled_ = false;
    rolledFile_ = file;
  }
  // With Tuesday shown and Monday as previous date, entering Wednesday rolls: Tuesday becomes the
  // previous date. Entering Thursday next, with no price typed between, changes just the date,
  // because rolled_ is still set.
  const bool newDate = date != portfolio_.PriceDate && date != portfolio_.PreviousPriceDate;
  if (!rolled_ && newDate) {
    rolled_ = true;
    StartNewPriceDate();
  }
  // Stored after the roll, since StartNewPriceDate copies the old PriceDate into
  // PreviousPriceDate.
  portfolio_.PriceDate = date;
  Notify(Hooks.RowsChanged);
}

bool TPortPrices::EnterDate(const std::string& text) {
  const std::string date = ParseDateTextBeep(TrimSpaces(text));
  if (date.empty()) return false;
  // Compared before ApplyDate overwrites the stored date. Typing the same date again is accepted
  // and moves to the first row, but does not mark the file changed.
  const bool changed = date != portfolio_.PriceDate;
  ApplyDate(date);
  GoTo(Count() > 0 ? 1 : 0);
  if (changed) MarkChanged();
  return true;
}

std::string TPortPrices::NextDateText() const {
  if (MiscOper.DateStep <= 0) return {};
  return TDatePrices::ShiftDate(portfolio_.PriceDate, MiscOper.DateStep);
}

void TPortPrices::NextDate() {
  if (MiscOper.DateStep == 0) {
    TaskMsgDlg("Date Step",
               "Automatic date step is set to zero.\r\r"
               "Go to " +
                   MenuPath(TMenuPlace::OperationMiscellaneous) + " to set the step size.",
               false, MsgKind::Warning, mbOK);
    return;
  }
  const std::string date = NextDateText();
  if (date.empty()) return;
  ApplyDate(date);
  GoTo(Count() > 0 ? 1 : 0);
  // Raises these two hooks directly instead of calling MarkChanged, so the refresh hooks are not
  // run; ApplyDate has already reported the rows.
  if (Hooks.FileModified) Hooks.FileModified(fkPortfolio);
  Notify(Hooks.UpdateCaption);
}

std::string TPortPrices::NextHint() const {
  const std::string next = NextDateText();
  return "Automatic date step to next date" + (next.empty() ? "" : " (" + next + ")");
}

// --- Order.

char TPortPrices::SortLetter() const { return portfolio_.Securities.SortState(kOrder).Letter; }

int TPortPrices::SortColumn() const {
  switch (SortLetter()) {
    case 'A':
      return 0;
    case 'C':
      return 1;
    default:
      return -1;
  }
}

void TPortPrices::SortBy(char letter) {
  TSecurities& securities = portfolio_.Securities;
  securities.SortState(kOrder).Letter = letter;
  // Manual order keeps the securities where they are: only the letter changes, and the display
  // list stays valid.
  if (letter == 'M') {
    Notify(Hooks.CommandsChanged);
    return;
  }
  int pos = 1;
  // The order table is sorted first, because BuildDisplayList reads its entries.
  securities.SortOrder(kOrder, pos);
  BuildDisplayList();
  Notify(Hooks.RowsChanged);
  MarkChanged();
}

void TPortPrices::Move(int step) {
  const int pos = CurrentPos();
  if (pos < 1 || pos + step < 1 || pos + step > Count()) return;
  TSecurities& securities = portfolio_.Securities;
  securities.SortState(kOrder).Letter = 'M';
  TPortfolioOrderTable& order = securities.Order(kOrder);
  const int count = securities.Count();
  // Position in the full order, hidden securities included, which can differ from the display
  // position.
  int at = order.PositionOf(RecordAt(pos), count);
  // Hidden securities are passed in the same step, so that one command
  // always moves the security past one shown neighbour.
  while (at + step >= 1 && at + step <= count) {
    // With the order A, H, B and H hidden, lowering A swaps it with H, goes on, swaps it with B
    // and stops, leaving H, B, A. The display list A, B then needs the single swap below to match.
    const int neighbour = order.At(at + step);
    order.Exchange(at, at + step, count);
    if (Shown(neighbour)) break;
  }
  std::swap(display_[pos - 1], display_[pos - 1 + step]);
  GoTo(pos + step);
  RowDone(pos);
  RowDone(pos + step);
  MarkChanged();
}

// --- Questions.

bool TPortPrices::EndOfListUpdatesCompanies() const {
  return View == 0 && MasterFiles.CurrentSource == 0 && MiscOper.UpdateCompanies;
}

bool TPortPrices::CopyQuestionDue(bool offered) const {
  return MasterFiles.CurrentSource == 0 && MiscOper.UpdateCompanies && portfolio_.PricesNotCopied &&
         offered;
}

void TPortPrices::AskCopyPrices(bool offered, const std::function<void()>& updateCompanies) {
  if (!CopyQuestionDue(offered)) return;
  const int answer = TaskMsgDlg("Copy Prices",
                                "You have updated the prices in the Portfolio file but you have"
                                " not copied them to any Companies files.\r\r"
                                "Do you want to copy the prices now?",
                                false, MsgKind::Confirmation, mbYesNo);
  // Yes leaves PricesNotCopied set here. No clears it, so the question stays away until EditPrice
  // stores a different price.
  if (answer == mrYes && updateCompanies)
    updateCompanies();
  else if (answer != mrYes)
    portfolio_.PricesNotCopied = false;
}

bool TPortPrices::WarnLocked() const {
  if (!Current(fkPortfolio).Locked) return false;
  TaskMsgDlg("Portfolio File Locked",
             "This Portfolio file is locked to prevent automatic updating\r\r"
             "Go to " +
                 MenuPath(TMenuPlace::FileInformation) + " to unlock file",
             false, MsgKind::Warning, mbOK);
  return true;
}

}  // namespace tw
