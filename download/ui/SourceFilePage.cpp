/*
 * Builds the page that describes one file of a data source, either the price file or the code/name
 * file, and fills it from a TFilePageView. The constructor makes a From and a To box for each
 * column the page carries; Show copies the view's texts, numbers and visibility into them. Leaving
 * a box reports its column, side and number through OnColumnLeft. The label and box arrays are
 * indexed by TColumn, so both loops over the columns must skip those the page lacks.
 */
#include "download/ui/SourceFilePage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controls/ui/NumberEdit.h"
#include "download/ExternalSourceModel.h"

namespace tw {

namespace {

constexpr int kColumnDigits = 3;

QStringList Items(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << QString::fromStdString(item);
  return list;
}

QString FixedLabel(TColumn column) {
  switch (column) {
    case clCode:
      return "Co&de";
    case clOpen:
      return "O&pen";
    case clHigh:
      return "H&igh";
    case clLow:
      return "Lo&w";
    case clVolume:
      return "&Volume";
    default:
      return {};  // the price's label follows the type of data
  }
}

// Takes whole numbers without a sign, at most three digits, so 999 is the highest column that can
// be typed.
TNumberEdit* ColumnEdit() {
  auto* edit = new TNumberEdit;
  edit->SetIntegerOnly(true);
  edit->SetMinusOK(false);
  edit->SetDigits(kColumnDigits);
  edit->setMaximumWidth(70);
  return edit;
}

}  // namespace

TSourceFilePage::TSourceFilePage(bool nameFile, QWidget* parent)
    : QWidget(parent), nameFile_(nameFile) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  fileName_ = new QLineEdit;
  fileName_->setMaxLength(static_cast<int>(TExternalSourceModel::kFileNameChars));
  extension_ = new QLineEdit;
  extension_->setMaximumWidth(60);
  layout_ = new QComboBox;
  layout_->addItems(Items(TExternalSourceModel::LayoutItems()));
  form->addRow(nameFile ? "Code/name file &name" : "Price file &name", fileName_);
  form->addRow(nameFile ? "Code/name file &extension" : "Price file &extension", extension_);
  form->addRow("Data &layout", layout_);
  if (!nameFile) {
    dateStyle_ = new QComboBox;
    dateStyle_->addItems(Items(TExternalSourceModel::DateStyleItems()));
    form->addRow("File name contains da&te as", dateStyle_);
  }
  layout->addLayout(form);

  auto* columns = new QGroupBox;
  auto* grid = new QGridLayout(columns);
  columnsTitle_ = new QLabel;
  fromLabel_ = new QLabel("From");
  toLabel_ = new QLabel("To");
  grid->addWidget(columnsTitle_, 0, 0);
  grid->addWidget(fromLabel_, 0, 1);
  grid->addWidget(toLabel_, 0, 2);
  int row = 1;
  for (int c = 0; c < kColumnCount; ++c) {
    const auto column = static_cast<TColumn>(c);
    // A code/name page carries just the code and price columns. The row is counted apart from c,
    // so the skipped columns leave no gaps in the grid.
    if (nameFile && column != clCode && column != clPrice) continue;
    AddColumnRow(grid, row++, column);
  }
  grid->setColumnStretch(3, 1);
  layout->addWidget(columns);
  layout->addStretch(1);
}

void TSourceFilePage::AddColumnRow(QGridLayout* grid, int row, TColumn column) {
  labels_[column] = new QLabel(FixedLabel(column));
  grid->addWidget(labels_[column], row, 0);
  // The flag doubles as the array index: false is From at 0, true is To at 1.
  for (const bool to : {false, true}) {
    TNumberEdit* edit = ColumnEdit();
    boxes_[column][to] = edit;
    grid->addWidget(edit, row, to ? 2 : 1);
    edit->OnExit = [this, column, to, edit] {
      if (OnColumnLeft) OnColumnLeft({nameFile_, column, to}, edit->IntAmount());
    };
  }
  // The label's mnemonic needs a buddy to act on: Alt+D on "Co&de" moves the focus to the From box
  // of that column.
  labels_[column]->setBuddy(boxes_[column][0]);
}

TNumberEdit* TSourceFilePage::ColumnBox(TColumn column, bool to) const {
  return boxes_[column][to];
}

void TSourceFilePage::Show(const TFilePageView& view, int dateStyleIndex) {
  fileName_->setText(QString::fromStdString(view.FileName));
  extension_->setText(QString::fromStdString(view.Extension));
  {
    // Keeps the combo box silent while it is filled, so that showing a view is not taken for a
    // choice by the user.
    const QSignalBlocker quiet(layout_);
    layout_->setCurrentIndex(view.LayoutIndex);
  }
  // A code/name page has no date style box, and dateStyleIndex is ignored there.
  if (dateStyle_) {
    const QSignalBlocker quiet(dateStyle_);
    dateStyle_->setCurrentIndex(dateStyleIndex);
  }
  columnsTitle_->setText(QString::fromStdString(view.ColumnsTitle));
  fromLabel_->setVisible(view.FromToLabels);
  toLabel_->setVisible(view.FromToLabels);
  for (int c = 0; c < kColumnCount; ++c) {
    if (!labels_[c]) continue;
    const TColumnView& box = view.Columns[c];
    if (c == clPrice) labels_[c]->setText(QString::fromStdString(view.PriceLabel));
    labels_[c]->setVisible(box.Visible);
    labels_[c]->setEnabled(view.ColumnsEnabled);
    for (const bool to : {false, true}) {
      TNumberEdit* edit = boxes_[c][to];
      edit->SetIntAmount(to ? box.To : box.From);
      // The To box has a visibility of its own, so a column can show a single number while its
      // label and From box stay.
      edit->setVisible(to ? box.ToVisible : box.Visible);
      edit->setEnabled(view.ColumnsEnabled);
      edit->setToolTip(QString::fromStdString(to ? box.ToHint : box.FromHint));
    }
  }
}

}  // namespace tw
