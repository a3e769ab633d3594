#pragma once
// Shows one page of a stack and sizes the stack to that page alone, as
// the chart default dialogs show only the page of the item they were
// opened for; a negative index hides the stack.
class QStackedWidget;

namespace tw {

void ShowSinglePage(QStackedWidget* pages, int index);

}  // namespace tw
