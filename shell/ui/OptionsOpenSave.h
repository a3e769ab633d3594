/*
 * Declares the page for opening and saving files. Its two helpers return the new control, so the
 * constructor can go on to name it or give it a tooltip, and leave a filler in fillers_ for Fill.
 */
#pragma once
// The Open/Save page of the Operation options.
#include <QComboBox>
#include <QFormLayout>

#include "shell/OptionsOpenSaveRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsOpenSave : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsOpenSave(TOperOptionsHost& host);

 protected:
  void Fill() override;

 private:
  QComboBox* WindowList(QFormLayout* form, const QString& label,
                        const std::vector<std::string>& items, int& field);
  QCheckBox* Box(QLayout* layout, const QString& caption, bool& field, bool ticked);

  TOptionsOpenSaveRules rules_;
  std::vector<std::function<void()>> fillers_;
  QComboBox* copyFileBox_ = nullptr;
  QLabel* copyFilePath_ = nullptr;
};

}  // namespace tw
