#pragma once
// Every key of a UK keyboard, with and without Shift, and the editing keys,
// sent to a window or dialog in each state it has: as it opened, with the
// focus in each kind of control it holds, and with each kind of editor of
// its grids open. A key goes to the widget that has the keyboard, as a
// user's would; a dialog or menu a key opens is closed at once, so that
// nothing waits for a user; and a crash says which window, state and key
// it came from.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/EnterCompPricesGrid.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/FileChooseList.h"

namespace tw::test {

// One key as the keyboard sends it.
struct Stroke {
  Qt::Key key;
  bool shift = false;
  QString text;

  std::string Name() const {
    if (text.isEmpty() || !text[0].isPrint()) return QKeySequence(key).toString().toStdString();
    return (shift ? "Shift+'" : "'") + text.toStdString() + "'";
  }
};

// Each key of a UK keyboard that types a character, without and with
// Shift, then the keys that edit and move; Return and Escape, which close
// a dialog, come last.
inline const std::vector<Stroke>& EveryKey() {
  static const std::vector<Stroke> keys = [] {
    const QString rows[] = {QStringLiteral("`1234567890-=qwertyuiop[]asdfghjkl;'#\\zxcvbnm,./ "),
                            QStringLiteral("¬!\"£$%^&*()_+QWERTYUIOP{}ASDFGHJKL:@~|ZXCVBNM<>? ")};
    std::vector<Stroke> all;
    for (int shifted = 0; shifted < 2; ++shifted)
      for (const QChar c : rows[shifted])
        all.push_back({static_cast<Qt::Key>(c.toUpper().unicode()), shifted == 1, QString(c)});
    const std::pair<Qt::Key, QString> editing[] = {
        {Qt::Key_Left, {}},        {Qt::Key_Right, {}},      {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},        {Qt::Key_Home, {}},       {Qt::Key_End, {}},
        {Qt::Key_PageUp, {}},      {Qt::Key_PageDown, {}},   {Qt::Key_Tab, "\t"},
        {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_F2, {}},
        {Qt::Key_Return, "\r"},    {Qt::Key_Escape, "\x1b"}};
    for (const auto& [key, text] : editing) all.push_back({key, false, text});
    return all;
  }();
  return keys;
}

inline Stroke KeyOf(Qt::Key key) {
  for (const Stroke& stroke : EveryKey())
    if (stroke.key == key && !stroke.shift) return stroke;
  return {key, false, {}};
}

// The widget a key goes to: the open popup's, else the one with the focus
// in the target's window.
inline QWidget* KeyReceiver(QWidget& target) {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  QWidget* focus = target.window()->focusWidget();
  return focus ? focus : target.window();
}

// Presses and releases the key, Shift first when it needs Shift; a key that
// closes the target ends it there.
inline void Strike(QWidget& target, const Stroke& stroke) {
  const QPointer<QWidget> alive(&target);
  const auto send = [&](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                        const QString& text) {
    if (!alive) return;
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(KeyReceiver(*alive), &event);
  };
  const Qt::KeyboardModifiers modifiers = stroke.shift ? Qt::ShiftModifier : Qt::NoModifier;
  if (stroke.shift) send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, {});
  send(QEvent::KeyPress, stroke.key, modifiers, stroke.text);
  send(QEvent::KeyRelease, stroke.key, modifiers, stroke.text);
  if (stroke.shift) send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, {});
}

// Types the text a key at a time, capitals with Shift.
inline void TypeKeys(QWidget& target, const QString& text) {
  for (const QChar c : text)
    Strike(target, {static_cast<Qt::Key>(c.toUpper().unicode()), c.isUpper(), QString(c)});
}

// --- Naming a crash --------------------------------------------------------

inline char crashNote[512];

// What runs now, for the crash message.
inline void NoteForCrash(const std::string& what) {
  std::snprintf(crashNote, sizeof crashNote, "%s", what.c_str());
}

inline void SayCrash(int signal) {
  constexpr char head[] = "\nCrashed during the key walk: ";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, head, sizeof head - 1);
  written = write(STDERR_FILENO, crashNote, strnlen(crashNote, sizeof crashNote));
  written = write(STDERR_FILENO, "\n", 1);
  raise(signal);  // the default action, as SA_RESETHAND put it back
}

// A crash, a stack overflow too, prints the note before the program ends.
inline void NameCrashes() {
  static std::vector<char> stack(1 << 16);
  stack_t alternate{};
  alternate.ss_sp = stack.data();
  alternate.ss_size = stack.size();
  sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_handler = SayCrash;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
    sigaction(signal, &action, nullptr);
}

// --- Dialogs that show ------------------------------------------------------

// Closes each menu, and each dialog that shows while a walk runs; a dialog
// that shows otherwise goes to OnDialog.
class DialogCatcher : public QObject {
 public:
  DialogCatcher() { qApp->installEventFilter(this); }
  ~DialogCatcher() override { qApp->removeEventFilter(this); }

  std::function<void(QDialog&)> OnDialog;
  bool Walking = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* shown = static_cast<QWidget*>(watched);
    if (!shown->isWindow()) return false;
    if (auto* menu = qobject_cast<QMenu*>(shown)) {
      QTimer::singleShot(0, menu, &QMenu::close);
    } else if (auto* dialog = qobject_cast<QDialog*>(shown)) {
      if (Walking || !OnDialog)
        QTimer::singleShot(0, dialog, &QDialog::reject);
      else
        QTimer::singleShot(0, dialog, [this, dialog] { OnDialog(*dialog); });
    }
    return false;
  }
};

// --- The states a key finds a window in ------------------------------------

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
  for (TCompPricesGrid* grid : target.findChildren<TCompPricesGrid*>()) grid->EndEditing();
  for (TDataGrid* grid : target.findChildren<TDataGrid*>()) grid->EndCellEdit();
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

// --- The walk -----------------------------------------------------------------

// Every key in every state of one window or dialog. A key that closes it
// ends a run; the next run, on the window opened again, goes on from the
// next key.
class KeyWalk {
 public:
  explicit KeyWalk(std::string name) : name_(std::move(name)) {}

  // True once the last key is sent; false when the target closed first.
  bool Run(QWidget& target) {
    const QPointer<QWidget> alive(&target);
    const std::vector<WalkState> states = StatesOf(target);
    const std::vector<Stroke>& keys = EveryKey();
    while (state_ < states.size()) {
      const WalkState& state = states[state_];
      const Stroke& stroke = keys[key_];
      NoteForCrash(name_ + ", " + state.name + ", key " + stroke.Name());
      if (++key_ == keys.size()) {
        key_ = 0;
        ++state_;
      }
      if (state.Enter()) Strike(target, stroke);
      // What the key left to do later runs before the next key, as it
      // would between a user's keys.
      QCoreApplication::processEvents();
      if (!alive || !alive->isVisible()) return false;
    }
    Settle(target);
    NoteForCrash(name_ + ", after the keys");
    return done_ = true;
  }
  bool Done() const { return done_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::size_t state_ = 0, key_ = 0;
  bool done_ = false;
};

}  // namespace tw::test
