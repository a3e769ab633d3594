#pragma once
// The Bank file's windows as sub-windows of the main window's document
// area. The window of each tag is made by the factory bound for it: a
// form that implements TBankEntryWindow (301, 302) or TBankReport (321,
// 322), which the host gives its tag and frames in a sub-window that frees
// itself when closed. A tag with no factory is not offered.
#include <QPointer>
#include <functional>
#include <map>

#include "portfolio/BankWindows.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tw {

class TBankWindowHost : public TBankWindows {
 public:
  // Makes a window's form, not yet shown; nullptr when it cannot.
  using TMakeForm = std::function<QWidget*()>;

  explicit TBankWindowHost(QMdiArea& area);

  void Bind(int tag, TMakeForm make);

  bool Offers(int tag) const override;
  TWindowRef Create(int tag) override;
  bool IsMaximised(TWindowRef window) const override;
  void Maximise(TWindowRef window) override;
  TBankEntryWindow* EntryWindow(TWindowRef window) override;
  TBankReport* Report(TWindowRef window) override;

 private:
  QMdiSubWindow* Find(TWindowRef window) const;

  QPointer<QMdiArea> area_;
  std::map<int, TMakeForm> factories_;
};

}  // namespace tw
