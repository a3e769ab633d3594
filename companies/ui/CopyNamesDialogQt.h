#pragma once
// "Copy Company names" of the Companies names window, through the copy
// dialog over the main window.
#include <QPointer>
#include <QWidget>

#include "companies/CompServices.h"
#include "portfolio/ui/CopyNamesDlg.h"

namespace tw {

class TCopyNamesDialogQt : public TCopyNamesDialog {
 public:
  explicit TCopyNamesDialogQt(QWidget* owner) : owner_(owner) {}
  bool CopyCompanyNames() override { return RunCopyNamesDlg(owner_, ckCompanyNames); }

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tw
