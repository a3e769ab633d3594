/*
 * Edits a copy of one name's record as the user leaves the boxes, and decides whether OK may go
 * ahead. Load must come first: it sets the record number that the duplicate checks skip and the
 * exponent a change of range is measured from. Leaving the name or code box checks the table and
 * may fill the other field from the lookup. Validate checks the table again, since values from the
 * lookup are stored unchecked. ConfirmRangeChange asks about prices the new range would lose; the
 * table itself is only read.
 */
#include "companies/ChartEntryForm.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "base/TextCompare.h"
#include "data/PriceDataList.h"

namespace tw {

namespace {

std::string Cut(std::string_view text, std::size_t chars) {
  return std::string(text.substr(0, chars));
}

MessageRequest LossWarning(int count, const std::string& heading, const std::string& word) {
  const bool one = count == 1;
  const std::string prices = one ? " price" : " prices";
  MessageRequest request;
  request.heading = heading;
  request.text = std::to_string(count) + prices + " for this name will be too " + word + " " +
                 "for the new range." + "\r\r" + (one ? "This" : "These") + prices +
                 " will be set to zero if you " + "change the range." + "\r\r" +
                 "Press Cancel to stop the change.";
  request.kind = MsgKind::Warning;
  request.buttons = mbOKCancel;
  return request;
}

// Asks for the index at each call instead of holding it, so making this object does not touch the
// index.
class TNamesIndexLookup : public TNameCodeLookup {
 public:
  std::string CodeOfName(std::string_view name) override { return NamesIndex().CodeOfName(name); }
  std::string NameOfCode(std::string_view code) override { return NamesIndex().NameOfCode(code); }
};

}  // namespace

// Made at the first call and kept for the rest of the run, so a form may hold the reference.
TNameCodeLookup& NamesIndexLookup() {
  static TNamesIndexLookup lookup;
  return lookup;
}

std::vector<std::string> TChartEntryForm::RangeItems() {
  std::vector<std::string> items;
  // Ascending order matters: an item's place must equal its exponent less kLowestExponent, as
  // ItemOfExponent and RangeChosen assume. Exponent 0 is item 4.
  for (int exponent = kLowestExponent; exponent <= kHighestExponent; ++exponent) {
    std::string text;
    RangeChoiceText(exponent, text);
    items.push_back(text);
  }
  return items;
}

// Changes a to z only; other characters, accented letters included, stay as they are whatever the
// locale.
std::string TChartEntryForm::UpperCase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return upper;
}

void TChartEntryForm::Load(const TDatePricesName& record, int mode, int recordNumber) {
  Rec = record;
  Mode = mode;
  recordNumber_ = recordNumber;
  startExponent_ = record.PriceExponent;
  const int item = ItemOfExponent(record.PriceExponent);
  // An exponent outside the list leaves no item chosen, and Validate then asks for a range unless
  // the mode is Delete.
  RangeItem = item >= 0 && item < kRangeItems ? item : -1;
}

// A name not yet added has record number 0, which no n equals, so it is compared with every
// record.
bool TChartEntryForm::OtherRecordHasName(std::string_view name) const {
  for (int n = 1; n <= table_.NameCount; ++n)
    if (n != recordNumber_ && SameText(table_.Names[n].Name, name)) return true;
  return false;
}

bool TChartEntryForm::OtherRecordHasCode(std::string_view code) const {
  // Records without a code do not count as duplicates of each other.
  if (code.empty()) return false;
  for (int n = 1; n <= table_.NameCount; ++n)
    if (n != recordNumber_ && SameText(table_.Names[n].Code, code)) return true;
  return false;
}

TItemCheck TChartEntryForm::NameLeft(std::string_view text) {
  // Cut before the comparison, so that what is compared is what would be stored.
  const std::string name = Cut(text, kNameChars);
  if (OtherRecordHasName(name)) {
    Rec.Name.clear();
    return TItemCheck::Standard(cfName, kDuplicateName);
  }
  Rec.Name = name;
  // A code already present is kept, and an empty name is accepted here without a lookup; Validate
  // refuses it later.
  if (!Rec.Code.empty() || name.empty()) return {};
  Rec.Code = Cut(lookup_.CodeOfName(name), kNameCodeChars);
  if (Rec.Code.empty()) return {};
  const std::string listed = lookup_.NameOfCode(Rec.Code);
  if (!listed.empty()) Rec.Name = Cut(listed, kNameChars);
  return {};
}

TItemCheck TChartEntryForm::CodeLeft(std::string_view text) {
  const std::string code = Cut(UpperCase(text), kNameCodeChars);
  if (OtherRecordHasCode(code)) {
    Rec.Code.clear();
    return TItemCheck::Standard(cfCode, kDuplicateName);
  }
  Rec.Code = code;
  if (Rec.Name.empty() && !code.empty()) Rec.Name = Cut(lookup_.NameOfCode(code), kNameChars);
  return {};
}

TItemCheck TChartEntryForm::NamePicked(std::string_view name, std::string_view code) {
  // Cleared first so that the old code cannot stay beside the new name. NameLeft may fill one from
  // the index, which CodeLeft then replaces with the picked code.
  Rec.Code.clear();
  TItemCheck check = NameLeft(name);
  if (!check.Passed()) return check;
  if (Rec.Name.empty()) return {};
  return CodeLeft(code);
}

void TChartEntryForm::RangeChosen(int item) {
  // An item outside the list only clears the choice; the exponent and scale keep their last
  // values.
  if (item < 0 || item >= kRangeItems) {
    RangeItem = -1;
    return;
  }
  RangeItem = item;
  Rec.PriceExponent = item + kLowestExponent;
  Rec.PriceScale = ScaleOfExponent(Rec.PriceExponent);
}

TItemCheck TChartEntryForm::Validate() const {
  if (Mode == imDelete) return {};
  if (Rec.Name.empty()) return TItemCheck::Standard(cfName, kIncompleteInformation);
  if (RangeItem < 0) return TItemCheck::Standard(cfRange, kIncompleteInformation);
  if (OtherRecordHasName(Rec.Name)) return TItemCheck::Standard(cfName, kDuplicateName);
  if (OtherRecordHasCode(Rec.Code)) return TItemCheck::Standard(cfCode, kDuplicateName);
  return {};
}

TDatePrices::TReencodeLoss TChartEntryForm::Loss() const {
  if (Mode == imDelete || table_.DateCount == 0) return {};
  // RangeChosen does not touch the stored prices, so Close is still encoded with the start
  // exponent.
  return TDatePrices::ReencodeLoss(Rec.Close, table_.DateCount, startExponent_, Rec.PriceExponent);
}

std::vector<MessageRequest> TChartEntryForm::LossWarnings(const TDatePrices::TReencodeLoss& loss) {
  std::vector<MessageRequest> warnings;
  if (loss.TooLarge > 0)
    warnings.push_back(LossWarning(loss.TooLarge, "Prices Too Large", "large"));
  if (loss.TooSmall > 0)
    warnings.push_back(LossWarning(loss.TooSmall, "Prices Too Small", "small"));
  return warnings;
}

bool TChartEntryForm::ConfirmRangeChange() {
  for (const MessageRequest& warning : LossWarnings(Loss())) {
    if (Ui().ShowMessage(warning) == mrOk) continue;
    // Choosing the start item again also puts back the exponent and scale; the first refusal ends
    // the questions.
    RangeChosen(ItemOfExponent(startExponent_));
    return false;
  }
  return true;
}

}  // namespace tw
