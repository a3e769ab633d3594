#pragma once
// The program's frame: a multiple-document area that hosts every child
// window.
#include <QMainWindow>

class QMdiArea;

namespace tw {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdiArea_; }

 private:
  QMdiArea* mdiArea_;
};

}  // namespace tw
