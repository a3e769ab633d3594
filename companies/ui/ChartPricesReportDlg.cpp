/*
 * Asks for the company and the dates-only option of a price report. form_ keeps the answers:
 * showEvent() fills the widgets from it, OkClicked() writes them back, and the dialog ends with
 * mrOk only if form_.Ok() accepts them. The name list is filled at each show and emptied at each
 * hide, so its index means something only in between.
 */
#include "companies/ui/ChartPricesReportDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"
#include "companies/CompanyPricesChoices.h"
#include "data/Companies.h"

namespace tw {

namespace {
constexpr int kSpecifyHelp = 4611;
// A longer list scrolls within its drop-down.
constexpr int kVisibleNames = 16;
}  // namespace

TChartPricesReportDlg::TChartPricesReportDlg(TCompanyPricesChoices& choices,
                                             const TDatePrices& table, QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, table) {
  CentreWhenShown();
  setWindowTitle(QStringLiteral("Specify Company Prices Report"));
  HelpContext = kSpecifyHelp;

  auto* select = new QGroupBox(QStringLiteral("Select"));
  nameLabel_ = new QLabel(QStringLiteral("Company &name"));
  chartName_ = new QComboBox;
  chartName_->setMaxVisibleItems(kVisibleNames);
  chartName_->setToolTip(QStringLiteral("Select company name"));
  // The list is still empty here, so its width cannot come from the names; this reserves room for
  // about 24 characters.
  chartName_->setMinimumContentsLength(24);
  nameLabel_->setBuddy(chartName_);
  datesOnly_ = new QCheckBox(QStringLiteral("Show &dates only"));
  datesOnly_->setToolTip(QStringLiteral("Show only dates entered, no prices"));
  commaSeparated_ = new QCheckBox(QStringLiteral("Co&mma separated"));
  closingOnly_ = new QCheckBox(QStringLiteral("Show c&losing prices only"));
  auto* grid = new QGridLayout(select);
  grid->addWidget(nameLabel_, 0, 0);
  grid->addWidget(chartName_, 0, 1);
  grid->addWidget(datesOnly_, 1, 0, 1, 2);
  grid->addWidget(commaSeparated_, 2, 0, 1, 2);
  grid->addWidget(closingOnly_, 3, 0, 1, 2);
  Body()->addWidget(select);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(datesOnly_, &QCheckBox::toggled, this, [this](bool on) {
    // Stored first, because ShowNameBox() asks form_ and not the check box.
    form_.DatesOnly = on;
    ShowNameBox();
  });
  EnterFocuses(chartName_, OkButton());
}

void TChartPricesReportDlg::ShowNameBox() {
  const bool enabled = form_.NameBoxEnabled();
  nameLabel_->setEnabled(enabled);
  chartName_->setEnabled(enabled);
  QPalette palette = chartName_->palette();
  palette.setColor(QPalette::Text, enabled ? palette.color(QPalette::Active, QPalette::WindowText)
                                           : palette.color(QPalette::Disabled, QPalette::Text));
  chartName_->setPalette(palette);
}

void TChartPricesReportDlg::showEvent(QShowEvent* event) {
  TOkCancelDialog::showEvent(event);
  chartName_->clear();
  for (const std::string& name : form_.Names()) chartName_->addItem(FromCp1252(name));
  // Selected is an index into form_.Names(), the order in which the list was just filled.
  chartName_->setCurrentIndex(form_.Selected);
  datesOnly_->setChecked(form_.DatesOnly);
  commaSeparated_->hide();
  closingOnly_->hide();
  // Called outright, because setChecked() sends no signal when the box already has that state.
  ShowNameBox();
  OkButton()->setFocus();
}

void TChartPricesReportDlg::hideEvent(QHideEvent* event) {
  // Emptying the list sets its index to -1, so the choice has to be read before the dialog hides,
  // as OkClicked() does.
  chartName_->clear();
  TOkCancelDialog::hideEvent(event);
}

void TChartPricesReportDlg::OkClicked() {
  form_.DatesOnly = datesOnly_->isChecked();
  form_.Selected = chartName_->currentIndex();
  // Refused answers keep the dialog open with the focus on the name, the field to put right.
  if (!form_.Ok()) {
    chartName_->setFocus();
    return;
  }
  done(mrOk);
}

bool RunChartPricesReportDlg(QWidget* owner, TCompanies& companies) {
  TChartPricesReportDlg dialog(CompanyPricesChoices(), *companies.Prices, owner);
  // Closing by any way other than OK gives false.
  return dialog.exec() == mrOk;
}

}  // namespace tw
