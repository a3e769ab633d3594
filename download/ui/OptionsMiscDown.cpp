/*
 * Passes the user's changes straight on to the model, with no copy kept on the page. The controls'
 * handlers go through Apply, which changes the model and then calls Changed; Fill goes the other
 * way and sets the controls from the model and the shared MiscDown settings.
 */
#include "download/ui/OptionsMiscDown.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace tw {

TOptionsMiscDown::TOptionsMiscDown(TOptDownHost& host)
    : TOptionsPage("Options Miscellaneous", "Miscellaneous:"), model_(host) {
  auto* normal = new QVBoxLayout(AddGroup(" Normal download source "));
  source_ = new QComboBox;
  normal->addWidget(source_);

  auto* by = new QVBoxLayout(AddGroup(" Update files by "));
  byName_ = new QRadioButton("&Name");
  byCode_ = new QRadioButton("&Code name");
  by->addWidget(byName_);
  by->addWidget(byCode_);

  auto* ask = new QVBoxLayout(AddGroup(" Ask to do download "));
  promptOnStart_ = new QCheckBox("On starting &program");
  promptOnDownload_ = new QCheckBox("On opening &download list");
  ask->addWidget(promptOnStart_);
  ask->addWidget(promptOnDownload_);

  auto* names = new QFormLayout(AddGroup(" Update download list names "));
  frequency_ = new QComboBox;
  // These items do not depend on the model's state, so they are added once here and Fill only
  // picks the index.
  for (const std::string& item : TOptionsMiscDownModel::NamesFrequencyItems())
    frequency_->addItem(Text(item));
  names->addRow("&Every", frequency_);

  // A reset can alter several settings together, so the page is filled again instead of going
  // through Apply.
  reset_ = AddResetBox([this] {
    model_.Reset();
    FillPage();
  });

  // The index goes to the model as it is, so the box must keep the order of SourceItems.
  connect(source_, &QComboBox::activated, this,
          [this](int index) { Apply([this, index] { model_.ChooseSource(index); }); });
  for (QRadioButton* choice : {byName_, byCode_}) {
    // One handler serves both buttons: clicking "Name" has already unchecked byCode_, which gives
    // false.
    connect(choice, &QRadioButton::clicked, this,
            [this] { Apply([this] { model_.SetUpdateByCode(byCode_->isChecked()); }); });
  }
  connect(promptOnStart_, &QCheckBox::clicked, this,
          [this](bool on) { Apply([this, on] { model_.SetPromptOnStart(on); }); });
  connect(promptOnDownload_, &QCheckBox::clicked, this,
          [this](bool on) { Apply([this, on] { model_.SetPromptOnDownload(on); }); });
  connect(frequency_, &QComboBox::activated, this,
          [this](int index) { Apply([this, index] { model_.ChooseNamesFrequency(index); }); });
}

void TOptionsMiscDown::Apply(const std::function<void()>& change) {
  // Stops a signal raised while the controls are being set from counting as a change by the user.
  if (Filling()) return;
  change();
  Changed();
}

void TOptionsMiscDown::Fill() {
  // Without the clear, a repeated fill would list the sources twice.
  source_->clear();
  for (const std::string& item : model_.SourceItems()) source_->addItem(Text(item));
  source_->setCurrentIndex(model_.SourceIndex());
  byName_->setChecked(!MiscDown.UpdateByCode);
  byCode_->setChecked(MiscDown.UpdateByCode);
  promptOnStart_->setChecked(MiscDown.PromptOnOpen);
  promptOnDownload_->setChecked(MiscDown.PromptOnDownload);
  frequency_->setCurrentIndex(model_.NamesFrequencyIndex());
  reset_->setChecked(model_.ResetTicked());
}

}  // namespace tw
