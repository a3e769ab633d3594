#pragma once
// "Specify Associated Files Report": which kinds of associated file the
// summary lists. The rules are TAssocFilesReportForm's; OK stores the
// checked choice into the run's report choices.
#include <array>

#include "base/ui/OkCancelDialog.h"
#include "reports/AssocFilesReportForm.h"

class QRadioButton;

namespace tw {

class TAssocFilesReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  // content: AssocFilesContent, written at OK.
  explicit TAssocFilesReportDlg(int& content, QWidget* parent = nullptr);

  QRadioButton* Choice(int index) const { return choices_.at(index); }

 protected:
  void OkClicked() override;

 private:
  TAssocFilesReportForm form_;
  std::array<QRadioButton*, 3> choices_{};
};

}  // namespace tw
