#pragma once
// "Sorting...": the progress of the on-disc sort of a download list: what
// is sorted, by which key, and how far.
#include "base/ui/PlacedDialog.h"
#include "data/DownloadListSortGauge.h"

class QLabel;

namespace tw {

class TPercentBar;

class TSortingGauge : public TPlacedDialog, public TDownloadListSortGauge {
  Q_OBJECT
 public:
  // The controller's entry: the list window's SortGauge(), made for one
  // sort; the sort shows and hides it.
  explicit TSortingGauge(QWidget* owner);

  // Centred over the main window at 0%.
  void Show() override;
  void Hide() override;
  void SetFileLabel(std::string_view text) override;
  void SetOrderLabel(std::string_view text) override;
  void SetPercent(int percent) override;

  QString FileText() const;
  QString OrderText() const;
  const TPercentBar* Bar() const { return bar_; }

 private:
  void Paint();

  QLabel* file_;
  QLabel* order_;
  TPercentBar* bar_;
};

}  // namespace tw
