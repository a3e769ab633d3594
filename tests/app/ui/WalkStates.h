#pragma once
// The states a key may find a window or dialog in: as it opened, with the
// focus in each kind of control it holds on each tab page, with each kind
// of editor of its grids open, and with a list of names open under a name
// box. Entering a state closes what the last key left open.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "KeyStrokes.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/EnterCompPricesGrid.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/FileChooseList.h"
#include "services/ui/InPlaceEditing.h"

namespace tw::test {

struct WalkState {
  std::string name;
  // Puts the target in the state; false when it cannot be now.
  std::function<bool()> Enter;
};

// The tab pages the widget lies on, outermost last.
inline std::vector<QWidget*> PagesOf(QWidget& widget) {
  std::vector<QWidget*> pages;
  for (QWidget* w = &widget; w && w->parentWidget(); w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
      if (tabs->indexOf(w) >= 0) pages.push_back(w);
  return pages;
}

// Brings the tab pages the widget lies on to the front.
inline void Reveal(QWidget& widget) {
  for (QWidget* page : PagesOf(widget))
    qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())->setCurrentWidget(page);
}

inline bool FocusOn(QWidget* widget) {
  if (!widget) return false;
  Reveal(*widget);
  if (!widget->isVisible() || !widget->isEnabled()) return false;
  widget->setFocus(Qt::OtherFocusReason);
  return true;
}

// Closes the open popups and editors, and brings a child window back to the
// front.
inline void Settle(QWidget& target) {
  for (int n = 0; n < 5 && QApplication::activePopupWidget(); ++n)
    QApplication::activePopupWidget()->close();
  TakeTypedTexts(target);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(target.parentWidget()))
    if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub)
      sub->mdiArea()->setActiveSubWindow(sub);
}

inline bool InsideGrid(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  return qobject_cast<const TDataGrid*>(parent) || qobject_cast<const TCompPricesGrid*>(parent);
}

inline TEnterCompPrices* PricesWindowOf(QWidget& widget) {
  for (QWidget* w = &widget; w; w = w->parentWidget())
    if (auto* window = dynamic_cast<TEnterCompPrices*>(w)) return window;
  return nullptr;
}

// The prices grid's editor over the heading or price the cell places.
inline void AddPricesEditors(QWidget& target, TCompPricesGrid& grid,
                             std::vector<WalkState>& states) {
  TEnterCompPrices* window = PricesWindowOf(grid);
  if (!window) return;
  const auto editor = [&target, &grid](std::function<void()> place) {
    return [&target, &grid, place] {
      Settle(target);
      place();
      if (!FocusOn(&grid)) return false;
      Strike(target, KeyOf(Qt::Key_F2));
      return grid.Editing();
    };
  };
  TCompPricesModel& prices = window->Prices();
  states.push_back(
      {"the new date's heading editor", editor([window] { window->GoToNewestDates(); })});
  states.push_back({"a date's heading editor", editor([&prices] { prices.Select(0, 1); })});
  states.push_back({"a price's editor", editor([&prices] { prices.Select(1, 1); })});
}

// A grid's editor over a cell of each type of column it edits in place.
inline void AddCellEditors(QWidget& target, TDataGrid& grid, std::vector<WalkState>& states) {
  if (!grid.CellEditing()) return;
  std::set<char> types;
  for (int col = grid.FixedCols(); col < grid.ColCount(); ++col) {
    const char type = grid.GetColumnType(col);
    if (!types.insert(type).second) continue;
    states.push_back(
        {std::string("a grid's editor of a '") + type + "' column", [&target, &grid, col] {
           Settle(target);
           if (!FocusOn(&grid)) return false;
           const int row = std::max(grid.Row(), grid.HeaderRows());
           const QRect cell = grid.CellRect(col, row);
           if (cell.isEmpty()) return false;
           QTest::mouseClick(&grid, Qt::LeftButton, {}, cell.center());
           Strike(target, KeyOf(Qt::Key_F2));
           return grid.IsEditorOpen();
         }});
  }
}

// The list of file names under a name box, shown: it hands the keys on to
// the box.
inline void AddNameLists(QWidget& target, std::vector<WalkState>& states) {
  for (TFileChooseList* list : target.findChildren<TFileChooseList*>())
    states.push_back({"the list of file names open", [&target, list] {
                        Settle(target);
                        list->ShowNames({"Smith"});
                        return list->isVisible();
                      }});
}

inline std::string PageName(QWidget* page) {
  if (!page) return {};
  auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
  return " on the page \"" + tabs->tabText(tabs->indexOf(page)).remove('&').toStdString() + "\"";
}

// As it opened, with the focus in the first control of each kind on each
// tab page, with each kind of grid editor open, and with a list of names
// open.
inline std::vector<WalkState> StatesOf(QWidget& target) {
  std::vector<WalkState> states;
  QWidget* first = target.window()->focusWidget();
  if (!first || !target.isAncestorOf(first)) first = &target;
  const QPointer<QWidget> opened(first);
  states.push_back({"as it opened", [&target, opened] {
                      Settle(target);
                      return FocusOn(opened);
                    }});
  std::set<std::pair<QWidget*, std::string>> kinds;
  for (QWidget* widget : target.findChildren<QWidget*>()) {
    const std::vector<QWidget*> pages = PagesOf(*widget);
    QWidget* page = pages.empty() ? nullptr : pages.back();
    if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(page ? page : &target) ||
        !widget->isEnabled() || InsideGrid(*widget))
      continue;
    const std::string kind = widget->metaObject()->className();
    if (!kinds.emplace(page, kind).second) continue;
    const QPointer<QWidget> control(widget);
    states.push_back({"the focus in a " + kind + PageName(page), [&target, control] {
                        Settle(target);
                        return FocusOn(control);
                      }});
  }
  for (TCompPricesGrid* grid : target.findChildren<TCompPricesGrid*>())
    AddPricesEditors(target, *grid, states);
  for (TDataGrid* grid : target.findChildren<TDataGrid*>()) AddCellEditors(target, *grid, states);
  AddNameLists(target, states);
  return states;
}

}  // namespace tw::test
