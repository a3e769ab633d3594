/*
 * Lets the user pick a share and a data source and shows the code and file name THistoryFileModel
 * finds for them. Choose loads the model through Prepare and waits modally; each pick goes to the
 * model, after which Draw refills both boxes and labels from it. OK leaves the verdict to the
 * model and closes the dialog only when the choice is accepted.
 */
#include "download/ui/HistoryFileDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"
#include "base/ui/PathText.h"

namespace tw {

namespace {

constexpr int kBoxWidth = 220;

void SetItems(QComboBox* box, const std::vector<std::string>& items, int index) {
  // Clearing, adding the first item and setting the index would each signal a change of selection.
  // The index is set last because adding to an empty box selects item 0; an index of -1 leaves
  // nothing selected.
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& item : items) box->addItem(FromCp1252(item));
  box->setCurrentIndex(index);
}

}  // namespace

THistoryFileDlg::THistoryFileDlg(const TMasterFiles& sources, TSelectedList& lists, QWidget* owner)
    : TOkCancelDialog(owner), model_(sources, lists) {
  setObjectName("HistoryFileDlg");
  setWindowTitle("Download Price History");
  Body()->addWidget(BuildCompany());
  Body()->addWidget(BuildSource());
  // name_ exists only once BuildCompany has run.
  CentreWhenShown(name_);
}

QWidget* THistoryFileDlg::BuildCompany() {
  auto* group = new QGroupBox("Select company");
  auto* form = new QFormLayout(group);
  name_ = new QComboBox;
  name_->setMinimumWidth(kBoxWidth);
  name_->setToolTip("Select Company name");
  code_ = new QLabel("-");
  form->addRow("&Name", name_);
  form->addRow("Code:", code_);
  connect(name_, &QComboBox::activated, this, [this](int i) {
    model_.ChooseName(i);
    Draw();
  });
  OnEnterKey(name_, [this] {
    // With nothing selected the index is -1 and Enter leaves the focus where it is.
    if (name_->currentIndex() >= 0) OkButton()->setFocus();
  });
  return group;
}

QWidget* THistoryFileDlg::BuildSource() {
  auto* group = new QGroupBox("Download from");
  auto* form = new QFormLayout(group);
  source_ = new QComboBox;
  source_->setToolTip("Select data source");
  file_ = new QLabel("-");
  form->addRow("Data &source", source_);
  form->addRow("File to download:", file_);
  connect(source_, &QComboBox::activated, this, [this](int i) {
    model_.ChooseSource(i);
    Draw();
  });
  OnEnterKey(source_, [this] {
    if (source_->currentIndex() >= 0) OkButton()->setFocus();
  });
  return group;
}

bool THistoryFileDlg::Choose(const std::vector<std::string>& names, const std::string& name,
                             THistoryChoice& choice) {
  Prepare(names, name);
  const bool ok = exec() == mrOk;
  // choice is written only on OK, so after a cancel the caller's value stands.
  if (ok) choice = model_.Choice();
  // Empties only the widget; the next Prepare fills it again from the model.
  name_->clear();
  return ok;
}

void THistoryFileDlg::Prepare(const std::vector<std::string>& names, const std::string& name) {
  model_.Show(names, name);
  Draw();
}

void THistoryFileDlg::Draw() {
  SetItems(name_, model_.Names(), model_.NameIndex());
  SetItems(source_, model_.SourceEntries(), model_.Source());
  code_->setText(FromCp1252(model_.CodeText()));
  file_->setText(PathText(model_.FileText()));
}

QString THistoryFileDlg::CodeText() const { return code_->text(); }

QString THistoryFileDlg::FileText() const { return file_->text(); }

void THistoryFileDlg::OkClicked() {
  switch (model_.Ok()) {
    case THistoryOk::Accepted:
      done(mrOk);
      return;
    case THistoryOk::NameMissing:
      name_->setFocus();
      return;
    case THistoryOk::SourceMissing:
      source_->setFocus();
      return;
    // The dialog stays open with the focus unmoved.
    case THistoryOk::Refused:
      return;
  }
}

}  // namespace tw
