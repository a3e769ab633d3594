#pragma once
// "Name Check": the Portfolio and Companies name-check pages in tabs, and
// a "Report" tab that takes a page's place while it shows that page's
// entries as a report. While it is open the dialog keeps each page's
// complete list, so changing tabs reads nothing again, and each page's
// filters and sort column. The page chosen last is the start page of the
// next showing in this run. While the report shows, the program's print
// and save-report commands reach it.
#include <array>
#include <optional>

#include "base/ui/PlacedDialog.h"
#include "companies/NameCheckPage.h"
#include "companies/ui/NameCheckDlg.h"
#include "services/ReportOutput.h"

class QPushButton;
class QTabWidget;

namespace tw {

class TCheckNamesPage;
class TMyReport;
class TSelectedList;

class TCheckNamesDlg : public TPlacedDialog, public TNameCheckReport {
  Q_OBJECT
 public:
  static constexpr int kPortfolioPage = 1;
  static constexpr int kCompaniesPage = 2;

  // lists: the program's download list, which the pages' reads look the
  // entries up in.
  TCheckNamesDlg(QWidget* owner, TSelectedList& lists);
  ~TCheckNamesDlg() override;

  // 1 Portfolio files, 2 Companies files; 0 keeps the page last chosen.
  void SetStartPage(int page);

  // The page shown now (nullptr while none is made).
  TCheckNamesPage* Page() const { return page_; }
  QTabWidget* Tabs() const { return tabs_; }
  TMyReport* Report() const { return report_; }
  bool ReportShown() const;
  // The Report button: the shown page's entries as a report.
  void ShowReport();
  // "&Close" of the report: the page's tab comes back.
  void CloseReport();
  int HelpContext() const { return helpContext_; }
  const std::optional<TNameCheckOpenRequest>& OpenRequest() const { return open_; }

  bool IsActive() const override;
  void PrintOrSaveReport(int mode, const std::string& path, int copies) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void TabChanged(int index);
  void ShowPage(int tab);
  void FreePage();

  TSelectedList& lists_;
  QTabWidget* tabs_;
  std::array<QWidget*, 2> holders_{};
  TMyReport* report_;
  QPushButton* print_;
  TCheckNamesPage* page_ = nullptr;
  int pageTab_ = -1;
  std::array<std::optional<TAllData>, 2> kept_;
  std::array<TNameCheckState, 2> states_{};
  std::optional<TNameCheckOpenRequest> open_;
  int helpContext_ = 8602;
  bool switching_ = false;
};

}  // namespace tw
