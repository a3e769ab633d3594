/*
 * Shows the types of security in their display order and applies the user's changes to them. A
 * grid position is not a record number here: RecordAt translates it through Order(), and the row,
 * edit and delete methods go through it, while sorting and exchanging work on positions.
 * Securities refer to a type by record number, so reordering the grid does not affect them. Adding
 * and editing set ResortNeeded, which ResortDue reports.
 */
#include "portfolio/InstrumentsModel.h"

#include <algorithm>

#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "data/Portfolio.h"
#include "settings/OptTaxCosts.h"

namespace tw {
namespace {

std::string YesNo(int flag) { return flag ? "Yes" : "No"; }

// Rates count from 1 and the table from 0, so rate 3 reads index 2. The clamp keeps a stored rate
// outside 1..5 within the table: 0 reads the first entry and 7 the last.
std::string RatePercent(int rate) {
  const int index = std::clamp(rate, 1, 5) - 1;
  return TrimTrailingZeros(FormatReal(1, 3, TaxRates.TaxRate[index]));
}

}  // namespace

int TInstrumentsModel::Count() const { return portfolio_.Instruments.Count(); }
int TInstrumentsModel::Capacity() const { return TInstruments::kCapacity; }

std::vector<TEntryColumn> TInstrumentsModel::Columns() const {
  return {{"", 16, 'L', 'A', "Name"},
          {"Include", 8, 'C', 0, "costs"},
          {"Show", 8, 'C', 0, "number"},
          {"Buy in", 8, 'C', 0, "pence"},
          {"Dividend", 8, 'C', 0, "tax rate"}};
}

// Returns 0 for a position outside the list, which makes RowCells read record 0.
int TInstrumentsModel::RecordAt(int pos) const {
  return pos >= 1 && pos <= Count() ? portfolio_.Instruments.Order().At(pos) : 0;
}

TEntryCells TInstrumentsModel::RowCells(int pos) const {
  const TInstrumentRec& type = portfolio_.Instruments.Rec(RecordAt(pos));
  return {type.Name, YesNo(type.IncludeCosts), YesNo(type.ShowNumber), YesNo(type.BuyInPence),
          RatePercent(type.DividendTaxRate)};
}

char TInstrumentsModel::SortLetter() const { return portfolio_.Instruments.Sort.Letter; }
void TInstrumentsModel::SetSortLetter(char letter) { portfolio_.Instruments.Sort.Letter = letter; }
void TInstrumentsModel::SortKeeping(int& pos) { portfolio_.Instruments.SortTypes(pos); }
void TInstrumentsModel::Exchange(int& pos, int pos2) {
  portfolio_.Instruments.ExchangeOrder(pos, pos2);
}
bool TInstrumentsModel::ResortDue() const { return portfolio_.Instruments.Sort.ResortNeeded; }

TEntryWarning TInstrumentsModel::FullWarning() const {
  return {"Portfolio File Full",
          "There is no room to enter more types of security in this file.\r\r"
          "The maximum number is 20."};
}

bool TInstrumentsModel::AddRecordAt(int pos) {
  TInstrumentRec blank;
  ClearTypeRecord(blank);
  const std::optional<TInstrumentRec> added = Dialog ? Dialog(imAdd, blank) : std::nullopt;
  if (!added) return false;
  portfolio_.Instruments.InsertType(pos);
  // Count() is read after InsertType and so names the new record: with 4 types before, record 5 is
  // filled, whatever position it takes in the order.
  portfolio_.Instruments.Rec(Count()) = *added;
  portfolio_.Instruments.Sort.ResortNeeded = true;
  return true;
}

// The record is overwritten in place and keeps its number, so securities of this type still refer
// to it. The new name may belong elsewhere in the order, hence the resort.
bool TInstrumentsModel::EditRecordAt(int pos) {
  TInstrumentRec& type = portfolio_.Instruments.Rec(RecordAt(pos));
  const std::optional<TInstrumentRec> edited = Dialog ? Dialog(imEdit, type) : std::nullopt;
  if (!edited) return false;
  type = *edited;
  portfolio_.Instruments.Sort.ResortNeeded = true;
  return true;
}

// Compares record numbers, not grid positions, and stops at the first security found, so the user
// sees one message however many there are.
bool TInstrumentsModel::MayDelete(int pos) {
  const int type = RecordAt(pos);
  const TSecurities& securities = portfolio_.Securities;
  for (int n = 1; n <= securities.Count(); ++n) {
    if (securities.Rec(n).SecurityType != type) continue;
    TaskMsgDlg("Securities Entered",
               "Securities have been entered for this instrument; cannot delete.", false,
               MsgKind::Warning, mbOK);
    return false;
  }
  return true;
}

bool TInstrumentsModel::ConfirmDeleteAt(int pos) {
  return Dialog && Dialog(imDelete, portfolio_.Instruments.Rec(RecordAt(pos))).has_value();
}

void TInstrumentsModel::DeleteRecordAt(int pos) { portfolio_.DeleteType(RecordAt(pos)); }

}  // namespace tw
