#pragma once
// "Associated File Name": chooses the Portfolio or Bank file of a new
// entry of a Portfolio's associated files, or confirms deleting an entry.
// The caller loads a copy of the entry with the mode (imAdd or imDelete),
// runs exec() and on mrOk takes Record() back.
#include <optional>

#include "controls/ui/ItemDialog.h"
#include "portfolio/AssocFileForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tw {

class TAssocFileDlg : public TItemDialog {
  Q_OBJECT
 public:
  // The list the entry belongs to (not owned) and whether it is the list
  // of Bank files.
  TAssocFileDlg(const TAssocFiles& list, bool bankList, QWidget* parent = nullptr);

  // The entry, the mode, the kind's folder and the loaded Portfolio's name.
  void LoadRecord(const TAssocFile& record, int mode, const std::filesystem::path& folder,
                  const std::string& loadedPortfolio);
  const TAssocFile& Record() const { return form_.Rec; }

  QGroupBox* FileBox() const { return fileBox_; }
  QComboBox* NameBox() const { return name_; }
  QLineEdit* DescriptionEdit() const { return description_; }
  QLabel* PathLabel() const { return path_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override { return form_.Validate(); }
  QWidget* FieldWidget(int field) const override;

 private:
  void NameChosen();
  void SelectRecordsName();

  TAssocFileForm form_;
  QGroupBox* fileBox_;
  QLabel* path_;
  QComboBox* name_;
  QLineEdit* description_;
};

// Shows the dialog over owner for one use on the list: the kind's folder
// of the data-folder options, the loaded Portfolio never offered. The
// entry on OK, nothing on Cancel.
std::optional<TAssocFile> RunAssocFileDlg(QWidget* owner, int mode, const TAssocFile& record,
                                          const TAssocFiles& list, bool bankList);

}  // namespace tw
