#pragma once
// "External Data Sources": adds, edits or confirms the deletion of one
// data source over TExternalSourceModel, which holds the record and every
// rule. Each box hands its text to the model when it is left (or on
// Enter) and the whole dialog is drawn again from the model's view; the
// five pages are General, Price file, Name file, Download and Website.
//
// One dialog serves every use: Load binds it to the model of that use.
#include <QMap>

#include "controls/ui/ItemDialog.h"
#include "download/ExternalSourceModel.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace tw {

class TNumberEdit;
class TSourceFilePage;

class TExternalSourceDlg : public TItemDialog {
  Q_OBJECT
 public:
  explicit TExternalSourceDlg(QWidget* parent);

  // Shows the model's record in its mode, the General page in front. The
  // model must outlive the showing.
  void Load(TExternalSourceModel& model);

  QTabWidget* Pages() const { return pages_; }
  // The widget of a control: a line edit, combo box, number edit or button.
  QWidget* Control(TSourceControl control) const;
  QLineEdit* Edit(TSourceControl control) const;
  QComboBox* Combo(TSourceControl control) const;
  TSourceFilePage* FilePage(bool nameFile) const { return nameFile ? nameFile_ : priceFile_; }
  QToolButton* SampleButton() const { return sample_; }

 protected:
  TItemCheck Check() override;
  QWidget* FieldWidget(int field) const override;

 private:
  QWidget* BuildGeneral();
  QWidget* BuildDownload();
  QWidget* BuildWebsite();
  QLineEdit* AddEdit(QFormLayout* form, const QString& label, TSourceControl control);
  QComboBox* AddCombo(QFormLayout* form, const QString& label, TSourceControl control,
                      const QStringList& items);
  void Bind(QLineEdit* edit, TSourceControl control);
  void BindCombos();
  void BindFilePage(TSourceFilePage* page, bool nameFile);
  void EnterIn(QWidget* field, TSourceControl control, std::function<std::string()> text);
  void Browse();
  // Draws every control from the model's view.
  void Draw();
  void DrawGeneral();
  void DrawDownload();
  void DrawWebsite();
  void FocusControl(TSourceControl control);

  TExternalSourceModel* model_ = nullptr;
  QTabWidget* pages_;
  QMap<TSourceControl, QWidget*> controls_;
  TSourceFilePage* priceFile_;
  TSourceFilePage* nameFile_;
  QToolButton* sample_ = nullptr;
  QGroupBox* sampleGroup_ = nullptr;
  TNumberEdit* daysAvailable_ = nullptr;
  QWidget* downloadControls_ = nullptr;
  QGroupBox* frequencies_ = nullptr;
  QGroupBox* downloadInfo_ = nullptr;
  QWidget* websiteControls_ = nullptr;
  QGroupBox* locations_ = nullptr;
  QGroupBox* websiteInfo_ = nullptr;
};

}  // namespace tw
