/*
 * Filters keys during a cell edit, then rewrites the finished text by the column's type. Dates
 * take any key, so they are checked only at the end.
 */
#include "controls/DataGridEdit.h"

#include <cmath>

#include "base/KeyFilters.h"
#include "base/Numbers.h"
#include "controls/DataGridCell.h"
#include "controls/DataGridDate.h"
#include "controls/GridColumn.h"

namespace tw {

bool AcceptsGridEditKey(const std::string& descriptor, std::string_view text, char key) {
  switch (ColumnType(descriptor)) {
    case 'I':
      return IsDigitKey(key, text);
    case 'R':
      return AllowsFractions(descriptor) ? IsFractionKey(key, text) : IsDecimalKey(key, text);
    default:
      return true;
  }
}

std::string NormaliseEditedCell(const std::string& descriptor, const std::string& cell,
                                const std::string& savedCell, bool bold) {
  // The mark prefix is left out before parsing, and the rewritten number or date carries none;
  // savedCell and cells of other types come back whole.
  const std::string typed = VisibleCellText(cell);
  switch (ColumnType(descriptor)) {
    case 'R': {
      bool valid = false;
      const double value =
          AllowsFractions(descriptor) ? ParseFraction(typed, valid) : ParseNumber(typed, valid);
      // RealCellText applies the column's zero rules, so a typed 0 may come back as a dash or
      // blank.
      return valid ? RealCellText(std::fabs(value), descriptor, bold) : savedCell;
    }
    case 'D': {
      const std::string date = ParseGridDate(typed);
      return date.empty() ? savedCell : DateCellText(date, bold);
    }
    default:
      return cell;
  }
}

}  // namespace tw
