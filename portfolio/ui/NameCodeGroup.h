#pragma once
// The box of a dialog that takes a name with its code: "&Name", "&Code"
// (typed in capitals) and "&Select..." beside the code, which fills both
// from the name picker. The dialog reads the edits when they are left and
// shows its record's name and code back through Show.
#include <QGroupBox>
#include <string>

class QLineEdit;

namespace tw {

class TNamePicker;
class TNamePickButton;

class TNameCodeGroup : public QGroupBox {
  Q_OBJECT
 public:
  // picker: as TNamePickButton takes it.
  TNameCodeGroup(const QString& title, int nameChars, int codeChars, const QString& selectHint,
                 TNamePicker* picker, QWidget* parent = nullptr);

  QLineEdit* NameEdit() const { return name_; }
  QLineEdit* CodeEdit() const { return code_; }
  TNamePickButton* SelectButton() const { return select_; }

  std::string Name() const;
  std::string Code() const;
  void Show(const std::string& name, const std::string& code);

 private:
  QLineEdit* name_;
  QLineEdit* code_;
  TNamePickButton* select_;
};

}  // namespace tw
