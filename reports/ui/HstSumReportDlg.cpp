/*
 * Offers the historic summary's choices through widgets that boxes_ binds to form_. The
 * constructor makes and places them, then fills them with boxes_.Show(). OkClicked settles the
 * date range first, has the form store its answers and closes with mrOk.
 */
#include "reports/ui/HstSumReportDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/EnterKey.h"

namespace tw {
namespace {

constexpr int kSpecifyHelp = 4602;

}  // namespace

THstSumReportDlg::THstSumReportDlg(THistoricSummaryChoices& choices, const TPortfolio& portfolio,
                                   QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, portfolio), boxes_(form_, this, OkButton()) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Historic Summary"));
  HelpContext = kSpecifyHelp;

  type_ = boxes_.TypeBox();
  style_ = boxes_.StyleBox();
  subdivide_ = boxes_.SubdivideBox();
  dates_ = boxes_.DateRange();
  reset_ = boxes_.Reset("&Reset");

  Body()->addWidget(ListGroup("Scope", {{"Type of s&ecurity", type_}}));
  QGroupBox* layoutGroup = ListGroup("Layout", {{"St&yle", style_}, {"Subdi&vide by", subdivide_}});
  // The cast holds only while ListGroup lays its rows out with a QFormLayout. The row's label gets
  // the list's own hint, so the hint also appears over the caption.
  static_cast<QFormLayout*>(layoutGroup->layout())
      ->labelForField(subdivide_)
      ->setToolTip(subdivide_->toolTip());
  Body()->addWidget(layoutGroup);
  Body()->addWidget(dates_);
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Enter goes back and forth between type and style; it is from the subdivision list that it goes
  // on to OK.
  EnterFocuses(type_, style_);
  EnterFocuses(style_, type_);
  EnterFocuses(subdivide_, OkButton());
  boxes_.Show();
}

void THstSumReportDlg::OkClicked() {
  dates_->LeaveFocusedLimit();
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
