/*
 * Lays out the dividends report's choices as widgets bound to form_ through boxes_, so the dialog
 * itself holds no answers. The constructor makes the widgets, places them in groups, sets the
 * Enter order and lastly shows the form's state in them. OkClicked takes a date still being
 * edited, has the form store its answers and closes with mrOk.
 */
#include "reports/ui/DiviReportDlg.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/EnterKey.h"

namespace tw {
namespace {

constexpr int kSpecifyHelp = 4605;

}  // namespace

// boxes_ is built from form_, so form_ must stay declared before it in the class. showFid goes to
// the form alone, ahead of the call that reads DividendTypeList().
TDiviReportDlg::TDiviReportDlg(TDividendsChoices& choices, const TPortfolio& portfolio,
                               bool showFid, QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, portfolio, showFid), boxes_(form_, this, OkButton()) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Dividends Report"));
  HelpContext = kSpecifyHelp;

  using Form = TDiviReportForm;
  // The list works by index: the getter gives the entry to show and the setter takes the entry
  // chosen, so both must count in the order of DividendTypeList().
  dividendType_ =
      boxes_.List(form_.DividendTypeList(), "Include All Entries or just one dividend type",
                  &Form::DividendTypeIndex, &Form::SelectDividendType);
  type_ = boxes_.TypeBox();
  security_ = boxes_.SecurityBox();
  subdivide_ = boxes_.SubdivideBox();
  dates_ = boxes_.DateRange();
  held_ = boxes_.Tick("N&umber held", "Include column showing number of shares held", &Form::Held,
                      &Form::SetHeld);
  gross_ = boxes_.Tick("&Gross dividend", "Include column showing gross dividend", &Form::Gross,
                       &Form::SetGross);
  reference_ = boxes_.ReferenceTick();
  reset_ = boxes_.Reset("&Reset");

  Body()->addWidget(ListGroup("Scope", {{"&Dividend type", dividendType_},
                                        {"Type of s&ecurity", type_},
                                        {"Security &name", security_}}));
  Body()->addWidget(ListGroup("Layout", {{"Subdi&vide by", subdivide_}}));
  Body()->addWidget(dates_);
  Body()->addWidget(TickGroup("Include", {held_, gross_, reference_}));
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  EnterOrder({dividendType_, type_, security_, subdivide_}, OkButton());
  boxes_.Show();
}

void TDiviReportDlg::OkClicked() {
  // Must come before form_.Ok(), or a limit that still has the focus could miss the stored
  // answers.
  dates_->LeaveFocusedLimit();
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
