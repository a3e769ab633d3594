#pragma once
// The cursor that sortable column titles show while a grid is in sort
// mode: an arrow with an up and a down mark, built into the program. Its
// hot spot is the arrow's tip.
#include <QCursor>

namespace tw {

const QCursor& SortCursor();

}  // namespace tw
