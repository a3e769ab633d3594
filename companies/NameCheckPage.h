#pragma once
// One page of the name checks without its widgets: the full list of
// entries read from the Companies or Portfolio files (companies/
// NameCheckReading.h), the filters that narrow it to the shown list, the
// sort of the shown list, the captions and the texts of the grid and the
// panels. The filter buttons exclude each other; the Portfolio page's
// "Current" (holding not zero) works beside them.
#include <array>
#include <string>

#include "data/AllData.h"

namespace tw {

enum class TNameCheckKind { Portfolio, Companies };

enum TNameCheckFilter : int {
  ncfNoCode = 0,
  ncfDuplicateNames,   // Companies page
  ncfDuplicateCodes,   // Companies page
  ncfNoCompaniesFile,  // Portfolio page
  ncfNotInList,
  ncfNoPrice,
  ncfFilterCount,
};

// What the "Name Check" dialog keeps of a page while another is shown.
struct TNameCheckState {
  int Filter = -1;  // a TNameCheckFilter; -1 none
  bool Current = false;
  int SortColumn = -1;  // -1 none
  bool SortDescending = false;
  bool operator==(const TNameCheckState&) const = default;
};

// The filter of a "Check Names" dialog's check number (Companies 1..5,
// Portfolio 1..4); -1 for any other number.
int FilterOfCheck(TNameCheckKind kind, int check);

class TNameCheckPage {
 public:
  static constexpr int kColumns = 6;

  explicit TNameCheckPage(TNameCheckKind kind) : kind_(kind) {}
  TNameCheckKind Kind() const { return kind_; }
  bool IsCompanies() const { return kind_ == TNameCheckKind::Companies; }

  // Takes the entries read (or kept by the dialog) and filters them.
  void SetFullList(const TAllData& list);
  const TAllData& FullList() const { return full_; }
  bool Loaded() const { return loaded_; }

  const TNameCheckState& State() const { return state_; }
  // Filters and sort as kept; the list is filtered again when loaded.
  void SetState(const TNameCheckState& state);
  // A filter button: toggles its filter and clears the others.
  void ToggleFilter(int filter);
  void ToggleCurrent();
  bool FilterOn(int filter) const { return state_.Filter == filter; }

  // The shown entries, from 0.
  int ShownCount() const { return shown_.Count(); }
  const TAllDataRec& Entry(int i);
  // The grid's title of column 0..5 and the text of entry i there.
  std::string ColumnTitle(int column) const;
  std::string CellText(int i, int column);
  bool IsNumericColumn(int column) const { return column == 3 || column == 5; }

  // A header click: sorts the shown list by the column (a numeric column
  // descending first, then alternately), remembers it, and gives the new
  // place of entry `highlighted` (-1 when none).
  int SortByColumn(int column, int highlighted = -1);

  // "Name Check: " and the active filter's words.
  std::string Caption() const;
  // "Companies Files:" or "Portfolio Files:".
  std::string Title() const;
  // The active filter as the report names it ("None" for none).
  std::string ReportFilterText() const;
  // Below the grid: "row:count" and its hint (row from 1).
  std::string PositionText(int highlighted) const;
  std::string PositionHint(int highlighted) const;
  static std::string DownloadMethodText();
  static std::string UpdateByText();
  // The words of the "Down" and "Comp" hints name codes or names.
  std::string ButtonHint(const std::string& button) const;

  bool SortEnabled() const { return ShownCount() > 1; }
  bool ReportEnabled() const { return ShownCount() > 0; }
  // Delete: shown only while a price source is current and prices go by
  // code; enabled on an entry the download list does not know.
  bool DeleteShown() const;
  bool DeleteEnabled(int highlighted);

  // Removes the entry (same file, name and code) from both lists.
  void RemoveEntry(const TAllDataRec& entry);

 private:
  void ApplyFilter();
  bool Keeps(const TAllDataRec& entry) const;
  void KeepDuplicates(bool byName);
  void SortShown(int column, bool descending);

  TNameCheckKind kind_;
  TAllData full_;
  TAllData shown_;
  TNameCheckState state_;
  bool loaded_ = false;
};

}  // namespace tw
