/*
 * Ties the chooser and the dialog to the shared model; teardown deletes the dialog unless its
 * owner already has.
 */
#include "chartwin/ui/ChartNames.h"

#include "data/Companies.h"

namespace tw {

TChartNames::TChartNames(QWidget* owner)
    : loader_(Companies()),
      model_(loader_),
      chooser_(owner),
      dialog_(new TChartNameDlg(model_, owner)) {
  model_.Chooser = &chooser_;
}

TChartNames::~TChartNames() {
  model_.Chooser = nullptr;
  delete dialog_.data();
}

}  // namespace tw
