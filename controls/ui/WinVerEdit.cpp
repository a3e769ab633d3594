/*
 * Converts between the edit's Unicode text and the Cp1252 bytes its subclasses work with:
 * CommitEntry takes the entry, then Refresh shows what DisplayText gives, whether or not the entry
 * was taken.
 */
#include "controls/ui/WinVerEdit.h"

#include <QKeyEvent>

#include "base/ui/Cp1252.h"
#include "base/ui/FocusIfPossible.h"

namespace tw {

TWinVerEdit::TWinVerEdit(QWidget* parent) : QLineEdit(parent) {}

void TWinVerEdit::Refresh() {
  const QString text = FromCp1252(DisplayText());
  // setText moves the cursor to the end and clears the undo history, so an unchanged text is left
  // alone.
  if (text != this->text()) setText(text);
}

void TWinVerEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    const bool valid = CommitEntry(ToCp1252(text()));
    Refresh();
    selectAll();
    if (valid) FocusIfPossible(FocusNext);
    return;
  }
  const std::string typed = ToCp1252(event->text());
  // Keys without text, such as the arrows, skip this test and go on to QLineEdit.
  if (typed.size() == 1 && !AcceptsKey(typed[0])) return;
  QLineEdit::keyPressEvent(event);
}

void TWinVerEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  CommitEntry(ToCp1252(text()));
  Refresh();
  if (OnExit) OnExit();
}

}  // namespace tw
