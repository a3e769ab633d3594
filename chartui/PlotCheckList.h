#pragma once
// The check list of a chart dialog: one row per item the dialog offers,
// each with its key (the caption without parameters), its item code,
// whether it is ticked and whether it is a heading without a box. The
// ticks live here while the dialog is open; the dialog reads them into
// its copies on Apply and OK.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

struct TCheckRow {
  TCheckRow(std::string key, std::string code, bool header = false)
      : Key(std::move(key)), Code(std::move(code)), Header(header), Caption(Key) {}

  std::string Key;
  std::string Code;
  bool Header = false;
  std::string Caption;  // as shown: the key, or the key with parameters
  bool Checked = false;
};

class TPlotCheckList {
 public:
  explicit TPlotCheckList(std::vector<TCheckRow> rows);

  int Count() const { return static_cast<int>(rows_.size()); }
  bool Holds(int row) const { return row >= 0 && row < Count(); }
  // Row 0 for any row outside the list, so a stale index reads safely.
  const TCheckRow& Row(int row) const { return rows_[Holds(row) ? row : 0]; }

  // The row an item code names by its first three characters; -1 for
  // none. The averages' rows share "AVE": its fourth character, a digit
  // 1 to 5, picks the n-th of them; a missing digit or any other character
  // picks the first.
  int Find(std::string_view code) const;
  // The first row whose key begins with text; -1 for none.
  int FindKey(std::string_view text) const;
  // Whether the row of that key is ticked; a key with no row reads as
  // unticked.
  bool Checked(std::string_view key) const;
  void SetChecked(int row, bool on);
  // Nothing when no row has the key.
  void SetCheckedByKey(std::string_view key, bool on);
  void SetCaption(int row, std::string caption);

  // The selected row; -1 for none.
  int Selected = -1;

 private:
  std::vector<TCheckRow> rows_;
};

}  // namespace tw
