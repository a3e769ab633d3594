#pragma once
// "List of Companies": every name of every Companies file, from a copy of
// the names index taken when the dialog is made (companies/
// ListCompNames.h), sortable by its column headings while "Sort" is down.
// Open closes the dialog and leaves the entry for the caller to open.
#include <optional>

#include "base/ui/PlacedDialog.h"
#include "companies/ListCompNames.h"
#include "companies/ui/NameCheckDlg.h"

class QLabel;
class QTableView;
class QToolButton;
class QPushButton;

namespace tw {

class TListCompNamesTable;

class TListCompaniesDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  // latestDate: the latest date the index build met.
  TListCompaniesDlg(const TPriceDataList& index, const std::string& latestDate, QWidget* owner);

  TListCompNames& Model() { return model_; }
  QTableView* Grid() const { return grid_; }
  QToolButton* SortButton() const { return sort_; }
  QPushButton* OpenButton() const { return open_; }
  QLabel* LatestDateLabel() const { return latest_; }
  QLabel* PositionPanel() const { return position_; }
  int Highlighted() const;
  void SortByColumn(int column);
  const std::optional<TNameCheckOpenRequest>& OpenRequest() const { return request_; }

 private:
  void SetHighlighted(int row);
  void UpdatePanels();
  void OpenHighlighted();

  TListCompNames model_;
  TListCompNamesTable* table_;
  QTableView* grid_;
  QLabel* latest_;
  QToolButton* sort_;
  QPushButton* open_;
  QLabel* position_;
  QLabel* method_;
  QLabel* prefix_;
  std::optional<TNameCheckOpenRequest> request_;
  int helpContext_ = 4205;
};

}  // namespace tw
