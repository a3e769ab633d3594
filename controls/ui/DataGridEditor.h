#pragma once
// The in-place editor of a data grid cell. The grid filters every key
// before the editor takes it, and ends the edit when the editor loses the
// focus.
#include <QLineEdit>

namespace tw {

class TDataGrid;

class TGridCellEditor : public QLineEdit {
  Q_OBJECT

 public:
  explicit TGridCellEditor(TDataGrid* grid);
  // Shows the editor over a cell with the text to edit, caret at the end.
  void Open(const QRect& cell, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TDataGrid* grid_;
};

}  // namespace tw
