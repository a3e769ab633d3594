#pragma once
// The general name sorter. A caller fills Names[1..n] and Index[1..n]
// (as a rule Index[i] = i), sorts, and reads the names in the order
// Names[Index[1]], Names[Index[2]], ... Names compare through CompareText,
// so the order is the one every look-up of the program expects.
#include <array>
#include <string>

namespace tw {

class TGeneralSort {
 public:
  static constexpr int Capacity = 1000;

  // Elements 1..Capacity are used; element 0 is spare.
  std::array<int, Capacity + 1> Index{};
  std::array<std::string, Capacity + 1> Names;

  // Sorts Index[first..last] by the names they point to, ascending or
  // descending. Equal names may end in any order. Nothing happens when
  // last < first; the range is kept within 1..Capacity, and an index that
  // points outside 1..Capacity counts as an empty name.
  void SortNames(int first, int last, bool descending);

 private:
  int Compare(int a, int b, bool descending) const;
  void QuickSort(int first, int last, bool descending);
};

// The shared sorter.
TGeneralSort& GeneralSort();

}  // namespace tw
