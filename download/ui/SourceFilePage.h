#pragma once
// One file page of the data-source dialog: the price file's or the
// code/name file's name, extension, layout (and, for prices, the date in
// the file name), and the From and To boxes of its columns. It draws the
// page the model describes and reports what the user did; the dialog
// applies it to the model.
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "download/ExternalSourceView.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace tw {

class TNumberEdit;

class TSourceFilePage : public QWidget {
  Q_OBJECT
 public:
  explicit TSourceFilePage(bool nameFile, QWidget* parent = nullptr);

  QLineEdit* FileNameBox() const { return fileName_; }
  QLineEdit* ExtensionBox() const { return extension_; }
  QComboBox* LayoutBox() const { return layout_; }
  // The price page only; nullptr on the code/name page.
  QComboBox* DateStyleBox() const { return dateStyle_; }
  TNumberEdit* ColumnBox(TColumn column, bool to) const;

  void Show(const TFilePageView& view, int dateStyleIndex);

  // A From or To box was left with the number it holds (0 when blank).
  std::function<void(TColumnBox box, int typed)> OnColumnLeft;

 private:
  void AddColumnRow(QGridLayout* grid, int row, TColumn column);

  bool nameFile_;
  QLineEdit* fileName_;
  QLineEdit* extension_;
  QComboBox* layout_;
  QComboBox* dateStyle_ = nullptr;
  QLabel* columnsTitle_;
  QLabel* fromLabel_;
  QLabel* toLabel_;
  std::array<QLabel*, kColumnCount> labels_{};
  std::array<std::array<TNumberEdit*, 2>, kColumnCount> boxes_{};
};

}  // namespace tw
