#pragma once
// The read-only grid of the name checks and the list of companies: whole
// rows selected, rows the text height of "Ay" + 4 high (the header 2
// more), columns as wide as their characters or their titles, the grid
// no wider than its columns, and pale yellow unless the system colours
// are chosen. The model must be set first.
#include <vector>

class QTableView;

namespace tw {

void SetUpCheckGrid(QTableView* grid, const std::vector<int>& columnChars);

}  // namespace tw
