#pragma once
// The bar of the download gauges with its percentage written beside it
// ("35%").
#include <QWidget>

class QLabel;
class QProgressBar;

namespace tw {

class TPercentBar : public QWidget {
 public:
  explicit TPercentBar(QWidget* parent = nullptr);

  // Clamped to 0..100.
  void SetPercent(int percent);
  int Percent() const;
  QString PercentText() const;

 private:
  QProgressBar* bar_;
  QLabel* percent_;
};

}  // namespace tw
