/*
 * Copies the wanted names of one price list into rows of its own and tracks which row is selected.
 * Start and every change of source, order or letter end in Fill, which picks the list, sorts it,
 * filters it and looks for the wanted entry again. Row numbers start at 0 and hold only until the
 * next fill. Filling leaves the wanted name and code alone; they change in Start and when a row is
 * taken, so an entry hidden by one letter is found again under another.
 */
#include "companies/GetNameModel.h"

#include <cctype>

#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "portfolio/NameCodeLookup.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"

namespace tw {

namespace {

char UpperFirst(const std::string& text) {
  // The cast keeps a byte above 127 from reaching toupper as a negative number, which it does not
  // accept. An empty text gives the null character, which is no letter and so passes the "0-9"
  // filter.
  return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

bool IsLetterAtoZ(char c) { return c >= 'A' && c <= 'Z'; }

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

std::vector<std::string> TGetNameModel::SourceNames() {
  std::vector<std::string> names = {"Companies files"};
  // Sources are numbered from 1, so a name's place in the result is the number ChooseSource takes,
  // 0 being the Companies files.
  for (int n = 1; n <= MasterFiles.Count; ++n) names.push_back(MasterFiles.Sources[n].Name);
  return names;
}

void TGetNameModel::Start(int source, const std::string& name, const std::string& code) {
  // Noted before ChooseSource, which may select another list; Cancel goes back to this one.
  startListSource_ = lists_.Source();
  name_ = name;
  code_ = code;
  letter_ = std::string(kAllLetters);
  ChooseSource(source);
}

void TGetNameModel::ChooseSource(int source) {
  // With three sources defined, -1 to 3 stay as they are, while -2 or 4 becomes -1.
  source_ = source < kNoSource || source > MasterFiles.Count ? kNoSource : source;
  Fill();
}

void TGetNameModel::SwapOrder() {
  codeFirst_ = !codeFirst_;
  Fill();
}

void TGetNameModel::SetLetter(std::string_view letter) {
  letter_ = std::string(letter);
  Fill();
}

const std::string& TGetNameModel::FirstField(int row) const {
  return codeFirst_ ? items_[row].Code : items_[row].Name;
}

const std::string& TGetNameModel::SecondField(int row) const {
  return codeFirst_ ? items_[row].Name : items_[row].Code;
}

std::string TGetNameModel::ItemText(int row) const {
  return FirstField(row) + "\t" + SecondField(row) + "\t" + items_[row].File;
}

bool TGetNameModel::PassesLetter(const std::string& field) const {
  if (letter_ == kAllLetters) return true;
  const char first = UpperFirst(field);
  if (letter_ == kOtherLetters) return !IsLetterAtoZ(first);
  // The field's first letter is in upper case here, so the filter letter must be too. An empty
  // filter lets nothing through.
  return !letter_.empty() && first == letter_[0];
}

TPriceDataList& TGetNameModel::ListedNames() {
  if (source_ == kCompaniesSource) return NamesIndex();
  if (source_ >= 1) {
    lists_.Select(source_);
    return lists_.Prices();
  }
  // The program's list holds whichever source another window selected last.
  TPriceDataList* current = CurrentSourcePrices(lists_);
  return current ? *current : noNames_;
}

void TGetNameModel::Fill() {
  TPriceDataList& list = ListedNames();
  if (codeFirst_) {
    list.SortByCode();
  } else {
    list.SortByName();
  }
  items_.clear();
  items_.reserve(static_cast<std::size_t>(list.Count()));
  const bool fromIndex = source_ == kCompaniesSource;
  for (int i = 0; i < list.Count(); ++i) {
    list.NameAt(i);
    const TPriceDataRec& record = list.CurrentRecord();
    if (record.Name.empty()) continue;
    if (!PassesLetter(codeFirst_ ? record.Code : record.Name)) continue;
    items_.push_back({record.Name, record.Code, fromIndex ? record.File : std::string()});
  }
  // With UpdateByCode on and a code wanted, the code is tried before the name; otherwise the name
  // comes first and the code is the fallback. The order matters when name and code point to
  // different rows.
  const bool byCodeFirst = MiscDown.UpdateByCode && !code_.empty();
  selected_ = byCodeFirst ? FindExactCode(code_) : -1;
  if (selected_ < 0) selected_ = FindExactName(name_);
  if (selected_ < 0 && !byCodeFirst) selected_ = FindExactCode(code_);
}

int TGetNameModel::FindExactCode(std::string_view code) const {
  // Without this, an empty wanted code would select the first entry that has no code.
  if (code.empty()) return -1;
  for (int row = 0; row < Count(); ++row)
    if (items_[row].Code == code) return row;
  return -1;
}

int TGetNameModel::FindExactName(std::string_view name) const {
  if (name.empty()) return -1;
  for (int row = 0; row < Count(); ++row)
    if (items_[row].Name == name) return row;
  return -1;
}

void TGetNameModel::Select(int row) {
  selected_ = row >= 0 && row < Count() ? row : -1;
  TakeSelection();
}

void TGetNameModel::SearchCode(std::string_view typed) {
  const std::string text = Upper(typed);
  if (text.empty()) return Select(-1);
  int found = -1;
  // Whole codes are tried over all rows before beginnings: with "ABC" in row 0 and "AB" in row 1,
  // typing "ab" finds row 1, while "a" finds row 0.
  for (int row = 0; row < Count() && found < 0; ++row)
    if (SameText(items_[row].Code, text)) found = row;
  for (int row = 0; row < Count() && found < 0 && !text.empty(); ++row)
    if (SameText(std::string_view(items_[row].Code).substr(0, text.size()), text)) found = row;
  Select(found);
}

std::string TGetNameModel::PositionText() const {
  return std::to_string(selected_ + 1) + ":" + std::to_string(Count());
}

std::string TGetNameModel::PositionHint() const {
  return "Current row is " + std::to_string(selected_ + 1) + "; no. of entries is " +
         std::to_string(Count());
}

std::string TGetNameModel::CompFileText() const {
  if (selected_ < 0) return "-";
  const TPickItem& item = items_[selected_];
  const std::string file =
      source_ == kCompaniesSource ? item.File : NamesIndex().FileOfCodeOrName(item.Name, item.Code);
  if (file.empty() || file == "-") return "-";
  return file + "." + std::string(FileExtension(fkCompanies));
}

bool TGetNameModel::TakeSelection() {
  // With nothing selected, the name and code taken earlier stay.
  if (selected_ < 0) return false;
  name_ = items_[selected_].Name;
  code_ = items_[selected_].Code;
  return true;
}

void TGetNameModel::Cancel() {
  if (startListSource_ > 0 && lists_.Source() != startListSource_) lists_.Select(startListSource_);
}

}  // namespace tw
