#pragma once
// "Add security name to Companies file": chooses the Companies file that
// receives the name of a security new to the Portfolio and makes it the
// loaded Companies file. mrOk means the chosen file is loaded and has room
// for the name; adding it is the caller's.
#include <optional>

#include "controls/ui/ItemDialog.h"
#include "portfolio/SelectPricesFile.h"

class QLabel;
class QListWidget;

namespace tw {

class TSelectPricesFileDialog : public TItemDialog {
  Q_OBJECT
 public:
  // The program's Companies files, unless a test gives its own host (not
  // owned).
  explicit TSelectPricesFileDialog(QWidget* parent = nullptr,
                                   TCompaniesFileHost& host = ProgramCompaniesHost());

  // The chosen file's name with its extension, as the disc names it.
  const std::string& Chosen() const { return form_.Chosen; }

  QListWidget* FileList() const { return files_; }
  QLabel* PathLabel() const { return path_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  TItemCheck Check() override { return form_.Accept(); }
  QWidget* FieldWidget(int field) const override;

 private:
  TCompaniesFileHost& host_;
  TSelectPricesFile form_;
  QLabel* path_;
  QListWidget* files_;
};

// Shows the dialog over owner for one use; on OK the chosen file's name
// with its extension (the file is then the loaded Companies file and has
// room for a name), nothing on Cancel.
std::optional<std::string> RunSelectPricesFileDialog(QWidget* owner);

}  // namespace tw
