/*
 * Presents the chart-name model's rows to a Qt table as two text columns, keeping no copy of them.
 */
#include "chartwin/ui/ChartNameRowsView.h"

#include "base/ui/Cp1252.h"
#include "chartwin/ChartNameModel.h"

namespace tw {

TChartNameRowsView::TChartNameRowsView(const TChartNameModel& model, QObject* parent)
    : QAbstractTableModel(parent), model_(model) {}

// The rows have already changed in the model when this is called; the reset makes attached views
// read them again and drop their selection.
void TChartNameRowsView::Reload() {
  beginResetModel();
  endResetModel();
}

int TChartNameRowsView::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : model_.RowCount();
}

int TChartNameRowsView::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant TChartNameRowsView::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= model_.RowCount() ||
      index.column() > 1)
    return {};
  const TChartNameRow& row = model_.Row(index.row());
  const std::string& field = index.column() == 0 ? row.First : row.Second;
  return field.empty() ? QStringLiteral("-") : FromCp1252(field);
}

QVariant TChartNameRowsView::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  // With names first, section 0 gives true == true, Name, and section 1 false == true, Code; with
  // codes first both results turn round.
  const bool name = (section == 0) == model_.NameFirst();
  return name ? QStringLiteral("Name") : QStringLiteral("Code");
}

}  // namespace tw
