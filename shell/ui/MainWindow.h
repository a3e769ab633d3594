#pragma once
// The program's frame: a multiple-document area that hosts every child
// window. It is the main form of the service object: it fills the
// notification slots it can show so far (the current file in the window
// title), tells the service object when the active child window changes,
// runs the start-up and idle work, opens the files dropped on it, and
// closes through the close query.
//
// Its destructor touches nothing program-wide: by then the program has
// unbound it (UnbindProgramWide) and released the program-wide objects.
#include <QMainWindow>
#include <memory>

#include "shell/HandedFile.h"
#include "shell/IdleWork.h"
#include "shell/MainFormHost.h"

class QMdiArea;

namespace tw {

class QtMainFormPort;
class TIdleDriver;

class MainWindow : public QMainWindow, public TMainFormHost {
  Q_OBJECT
 public:
  // FormCreate: binds the window into the service object as its main form
  // and marks the program as starting up; the splash is shown.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  QMdiArea* mdiArea() const { return mdiArea_; }
  TIdleWork& IdleWork() { return idleWork_; }
  THandedFile& HandedFile() { return handedFile_; }

  // FormShow, before the window is first shown: the four settings files
  // are loaded and the window takes its stored place.
  void FormShow();
  // From the next pass of the message loop, the first idle moment does
  // the start-up work and later ones the periodic work.
  void StartIdleWork();
  // Takes the window's slots and its main-form port out of the service
  // object; nothing program-wide reaches it afterwards.
  void UnbindProgramWide();

  // TMainFormHost.
  void EnableMainWindow(bool on) override;
  void SetBusyCursor(bool busy) override;
  bool CloseMainWindow() override;
  bool MainWindowActive() const override;
  bool MainWindowShown() const override;
  TMainFormPlacement Placement() const override;
  bool FillOpenDialogDescriptions() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ShowFileInTitle(int kind);

  QMdiArea* mdiArea_;
  std::unique_ptr<QtMainFormPort> port_;
  THandedFile handedFile_;
  TIdleWork idleWork_;
  TIdleDriver* idleDriver_;
};

}  // namespace tw
