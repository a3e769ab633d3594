#pragma once
// The rules of the "Delete daily prices" dialog, without Qt: the day boxes
// and how they follow one another, what OK checks and asks, and the
// thinning itself, which deletes from the table every date before a limit
// date whose day of the week is ticked. Nothing is written to disc; the
// deletions stay in memory until the Companies file is saved.
#include <string>

#include "controls/ItemCheck.h"
#include "data/DatePrices.h"

namespace tw {

class TDeletePrices {
 public:
  // The boxes: 1 Sunday .. 7 Saturday as WeekdayOfDateText numbers the
  // days, then "&Every day" and "E&xcept Friday".
  static constexpr int kSunday = 1;
  static constexpr int kMonday = 2;
  static constexpr int kFriday = 6;
  static constexpr int kSaturday = 7;
  static constexpr int kEveryDay = 8;
  static constexpr int kExceptFriday = 9;
  // The fields OK may send the focus to.
  enum TField : int { dfDate = 1, dfMonday = 2 };

  // The table is not owned. The limit is preset to its oldest date, which
  // deletes nothing; every box starts clear.
  explicit TDeletePrices(TDatePrices& table);

  // DDMmmYY; dates before it may go.
  std::string LimitDate;
  bool Ticked(int box) const { return box >= 1 && box <= kExceptFriday && ticked_[box]; }
  // The user ticks or clears a box, and the others follow it.
  void SetBox(int box, bool on);

  // OK: a limit date and at least one day are needed.
  TItemCheck Validate() const;
  // "day" for every day, else the ticked days from Monday to Sunday.
  std::string DaysText() const;
  // Asks the "Delete Dates / Prices" question; true on Yes.
  bool Confirm() const;
  // Deletes the chosen dates; their number, also kept in Deleted. The
  // "E&xcept Friday" box is not consulted: the seven days decide.
  int DeletePrices();
  int Deleted = 0;

  // What the prices window says once count dates have gone.
  static void WarnDeleted(int count);

 private:
  bool DayChosen(int weekday) const { return ticked_[kEveryDay] || ticked_[weekday]; }

  TDatePrices& table_;
  bool ticked_[kExceptFriday + 1] = {};
};

}  // namespace tw
