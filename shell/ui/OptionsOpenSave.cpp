/*
 * Builds the choices for the first window of an opened file, for reloading and backups, and for
 * the file whose lists a new Portfolio copies. WindowList and Box bind a control to a MiscOper
 * field in both directions, with a handler for the user's change and a filler for display. The
 * signals used here are also raised by programmed changes, so the handlers test Filling() first.
 */
#include "shell/ui/OptionsOpenSave.h"

#include <QFormLayout>

namespace tw {

TOptionsOpenSave::TOptionsOpenSave(TOperOptionsHost& host)
    : TOptionsPage("Options Opening / Saving", "Opening / Saving:"), rules_(host) {
  auto* windows = new QFormLayout(AddGroup(" Initial window on opening file "));
  WindowList(windows, "&Portfolio", PortWindowItems(), MiscOper.PortWindow)
      ->setObjectName("PortWindBox");
  WindowList(windows, "&Companies", CompWindowItems(), MiscOper.CompWindow)
      ->setObjectName("CompWindBox");
  WindowList(windows, "&Bank", BankWindowItems(), MiscOper.BankWindow)
      ->setObjectName("BankWindBox");
  // The field means the opposite of the caption, hence the last argument: a field of false shows a
  // tick, and ticking stores true == false, which is false.
  Box(windows, "Only if &no other window is open", MiscOper.AlwaysOpenWindow, false);

  auto* general = new QVBoxLayout(AddGroup(" General "));
  Box(general, "Re-&open last files on startup", MiscOper.AutoLoad, true);
  Box(general, "&Keep previous copy of files ", MiscOper.Backup, true)
      ->setToolTip("On saving keep previous copy as backup [as *.acx, *.prx, *.bax]");

  auto* newFile = new QVBoxLayout(AddGroup(" New Portfolio file "));
  auto* copyLabel = new QLabel("Copy &lists from");
  copyFilePath_ = new QLabel;
  copyFileBox_ = new QComboBox;
  copyFileBox_->setObjectName("CopyFileBox");
  copyLabel->setBuddy(copyFileBox_);
  newFile->addWidget(copyLabel);
  newFile->addWidget(copyFilePath_);
  newFile->addWidget(copyFileBox_);
  connect(copyFileBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (Filling()) return;
    rules_.SetSampleFile(text.toStdString());
    Changed();
  });
  Box(newFile, "A&sk create Bank files for new Portfolio", MiscOper.AskCreateBank, true);
  AddResetBox([this] {
    rules_.Reset();
    FillPage();
  });
}

QComboBox* TOptionsOpenSave::WindowList(QFormLayout* form, const QString& label,
                                        const std::vector<std::string>& items, int& field) {
  auto* list = new QComboBox;
  // No handler is connected yet, so the first item can become current without being stored.
  for (const auto& item : items) list->addItem(Text(item));
  form->addRow(label, list);
  connect(list, &QComboBox::currentIndexChanged, this, [this, list, &field](int index) {
    // Without a selection the text is empty, and the index of -1 must not reach the field.
    if (Filling() || list->currentText().isEmpty()) return;
    rules_.SetWindow(field, index);
    Changed();
  });
  fillers_.push_back([list, &field] { list->setCurrentIndex(field); });
  return list;
}

// ticked tells whether a ticked box means true.
QCheckBox* TOptionsOpenSave::Box(QLayout* layout, const QString& caption, bool& field,
                                 bool ticked) {
  auto* box = new QCheckBox(caption);
  layout->addWidget(box);
  connect(box, &QCheckBox::toggled, this, [this, &field, ticked](bool on) {
    if (Filling()) return;
    // With ticked true the state is stored as it is, with ticked false it is stored inverted. The
    // filler below uses the same comparison and so turns it back.
    rules_.Set(field, on == ticked);
    Changed();
  });
  fillers_.push_back([box, &field, ticked] { box->setChecked(field == ticked); });
  return box;
}

void TOptionsOpenSave::Fill() {
  // Has to come before the fillers, which use the window fields straight as list indexes.
  TOptionsOpenSaveRules::ClampWindows();
  for (const auto& fill : fillers_) fill();
  const std::string folder = TOptionsOpenSaveRules::SampleFolder();
  copyFilePath_->setText(ShortFolder(folder, copyFilePath_, 320));
  copyFilePath_->setToolTip(QString::fromStdString(folder));
  // Clearing a filled list raises currentTextChanged with an empty text; the guard keeps that from
  // being stored as the sample file.
  copyFileBox_->clear();
  const auto files = TOptionsOpenSaveRules::SampleFiles();
  for (const auto& file : files) copyFileBox_->addItem(QString::fromStdString(file));
  copyFileBox_->setCurrentIndex(TOptionsOpenSaveRules::SampleIndex(files));
}

}  // namespace tw
