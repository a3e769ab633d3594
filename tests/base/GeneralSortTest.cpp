/*
 * Checks the shared sorter, which puts names in order by rearranging an index, ignoring case, over
 * a range whose two ends are both included. The helper loads names and index into the one shared
 * object, sorts, and reads the names back through the index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GeneralSort.h"

namespace tw {
namespace {

std::vector<std::string> Sorted(const std::vector<std::string>& names, int first, int last,
                                bool descending) {
  // The object is shared by all callers, so names and index are filled afresh each time; an index
  // left from an earlier sort would spoil the starting order.
  TGeneralSort& s = GeneralSort();
  for (size_t i = 0; i < names.size(); ++i) {
    // Slots count from 1, so names[0] goes to slot 1 and slot 0 is not used.
    s.Names[i + 1] = names[i];
    s.Index[i + 1] = static_cast<int>(i + 1);
  }
  s.SortNames(first, last, descending);
  std::vector<std::string> result;
  for (size_t i = 0; i < names.size(); ++i) result.push_back(s.Names[s.Index[i + 1]]);
  return result;
}

TEST(GeneralSort, OrdersIndexByName) {
  const std::vector<std::string> names = {"Vodafone", "barclays", "_Cash",
                                          "Aviva",    "BT Group", "aviva plc"};
  // The underscore comes first because it is 95 and a lower-case a is 97; comparing in upper case,
  // where A is 65, would put it last.
  EXPECT_EQ(Sorted(names, 1, 6, false),
            (std::vector<std::string>{"_Cash", "Aviva", "aviva plc", "barclays", "BT Group",
                                      "Vodafone"}));
  EXPECT_EQ(Sorted(names, 1, 6, true), (std::vector<std::string>{"Vodafone", "BT Group", "barclays",
                                                                 "aviva plc", "Aviva", "_Cash"}));
  // Only the given range moves.
  EXPECT_EQ(Sorted(names, 2, 4, false),
            (std::vector<std::string>{"Vodafone", "_Cash", "Aviva", "barclays", "BT Group",
                                      "aviva plc"}));
  // An empty or reversed range leaves everything as it was.
  EXPECT_EQ(Sorted(names, 4, 3, false), names);
}

TEST(GeneralSort, FullCapacityWithManyEqualNames) {
  std::vector<std::string> names;
  for (int i = 0; i < TGeneralSort::Capacity; ++i) {
    // The first letter runs through a, c, e, b, d and starts again, and the second alternates
    // between x and X, so the full table holds only ten spellings and many names compare equal.
    names.push_back(std::string(1, static_cast<char>('a' + (i * 7) % 5)) + (i % 2 ? "X" : "x"));
  }
  // The end of the range is given ten past the last slot, to try a range larger than the arrays.
  const auto sorted = Sorted(names, 1, TGeneralSort::Capacity + 10, false);
  for (size_t i = 1; i < sorted.size(); ++i) {
    ASSERT_LE(std::tolower(sorted[i - 1][0]), std::tolower(sorted[i][0])) << i;
  }
  // Every index is still there exactly once.
  std::vector<bool> seen(TGeneralSort::Capacity + 1, false);
  // The order check alone would pass if one entry were copied over another; a repeated index shows
  // that.
  for (int i = 1; i <= TGeneralSort::Capacity; ++i) {
    const int index = GeneralSort().Index[i];
    ASSERT_FALSE(seen[index]) << index;
    seen[index] = true;
  }
}

}  // namespace
}  // namespace tw
