#include "chartui/ui/AskDefaultIndicDlg.h"

#include "base/UiPort.h"

namespace tw {

TAskDefaultIndicDlg::TAskDefaultIndicDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TAskDefaultIndicDlg");
  setWindowTitle("Set Indicator Defaults");
  HelpContext = 7034;
}

void TAskDefaultIndicDlg::OkClicked() { done(mrOk); }

}  // namespace tw
