/*
 * Thins the price table by date: the ticked weekdays and a limit date decide which dates go, for
 * all companies at once. SetBox keeps the day boxes and the two shortcut boxes in step, and
 * DeletePrices relies on those ticks. It neither validates nor asks, so a caller runs Validate and
 * Confirm first.
 */
#include "companies/DeletePrices.h"

#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "base/MessageBox.h"

namespace tw {

TDeletePrices::TDeletePrices(TDatePrices& table) : table_(table) {
  // An empty table leaves the limit empty, which Validate refuses.
  if (table.DateCount > 0)
    LimitDate = SerialToDateText(TDatePrices::DateOfSlotInRow(table.DateRow, 1));
}

void TDeletePrices::SetBox(int box, bool on) {
  if (box < 1 || box > kExceptFriday) return;
  ticked_[box] = on;
  if (box == kEveryDay && on) {
    ticked_[kExceptFriday] = false;
    for (int day = kSunday; day <= kSaturday; ++day) ticked_[day] = true;
  } else if (box == kExceptFriday && on) {
    ticked_[kEveryDay] = false;
    for (int day = kSunday; day <= kSaturday; ++day) ticked_[day] = day != kFriday;
  } else if (box <= kSaturday && !on) {
    // Clearing one day ends both shortcuts but keeps the other days: after Every day, clearing
    // Tuesday leaves six ticked.
    ticked_[kEveryDay] = false;
    ticked_[kExceptFriday] = false;
  } else if (box == kFriday && on) {
    // Ticking Friday after Except Friday gives seven ticked days without setting Every day, so
    // DaysText then lists them all.
    ticked_[kExceptFriday] = false;
  }
}

TItemCheck TDeletePrices::Validate() const {
  if (LimitDate.empty()) return TItemCheck::Standard(dfDate, kIncompleteInformation);
  for (int box = kSunday; box <= kEveryDay; ++box)
    if (ticked_[box]) return {};
  return TItemCheck::Standard(dfMonday, kIncompleteInformation);
}

std::string TDeletePrices::DaysText() const {
  if (ticked_[kEveryDay]) return "day";
  static const char* const kDays[] = {"",          "Sunday, ",    "Monday, ",
                                      "Tuesday, ", "Wednesday, ", "Thursday, ",
                                      "Friday, ",  "Saturday, "};
  std::string text;
  for (int day : {2, 3, 4, 5, 6, 7, 1})
    if (ticked_[day]) text += kDays[day];
  // Cuts the last comma and blank: Monday and Sunday ticked give "Monday, Sunday". With no day
  // ticked the text stays empty.
  if (text.size() >= 2) text.resize(text.size() - 2);
  return text;
}

bool TDeletePrices::Confirm() const {
  const std::string text = "This will delete all the prices for all the companies for every " +
                           DaysText() + " entered before " + LimitDate + "." + "\r\r" +
                           "Are you sure you want to do this?";
  return TaskMsgDlg("Delete Dates / Prices", text, true, MsgKind::Confirmation, mbYesNo) == mrYes;
}

int TDeletePrices::DeletePrices() {
  const double limit = DateTextToSerial(LimitDate);
  Deleted = 0;
  int s = 1;
  // DateCount is read afresh on each pass because a deletion lowers it.
  while (s <= table_.DateCount) {
    const double date = TDatePrices::DateOfSlotInRow(table_.DateRow, s);
    // The comparison is strict, so the limit date itself stays even when its weekday is ticked.
    if (date < limit && DayChosen(WeekdayOfDateText(SerialToDateText(date)))) {
      // The later dates move down one slot, so this slot is looked at again.
      table_.DeleteDate(s);
      ++Deleted;
    } else {
      ++s;
    }
  }
  return Deleted;
}

void TDeletePrices::WarnDeleted(int count) {
  TaskMsgDlg("Delete Dates",
             "You have deleted " + std::to_string(count) + " dates." + "\r\r" +
                 "If in doubt check the dates in this table carefully." + "\r\r" +
                 "If the wrong dates have been deleted you can still exit the " +
                 "program without saving the Companies file and the deletions " +
                 "will be ignored.",
             true, MsgKind::Warning, mbOK);
}

}  // namespace tw
