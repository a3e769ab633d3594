/*
 * Shows one of two name-check pages at a time and can swap its tab for a report. A page object
 * lives only while its tab is in use: ShowPage() makes it, FreePage() saves its state and drops
 * it, and kept_ and states_ carry list and state over to the next one. switching_ is set around
 * tab changes made by the code, so that TabChanged() acts on the user's alone. While shown, the
 * dialog is registered in GenSwitch().Reports.NameCheck.
 */
#include "companies/ui/CheckNamesDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/MessageBox.h"
#include "base/ui/DialogHelp.h"
#include "companies/NameCheckReport.h"
#include "companies/ui/CheckNamesPage.h"
#include "controls/ReportWindowRules.h"
#include "controls/ui/MyReport.h"
#include "services/GenSwitch.h"
#include "settings/OptPresentation.h"

namespace tw {

namespace {

// Follows from the order of the addTab() calls: the two pages are 0 and 1, so the report must be
// added third.
constexpr int kReportTab = 2;
// The tab of the page chosen last in this run: 0 Portfolio, 1 Companies.
int lastPageTab = 1;

}  // namespace

TCheckNamesDlg::TCheckNamesDlg(QWidget* owner, TSelectedList& lists)
    : TPlacedDialog(owner),
      lists_(lists),
      tabs_(new QTabWidget(this)),
      report_(nullptr),
      print_(nullptr) {
  setWindowTitle(tr("Name Check"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  // The holders stay in the tabs for the life of the dialog, while the pages inside them come and
  // go.
  for (int tab = 0; tab < 2; ++tab) {
    holders_[tab] = new QWidget(tabs_);
    new QVBoxLayout(holders_[tab]);
    holders_[tab]->layout()->setContentsMargins(0, 0, 0, 0);
  }
  tabs_->addTab(holders_[0], tr("Portfolio files"));
  tabs_->addTab(holders_[1], tr("Companies files"));

  auto* reportTab = new QWidget(tabs_);
  auto* reportLayout = new QVBoxLayout(reportTab);
  auto* reportBar = new QHBoxLayout;
  reportBar->addStretch();
  print_ = new QPushButton(tr("&Print"), reportTab);
  print_->setToolTip(tr("Print this report"));
  auto* close = new QPushButton(tr("&Close"), reportTab);
  close->setToolTip(tr("Close this report"));
  reportBar->addWidget(print_);
  reportBar->addWidget(close);
  reportLayout->addLayout(reportBar);
  report_ = new TMyReport(reportTab);
  report_->Content().ShowCommas = true;
  report_->Content().ShowIdentifier = false;
  report_->SetSmartScroll(MiscPres.Scroll);
  reportLayout->addWidget(report_, 1);
  tabs_->addTab(reportTab, tr("Report"));
  tabs_->setTabVisible(kReportTab, false);
  connect(print_, &QPushButton::clicked, this, [] { GenSwitch().Reports.PrintActiveWindow(); });
  connect(close, &QPushButton::clicked, this, &TCheckNamesDlg::CloseReport);
  // Connected after the tabs are added: the first addTab() makes tab 0 current, and its signal
  // would build the Portfolio page at once and set lastPageTab to 0.
  connect(tabs_, &QTabWidget::currentChanged, this, &TCheckNamesDlg::TabChanged);
  layout->addWidget(tabs_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Given the address and not the value, as helpContext_ changes with the page and the report.
  AddHelpButton(buttons, &helpContext_);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(760, 520);
}

TCheckNamesDlg::~TCheckNamesDlg() {
  // Cleared only if it still points here, so another dialog registered since then keeps its place.
  if (GenSwitch().Reports.NameCheck == this) GenSwitch().Reports.NameCheck = nullptr;
}

void TCheckNamesDlg::SetStartPage(int page) {
  // Pages count from 1 and tabs from 0, so page 2 is tab 1. Any other number leaves the last
  // choice; an open page is not changed.
  if (page == kPortfolioPage || page == kCompaniesPage) lastPageTab = page - 1;
}

bool TCheckNamesDlg::ReportShown() const { return tabs_->currentIndex() == kReportTab; }

bool TCheckNamesDlg::IsActive() const { return isVisible() && ReportShown(); }

void TCheckNamesDlg::PrintOrSaveReport(int mode, const std::string& path, int copies) {
  report_->PrintOrSave(mode, path, copies);
}

void TCheckNamesDlg::showEvent(QShowEvent* event) {
  GenSwitch().Reports.NameCheck = this;
  TPlacedDialog::showEvent(event);
  if (page_ == nullptr) {
    // The signal is held off and ShowPage() called outright, so the page is made exactly once,
    // even when the tab is already current and no signal would come.
    switching_ = true;
    tabs_->setCurrentIndex(lastPageTab);
    switching_ = false;
    ShowPage(lastPageTab);
  }
}

void TCheckNamesDlg::hideEvent(QHideEvent* event) {
  FreePage();
  if (GenSwitch().Reports.NameCheck == this) GenSwitch().Reports.NameCheck = nullptr;
  TPlacedDialog::hideEvent(event);
}

void TCheckNamesDlg::TabChanged(int index) {
  if (switching_ || index == kReportTab || index < 0) return;
  // The user left the report by a page's tab. With a Companies report (pageTab_ 1) and a click on
  // Portfolio, tab 2 is hidden, tab 1 comes back, tab 0 is current, and ShowPage(0) follows.
  if (tabs_->isTabVisible(kReportTab)) {
    switching_ = true;
    tabs_->setTabVisible(kReportTab, false);
    tabs_->setTabVisible(pageTab_, true);
    tabs_->setCurrentIndex(index);
    switching_ = false;
  }
  if (index != pageTab_) ShowPage(index);
}

void TCheckNamesDlg::FreePage() {
  if (page_ == nullptr) return;
  // Filed under the old pageTab_, which is why ShowPage() calls this before it sets the new one.
  states_[pageTab_] = page_->Model().State();
  // The page may be inside one of its own handlers (Open closes the
  // dialog), so it goes once control is back in the event loop.
  page_->hide();
  page_->deleteLater();
  page_ = nullptr;
}

void TCheckNamesDlg::ShowPage(int tab) {
  FreePage();
  lastPageTab = pageTab_ = tab;
  const bool companies = tab == 1;
  helpContext_ = companies ? 8602 : 8601;
  if (companies) {
    page_ = new TCheckCompNames(lists_, true, holders_[tab]);
  } else {
    page_ = new TCheckPortNames(lists_, true, holders_[tab]);
  }
  // The handlers capture tab and not pageTab_, so a page keeps to its own slot. The pointer leads
  // into kept_ and is null until a list has been kept.
  page_->KeptList = [this, tab]() -> const TAllData* {
    return kept_[tab] ? &*kept_[tab] : nullptr;
  };
  page_->KeepList = [this, tab](const TAllData& list) { kept_[tab] = list; };
  page_->OnCaption = [this](const QString& caption) { setWindowTitle(caption); };
  page_->OnReport = [this] { ShowReport(); };
  const TNameCheckKind kind = page_->Model().Kind();
  page_->OnOpen = [this, kind](const TAllDataRec& entry) {
    // Set before accept(), so that the request is there for the caller once the dialog has closed.
    open_ = OpenRequestOf(kind, entry);
    accept();
  };
  page_->SetState(states_[tab]);
  holders_[tab]->layout()->addWidget(page_);
  page_->show();
}

void TCheckNamesDlg::ShowReport() {
  if (page_ == nullptr || page_->Model().ShownCount() == 0) return;
  TReportContent& content = report_->Content();
  ApplyReportOptions(content);
  // Set again after ApplyReportOptions(), so that these two values hold whatever the options say.
  content.ShowCommas = true;
  content.ShowIdentifier = false;
  BuildNameCheckReport(page_->Model(), content);
  report_->SetZoom(ReportFonts.Zoom);
  report_->SetSmartScroll(MiscPres.Scroll);
  report_->Redraw();
  switching_ = true;
  // The report tab is shown and made current before the page's tab is hidden; hiding the current
  // tab would leave Qt to choose another. The page object stays alive, so closing the report
  // rebuilds nothing.
  tabs_->setTabVisible(kReportTab, true);
  tabs_->setCurrentIndex(kReportTab);
  tabs_->setTabVisible(pageTab_, false);
  switching_ = false;
  helpContext_ = 8611;
}

void TCheckNamesDlg::CloseReport() {
  if (!tabs_->isTabVisible(kReportTab)) return;
  switching_ = true;
  // The same steps in reverse, again with the tab to go to made visible first.
  tabs_->setTabVisible(pageTab_, true);
  tabs_->setCurrentIndex(pageTab_);
  tabs_->setTabVisible(kReportTab, false);
  switching_ = false;
  helpContext_ = pageTab_ == 1 ? 8602 : 8601;
}

}  // namespace tw
