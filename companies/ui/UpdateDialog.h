#pragma once
// TUpdateDialog: the modal choice of the data source whose download list
// "Update these prices" copies into the loaded Companies file.
#include <optional>
#include <string>

#include "base/ui/OkCancelDialog.h"

class QComboBox;

namespace tw {

class TUpdateDialog : public TOkCancelDialog {
  Q_OBJECT
 public:
  // offered: the data source shown first; one out of range shows none.
  explicit TUpdateDialog(int offered, QWidget* parent = nullptr);

  QComboBox* SourceList() const { return source_; }
  // The data source chosen, after OK.
  int Chosen() const;

 protected:
  void OkClicked() override;

 private:
  QComboBox* source_;
};

// Shows the dialog over owner with the caption and help context; the
// data source chosen on OK.
std::optional<int> RunUpdateDialog(QWidget* owner, const std::string& caption, int helpContext,
                                   int offered);

}  // namespace tw
