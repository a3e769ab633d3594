#pragma once
// The Portfolio's windows as sub-windows of the main window's document
// area. The window of each tag is made by the factory bound for it: a
// form that implements TPortEntryWindow (tags 101 to 107) or TPortReport
// (121 to 130), which the host gives its tag and frames in a sub-window
// that frees itself when closed. A tag with no factory is not offered.
#include <QPointer>
#include <functional>
#include <map>

#include "portfolio/PortWindows.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tw {

class TPortWindowHost : public TPortWindows {
 public:
  // Makes a window's form, not yet shown; nullptr when it cannot.
  using TMakeForm = std::function<QWidget*()>;

  // mainWindow is disabled while a run over many files goes on.
  TPortWindowHost(QMdiArea& area, QWidget& mainWindow);

  void Bind(int tag, TMakeForm make);

  bool Offers(int tag) const override;
  TWindowRef Create(int tag) override;
  bool IsMaximised(TWindowRef window) const override;
  void Maximise(TWindowRef window) override;
  TPortEntryWindow* EntryWindow(TWindowRef window) override;
  TPortReport* Report(TWindowRef window) override;
  void EnableMainWindow(bool on) override;

 private:
  QMdiSubWindow* Find(TWindowRef window) const;

  QPointer<QMdiArea> area_;
  QPointer<QWidget> mainWindow_;
  std::map<int, TMakeForm> factories_;
};

}  // namespace tw
