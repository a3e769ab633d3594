#pragma once
// The Portfolio controller's copy of securities, transactions and
// dividends from another file, through the copy dialog over the main
// window.
#include <QPointer>
#include <QWidget>

#include "portfolio/PortServices.h"
#include "portfolio/ui/CopyNamesDlg.h"

namespace tw {

class TCopyFromFileDialogQt : public TPortCopyDialog {
 public:
  explicit TCopyFromFileDialogQt(QWidget* owner) : owner_(owner) {}
  bool Execute() override { return RunCopyNamesDlg(owner_, ckSecurities); }

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tw
