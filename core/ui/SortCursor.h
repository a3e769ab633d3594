#pragma once
// The cursor that sortable column titles show: the picture in the file
// "SortCols.cur" installed with the program, or the ordinary arrow when
// that file is missing or unreadable. Read once, on first use.
#include <QCursor>

namespace tw {

const QCursor& SortCursor();

}  // namespace tw
