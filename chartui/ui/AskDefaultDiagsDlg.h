#pragma once
// The chart defaults dialog for point-and-figure and Kagi diagrams, whose
// caption is "Set Indicator Defaults" as well. Nothing in this edition
// opens it: it carries its caption, help context and model so that the
// code can name it, and no pages.
#include "base/ui/OkCancelDialog.h"
#include "chartui/AskDefaultPages.h"

namespace tw {

class TAskDefaultDiagsDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TAskDefaultDiagsDlg(QWidget* owner);

  TAskDefaultPages Model{DiagramDefaultCodes()};
  void SelectItem(const std::string& code) { Model.SelectItem(code); }

 protected:
  void OkClicked() override;
};

}  // namespace tw
