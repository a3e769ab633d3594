/*
 * Walks the whole item list once for each group, so items keep their display order within a group.
 * Print adds to the group totals, which go into the grand totals and are cleared before the next
 * group.
 */
#include "reports/SubdividedList.h"

#include "controls/ReportContent.h"

namespace tw {
namespace {

constexpr std::size_t kGroupNameChars = 16;

void RuledTotal(const TSubdividedList& list, const TReportTotals& totals, bool grand) {
  list.Rule(1, grand);
  list.Total(totals, grand);
  if (list.DoubleRule || grand) list.Rule(2, grand);
}

}  // namespace

std::string GroupHeading(const std::string& name) { return name.substr(0, kGroupNameChars) + ":"; }

TReportTotals BuildSubdividedList(TReportContent& r, const TSubdividedList& list) {
  TReportTotals grand{};
  TReportTotals group{};
  for (int g = 1; g <= list.Groups; ++g) {
    // Holds the heading back until an item is listed, so an empty group prints nothing.
    bool printed = false;
    for (int pos = 1; pos <= list.Items; ++pos) {
      if (!list.Listed(g, pos)) continue;
      if (list.Divided && !printed) {
        r.EndBodyLine();
        r.AddTitleCellC(GroupHeading(list.GroupName(g)));
        r.EndLineNoWidths();
      }
      printed = true;
      list.Print(pos, group);
    }
    if (list.Totals && list.Divided && printed) RuledTotal(list, group, false);
    // Needed for an undivided list too, whose single group reaches the grand total only here.
    for (std::size_t i = 0; i < grand.size(); ++i) grand[i] += group[i];
    group.fill(0);
  }
  if (!list.Totals) return grand;
  if (list.Divided) r.EndBodyLine();
  RuledTotal(list, grand, true);
  return grand;
}

}  // namespace tw
