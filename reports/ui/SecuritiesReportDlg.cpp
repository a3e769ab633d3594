/*
 * Offers the list order as two radio buttons made from the captions and hints of the form.
 * Checking a button tells form_ at once, but the caller's order is left to form_.Ok(), which
 * OkClicked calls before closing with mrOk.
 */
#include "reports/ui/SecuritiesReportDlg.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "reports/SecuritiesReport.h"

namespace tw {
namespace {

constexpr int kSpecifyHelp = 4606;
// The order values serve directly as indexes into buttons_, so they must stay 0 and 1.
static_assert(kSecuritiesNormal == 0 && kSecuritiesByType == 1, "the buttons are kept by order");

}  // namespace

TSecuritiesReportDlg::TSecuritiesReportDlg(int& order, QWidget* parent)
    : TOkCancelDialog(parent), form_(order) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Security Names Report"));
  HelpContext = kSpecifyHelp;
  auto* group = new QGroupBox(QStringLiteral("List order"));
  auto* column = new QVBoxLayout(group);
  // The loop's order hides the constructor's parameter, and each handler captures its own copy of
  // it.
  for (int order : {kSecuritiesNormal, kSecuritiesByType}) {
    const TListOrderButton& look = TSecuritiesReportForm::Button(order);
    auto* button = new QRadioButton(QString::fromStdString(look.Caption));
    button->setToolTip(QString::fromStdString(look.Hint));
    column->addWidget(button);
    connect(button, &QRadioButton::toggled, this, [this, order](bool on) {
      if (on) form_.Check(order);
    });
    buttons_[order] = button;
  }
  Body()->addWidget(group);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The buttons are already connected, so this also passes the form its own current order through
  // Check().
  OrderButton(form_.Order())->setChecked(true);
}

QRadioButton* TSecuritiesReportDlg::OrderButton(int order) const {
  // Any value other than kSecuritiesByType gives the first button, so the index stays in range.
  return buttons_[order == kSecuritiesByType ? 1 : 0];
}

void TSecuritiesReportDlg::OkClicked() {
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
