/*
 * Shows the progress of a print run and records a wish to cancel it. The run reports through the
 * setters, which keep the number or total and rewrite the matching "n of m" label. UpdateRows
 * decides which rows are visible. Cancel only raises a flag that the run has to poll through
 * Cancelled().
 */
#include "controls/ui/PrintingDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

namespace {

constexpr int kNameFontPoints = 12;

QLabel* AddLabel(QGridLayout* grid, const QString& text, int row, int column,
                 const QString& name = {}) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  grid->addWidget(label, row, column);
  return label;
}

}  // namespace

TPrintingDlg::TPrintingDlg(QWidget* parent) : TPlacedDialog(parent) {
  setWindowTitle(QStringLiteral("Printing..."));
  setModal(true);
  auto* grid = new QGridLayout;
  QLabel* printingTo = AddLabel(grid, QStringLiteral("Printing to:"), 0, 0);
  printerName_ = AddLabel(grid, QString(), 0, 1, QStringLiteral("printerName"));
  for (QLabel* label : {printingTo, printerName_}) {
    QFont font = label->font();
    font.setPointSize(kNameFontPoints);
    label->setFont(font);
  }
  copyCaption_ = AddLabel(grid, QStringLiteral("Copy:"), 1, 0, QStringLiteral("copyCaption"));
  copyCounter_ = AddLabel(grid, QString(), 1, 1, QStringLiteral("copyCounter"));
  pageCaption_ = AddLabel(grid, QStringLiteral("Page:"), 2, 0, QStringLiteral("pageCaption"));
  pageCounter_ = AddLabel(grid, QString(), 2, 1, QStringLiteral("pageCounter"));

  cancel_ = new QPushButton(QStringLiteral("Cancel"));
  cancel_->setObjectName(QStringLiteral("cancel"));
  connect(cancel_, &QPushButton::clicked, this, &TPrintingDlg::CancelBtnClick);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(10);
  layout->addWidget(cancel_, 0, Qt::AlignHCenter);
  // With the starting values, one copy and no page display, this hides both counter rows.
  UpdateRows();
}

void TPrintingDlg::SetPrinterName(const QString& name) { printerName_->setText(name); }

void TPrintingDlg::SetCounter(QLabel* label, int number, int total) {
  label->setText(QStringLiteral("%1 of %2").arg(number).arg(total));
  // setText only schedules a redraw for the event loop; repaint draws the new count at once, even
  // while the caller is busy printing.
  label->repaint();
}

void TPrintingDlg::SetCopyTotal(int total) {
  copyTotal_ = total;
  SetCounter(copyCounter_, copyNumber_, copyTotal_);
  // The total also decides whether the copy row shows: 1 hides it, 2 brings it up. The page row
  // depends on showPage_ alone, so SetPageTotal has no such call.
  UpdateRows();
}

void TPrintingDlg::SetCopyNumber(int number) {
  copyNumber_ = number;
  SetCounter(copyCounter_, copyNumber_, copyTotal_);
}

void TPrintingDlg::SetPageTotal(int total) {
  pageTotal_ = total;
  SetCounter(pageCounter_, pageNumber_, pageTotal_);
}

void TPrintingDlg::SetPageNumber(int number) {
  pageNumber_ = number;
  SetCounter(pageCounter_, pageNumber_, pageTotal_);
}

void TPrintingDlg::SetShowPage(bool show) {
  showPage_ = show;
  UpdateRows();
}

// One copy needs no copy counter.
void TPrintingDlg::UpdateRows() {
  copyCaption_->setVisible(copyTotal_ > 1);
  copyCounter_->setVisible(copyTotal_ > 1);
  pageCaption_->setVisible(showPage_);
  pageCounter_->setVisible(showPage_);
  // Fits the box to the rows now visible.
  adjustSize();
}

void TPrintingDlg::Show() {
  // The same box can serve several runs; without this reset a cancelled run would make the next
  // one look cancelled from its start.
  cancelled_ = false;
  show();
  raise();
}

void TPrintingDlg::Hide() { hide(); }

// The box stays open after the click; closing it is left to Hide.
void TPrintingDlg::CancelBtnClick() { cancelled_ = true; }

}  // namespace tw
