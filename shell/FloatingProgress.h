#pragma once
// A run over files that reports through TCheckProgress, shown in the
// program's floating progress dialog: the caption as its title, each file
// on its file line. The dialog's own Cancel sets the program-wide
// CancelRequest, which is what Cancelled answers.
#include <string>

#include "controls/CheckProgress.h"

namespace tw {

class TFloatingDialog;

class TFloatingProgress : public TCheckProgress {
 public:
  // The dialog outlives the run; it is shown and hidden by the run's owner.
  TFloatingProgress(TFloatingDialog& dialog, const std::string& caption);

  void SetMaximum(int) override {}
  void SetFileName(const std::string& text) override;
  void SetItemText(const std::string& text) override;
  void StepProgress() override {}
  void SetProgress(int) override {}
  bool Cancelled() override;

 private:
  TFloatingDialog& dialog_;
};

}  // namespace tw
