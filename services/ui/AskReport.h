#pragma once
// The Reports popup of the tool bar: a labelled bar of report items per
// file kind; it keeps inside the screen when shown.
#include "services/ui/AskPopup.h"

namespace tw {

class TAskReport : public TAskPopup {
  Q_OBJECT
 public:
  explicit TAskReport(QWidget* owner);

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace tw
