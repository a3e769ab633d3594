#include "chartui/ui/AskDefaultDiagsDlg.h"

#include "base/UiPort.h"

namespace tw {

TAskDefaultDiagsDlg::TAskDefaultDiagsDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TAskDefaultDiagsDlg");
  setWindowTitle("Set Indicator Defaults");
  HelpContext = 7035;
}

void TAskDefaultDiagsDlg::OkClicked() { done(mrOk); }

}  // namespace tw
