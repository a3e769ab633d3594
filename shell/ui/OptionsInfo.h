#pragma once
// The File Info page of the Operation options: the locks of the loaded
// files and the Companies file that keeps the Portfolio's total value.
#include <QComboBox>
#include <array>

#include "shell/OptionsInfoRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsInfo : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsInfo(TOperOptionsHost& host);

  QCheckBox* LockBox(int kind) const { return locks_[kind - 1]; }
  QComboBox* TotalFileBox() const { return totalFileBox_; }

 protected:
  void Fill() override;

 private:
  TOptionsInfoRules rules_;
  std::array<QCheckBox*, 3> locks_{};
  QGroupBox* totalGroup_;
  QLabel* totalPath_;
  QComboBox* totalFileBox_;
};

}  // namespace tw
