#include "shell/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <filesystem>

#include "controls/ui/NewOpenFileDlg.h"
#include "core/GenSwitch.h"
#include "core/MainFormBounds.h"
#include "core/SetupFile.h"
#include "core/WindowCaption.h"
#include "core/ui/Cp1252.h"
#include "core/ui/QtMainFormPort.h"
#include "shell/CloseQuery.h"
#include "shell/ui/IdleDriver.h"

namespace tw {

namespace {

constexpr char kTitle[] = "Tradewarden 6";

// The first local file among the dropped ones, whole.
std::string FirstLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return QFile::encodeName(url.toLocalFile()).toStdString();
  return {};
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      mdiArea_(new QMdiArea(this)),
      port_(std::make_unique<QtMainFormPort>(*mdiArea_)),
      handedFile_(*this),
      idleWork_(*this, handedFile_),
      idleDriver_(new TIdleDriver([this] { return idleWork_.ApplicationIdle(); }, this)) {
  setWindowTitle(QString::fromLatin1(kTitle));
  setCentralWidget(mdiArea_);
  setAcceptDrops(true);
  resize(1024, 720);
  idleWork_.WorkingDirectory = QFile::encodeName(QDir::currentPath()).toStdString();

  TGenSwitch& gen = GenSwitch();
  gen.MainForm = port_.get();
  const QPointer<MainWindow> self(this);
  gen.OnShowCurrentFile = [self](int kind) {
    if (self) self->ShowFileInTitle(kind);
  };
  gen.OnFileModified = gen.OnShowCurrentFile;
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [] {
    if (!GenSwitch().Closing) GenSwitch().Windows.NoteActiveWindow();
  });
  gen.StartingUp = true;
  gen.Splash.ShowSplash();
}

// The program has unbound the window by now; a window made outside the
// program (a test) is unbound here so that nothing is left pointing at it.
MainWindow::~MainWindow() {
  if (GenSwitch().MainForm == port_.get()) UnbindProgramWide();
}

void MainWindow::UnbindProgramWide() {
  idleDriver_->Stop();
  disconnect(mdiArea_, nullptr, this, nullptr);
  TGenSwitch& gen = GenSwitch();
  gen.OnShowCurrentFile = nullptr;
  gen.OnFileModified = nullptr;
  if (gen.MainForm == port_.get()) gen.MainForm = nullptr;
}

void MainWindow::FormShow() {
  SetupFile().LoadAll();
  const TMainFormPlacement place = RestoreMainFormBounds();
  if (place.Width > 0 && place.Height > 0)
    setGeometry(place.Left, place.Top, place.Width, place.Height);
  setWindowState(place.Maximised ? Qt::WindowMaximized : Qt::WindowNoState);
}

void MainWindow::StartIdleWork() { idleDriver_->Start(); }

void MainWindow::ShowFileInTitle(int kind) {
  setWindowTitle(FromCp1252(WindowCaption(kind, kTitle)));
}

void MainWindow::EnableMainWindow(bool on) { setEnabled(on); }

void MainWindow::SetBusyCursor(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

bool MainWindow::CloseMainWindow() { return close(); }

bool MainWindow::MainWindowActive() const {
  const QWidget* active = QApplication::activeWindow();
  return !active || active == this;
}

bool MainWindow::MainWindowShown() const { return isVisible(); }

TMainFormPlacement MainWindow::Placement() const {
  TMainFormPlacement place;
  place.Maximised = isMaximized();
  const QRect bounds = geometry();
  place.Left = bounds.left();
  place.Top = bounds.top();
  place.Height = bounds.height();
  place.Width = bounds.width();
  return place;
}

bool MainWindow::FillOpenDialogDescriptions() {
  TNewOpenFileDlg* dialog = TNewOpenFileDlg::Current();
  if (!dialog || QApplication::activeWindow() != dialog) return true;
  return dialog->FillDescriptions();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!FirstLocalFile(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::string path = FirstLocalFile(event->mimeData());

  if (path.empty()) return;
  event->acceptProposedAction();
  handedFile_.OpenHandedFile(path, true, idleWork_.WorkingDirectory);
}

}  // namespace tw
