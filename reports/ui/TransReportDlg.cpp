/*
 * Offers the transactions report's choices through widgets that boxes_ binds to form_, which holds
 * the answers while the dialog is open. The constructor makes the widgets, groups them, sets the
 * Enter order and then fills them from the form. OkClicked takes a date still being edited before
 * the form stores its answers.
 */
#include "reports/ui/TransReportDlg.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/EnterKey.h"

namespace tw {
namespace {

constexpr int kSpecifyHelp = 4604;

}  // namespace

TTransReportDlg::TTransReportDlg(TTransactionsChoices& choices, const TPortfolio& portfolio,
                                 QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, portfolio), boxes_(form_, this, OkButton()) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Transactions Report"));
  HelpContext = kSpecifyHelp;

  using Form = TTransReportForm;
  // The entries come from the form and are chosen by index, so TransTypeIndex and SelectTransType
  // must count in the order of TransTypeList().
  transType_ =
      boxes_.List(form_.TransTypeList(), "Include All Entries or just one transaction type",
                  &Form::TransTypeIndex, &Form::SelectTransType);
  type_ = boxes_.TypeBox();
  security_ = boxes_.SecurityBox();
  subdivide_ = boxes_.SubdivideBox();
  dates_ = boxes_.DateRange();
  dealCosts_ = boxes_.Tick("&Dealing costs", "Include column showing dealing costs",
                           &Form::DealCosts, &Form::SetDealCosts);
  reference_ = boxes_.ReferenceTick();
  reset_ = boxes_.Reset("&Reset");

  Body()->addWidget(ListGroup("Scope", {{"Transaction t&ype", transType_},
                                        {"Type of s&ecurity", type_},
                                        {"Security &name", security_}}));
  Body()->addWidget(ListGroup("Layout", {{"Subdi&vide by", subdivide_}}));
  Body()->addWidget(dates_);
  Body()->addWidget(TickGroup("Include", {dealCosts_, reference_}));
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Enter steps through the four lists in this order and then on to OK; the dates and ticks are
  // not part of the chain.
  EnterOrder({transType_, type_, security_, subdivide_}, OkButton());
  // Comes last, once the widgets exist and are placed, to give them the form's starting answers.
  boxes_.Show();
}

void TTransReportDlg::OkClicked() {
  // A limit that still has the focus must be settled first, as form_.Ok() stores what the form
  // holds at that moment.
  dates_->LeaveFocusedLimit();
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
