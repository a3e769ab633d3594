#pragma once
// The item height of the program's list boxes: 15 pixels at 96 dots per
// inch, scaled by the list's logical dots per inch (halves to even).
class QAbstractItemView;

namespace tw {

int ListItemHeight(int dotsPerInch);
// Every row of the list, present and future, gets that height.
void SetListItemHeight(QAbstractItemView* list);

}  // namespace tw
