/*
 * Declares the page for data entry steps, the window limit and manual updating. It works through
 * TOptionsOpenSaveRules, the rules class that the Open/Save page uses as well.
 */
#pragma once
// The Miscell page of the Operation options.
#include "controls/ui/NumberEdit.h"
#include "shell/OptionsOpenSaveRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsMiscOper : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsMiscOper(TOperOptionsHost& host);

 protected:
  void Fill() override;

 private:
  TNumberEdit* Number(QLayout* layout, const QString& label, int& field);
  QCheckBox* Box(QLayout* layout, const QString& caption, bool& field);

  TOptionsOpenSaveRules rules_;
  std::vector<std::function<void()>> fillers_;
  QGroupBox* manual_ = nullptr;
};

}  // namespace tw
