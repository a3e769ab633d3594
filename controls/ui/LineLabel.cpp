#include "controls/ui/LineLabel.h"

#include <QPainter>

#include "controls/ColorComboBoxColours.h"
#include "controls/ui/ColorComboBox.h"

namespace tw {
namespace {

// Dashes and dots are drawn as solid segments of their own length, so the
// three rows of the thick sample line keep their pattern in step.
Qt::PenStyle PenStyleOf(int style) {
  switch (style) {
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

}  // namespace

TLineLabel::TLineLabel(QWidget* parent) : QLabel(QStringLiteral("cccccccc"), parent) {
  colour_ = Bgr(0, 0, 255);
  resize(48, height());
}

void TLineLabel::SetLineColor(int colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void TLineLabel::SetLineStyle(int style) {
  if (style == style_) return;
  style_ = style;
  update();
}

void TLineLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (autoFillBackground()) painter.fillRect(rect(), palette().color(backgroundRole()));
  painter.setPen(QPen(ColorOfBgr(colour_), 1, PenStyleOf(style_)));
  const int segment = style_ == 1 ? 10 : style_ == 2 ? 3 : width();
  const int middle = height() / 2;
  for (int x = 1; x < width(); x += 2 * segment) {
    const int end = std::min(x + segment, width()) - 1;
    for (int row = 0; row < 3; ++row) painter.drawLine(x, middle + row, end, middle + row);
  }
}

}  // namespace tw
