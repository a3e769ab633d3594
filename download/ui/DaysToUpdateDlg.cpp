/*
 * Lets the user set a range of files by its last file, its first file or a number of days, three
 * views of one range kept in the caller's model. A change to any of them goes through Apply, and
 * Draw then refreshes all three, so they stay in step. The constructor builds the fields before
 * the model lists the folder, then draws. OK closes the dialog only when the model accepts the
 * range.
 */
#include "download/ui/DaysToUpdateDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/ComboItems.h"
#include "base/ui/EnterKey.h"
#include "base/ui/PathText.h"
#include "controls/ui/NumberEdit.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

namespace {

constexpr int kHelpContext = 3428;
constexpr int kPathWidth = 300;
constexpr int kDaysDigits = 4;

}  // namespace

TDaysToUpdateDlg::TDaysToUpdateDlg(TDaysToUpdateModel& model, QWidget* owner)
    : TOkCancelDialog(owner), model_(model) {
  setObjectName("DaysToUpdateDlg");
  setWindowTitle("Update list/files");
  HelpContext = kHelpContext;
  BuildFields();
  model_.Show();
  CentreWhenShown(last_);
  Draw();
}

bool TDaysToUpdateDlg::ShowModal(TDaysToUpdateModel& model, QWidget* owner) {
  TDaysToUpdateDlg dialog(model, owner);
  // Only OkClicked ends the dialog with mrOk here, after the model has accepted, so true means an
  // accepted range.
  return dialog.exec() == mrOk;
}

void TDaysToUpdateDlg::BuildFields() {
  auto* grid = new QGridLayout;
  path_ = new QLabel;
  grid->addWidget(path_, 0, 0, 1, 4);
  last_ = new QComboBox;
  last_->setToolTip("Select LAST file to update master list from");
  first_ = new QComboBox;
  for (QComboBox* box : {last_, first_}) box->setMinimumWidth(160);
  auto* lastLabel = new QLabel("&Last file");
  lastLabel->setBuddy(last_);
  auto* firstLabel = new QLabel("&First file");
  firstLabel->setBuddy(first_);
  grid->addWidget(lastLabel, 1, 0);
  grid->addWidget(last_, 1, 1, 1, 2);
  grid->addWidget(firstLabel, 2, 0);
  grid->addWidget(first_, 2, 1, 1, 2);
  browse_ = new QPushButton("&Browse...");
  browse_->setToolTip("Select file from any folder");
  view_ = new QPushButton("&View...");
  view_->setToolTip("View contents of file");
  // Push buttons in a Qt dialog take the Enter key when focused unless this is turned off.
  for (QPushButton* button : {browse_, view_}) button->setAutoDefault(false);
  grid->addWidget(browse_, 1, 3);
  grid->addWidget(view_, 2, 3);
  days_ = new TNumberEdit;
  days_->SetIntegerOnly(true);
  days_->SetDigits(kDaysDigits);
  days_->SetMinusOK(false);
  days_->setToolTip("Enter how many days (files) up to last file to update from");
  auto* daysLabel = new QLabel("Up&date");
  daysLabel->setBuddy(days_->InnerEdit());
  grid->addWidget(daysLabel, 3, 0);
  grid->addWidget(days_, 3, 1);
  grid->addWidget(new QLabel("days/files"), 3, 2);
  available_ = new QLabel;
  grid->addWidget(available_, 3, 3);
  Body()->addLayout(grid);

  connect(last_, &QComboBox::activated, this,
          [this](int i) { Apply([this, i] { model_.ChooseLast(i); }); });
  connect(first_, &QComboBox::activated, this,
          [this](int i) { Apply([this, i] { model_.ChooseFirst(i); }); });
  // The number reaches the model when the field is left, not at each key, so a half-typed 12 does
  // not first set the range to 1 day.
  days_->OnExit = [this] { Apply([this] { model_.SetDays(days_->IntAmount()); }); };
  days_->SetFocusNext(OkButton());
  EnterFocuses(last_, first_);
  EnterFocuses(first_, OkButton());
  connect(browse_, &QPushButton::clicked, this, &TDaysToUpdateDlg::BrowseClicked);
  connect(view_, &QPushButton::clicked, this, [this] { model_.ViewLastFile(); });
}

void TDaysToUpdateDlg::Apply(const std::function<void()>& change) {
  // Filling the fields in Draw may raise their change handlers; these must not reach the model or
  // draw again.
  if (drawing_) return;
  change();
  Draw();
}

void TDaysToUpdateDlg::Draw() {
  drawing_ = true;
  path_->setText(ShortFolder(model_.Folder, path_, kPathWidth));
  path_->setToolTip("Current data source path [" + PathText(model_.Folder) + "]");
  // Both boxes list the same files in the same order and differ only in the chosen index.
  SetComboItems(last_, model_.Listed(), model_.LastIndex(), PathText);
  SetComboItems(first_, model_.Listed(), model_.FirstIndex(), PathText);
  // The limit goes in before the number, so that the new days do not meet the limit of the folder
  // shown before.
  days_->SetMaxValue(model_.Available);
  days_->SetIntAmount(model_.Days);
  available_->setText("[" + QString::number(model_.Available) + " available]");
  view_->setEnabled(model_.Available > 0);
  drawing_ = false;
}

void TDaysToUpdateDlg::BrowseClicked() {
  // Without a new choice from Browse there is nothing to redraw, and the focus returns to the last
  // file.
  if (!model_.Browse()) {
    last_->setFocus();
    return;
  }
  Draw();
}

void TDaysToUpdateDlg::OkClicked() {
  // Days typed but not yet left are taken first.
  if (QWidget* focus = focusWidget()) focus->clearFocus();
  if (model_.Accept()) {
    done(mrOk);
    return;
  }
  // An index below 0 means that no file is chosen. After a refusal the dialog stays open with the
  // focus on the first box lacking a choice, the last file being looked at before the first.
  if (model_.LastIndex() < 0)
    last_->setFocus();
  else if (model_.FirstIndex() < 0)
    first_->setFocus();
}

}  // namespace tw
