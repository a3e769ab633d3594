#pragma once
// The chart-name dialog's rows as a two-column item model for its list:
// the model's rows as they stand, an empty field shown as "-", and the
// column titles "Name" and "Code" in the order the rows hold them.
#include <QAbstractTableModel>

namespace tw {

class TChartNameModel;

class TChartNameRowsView : public QAbstractTableModel {
 public:
  TChartNameRowsView(const TChartNameModel& model, QObject* parent);

  // The model's list changed: every row is read again.
  void Reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const TChartNameModel& model_;
};

}  // namespace tw
