/*
 * Lays a line edit over a grid cell: each user edit is passed to the grid's EditorTextEdited, and
 * keys are offered to the grid before the line edit acts on them.
 */
#include "controls/ui/DataGridEditor.h"

#include <QKeyEvent>

#include "base/ui/FileTextValidator.h"
#include "controls/ui/DataGrid.h"

namespace tw {

TGridCellEditor::TGridCellEditor(TDataGrid* grid) : QLineEdit(grid), grid_(grid) {
  setFrame(false);
  KeepToFileText(this);
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { grid_->EditorTextEdited(text); });
}

void TGridCellEditor::Open(const QRect& cell, const QString& text) {
  setGeometry(cell);
  setFont(grid_->font());
  // setText does not emit textEdited, so opening leaves the cell's text alone.
  setText(text);
  show();
  setFocus();
  end(false);
}

void TGridCellEditor::keyPressEvent(QKeyEvent* event) {
  // Keys that move through the records belong to the grid; moving ends the edit.
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (!grid_->PlainKeys) grid_->HandleNavigationKey(event);
      return;
    default:
      break;
  }
  if (!grid_->PlainKeyPress && grid_->KeyPress(event)) return;
  QLineEdit::keyPressEvent(event);
}

void TGridCellEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A focus loss that comes while EndCellEdit is hiding the editor is skipped here.
  if (isVisible()) grid_->EndCellEdit();
}

}  // namespace tw
