#include "shell/ui/MainWindow.h"

#include <QMdiArea>

namespace tw {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
  setWindowTitle(QStringLiteral("Tradewarden 6"));
  setCentralWidget(mdiArea_);
  resize(1024, 720);
}

}  // namespace tw
