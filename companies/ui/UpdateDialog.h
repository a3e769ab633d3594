#pragma once
// TUpdateDialog: the modal choice of the data source whose download list
// "Update these prices" copies into the loaded Companies file. On OK the
// chosen source becomes MasterFiles.ChosenSource.
#include <string>

#include "base/ui/OkCancelDialog.h"

class QComboBox;

namespace tw {

class TUpdateDialog : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TUpdateDialog(QWidget* parent = nullptr);

  QComboBox* SourceList() const { return source_; }

 protected:
  void OkClicked() override;

 private:
  QComboBox* source_;
};

// Shows the dialog over owner with the caption and help context; true on
// OK, with the source in MasterFiles.ChosenSource.
bool RunUpdateDialog(QWidget* owner, const std::string& caption, int helpContext);

}  // namespace tw
