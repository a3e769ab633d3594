/*
 * Shows one associated file record for editing, with the form member holding the record and the
 * rules while the widgets mirror it. RunAssocFileDlg builds the dialog, loads the record before
 * showing it and hands back the result. A choice in the name box goes to the form first, and the
 * box and description are then refilled from what the form holds.
 */
#include "portfolio/ui/AssocFileDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/ShortenPath.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "base/ui/PathText.h"

namespace tw {

TAssocFileDlg::TAssocFileDlg(const TAssocFiles& list, bool bankList, QWidget* parent)
    : TItemDialog(parent), form_(list, bankList) {
  fileBox_ =
      new QGroupBox(bankList ? QStringLiteral("Bank file") : QStringLiteral("Portfolio file"));
  path_ = new QLabel;
  name_ = new QComboBox;
  name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 30);
  description_ = new QLineEdit;
  KeepToFileText(description_);
  auto* nameLabel = new QLabel(QStringLiteral("&Name"));
  nameLabel->setBuddy(name_);
  auto* descriptionLabel = new QLabel(QStringLiteral("&Description"));
  descriptionLabel->setBuddy(description_);
  auto* grid = new QGridLayout(fileBox_);
  grid->addWidget(path_, 0, 0, 1, 2);
  grid->addWidget(nameLabel, 1, 0);
  grid->addWidget(name_, 1, 1);
  grid->addWidget(descriptionLabel, 2, 0);
  grid->addWidget(description_, 2, 1);
  Body()->addWidget(fileBox_);
  // The window keeps to the size its contents ask for, and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(name_, &QComboBox::currentIndexChanged, this, [this] { NameChosen(); });
  // Enter moves on to OK only once the record has a file name; otherwise the focus stays put.
  OnEnter(name_, [this] {
    if (!form_.Rec.FileName.empty()) FocusField(OkButton());
  });
}

void TAssocFileDlg::LoadRecord(const TAssocFile& record, int mode,
                               const std::filesystem::path& folder,
                               const std::string& loadedPortfolio) {
  form_.Load(record, mode, folder, loadedPortfolio);
  // Clearing and refilling the box changes its current index, which would run NameChosen and alter
  // the record just loaded.
  const QSignalBlocker blocker(name_);
  name_->clear();
  if (mode == imDelete) {
    name_->addItem(FromCp1252(form_.ChoiceOfRecord()));
  } else {
    for (const std::string& choice : form_.Choices()) name_->addItem(FromCp1252(choice));
  }
  SelectRecordsName();
}

void TAssocFileDlg::SelectRecordsName() {
  const QSignalBlocker blocker(name_);
  const std::string own = form_.ChoiceOfRecord();
  // An index of -1 leaves the box with nothing selected, both for a record without a name and for
  // one whose name is not in the list.
  name_->setCurrentIndex(own.empty() ? -1 : name_->findText(FromCp1252(own)));
  description_->setText(FromCp1252(form_.Description()));
}

// The box is set back from the record whatever the form answered, so it shows the name the record
// holds, not merely the one clicked.
void TAssocFileDlg::NameChosen() {
  const TItemCheck check = form_.Choose(ToCp1252(name_->currentText()));
  ShowItemCheck(check);
  SelectRecordsName();
}

void TAssocFileDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  const std::string folder = form_.Folder().string();
  // The path is measured in the label's own font and cut to the name box's width; the tooltip
  // gives it whole.
  const QFontMetrics metrics = path_->fontMetrics();
  path_->setText(PathText(ShortenPathToWidth(
      folder,
      [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(PathText(std::string(text)));
      },
      name_->width())));
  path_->setToolTip(PathText(folder));
  fileBox_->setEnabled(form_.Mode != imDelete);
  const bool bank = form_.BankList();
  ShowMode(form_.Mode, QStringLiteral(" associated file"),
           bank ? std::array{3191, 3191, 3193} : std::array{3181, 3181, 3183}, name_);
}

QWidget* TAssocFileDlg::FieldWidget(int field) const {
  return field == TAssocFileForm::afName ? name_ : nullptr;
}

std::optional<TAssocFile> RunAssocFileDlg(QWidget* owner, int mode, const TAssocFile& record,
                                          const TAssocFiles& list, bool bankList) {
  const int kind = bankList ? fkBank : fkPortfolio;
  // An empty entry means no folder is set for the kind, and the default data folder is used
  // instead.
  const std::string& folder = DataPaths[kind];
  TAssocFileDlg dialog(list, bankList, owner);
  const TCurrentFile& portfolio = Current(fkPortfolio);
  dialog.LoadRecord(record, mode,
                    folder.empty() ? (bankList ? BanksDataPath() : PortfoliosDataPath()) : folder,
                    portfolio.Loaded ? portfolio.Name : std::string());
  // An empty result tells the caller to leave its list alone, as opposed to a record accepted
  // unchanged.
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Record();
}

}  // namespace tw
