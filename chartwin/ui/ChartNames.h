#pragma once
// The program's one chart-name dialog: its model, which keeps the choice
// for the whole run and is the Companies controller's port to it, the
// dialog over it and the chooser it asks for an unknown neighbour file.
#include <QPointer>

#include "chartwin/ChartNameModel.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/ui/ChartNameDlg.h"
#include "chartwin/ui/NeighbourFileChooser.h"

namespace tw {

class TChartNames {
 public:
  // owner: the main window, over which the dialog and the chooser open.
  explicit TChartNames(QWidget* owner);
  ~TChartNames();
  TChartNames(const TChartNames&) = delete;
  TChartNames& operator=(const TChartNames&) = delete;

  TChartNameModel& Model() { return model_; }
  // Nothing once its owner has gone.
  TChartNameDlg* Dialog() const { return dialog_; }

 private:
  TCompaniesNameLoader loader_;
  TChartNameModel model_;
  TNeighbourFileChooser chooser_;
  QPointer<TChartNameDlg> dialog_;
};

}  // namespace tw
