/*
 * Lets the user choose or type the name in the Companies table that prices are copied to, shows
 * what the copy would change, and runs it. engine_ holds the source and target and does the
 * counting and copying, while the fields mirror it. SetSource comes before the dialog is shown;
 * showing it loads the source prices and lists the names, each edit of the target brings new
 * counts, and Check makes the copy. filling_ is true while the code itself changes the combo box,
 * so that TargetTextChanged does not take this for typing.
 */
#include "companies/ui/CopyDatesValuesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/TextCompare.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

// The number by which Check names the field at fault and FieldWidget finds its widget.
constexpr int kTargetField = 1;

QLabel* NumberLabel(QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("0"), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for five digits, so the column need not widen as counts change.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
  return label;
}

}  // namespace

TCopyDatesValuesDlg::TCopyDatesValuesDlg(TCopyDatesValues& engine, QWidget* parent)
    : TItemDialog(parent), engine_(engine) {
  setWindowTitle(QStringLiteral("Copy company prices to"));
  // Creates the widgets that the handlers below attach to, so it has to come first.
  BuildFields();
  OnLeave(copyTo_, [this] { return TargetLeft(); });
  // Does the same as leaving the field, then moves on to OK if there is a target name; without one
  // the focus stays.
  OnEnter(copyTo_, [this] {
    TargetLeft();
    if (!engine_.TargetText().empty()) FocusField(OkButton());
  });
  connect(copyTo_, &QComboBox::editTextChanged, this, &TCopyDatesValuesDlg::TargetTextChanged);
  // Asking makes sense only when dates are added, so turning that off also clears the question.
  connect(addDates_, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) askAdding_->setChecked(false);
    askAdding_->setEnabled(on);
  });
}

void TCopyDatesValuesDlg::BuildFields() {
  auto* to = new QGroupBox(QStringLiteral(" Copy to "), this);
  auto* toGrid = new QGridLayout(to);
  copyTo_ = new QComboBox(to);
  copyTo_->setEditable(true);
  KeepToFileText(copyTo_);
  // A typed name is a target, not a new list item; the list holds just the table's names.
  copyTo_->setInsertPolicy(QComboBox::NoInsert);
  copyTo_->lineEdit()->setMaxLength(static_cast<int>(kNameChars));
  copyTo_->setMinimumContentsLength(static_cast<int>(kNameChars));
  copyTo_->setToolTip(
      QStringLiteral("Copy dates/prices to existing/new name in active Companies file"));
  auto* toLabel = new QLabel(QStringLiteral("Copy &to"), to);
  toLabel->setBuddy(copyTo_);
  toGrid->addWidget(toLabel, 0, 0);
  toGrid->addWidget(copyTo_, 0, 1, 1, 3);
  toGrid->addWidget(new QLabel(QStringLiteral("Existing data:"), to), 1, 0);
  toGrid->addWidget(new QLabel(QStringLiteral("Existing dates"), to), 1, 1);
  // Places 3 and 4 of counts_ are the existing dates and prices, 0 to 2 the new prices below.
  // ShowCounts fills them by position, so its values must keep this order.
  counts_[3] = NumberLabel(to);
  toGrid->addWidget(counts_[3], 1, 2);
  toGrid->addWidget(new QLabel(QStringLiteral("Existing prices"), to), 2, 1);
  counts_[4] = NumberLabel(to);
  toGrid->addWidget(counts_[4], 2, 2);
  overwrite_ = new QCheckBox(QStringLiteral("&Overwrite existing prices"), to);
  overwrite_->setToolTip(
      QStringLiteral("Existing prices in the current file will be overwritten by the new prices"));
  addDates_ = new QCheckBox(QStringLiteral("Add &new dates"), to);
  addDates_->setToolTip(QStringLiteral("Dates not in the current file will be added"));
  askAdding_ = new QCheckBox(QStringLiteral("&Ask before adding dates"), to);
  askAdding_->setToolTip(QStringLiteral("Ask before adding each new date"));
  toGrid->addWidget(overwrite_, 3, 1, 1, 3);
  toGrid->addWidget(addDates_, 4, 1, 1, 3);
  toGrid->addWidget(askAdding_, 5, 1, 1, 3);
  Body()->addWidget(to);

  auto* from = new QGroupBox(QStringLiteral(" Copy from "), this);
  auto* fromGrid = new QGridLayout(from);
  copyFrom_ = new QLineEdit(from);
  copyFrom_->setReadOnly(true);
  copyFrom_->setFocusPolicy(Qt::NoFocus);
  copyFrom_->setToolTip(
      QStringLiteral("Copy dates and prices from this name into current Companies file"));
  fromGrid->addWidget(new QLabel(QStringLiteral("Copy from"), from), 0, 0);
  fromGrid->addWidget(copyFrom_, 0, 1, 1, 3);
  fromGrid->addWidget(new QLabel(QStringLiteral("New prices:"), from), 1, 0);
  const char* texts[] = {"Replacing existing prices", "For dates without prices", "For new dates"};
  for (int i = 0; i < 3; ++i) {
    fromGrid->addWidget(new QLabel(QString::fromLatin1(texts[i]), from), i + 1, 1);
    counts_[i] = NumberLabel(from);
    fromGrid->addWidget(counts_[i], i + 1, 2);
  }
  Body()->addWidget(from);
}

void TCopyDatesValuesDlg::SetSource(const std::filesystem::path& sourceFile,
                                    const std::string& name) {
  engine_.SetSourceFile(sourceFile, name);
}

QString TCopyDatesValuesDlg::CountText(int index) const {
  return index >= 0 && index < static_cast<int>(counts_.size()) ? counts_[index]->text()
                                                                : QString();
}

void TCopyDatesValuesDlg::ListNames() {
  filling_ = true;
  copyTo_->clear();
  const TDatePrices& table = *Companies().Prices;
  // Names are numbered from 1, and Order[1] lists their numbers in the order to show: if
  // Order[1][1] is 7, Names[7] comes first.
  for (int i = 1; i <= table.NameCount; ++i)
    copyTo_->addItem(FromCp1252(table.Names[table.Order[1][i]].Name));
  // Adding the first item to an empty combo box makes it current; this takes that back.
  copyTo_->setCurrentIndex(-1);
  filling_ = false;
}

void TCopyDatesValuesDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  engine_.FindTargetName();
  engine_.LoadSourcePrices();
  // The items must be there before findText looks for the target among them.
  ListNames();
  copyFrom_->setText(FromCp1252(engine_.SourceLabel()));
  filling_ = true;
  // A new name has no item, hence -1. Changing the index also changes the edit text, so the
  // target's text is written after it.
  copyTo_->setCurrentIndex(engine_.NewName() ? -1
                                             : copyTo_->findText(FromCp1252(engine_.TargetText())));
  copyTo_->setEditText(FromCp1252(engine_.TargetText()));
  filling_ = false;
  // Each showing starts with all choices off, so nothing is overwritten or added unless the user
  // asks for it.
  for (QCheckBox* box : {overwrite_, addDates_, askAdding_}) box->setChecked(false);
  ShowCounts();
  askAdding_->setEnabled(false);
  FocusField(OkButton());
}

void TCopyDatesValuesDlg::hideEvent(QHideEvent* event) {
  // Without the flag, clearing the box would set the engine's target to an empty text.
  filling_ = true;
  copyTo_->clear();
  filling_ = false;
  TItemDialog::hideEvent(event);
}

void TCopyDatesValuesDlg::TargetTextChanged(const QString& text) {
  if (filling_) return;
  // A copy, because the next line replaces the engine's text and the two are compared afterwards.
  const std::string before = engine_.TargetText();
  engine_.SetTargetText(ToCp1252(text));
  // The list's own spelling of the name typed is no other name.
  if (!SameText(before, engine_.TargetText()))
    for (QCheckBox* box : {overwrite_, addDates_, askAdding_}) box->setChecked(false);
  ShowCounts();
}

// Reads the name back from the engine, which may hold it in another form than typed, and shows
// that one. It always returns true: an empty target is caught in Check.
bool TCopyDatesValuesDlg::TargetLeft() {
  engine_.SetTargetText(ToCp1252(copyTo_->currentText()));
  const QString text = FromCp1252(engine_.TargetText());
  if (copyTo_->currentText() != text) {
    filling_ = true;
    copyTo_->setEditText(text);
    filling_ = false;
  }
  ShowCounts();
  return true;
}

void TCopyDatesValuesDlg::ShowCounts() {
  const TCopyCounts counts = engine_.CountChanges();
  const int values[] = {counts.Replacing, counts.Filling, counts.NewDates, counts.ExistingDates,
                        counts.ExistingPrices};
  for (int i = 0; i < 5; ++i) counts_[i]->setText(QString::number(values[i]));
  overwrite_->setEnabled(counts.Replacing > 0);
  // A disabled box keeps its tick, and Choices would still report it, so the tick is cleared too.
  if (counts.Replacing == 0) overwrite_->setChecked(false);
  addDates_->setEnabled(counts.NewDates > 0);
  // Clearing this box also clears askAdding_ through the toggled handler, so 0 new dates leaves
  // both off.
  if (counts.NewDates == 0) addDates_->setChecked(false);
  askAdding_->setEnabled(addDates_->isChecked());
}

TCopyChoices TCopyDatesValuesDlg::Choices() const {
  return {overwrite_->isChecked(), addDates_->isChecked(), askAdding_->isChecked()};
}

TItemCheck TCopyDatesValuesDlg::Check() {
  if (engine_.TargetText().empty())
    return TItemCheck::Standard(kTargetField, kIncompleteInformation);
  // The copy takes place within the check itself, so its outcome decides whether the dialog may
  // end.
  result_ = engine_.CopyPrices(Choices());
  ShowCopyOutcome(result_, engine_.SourceLabel(), engine_.TargetText());
  switch (result_.Outcome) {
    case TCopyOutcome::Copied:
      return {};
    case TCopyOutcome::Cancelled:
      // What was copied before the Cancel stays, and the caller reloads.
      if (result_.Changed()) return {};
      // Cancelled with nothing changed: the counts are renewed and the result points to the target
      // field.
      ShowCounts();
      return TItemCheck::Silent(kTargetField);
    default:
      return TItemCheck::Silent(kTargetField);
  }
}

QWidget* TCopyDatesValuesDlg::FieldWidget(int field) const {
  return field == kTargetField ? copyTo_ : nullptr;
}

bool RunCopyDatesValuesDlg(QWidget* owner, const std::filesystem::path& sourceFile,
                           const std::string& sourceName, std::function<void()> fileChanged) {
  // Declared before the dialog, which keeps a reference to it, so it is destroyed after the
  // dialog.
  TCopyDatesValues engine(Companies(), GenSwitch());
  engine.FileChanged = std::move(fileChanged);
  TCopyDatesValuesDlg dialog(engine, owner);
  dialog.SetSource(sourceFile, sourceName);
  return dialog.exec() == mrOk;
}

}  // namespace tw
