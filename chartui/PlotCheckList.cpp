/*
 * Finds rows in a check list and changes their ticks and captions. The searches answer with a row
 * index or -1, and the setters ignore an index outside the list, so the result of a failed search
 * can be passed straight on.
 */
#include "chartui/PlotCheckList.h"

#include <utility>

namespace tw {

namespace {

constexpr std::size_t kCodeLetters = 3;
constexpr int kMostInstances = 5;

// 1..5 from the character after "AVE"; 1 for anything else and for
// every other code.
int InstanceOf(std::string_view code) {
  if (code.size() <= kCodeLetters || !code.starts_with("AVE")) return 1;
  const int digit = code[kCodeLetters] - '0';
  return digit >= 1 && digit <= kMostInstances ? digit : 1;
}

}  // namespace

TPlotCheckList::TPlotCheckList(std::vector<TCheckRow> rows) : rows_(std::move(rows)) {}

int TPlotCheckList::Find(std::string_view code) const {
  const std::string_view letters = code.substr(0, kCodeLetters);
  // Counts down over the rows that share the letters: "AVE3" starts at 3 and the third "AVE" row
  // brings it to 0. With only two such rows the answer is -1, not the second row.
  int wanted = InstanceOf(code);
  for (int i = 0; i < Count(); ++i)
    if (rows_[static_cast<std::size_t>(i)].Code == letters && --wanted == 0) return i;
  return -1;
}

int TPlotCheckList::FindKey(std::string_view text) const {
  for (int i = 0; i < Count(); ++i)
    if (rows_[static_cast<std::size_t>(i)].Key.starts_with(text)) return i;
  return -1;
}

bool TPlotCheckList::Checked(std::string_view key) const {
  const int row = FindKey(key);
  return row >= 0 && rows_[static_cast<std::size_t>(row)].Checked;
}

// A heading has no box, so a tick meant for one is dropped.
void TPlotCheckList::SetChecked(int row, bool on) {
  if (Holds(row) && !rows_[static_cast<std::size_t>(row)].Header)
    rows_[static_cast<std::size_t>(row)].Checked = on;
}

void TPlotCheckList::SetCheckedByKey(std::string_view key, bool on) {
  SetChecked(FindKey(key), on);
}

void TPlotCheckList::SetCaption(int row, std::string caption) {
  if (Holds(row)) rows_[static_cast<std::size_t>(row)].Caption = std::move(caption);
}

}  // namespace tw
