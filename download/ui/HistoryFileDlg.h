#pragma once
// "Download Price History": the share and the internet data source whose
// history file to fetch, with the share's code and the file's name as
// THistoryFileModel finds them. It is the dialog TDownHistoryDlg asks.
#include "base/ui/OkCancelDialog.h"
#include "download/HistoryFileModel.h"

class QComboBox;
class QLabel;

namespace tw {

class THistoryFileDlg : public TOkCancelDialog, public THistoryDialogPort {
  Q_OBJECT
 public:
  // The controller's entry: made over the owner and handed to
  // TDownHistoryDlg as its dialog; each Choose shows it modally. lists:
  // the program's download list, where the share's code is looked up.
  THistoryFileDlg(const TMasterFiles& sources, TSelectedList& lists, QWidget* owner);

  bool Choose(const std::vector<std::string>& names, const std::string& name,
              THistoryChoice& choice) override;
  // What Choose does before it waits for the user.
  void Prepare(const std::vector<std::string>& names, const std::string& name);

  QComboBox* NameBox() const { return name_; }
  QComboBox* SourceBox() const { return source_; }
  QString CodeText() const;
  QString FileText() const;

 protected:
  void OkClicked() override;

 private:
  QWidget* BuildCompany();
  QWidget* BuildSource();
  void Draw();

  THistoryFileModel model_;
  QComboBox* name_;
  QLabel* code_;
  QComboBox* source_;
  QLabel* file_;
};

}  // namespace tw
