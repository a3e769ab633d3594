#pragma once
// "Copy company prices to": the closing prices of one name of another
// Companies file copied into a name of the loaded file, existing or new,
// with the counts of what the copy would replace, fill and add shown
// before the user chooses (companies/CopyDatesValues.h holds the rules).
// OK copies and closes with mrOk; a copy that the file cannot take (a new
// name in a full file, a name the source file lacks) is explained and the
// dialog stays open; Cancel copies nothing.
#include <filesystem>
#include <functional>
#include <string>

#include "companies/CopyDatesValues.h"
#include "controls/ui/ItemDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tw {

class TCopyDatesValuesDlg : public TItemDialog {
  Q_OBJECT
 public:
  TCopyDatesValuesDlg(TCopyDatesValues& engine, QWidget* parent = nullptr);

  // The source is name of the Companies file sourceFile; set before exec().
  void SetSource(const std::filesystem::path& sourceFile, const std::string& name);
  // What the last OK copied.
  const TCopyPricesResult& Result() const { return result_; }

  QComboBox* CopyTo() const { return copyTo_; }
  QLineEdit* CopyFrom() const { return copyFrom_; }
  QCheckBox* Overwrite() const { return overwrite_; }
  QCheckBox* AddNewDates() const { return addDates_; }
  QCheckBox* AskBeforeAdding() const { return askAdding_; }
  // The five numbers as shown: replacing, filling, new dates, existing
  // dates, existing prices.
  QString CountText(int index) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  TItemCheck Check() override;
  QWidget* FieldWidget(int field) const override;

 private:
  void BuildFields();
  void ListNames();
  void TargetTextChanged(const QString& text);
  bool TargetLeft();
  void ShowCounts();
  TCopyChoices Choices() const;

  TCopyDatesValues& engine_;
  TCopyPricesResult result_;
  QComboBox* copyTo_;
  QLineEdit* copyFrom_;
  QCheckBox* overwrite_;
  QCheckBox* addDates_;
  QCheckBox* askAdding_;
  // Replacing, filling, new dates, existing dates, existing prices.
  std::array<QLabel*, 5> counts_{};
  bool filling_ = false;  // the names list is being filled
};

// The copy of one name of sourceFile into the loaded Companies file,
// through the dialog over owner; fileChanged is the Companies controller's
// CompaniesFileChanged. True when the dialog ended with OK.
bool RunCopyDatesValuesDlg(QWidget* owner, const std::filesystem::path& sourceFile,
                           const std::string& sourceName, std::function<void()> fileChanged);

}  // namespace tw
