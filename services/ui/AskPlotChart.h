#pragma once
// The Chart popup of the tool bar: "Plot:" with "Price" and "Average"; it
// keeps inside the screen when shown.
#include "services/ui/AskPopup.h"

namespace tw {

class TAskPlotChart : public TAskPopup {
  Q_OBJECT
 public:
  explicit TAskPlotChart(QWidget* owner);

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace tw
