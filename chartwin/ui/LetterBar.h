#pragma once
// The chart-name dialog's letter bar: "All" and A to M on its first row,
// "0-9" and N to Z on its second, one item checked at a time. Each letter
// is (width - 2) / 15 pixels wide, B, D, O and Q one pixel and J and W two
// pixels wider; "All" and "0-9" take the rest of their row less 12 pixels,
// and the bar ends after "M". Arrow keys move the check along a row.
#include <QWidget>
#include <array>

#include "chartwin/ChartNameRows.h"

class QToolButton;

namespace tw {

class TLetterBar : public QWidget {
  Q_OBJECT
 public:
  explicit TLetterBar(QWidget* parent = nullptr);

  // Lays the items out for a bar of this width (in pixels).
  void LayOut(int width);
  void SetLetter(int letter);
  int Letter() const { return letter_; }
  // Item kLetterAll, 1..26 or kLetterDigits.
  QToolButton* Item(int letter) const { return items_[static_cast<std::size_t>(letter)]; }

 signals:
  void LetterChosen(int letter);

 private:
  std::array<QToolButton*, kLetterDigits + 1> items_{};
  int letter_ = kLetterAll;
};

// The width of a letter item (1..26) in a bar of this width.
int LetterItemWidth(int letter, int barWidth);

}  // namespace tw
