#include "download/ui/SortingGauge.h"

#include <QFormLayout>
#include <QLabel>

#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "download/ui/PercentBar.h"

namespace tw {

namespace {

constexpr int kTextWidth = 220;

QString Text(std::string_view text) { return FromCp1252(std::string(text)); }

}  // namespace

TSortingGauge::TSortingGauge(QWidget* owner)
    : TPlacedDialog(owner), file_(new QLabel), order_(new QLabel), bar_(new TPercentBar) {
  setObjectName("SortingGauge");
  setWindowTitle("Sorting...");
  setModal(true);
  SetSystemDialogFont(this);
  auto* form = new QFormLayout(this);
  file_->setMinimumWidth(kTextWidth);
  form->addRow("File:", file_);
  form->addRow("Order:", order_);
  form->addRow(bar_);
}

void TSortingGauge::Show() {
  bar_->SetPercent(0);
  show();
  Paint();
}

void TSortingGauge::Hide() { hide(); }

void TSortingGauge::SetFileLabel(std::string_view text) {
  file_->setText(Text(text));
  Paint();
}

void TSortingGauge::SetOrderLabel(std::string_view text) {
  order_->setText(Text(text));
  Paint();
}

void TSortingGauge::SetPercent(int percent) {
  bar_->SetPercent(percent);
  Paint();
}

// Painted at once rather than by letting events run: the list is half
// rewritten while it sorts, and nothing else may reach it meanwhile.
void TSortingGauge::Paint() {
  if (isVisible()) repaint();
}

QString TSortingGauge::FileText() const { return file_->text(); }

QString TSortingGauge::OrderText() const { return order_->text(); }

}  // namespace tw
