#pragma once
// The record behind the chart entry dialog and the rules of its fields:
// one name of the loaded Companies file with its code and the expected
// range of its prices, which fixes the exponent its prices are stored with.
// Names and codes are unique in a file without regard to case; the names
// index of every Companies file fills a missing code or name.
#include <string>
#include <string_view>
#include <vector>

#include "base/UiPort.h"
#include "controls/ItemCheck.h"
#include "data/DatePrices.h"
#include "portfolio/NameCodeLookup.h"

namespace tw {

// Codes and names from the index of every name of the Companies files.
TNameCodeLookup& NamesIndexLookup();

class TChartEntryForm {
 public:
  // The fields OK may send the focus to.
  enum TField : int { cfName = 1, cfCode = 2, cfRange = 3 };
  // The range list holds the exponents -4..3: item = exponent + 4.
  static constexpr int kRangeItems = 8;
  static int ItemOfExponent(int exponent) { return exponent - kLowestExponent; }
  // The texts of the range list, item by item.
  static std::vector<std::string> RangeItems();

  // The table checked against and the list that fills codes and names;
  // neither is owned.
  TChartEntryForm(const TDatePrices& table, TNameCodeLookup& lookup)
      : table_(table), lookup_(lookup) {}

  // A copy of the record, the mode (TItemMode) and the record's number in
  // the table (0 for a name not yet added). Remembers its exponent as the
  // start exponent.
  void Load(const TDatePricesName& record, int mode, int recordNumber);

  TDatePricesName Rec;
  int Mode = imAdd;
  // The range list's item; -1 when none is chosen.
  int RangeItem = -1;
  int StartExponent() const { return startExponent_; }

  // Leaving the name box: a name another record holds is refused with
  // "Duplicate Name" and emptied. Else it becomes the record's name (24
  // characters), and a record without a code takes the index's code for
  // it and then the index's spelling of the name.
  TItemCheck NameLeft(std::string_view text);
  // Leaving the code box (upper case, 16 characters): a code another
  // record holds is refused and emptied; a record without a name takes the
  // index's name for it.
  TItemCheck CodeLeft(std::string_view text);
  // A name picked from the picker: the name is left, then the code (no
  // code without a name).
  TItemCheck NamePicked(std::string_view name, std::string_view code);
  // An item of the range list: the exponent and scale follow it.
  void RangeChosen(int item);

  // OK: a name and a range are needed; outside Delete mode neither the
  // name nor the code may be another record's, however they reached the
  // boxes.
  TItemCheck Validate() const;
  // The prices a change of range would lose (none when the exponent is
  // unchanged or the file holds no dates).
  TDatePrices::TReencodeLoss Loss() const;
  // The warning before such a loss, OK and Cancel; none when nothing is lost.
  static std::vector<MessageRequest> LossWarnings(const TDatePrices::TReencodeLoss& loss);
  // Asks each warning; false when one is not answered OK, and the range
  // goes back to the start exponent's item.
  bool ConfirmRangeChange();

  // Codes are shown and kept in capitals.
  static std::string UpperCase(std::string_view text);

 private:
  bool OtherRecordHasName(std::string_view name) const;
  bool OtherRecordHasCode(std::string_view code) const;

  const TDatePrices& table_;
  TNameCodeLookup& lookup_;
  int recordNumber_ = 0;
  int startExponent_ = kDefaultPriceExponent;
};

}  // namespace tw
