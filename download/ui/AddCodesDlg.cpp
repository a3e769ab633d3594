/*
 * Front of the add-codes run, in which the model keeps the state and the widgets only show it. The
 * constructor builds four groups, has the model load its lists and draws them. After that a click
 * or pick goes through Apply, which changes the model and lets Draw rewrite the controls from it.
 * OK asks the model what is missing and either puts the focus there or runs with a progress
 * window, leaving the dialog open.
 */
#include "download/ui/AddCodesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/FileKinds.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/PathText.h"
#include "download/ui/AddCodesGauge.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

namespace {

constexpr int kFileBoxWidth = 260;

// A label breaks its lines at line feeds, so carriage returns are turned into them: "A\rB" shows
// as two lines.
QString Paragraphs(const std::string& text) { return FromCp1252(text).replace("\r", "\n"); }

}  // namespace

TAddCodesDlg::TAddCodesDlg(TAddCodesMode mode, QWidget* owner)
    : TOkCancelDialog(owner), model_(mode) {
  setObjectName("AddCodesDlg");
  setWindowTitle(QString::fromStdString(model_.Caption()));
  HelpContext = model_.HelpContext();
  OkButton()->setText(QString::fromStdString(model_.RunCaption()));
  CancelButton()->setText("Close");
  // The groups are made without a parent. Adding them to the body's layout gives them one, so they
  // are deleted with the dialog.
  Body()->addWidget(BuildKinds());
  Body()->addWidget(BuildSelect());
  Body()->addWidget(BuildSource());
  Body()->addWidget(BuildNote());
  // Captions, hints and the note were read while building and Draw does not read them again. The
  // lists and choices are read by Draw, so this call has to come before it.
  model_.Show();
  CentreWhenShown();
  Draw();
}

void TAddCodesDlg::ShowModal(TAddCodesMode mode, QWidget* owner) {
  TAddCodesDlg dialog(mode, owner);
  dialog.exec();
}

QWidget* TAddCodesDlg::BuildKinds() {
  auto* group = new QGroupBox(" File type ");
  auto* row = new QHBoxLayout(group);
  const char* captions[] = {"&Portfolio files", "&Company files"};
  // Position 0 is the portfolio button and 1 the company button; Draw checks them by the same
  // positions.
  for (int k = 0; k < 2; ++k) {
    const int kind = k == 0 ? fkPortfolio : fkCompanies;
    kinds_[k] = new QRadioButton(captions[k]);
    kinds_[k]->setToolTip(QString::fromStdString(model_.KindHint(kind)));
    row->addWidget(kinds_[k]);
    connect(kinds_[k], &QRadioButton::clicked, this,
            [this, kind] { Apply([this, kind] { model_.ChooseKind(kind); }); });
  }
  return group;
}

QWidget* TAddCodesDlg::BuildSelect() {
  auto* group = new QGroupBox(" Select ");
  auto* grid = new QGridLayout(group);
  folder_ = new QLabel;
  grid->addWidget(folder_, 0, 0, 1, 2);
  file_ = new QComboBox;
  file_->setMinimumWidth(kFileBoxWidth);
  file_->setToolTip(QString::fromStdString(model_.FileHint()));
  auto* fileLabel = new QLabel("&File");
  fileLabel->setBuddy(file_);
  grid->addWidget(fileLabel, 1, 0);
  grid->addWidget(file_, 1, 1);
  allFiles_ = new QCheckBox("&All files");
  allFiles_->setToolTip(QString::fromStdString(model_.AllFilesHint()));
  grid->addWidget(allFiles_, 2, 1);
  grid->setColumnStretch(1, 1);
  // Qt sends activated and clicked for the user's actions only, not when Draw sets an index or a
  // check mark.
  connect(file_, &QComboBox::activated, this,
          [this](int i) { Apply([this, i] { model_.ChooseFile(i); }); });
  connect(allFiles_, &QCheckBox::clicked, this,
          [this](bool on) { Apply([this, on] { model_.SetAllFiles(on); }); });
  return group;
}

QWidget* TAddCodesDlg::BuildSource() {
  auto* group = new QGroupBox(" Download source ");
  source_ = new QComboBox;
  (new QVBoxLayout(group))->addWidget(source_);
  connect(source_, &QComboBox::activated, this,
          [this](int i) { Apply([this, i] { model_.ChooseSource(i); }); });
  return group;
}

QWidget* TAddCodesDlg::BuildNote() {
  auto* group = new QGroupBox(" Note ");
  note_ = new QLabel(Paragraphs(model_.Note()));
  note_->setWordWrap(true);
  (new QVBoxLayout(group))->addWidget(note_);
  return group;
}

void TAddCodesDlg::Apply(const std::function<void()>& change) {
  // A control that reports a change while Draw is filling it must not write a half-drawn state
  // into the model or start a second Draw.
  if (drawing_) return;
  change();
  Draw();
}

void TAddCodesDlg::Draw() {
  drawing_ = true;
  // Qt ignores unchecking the checked button of an exclusive pair. Going from portfolio to
  // company, this line does nothing and the next one, by checking its button, clears this one.
  kinds_[0]->setChecked(model_.Kind() == fkPortfolio);
  kinds_[1]->setChecked(model_.Kind() == fkCompanies);
  folder_->setText(ShortFolder(model_.Folder(), file_, kFileBoxWidth));
  {
    // Clearing and refilling move the current entry, and the first item added to an empty box
    // becomes current. The signals are held back meanwhile, and the model's index is set last; -1
    // leaves nothing chosen.
    const QSignalBlocker quiet(file_);
    file_->clear();
    for (const std::string& name : model_.Files()) file_->addItem(PathText(name));
    file_->setCurrentIndex(model_.FileIndex());
  }
  allFiles_->setChecked(model_.AllFiles());
  {
    const QSignalBlocker quiet(source_);
    source_->clear();
    for (const std::string& name : model_.SourceNames()) source_->addItem(FromCp1252(name));
    source_->setCurrentIndex(model_.SourceIndex());
  }
  drawing_ = false;
}

void TAddCodesDlg::OkClicked() {
  switch (model_.Check()) {
    case TAddCodesMissing::Source:
      source_->setFocus();
      return;
    case TAddCodesMissing::File:
      file_->setFocus();
      return;
    case TAddCodesMissing::None:
      break;
  }
  // The progress window lives just for this run, which finishes before the handler returns. Each
  // run replaces the summary of the one before.
  TAddCodesGauge gauge(this);
  summary_ = model_.Run(gauge);
}

}  // namespace tw
