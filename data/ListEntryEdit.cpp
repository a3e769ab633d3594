/*
 * Merges a user's edit into a download-list entry as the list now holds it, by comparing three
 * versions field by field: typed against shown finds what the user changed, now against shown what
 * the list changed. Rebasing runs the same merge and makes its result the typed entry of a new
 * edit shown over now, so merging that edit again finds no clash while the list stays the same.
 */
#include "data/ListEntryEdit.h"

#include <cmath>

namespace tw {

namespace {

using F = TListEntryField;

constexpr F kFields[] = {F::Code, F::Name, F::Price, F::Open, F::High, F::Low, F::Volume};

// Meant for Code and Name alone: whatever is not Code gives Name, so callers try ListEntryValue
// first.
std::string TDownloadRec::*TextOf(TListEntryField field) {
  return field == F::Code ? &TDownloadRec::Code : &TDownloadRec::Name;
}

// A value that does not read as a number is the same as another such.
bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SameField(const TDownloadRec& a, const TDownloadRec& b, TListEntryField field) {
  if (double TDownloadRec::*value = ListEntryValue(field)) return SameValue(a.*value, b.*value);
  return a.*TextOf(field) == b.*TextOf(field);
}

void CopyField(const TDownloadRec& from, TDownloadRec& to, TListEntryField field) {
  if (double TDownloadRec::*value = ListEntryValue(field))
    to.*value = from.*value;
  else
    to.*TextOf(field) = from.*TextOf(field);
}

}  // namespace

double TDownloadRec::*ListEntryValue(TListEntryField field) {
  switch (field) {
    case F::Price:
      return &TDownloadRec::Price;
    case F::Open:
      return &TDownloadRec::Open;
    case F::High:
      return &TDownloadRec::High;
    case F::Low:
      return &TDownloadRec::Low;
    case F::Volume:
      return &TDownloadRec::Volume;
    case F::Code:
    case F::Name:
      break;
  }
  return nullptr;
}

TListEntryMerge MergeListEntryEdit(const TListEntryEdit& edit, const TDownloadRec& now,
                                   std::string_view nowDate) {
  const bool dateMoved = nowDate != edit.ShownDate;
  TListEntryMerge merge{now, {}};
  for (const F field : kFields) {
    if (SameField(edit.Typed, edit.Shown, field)) continue;
    // A moved date counts as a change of the value fields but not of Code or Name. With Price
    // shown 10, typed 12 and still 10 in the list, there is no clash on the same date but one on a
    // new date; a list price already 12 never clashes.
    const bool listChanged =
        !SameField(now, edit.Shown, field) || (dateMoved && ListEntryValue(field));
    if (listChanged && !SameField(now, edit.Typed, field)) merge.Clashes.push_back(field);
    CopyField(edit.Typed, merge.Merged, field);
  }
  return merge;
}

TListEntryEdit RebaseListEntryEdit(const TListEntryEdit& edit, const TDownloadRec& now,
                                   std::string_view nowDate, bool keepTyped) {
  const TListEntryMerge merge = MergeListEntryEdit(edit, now, nowDate);
  TListEntryEdit rebased{now, std::string(nowDate), merge.Merged};
  // Merged holds the typed value even in clashing fields, so only giving way to the list needs
  // work here.
  if (!keepTyped)
    for (const F field : merge.Clashes) CopyField(now, rebased.Typed, field);
  return rebased;
}

}  // namespace tw
