#pragma once
// A list of names with their codes, latest prices and the Companies file
// that holds each: the entries of the selected download list
// (TSelectedList) and NamesIndex (every name of every Companies file) are
// two such lists. A sorted flag per key switches the look-ups on that key
// from a linear scan to a binary search; adding an entry clears it until
// Resort. Texts "-" (no name, no code) and empty texts never match. Codes
// are kept and looked up without the blanks of a fixed column (CodeKey).
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct TPriceDataRec {
  std::string File;  // Companies file name without folder and extension
  std::string Name;
  std::string Code;
  double Price = 0;    // latest closing price
  std::string Date{};  // date text of that price
  // Period kind of the file: 1, 2, 5 or 9 for the kinds 0, 1, 2 and others.
  int Kind = 1;
  double SecondValue = 0;
  std::string SecondText{};  // sort key 5
};

// Everything empty or zero; the kind 1.
void ClearPriceDataRecord(TPriceDataRec& record);

// The sort keys, in the order in which AddRecord looks for the one in force.
enum TPriceDataSort : int {
  pdsNone = 0,
  pdsFile = 1,
  pdsName = 2,
  pdsCode = 3,
  pdsDate = 4,
  pdsSecondText = 5,
};

// Extra values of a price look-up: this list keeps none of them, so they
// come back 0 for callers that take the full set.
struct TPriceLookup {
  double Price = 0;
  double Open = 0;
  double High = 0;
  double Low = 0;
  double Volume = 0;
};

class TPriceDataList {
 public:
  int Count() const { return static_cast<int>(records_.size()); }
  void Clear();

  // Copies the entries, the current record, the remembered sort and the
  // sorted flags.
  void Assign(const TPriceDataList& source);

  // Appends the record (texts cut to their fields) and clears every sorted
  // flag, remembering which sort was in force for Resort.
  void AddRecord(const TPriceDataRec& record);
  void AddRecord(TPriceDataRec&& record);
  // Sorts again by the sort that was in force before the last additions.
  void Resort();

  // Each does nothing when already sorted by its key or with fewer than two
  // entries. Texts compare without regard to case (dates as text).
  void SortByFile();
  void SortByName();
  void SortByCode();
  void SortByDate();
  void SortBySecondText();
  bool IsSortedBy(TPriceDataSort key) const { return key != pdsNone && sortedBy_ == key; }

  // Fields of entry i (from 0). Each access makes that entry the current
  // record; an index out of range clears it, so texts come back empty, the
  // price 0 and the kind 1.
  std::string FileAt(int i);
  std::string NameAt(int i);
  std::string CodeAt(int i);
  int KindAt(int i);
  std::string DateAt(int i);
  std::string SecondTextAt(int i);
  double PriceAt(int i);
  const TPriceDataRec& CurrentRecord() const { return current_; }
  // Entry i (0 <= i < Count()) as it stands, the current record left alone,
  // for a caller that reads every entry in turn.
  const TPriceDataRec& EntryAt(int i) const { return records_[static_cast<std::size_t>(i)]; }

  void SetPriceAt(int i, double price);
  // Removes entry i (from 0); nothing when out of range. The order of the
  // others, and so any sort in force, stays.
  void DeleteRecord(int i);

  // Binary searches over the whole list, which must be sorted by that key.
  // i becomes the first entry with the text, or the place where it would go.
  bool FindByCode(std::string_view code, int& i);
  bool FindByName(std::string_view name, int& i);

  // The first entry with the text (binary search while sorted by that key,
  // else a linear scan); -1 when none.
  int IndexOfCode(std::string_view code);
  int IndexOfName(std::string_view name);
  // The first entry whose file and name are exactly these (letter case
  // counts); -1 when none or when either is empty or "-".
  int IndexOfFileAndName(std::string_view file, std::string_view name);

  std::string CodeOfName(std::string_view name);
  std::string NameOfCode(std::string_view code);
  std::string FileOfName(std::string_view name);
  std::string FileOfCode(std::string_view code);
  // By code first when prices are matched by code and the code is given;
  // by name when that finds nothing.
  std::string FileOfCodeOrName(std::string_view name, std::string_view code);

  // -1.0 when none. A look-up leaves the current record alone: an update
  // looks up every name of its files.
  double PriceOfCode(std::string_view code);
  double PriceOfName(std::string_view name);
  double PriceOfCodeOrName(std::string_view name, std::string_view code);

  bool GetPriceOfCode(std::string_view code, TPriceLookup& values);
  bool GetPriceOfName(std::string_view name, TPriceLookup& values);
  bool GetPriceOfCodeOrName(std::string_view name, std::string_view code, TPriceLookup& values);

 private:
  int IndexBy(TPriceDataSort key, std::string_view text);
  bool FindBy(TPriceDataSort key, std::string_view text, int& i);
  void SortBy(TPriceDataSort key);
  const TPriceDataRec& Select(int i);

  std::vector<TPriceDataRec> records_;
  TPriceDataRec current_;
  TPriceDataSort sortedBy_ = pdsNone;
  TPriceDataSort remembered_ = pdsNone;
};

// Every name of every Companies file (filled by the Companies controller).
TPriceDataList& NamesIndex();

}  // namespace tw
