#pragma once
// The Companies windows as sub-windows of the main window's document area.
// The window of each tag is made by the factory bound for it: a form that
// implements TCompEntryWindow (201, 202) or TCompReport (221, 222), which
// the host gives its tag and frames in a sub-window that frees itself when
// closed. A tag with no factory is not offered.
#include <QPointer>
#include <functional>
#include <map>

#include "companies/CompWindows.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tw {

class TCompWindowHost : public TCompWindows {
 public:
  // Makes a window's form, not yet shown; nullptr when it cannot.
  using TMakeForm = std::function<QWidget*()>;

  explicit TCompWindowHost(QMdiArea& area);

  void Bind(int tag, TMakeForm make);

  bool Offers(int tag) const override;
  TWindowRef Create(int tag) override;
  bool IsMaximised(TWindowRef window) const override;
  void Maximise(TWindowRef window) override;
  TCompEntryWindow* EntryWindow(TWindowRef window) override;
  TCompReport* Report(TWindowRef window) override;

 private:
  QMdiSubWindow* Find(TWindowRef window) const;

  QPointer<QMdiArea> area_;
  std::map<int, TMakeForm> factories_;
};

}  // namespace tw
