#pragma once
// The "Miscell" page of the Download options: the normal download source,
// how files are updated, when to ask about a download, how often to update
// the download lists' names, and Reset.
#include <QComboBox>
#include <QRadioButton>

#include "download/OptionsMiscDown.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsMiscDown : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsMiscDown(TOptDownHost& host);

  TOptionsMiscDownModel& Model() { return model_; }
  QComboBox* SourceBox() const { return source_; }
  QRadioButton* ByNameButton() const { return byName_; }
  QRadioButton* ByCodeButton() const { return byCode_; }
  QCheckBox* PromptOnStartBox() const { return promptOnStart_; }
  QCheckBox* PromptOnDownloadBox() const { return promptOnDownload_; }
  QComboBox* FrequencyBox() const { return frequency_; }
  QCheckBox* ResetBox() const { return reset_; }

 protected:
  void Fill() override;

 private:
  // A change by the user, unless the page is being filled.
  void Apply(const std::function<void()>& change);

  TOptionsMiscDownModel model_;
  QComboBox* source_;
  QRadioButton* byName_;
  QRadioButton* byCode_;
  QCheckBox* promptOnStart_;
  QCheckBox* promptOnDownload_;
  QComboBox* frequency_;
  QCheckBox* reset_;
};

}  // namespace tw
