/*
 * Sorts an array of name numbers by the names they point to, leaving the names where they are; a
 * recursive quicksort puts each choice through one comparison.
 */
#include "base/GeneralSort.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/TextCompare.h"

namespace tw {

int TGeneralSort::Compare(int a, int b, bool descending) const {
  auto name = [this](int index) -> std::string_view {
    return index >= 1 && index <= Capacity ? std::string_view(Names[index]) : std::string_view();
  };
  const int order = CompareText(name(a), name(b));
  return descending ? -order : order;
}

void TGeneralSort::SortNames(int first, int last, bool descending) {
  first = std::max(first, 1);
  last = std::min(last, Capacity);
  if (last > first) QuickSort(first, last, descending);
}

void TGeneralSort::QuickSort(int first, int last, bool descending) {
  // The pivot is kept as a name number, not a position, because the swaps below may move its
  // entry.
  const int pivot = Index[(first + last) / 2];
  int i = first, j = last;
  while (i <= j) {
    while (Compare(Index[i], pivot, descending) < 0) ++i;
    while (Compare(Index[j], pivot, descending) > 0) --j;
    // Equal entries are swapped too and both cursors step on, so the loop ends even when the names
    // are all equal.
    if (i <= j) {
      std::swap(Index[i], Index[j]);
      ++i;
      --j;
    }
  }
  if (first < j) QuickSort(first, j, descending);
  if (i < last) QuickSort(i, last, descending);
}

TGeneralSort& GeneralSort() {
  static TGeneralSort sorter;
  return sorter;
}

}  // namespace tw
