#pragma once
// TSortButton: one button of the row that the data grid lays over its
// column titles when the owner asks for a sort. It shows the title with a
// glyph at its right and reports its column when clicked.
#include <QAbstractButton>
#include <QImage>
#include <functional>

namespace tw {

class TSortButton : public QAbstractButton {
  Q_OBJECT

 public:
  TSortButton(int column, QWidget* parent);

  int Column() const { return column_; }
  void SetGlyph(const QImage& glyph);
  const QImage& Glyph() const { return glyph_; }
  // Pixels between the glyph and the button's right edge.
  static constexpr int kMargin = 2;

  // Fired after the button's own click handling.
  std::function<void(TSortButton* sender, int column)> OnSortBtnClick;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int column_;
  QImage glyph_;
};

}  // namespace tw
