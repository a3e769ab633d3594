/*
 * Lets the user choose a file and one of its names, or all of them, and has TCopyNamesModel do the
 * copy. The model holds the state: each control passes its change to it, and the controls are then
 * rebuilt from it in the order FillFiles, FillNames, UpdateStates, each calling the next. While
 * filling_ is set, the combo box handlers ignore the signals that a rebuild causes. OK closes the
 * dialog only when the model accepts; otherwise the focus goes to the refused field.
 */
#include "portfolio/ui/CopyNamesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"
#include "base/ui/PathText.h"
#include "controls/ui/EntryWindow.h"

namespace tw {

namespace {

// The -1 for a missing item is also Qt's index for no selection, so an unknown name leaves its box
// blank.
int IndexOf(const std::vector<std::string>& list, const std::string& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

TCopyNamesDlg::TCopyNamesDlg(int kind, QWidget* parent) : TOkCancelDialog(parent), model_(kind) {
  CentreWhenShown();
  setWindowTitle(QString::fromStdString(model_.Caption()));
  HelpContext = model_.HelpContext();

  auto* fileGroup = new QGroupBox(QStringLiteral(" Select file "));
  path_ = new QLabel;
  files_ = new QComboBox;
  files_->setMinimumWidth(220);
  auto* fileLabel = new QLabel(QStringLiteral("&File"));
  fileLabel->setBuddy(files_);
  browse_ = new QPushButton(QStringLiteral("&Browse..."));
  auto* fileGrid = new QGridLayout(fileGroup);
  fileGrid->addWidget(path_, 0, 0, 1, 3);
  fileGrid->addWidget(fileLabel, 1, 0);
  fileGrid->addWidget(files_, 1, 1);
  fileGrid->addWidget(browse_, 1, 2);

  nameGroup_ = new QGroupBox(QStringLiteral(" Select name "));
  names_ = new QComboBox;
  names_->setMaxVisibleItems(20);
  all_ = new QCheckBox(QStringLiteral("&All entries"));
  copyTransactions_ = new QCheckBox(QStringLiteral("Copy &transactions"));
  copyDividends_ = new QCheckBox(QStringLiteral("Copy &dividends"));
  auto* nameColumn = new QVBoxLayout(nameGroup_);
  nameColumn->addWidget(names_);
  nameColumn->addWidget(all_);
  nameColumn->addWidget(copyTransactions_);
  nameColumn->addWidget(copyDividends_);
  copyTransactions_->setVisible(model_.ShowsCopyBoxes());
  copyDividends_->setVisible(model_.ShowsCopyBoxes());
  nameGroup_->setVisible(model_.ShowsNames());

  history_ = new QPushButton(QStringLiteral("&History..."));
  history_->setVisible(model_.ShowsHistory());
  history_->setToolTip(FromCp1252(model_.HistoryHint()));
  auto* historyRow = new QHBoxLayout;
  historyRow->addStretch();
  historyRow->addWidget(history_);

  Body()->addWidget(fileGroup);
  Body()->addWidget(nameGroup_);
  Body()->addLayout(historyRow);
  // Keeps the dialog at its layout's size hint, so it shrinks to the parts this kind shows.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(files_, &QComboBox::currentIndexChanged, this, &TCopyNamesDlg::FileChanged);
  connect(names_, &QComboBox::currentIndexChanged, this, &TCopyNamesDlg::NameChanged);
  // Uses clicked, not toggled, because clicked comes only from the user; the setChecked in
  // UpdateStates would otherwise lead back into FillNames.
  connect(all_, &QCheckBox::clicked, this, [this](bool on) {
    model_.SetAllEntries(on);
    FillNames();
  });
  connect(copyTransactions_, &QCheckBox::toggled, this,
          [this](bool on) { model_.CopyTransactions = on; });
  connect(copyDividends_, &QCheckBox::toggled, this,
          [this](bool on) { model_.CopyDividends = on; });
  connect(browse_, &QPushButton::clicked, this, &TCopyNamesDlg::Browse);
  // Closes with mrOk without calling Accept, so a caller that offers the history must look at
  // HistoryRequested to tell this from a normal OK.
  connect(history_, &QPushButton::clicked, this, [this] {
    model_.RequestHistory();
    done(mrOk);
  });
  // Enter moves on instead of pressing OK: from the file list to the names
  // (or OK when they are hidden), from the names to OK.
  OnEnterKey(files_, [this] {
    if (model_.ShowsNames() && model_.NamesEnabled())
      names_->setFocus();
    else
      OkButton()->setFocus();
  });
  EnterFocuses(names_, OkButton());

  // The controls below are read from the model, so it has to start first.
  model_.Start();
  copyTransactions_->setChecked(model_.CopyTransactions);
  copyDividends_->setChecked(model_.CopyDividends);
  FillFiles();
}

void TCopyNamesDlg::FillFiles() {
  // Adding the first item to an empty combo box selects it and sends currentIndexChanged. Without
  // the flag, FileChanged would make that first file the model's choice before the right index is
  // set.
  filling_ = true;
  const QString folder = PathText(model_.Folder());
  path_->setToolTip(folder);
  // The path is cut in the middle to the file box's minimum width, so a long folder can't widen
  // the dialog; the tooltip has it in full.
  path_->setText(path_->fontMetrics().elidedText(folder, Qt::ElideMiddle, files_->minimumWidth()));
  files_->clear();
  for (const std::string& file : model_.Files()) files_->addItem(PathText(file));
  files_->setCurrentIndex(IndexOf(model_.Files(), model_.FileName()));
  filling_ = false;
  FillNames();
}

void TCopyNamesDlg::FillNames() {
  filling_ = true;
  names_->clear();
  for (const std::string& name : model_.Names()) names_->addItem(FromCp1252(name));
  // With all entries chosen, the box shows no name.
  names_->setCurrentIndex(model_.AllEntries() ? -1 : IndexOf(model_.Names(), model_.ChosenName()));
  filling_ = false;
  UpdateStates();
}

void TCopyNamesDlg::UpdateStates() {
  names_->setEnabled(model_.NamesEnabled());
  all_->setEnabled(model_.NamesEnabled());
  all_->setChecked(model_.AllEntries());
  copyTransactions_->setEnabled(model_.CopyBoxesEnabled());
  copyDividends_->setEnabled(model_.CopyBoxesEnabled());
}

// Any field other than Files or Names puts the focus on OK.
void TCopyNamesDlg::Focus(TCopyField field) {
  QWidget* target = field == TCopyField::Files   ? static_cast<QWidget*>(files_)
                    : field == TCopyField::Names ? static_cast<QWidget*>(names_)
                                                 : static_cast<QWidget*>(OkButton());
  target->setFocus();
}

// A box index can be used directly on the model's list because FillFiles adds the files in that
// order; a negative index means that nothing is selected.
void TCopyNamesDlg::FileChanged(int index) {
  if (filling_ || index < 0) return;
  model_.ChooseFile(model_.Files()[index]);
  FillNames();
}

// The list of names stays the same here, so only the enabled and checked states are brought up to
// date.
void TCopyNamesDlg::NameChanged(int index) {
  if (filling_ || index < 0) return;
  model_.ChooseName(model_.Names()[index]);
  UpdateStates();
}

void TCopyNamesDlg::Browse() {
  // When browsing gives no file, the lists stay as they are; otherwise folder, files and names are
  // all rebuilt.
  if (!model_.Browse()) {
    files_->setFocus();
    return;
  }
  FillFiles();
  Focus(model_.FocusField());
}

void TCopyNamesDlg::OkClicked() {
  if (model_.Accept()) {
    done(mrOk);
    return;
  }
  Focus(model_.RefusedField());
}

void TCopyNamesDlg::showEvent(QShowEvent* event) {
  TOkCancelDialog::showEvent(event);
  Focus(model_.FocusField());
}

bool RunCopyNamesDlg(QWidget* owner, int kind, TCopyPricesTarget* prices, bool* history) {
  TCopyNamesDlg dialog(kind, owner);
  // The constructor has already started the model by now, but the target is in place before exec,
  // and so before OK can copy.
  dialog.Model().PricesTarget = prices;
  const bool ok = dialog.exec() == mrOk;
  // Set on cancel too, so the caller's flag doesn't keep an old value.
  if (history) *history = dialog.Model().HistoryRequested;
  return ok;
}

void OfferCopyFromFile(TEntryWindow& window, int kind, QWidget* owner) {
  // The callback is stored in the window it refers to, so that reference lasts as long as it does;
  // owner is a plain pointer and must outlive the window.
  window.OnCopy = [&window, kind, owner] {
    if (!RunCopyNamesDlg(owner, kind)) return;
    window.Model().RefreshFromDocument(true);
    window.Model().MarkChanged();
  };
}

}  // namespace tw
