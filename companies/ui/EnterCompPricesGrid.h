#pragma once
// The cells of the prices window: the name and code columns and the
// visible date columns of TCompPricesModel, painted from its cell texts,
// with an editor over the current cell. Keys, clicks and the wheel go to
// the model; a typed text is committed before the cursor moves, and a
// price refused keeps the cursor and the editor where they are. A bold
// font widens the date columns and pads the cells as the model says.
#include <QWidget>
#include <functional>

#include "companies/CompPricesModel.h"
#include "controls/ui/WheelInput.h"
#include "services/ui/InPlaceEditing.h"

class QLineEdit;

namespace tw {

class TSortButton;

class TCompPricesGrid : public QWidget, public TInPlaceEditing {
  Q_OBJECT
 public:
  TCompPricesGrid(TCompPricesModel& model, QWidget* parent = nullptr);

  // Fits the visible rows and date columns into the space and gives the
  // size the grid then takes; the names are cut where the space is too
  // narrow for them and one date column.
  QSize FitInto(QSize space);
  // The least size it takes: the names cut to a code's width beside one
  // date column, and two name rows.
  QSize Fewest() const;
  int RowHeight() const;
  // Redraws every cell from the model.
  void Refill();
  // Commits and closes the editor; a price refused is left in it, all
  // selected, to be typed again.
  bool TakeTypedText() override;
  bool Editing() const;
  // Sort mode: sort buttons stand over the Name and Code headers, and the
  // next click on one of them sorts.
  void SetSortMode(bool on);
  bool SortMode() const { return sortMode_; }
  // The sort button over a header (0 Name, 1 Code).
  TSortButton* SortButton(int gridCol) const { return sortButtons_[gridCol]; }

  // After anything that may have moved the cursor or changed the table.
  std::function<void()> OnChanged;
  // The cursor is on the last name and was asked to go further down.
  std::function<void()> OnChainDue;
  std::function<void(char letter)> OnHeaderSort;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The width whole names take.
  int NameWidth() const;
  int CodeWidth() const;
  int DateWidth() const;
  // The grid's size with the name column's width and the date columns and
  // name rows shown.
  QSize SizeFor(int nameWidth, int columns, int rows) const;
  QRect CellRect(int gridCol, int gridRow) const;
  int GridColAt(int x) const;
  // The editor over the current cell with the text, and the keyboard.
  void OpenEditor(const QString& start);
  void PlaceEditor(const QString& start);
  // A text the model refused stays in the editor, all selected.
  void KeepRefused(const QString& typed);
  void CancelEditing();
  void Press(TCompPricesModel::TKey key, bool ctrl);
  void HandToEditor(QKeyEvent* event);
  void Changed();

  void LayOutSortButtons();

  TCompPricesModel& model_;
  QLineEdit* editor_;
  QString enteredText_;
  TSortButton* sortButtons_[2];
  int nameWidth_;  // the name column's as the space last fitted
  bool sortMode_ = false;
  // The key press the editor has now; one it leaves comes up to the grid.
  const QKeyEvent* editorsKey_ = nullptr;
  TWheelInput wheel_;
};

}  // namespace tw
