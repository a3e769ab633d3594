#pragma once
// "Add codes to names" / "Edit names to match codes": the kind of data
// file, one file or all of the kind's folder, and the data source, then
// the run, which may be repeated before the dialog is closed. What it
// shows and does is TAddCodesModel's.
#include "base/ui/OkCancelDialog.h"
#include "download/AddCodesModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace tw {

class TAddCodesDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  TAddCodesDlg(TAddCodesMode mode, QWidget* owner);

  // The controller's entry (ShowAddCodes, ShowEditNamesToCodes): the
  // dialog of the mode, modal over the owner, until the user closes it.
  static void ShowModal(TAddCodesMode mode, QWidget* owner);

  TAddCodesModel& Model() { return model_; }
  QPushButton* RunButton() const { return OkButton(); }
  QRadioButton* KindButton(int kind) const { return kinds_[kind == 1 ? 0 : 1]; }
  QComboBox* FileBox() const { return file_; }
  QCheckBox* AllFilesBox() const { return allFiles_; }
  QComboBox* SourceBox() const { return source_; }
  QLabel* NoteLabel() const { return note_; }
  // The summary of the last run.
  const TAddCodesSummary& Summary() const { return summary_; }

 protected:
  // The run button.
  void OkClicked() override;

 private:
  QWidget* BuildKinds();
  QWidget* BuildSelect();
  QWidget* BuildSource();
  QWidget* BuildNote();
  void Apply(const std::function<void()>& change);
  void Draw();

  TAddCodesModel model_;
  QRadioButton* kinds_[2];
  QLabel* folder_;
  QComboBox* file_;
  QCheckBox* allFiles_;
  QComboBox* source_;
  QLabel* note_;
  TAddCodesSummary summary_;
  bool drawing_ = false;
};

}  // namespace tw
