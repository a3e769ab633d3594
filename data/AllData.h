#pragma once
// The rows of the name-check pages: a file, a name, three code columns, a
// date and five value columns, sortable by every column. Text columns sort
// ascending without regard to case; a value column sorts descending the
// first time and then alternates, so a second click on its button turns the
// order round.
#include <array>
#include <string>
#include <vector>

namespace tw {

constexpr int AllDataCodeColumns = 3;
constexpr int AllDataValueColumns = 5;

struct TAllDataRec {
  std::string File;  // up to 16 characters
  std::string Name;  // up to 24
  // 1 the code, 2 the code under which the name was found in the price
  // list, 3 a third code; up to 16 characters each.
  std::array<std::string, AllDataCodeColumns> Codes;
  std::string Date;  // date text
  // The name-check pages use 1 for the latest price and 3 as 1.0 when the
  // name is on the download list.
  std::array<double, AllDataValueColumns> Values{};
};

class TAllData {
 public:
  int Count() const { return static_cast<int>(records_.size()); }
  void Clear();
  void Assign(const TAllData& source);

  // Appends the record (texts cut to their fields); clears every sort flag.
  void AddRecord(TAllDataRec record);

  // Fields of entry i (from 0); out of range gives empty texts and 0.
  std::string FileAt(int i);
  std::string NameAt(int i);
  std::string CodeAt(int i);      // code column 1
  std::string ListCodeAt(int i);  // code column 2
  std::string DateAt(int i);
  double PriceAt(int i);  // value column 1
  double Value2At(int i);
  double Value3At(int i);
  const TAllDataRec& CurrentRecord() const { return current_; }
  // Entry i (0 <= i < Count()) as it stands, the current record left alone,
  // for a caller that reads every entry in turn.
  const TAllDataRec& EntryAt(int i) const { return records_[static_cast<std::size_t>(i)]; }

  // Unless already so sorted: by file, then names within a file.
  void SortByFile();
  // Unless already so sorted: by name, then files within a name.
  void SortByName();
  // k = 1 to 3, unless already so sorted: by that code column, then files.
  void SortByCodeColumn(int k);
  // k = 1 to 5, always: descending unless the last sort of that column was
  // descending; files ascending within equal values.
  void SortByValueColumn(int k);
  bool IsSortedDescending(int k) const;

 private:
  struct SortFlags {
    bool ByFile = false;
    bool ByName = false;
    std::array<bool, AllDataCodeColumns> ByCode{};
    // A value column not last sorted descending sorts descending next.
    std::array<bool, AllDataValueColumns> Descending{};
  };

  const TAllDataRec& Select(int i);

  std::vector<TAllDataRec> records_;
  TAllDataRec current_;
  SortFlags flags_;
};

}  // namespace tw
