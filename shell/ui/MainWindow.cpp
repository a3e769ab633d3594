#include "shell/ui/MainWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/GenSwitch.h"
#include "core/WindowCaption.h"
#include "core/ui/Cp1252.h"
#include "core/ui/QtMainFormPort.h"

namespace tw {

namespace {

constexpr char kTitle[] = "Tradewarden 6";

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      mdiArea_(new QMdiArea(this)),
      port_(std::make_unique<QtMainFormPort>(*mdiArea_)) {
  setWindowTitle(QString::fromLatin1(kTitle));
  setCentralWidget(mdiArea_);
  resize(1024, 720);

  TGenSwitch& gen = GenSwitch();
  gen.MainForm = port_.get();
  gen.OnShowCurrentFile = [this](int kind) { ShowFileInTitle(kind); };
  gen.OnFileModified = [this](int kind) { ShowFileInTitle(kind); };
  connect(mdiArea_, &QMdiArea::subWindowActivated, this,
          [] { GenSwitch().Windows.NoteActiveWindow(); });
}

MainWindow::~MainWindow() {
  TGenSwitch& gen = GenSwitch();
  gen.OnShowCurrentFile = nullptr;
  gen.OnFileModified = nullptr;
  if (gen.MainForm == port_.get()) gen.MainForm = nullptr;
}

void MainWindow::ShowFileInTitle(int kind) {
  setWindowTitle(FromCp1252(WindowCaption(kind, kTitle)));
}

}  // namespace tw
