#pragma once
// The drawn sample of the Report fonts page: a title, a heading line, the
// column headings and two rows, in the report fonts and colours as the
// records hold them now.
#include <QWidget>

namespace tw {

class TReportFontSample : public QWidget {
  Q_OBJECT
 public:
  explicit TReportFontSample(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tw
