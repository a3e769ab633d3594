#pragma once
// "Set Indicator Defaults" for indicators. Nothing in this edition opens
// it: it carries its caption, help context and model so that the code can
// name it, and no pages.
#include "base/ui/OkCancelDialog.h"
#include "chartui/AskDefaultPages.h"

namespace tw {

class TAskDefaultIndicDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TAskDefaultIndicDlg(QWidget* owner);

  TAskDefaultPages Model{IndicatorDefaultCodes()};
  void SelectItem(const std::string& code) { Model.SelectItem(code); }

 protected:
  void OkClicked() override;
};

}  // namespace tw
