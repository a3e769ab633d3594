#pragma once
// TLineLabel: a label that draws a sample line in a colour and pen style
// instead of its caption; the chart dialogs show a plot's line style with it.
#include <QLabel>

namespace tw {

class TLineLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLineLabel(QWidget* parent = nullptr);

  int LineColor() const { return colour_; }
  // 0x00BBGGRR; repaints when it changed.
  void SetLineColor(int colour);
  int LineStyle() const { return style_; }
  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, 5 none.
  void SetLineStyle(int style);

  QSize sizeHint() const override { return {48, QLabel::sizeHint().height()}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int colour_;
  int style_ = 2;
};

}  // namespace tw
