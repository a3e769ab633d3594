#pragma once
// The body of a report that lists items group by group with subtotals and
// a grand total, written once for every Portfolio report that divides its
// list. The report says what its groups and items are and how a line, a
// rule line and a total line look; this walk decides when each comes:
//  - not divided: one group, no headings and no subtotals;
//  - divided: before a group's first printed item an empty line and a
//    heading (the group's name cut to 16 characters, then ":"); after a
//    group that printed anything a single rule, its subtotal and (unless
//    the report has none) a double rule; the group's totals then go into
//    the grand totals;
//  - at the end (after an empty line when divided) a single rule, the grand
//    total and the double rule.
// A list without totals (a plain list of names) has only the headings and
// the items: no rules, no total lines and no closing empty line.
#include <array>
#include <functional>
#include <string>

namespace tw {

class TReportContent;

// Thirteen running totals of a group and of the whole list.
using TReportTotals = std::array<double, 13>;

struct TSubdividedList {
  int Groups = 1;  // 1..Groups
  bool Divided = false;
  bool DoubleRule = true;  // under the subtotals; the grand total always has one
  bool Totals = true;      // false: Rule and Total are never called
  int Items = 0;           // 1..Items in the list's display order
  std::function<std::string(int group)> GroupName;
  // Whether item pos belongs to the group and passes the report's filters.
  std::function<bool(int group, int pos)> Listed;
  // Adds item pos's line (or lines) and its amounts to the group totals.
  std::function<void(int pos, TReportTotals& group)> Print;
  // A rule line: kind 1 single, 2 double; grand for the last one.
  std::function<void(int kind, bool grand)> Rule;
  std::function<void(const TReportTotals& totals, bool grand)> Total;
};

// Adds the list's body; returns the grand totals.
TReportTotals BuildSubdividedList(TReportContent& content, const TSubdividedList& list);

// The heading cell of a group: the name cut to 16 characters and ":".
std::string GroupHeading(const std::string& name);

}  // namespace tw
