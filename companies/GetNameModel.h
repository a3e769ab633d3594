#pragma once
// What the "Select Name" dialog shows and does, without its widgets: the
// names of the Companies files (the index of all names) or of one data
// source's download list, in name-first or code-first order, filtered by
// initial letter, searched by typed code, with the Companies file of the
// highlighted name. The order is kept from one use to the next; every
// use starts with all letters and the list filled afresh. A data source's
// list is shown through the program's list, which the model is handed.
#include <string>
#include <string_view>
#include <vector>

#include "data/PriceDataList.h"

namespace tw {

class TSelectedList;

struct TPickItem {
  std::string Name;
  std::string Code;
  std::string File;  // Companies file of an index entry; empty otherwise
};

class TGetNameModel {
 public:
  static constexpr int kCompaniesSource = 0;
  static constexpr int kNoSource = -1;
  // The letter filters besides "A" to "Z".
  static constexpr std::string_view kAllLetters = "All";
  static constexpr std::string_view kOtherLetters = "0-9";

  explicit TGetNameModel(TSelectedList& lists) : lists_(lists) {}

  // "Companies files", then the names of the defined data sources.
  static std::vector<std::string> SourceNames();

  // A new showing: the source (one that does not exist becomes -1, which
  // lists the current data source's names, or none while no source is
  // current; a data source's download list becomes the current one), the
  // wanted name and code, all letters, the list filled and the wanted
  // entry selected.
  void Start(int source, const std::string& name, const std::string& code);
  int Source() const { return source_; }
  // Another source: its list filled; a data source's list becomes the
  // current one.
  void ChooseSource(int source);

  bool CodeFirst() const { return codeFirst_; }
  void SwapOrder();
  const std::string& Letter() const { return letter_; }
  void SetLetter(std::string_view letter);

  int Count() const { return static_cast<int>(items_.size()); }
  const TPickItem& Item(int row) const { return items_[row]; }
  // The item's first and second field in the order in force.
  const std::string& FirstField(int row) const;
  const std::string& SecondField(int row) const;
  // The three fields in the order in force, separated by tabs.
  std::string ItemText(int row) const;

  // -1 when nothing is selected.
  int Selected() const { return selected_; }
  // Selects the row (-1 for none) and takes it.
  void Select(int row);
  // The typed text in upper case: the item whose code equals it, else the
  // first whose code begins with it (letter case ignored) is selected and
  // taken; nothing selected when none.
  void SearchCode(std::string_view typed);

  // "position:count" and its hint.
  std::string PositionText() const;
  std::string PositionHint() const;
  // The Companies file of the selected entry with its extension; "-" when
  // none.
  std::string CompFileText() const;

  // Name and Code: the wanted entry, then the last one taken.
  const std::string& Name() const { return name_; }
  const std::string& Code() const { return code_; }
  // True when an item is selected; Name and Code are then its own.
  bool TakeSelection();
  // The download list selected when the showing started is selected
  // again, so that browsing leaves no other list current.
  void Cancel();

 private:
  // The names index or the chosen source's download list, which it selects
  // in the program's list first; with no source chosen, the current data
  // source's list (an empty one while none is current).
  TPriceDataList& ListedNames();
  void Fill();
  int FindExactCode(std::string_view code) const;
  int FindExactName(std::string_view name) const;
  bool PassesLetter(const std::string& field) const;

  TSelectedList& lists_;
  int source_ = kNoSource;
  int startListSource_ = 0;
  bool codeFirst_ = false;
  std::string letter_ = std::string(kAllLetters);
  std::string name_;
  std::string code_;
  std::vector<TPickItem> items_;
  int selected_ = -1;
  TPriceDataList noNames_;
};

}  // namespace tw
