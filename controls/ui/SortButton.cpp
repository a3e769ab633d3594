/*
 * Draws a push button with its text at the left and a glyph at the right, and passes clicks with
 * the column number to the owner's callback.
 */
#include "controls/ui/SortButton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace tw {

TSortButton::TSortButton(int column, QWidget* parent) : QAbstractButton(parent), column_(column) {
  // Clicking leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (OnSortBtnClick) OnSortBtnClick(this, column_);
  });
}

void TSortButton::SetGlyph(const QImage& glyph) {
  glyph_ = glyph;
  update();
}

QSize TSortButton::sizeHint() const {
  // A 40-pixel text and a 10-pixel glyph ask for 40 + 10 + 4 + 2 = 56 pixels; at that width
  // paintEvent puts the glyph at 44 and gives the text 42 pixels, from 2 to 44.
  return {fontMetrics().horizontalAdvance(text()) + glyph_.width() + 4 + kMargin,
          fontMetrics().height() + 4};
}

void TSortButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  option.initFrom(this);
  option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  const int press = isDown() ? 1 : 0;
  const int glyphLeft = width() - kMargin - glyph_.width();
  painter.drawImage(glyphLeft + press, (height() - glyph_.height()) / 2 + press, glyph_);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(QRect(2 + press, press, glyphLeft - 2, height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

}  // namespace tw
