#pragma once
// The program's frame: a multiple-document area that hosts every child
// window. It is the main form of the service object: it fills the
// notification slots it can show so far (the current file in the window
// title) and tells the service object when the active child window
// changes.
#include <QMainWindow>
#include <memory>

class QMdiArea;

namespace tw {

class QtMainFormPort;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;
  QMdiArea* mdiArea() const { return mdiArea_; }

 private:
  void ShowFileInTitle(int kind);

  QMdiArea* mdiArea_;
  std::unique_ptr<QtMainFormPort> port_;
};

}  // namespace tw
